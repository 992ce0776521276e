// "Importa serramenti...": a window list from a quote or a spreadsheet,
// appended to the job as one undoable step.

#include <wx/intl.h>

#include "app/FileDialogs.h"
#include "app/KalvexApp.h"
#include "catalogue/MessageBoxes.h"
#include "mainframe/MainFrame.h"

void CMainFrame::ImportWindows()
{
    JobSession& session = wxGetApp().m_session;
    if (!session.HasJob())
        return;
    // The windows are computed for the job's profile, as the window dialog would.
    const wxString refusal = session.AddRefusal();
    if (!refusal.empty()) {
        ShowErrorBox(refusal);
        return;
    }
    const wxString path = GetFileDialogs().AskImportPath(this);
    if (path.empty())
        return;
    const WindowListAppend imported = session.ImportWindowList(path, wxGetApp().RulesContext());
    if (!imported.error.empty()) {
        ShowErrorBox(imported.error);
        return;
    }
    if (!imported.notice.empty()) {
        ShowInfoBox(imported.notice);
        return;
    }
    if (!imported.change)
        return; // stopped: the job stays as it was
    ShowChange(imported.change, false);
    SelectWindow(imported.first);
}
