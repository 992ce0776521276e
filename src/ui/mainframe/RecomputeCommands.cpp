// "Ricalcola tutti i serramenti": after a catalogue update, the bills of the
// job's windows may be out of date. The user sees what would change first.

#include <wx/intl.h>

#include "app/KalvexApp.h"
#include "dialogs/RecomputeChangesDialog.h"
#include "mainframe/MainFrame.h"
#include "window/JobRecompute.h"

void CMainFrame::RecomputeAllWindows()
{
    CCommessa* job = wxGetApp().m_commessa.get();
    if (!job || job->Serramenti.empty())
        return;
    // Long: shown with progress, and the user may stop it, which changes nothing.
    const JobRecompute recompute = RecomputeJob(*job, wxGetApp().RulesContext());
    if (recompute.cancelled)
        return;
    RecomputeChangesDialog dialog(this, job->Serramenti, recompute);
    if (dialog.ShowModal() != wxID_OK)
        return;
    const int selected = SelectedWindow();
    ShowChange(m_history.ReplaceAllWindows(*job, recompute.NewWindows(), _("ricalcolo dei serramenti")), false);
    if (selected >= 0)
        SelectWindow(static_cast<std::size_t>(selected));
}
