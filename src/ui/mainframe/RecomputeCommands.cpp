// "Ricalcola tutti i serramenti": after a catalogue update, the bills of the
// job's windows may be out of date. The user sees what would change first.

#include <wx/intl.h>

#include "app/KalvexApp.h"
#include "dialogs/RecomputeChangesDialog.h"
#include "mainframe/MainFrame.h"
#include "window/JobRecompute.h"

void CMainFrame::RecomputeAllWindows()
{
    JobSession& session = wxGetApp().m_session;
    if (!session.HasJob() || session.Job().Serramenti.empty())
        return;
    // Long: shown with progress, and the user may stop it, which changes nothing.
    const JobRecompute recompute = session.RecomputeAll(wxGetApp().RulesContext());
    if (recompute.cancelled)
        return;
    RecomputeChangesDialog dialog(this, session.Job().Serramenti, recompute);
    if (dialog.ShowModal() != wxID_OK)
        return;
    const int selected = SelectedWindow();
    ShowChange(session.ApplyRecompute(recompute), false);
    if (selected >= 0)
        SelectWindow(static_cast<std::size_t>(selected));
}
