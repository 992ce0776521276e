// "Importa serramenti...": a window list from a quote or a spreadsheet,
// appended to the job as one undoable step.

#include <wx/intl.h>

#include <optional>
#include <vector>

#include "app/Constants.h"
#include "app/FileDialogs.h"
#include "app/KalvexApp.h"
#include "catalogue/MessageBoxes.h"
#include "document/WindowListImport.h"
#include "mainframe/MainFrame.h"
#include "window/JobRecompute.h"

void CMainFrame::ImportWindows()
{
    CCommessa* job = wxGetApp().m_commessa.get();
    if (!job)
        return;
    // The windows are computed for the job's profile, as the window dialog would.
    if (job->Estrusore < 0 && job->Estrusore != NO_EXTRUDER) {
        ShowErrorBox(_("Prima di procedere e' necessario aver selezionato un estrusore"));
        return;
    }
    if (job->Profilo < 0 && job->Estrusore != NO_EXTRUDER) {
        ShowErrorBox(_("Prima di procedere e' necessario aver selezionato un profilo"));
        return;
    }
    const wxString path = GetFileDialogs().AskImportPath(this);
    if (path.empty())
        return;
    const WindowListImport list = ImportWindowListFile(path);
    if (!list.problems.empty()) {
        ShowErrorBox(WindowListRefusal(path, list.problems));
        return;
    }
    if (list.windows.empty()) {
        ShowInfoBox(wxString::Format(_("Il file %s non contiene serramenti."), path));
        return;
    }

    const std::size_t first = job->Serramenti.size();
    // Computed with progress; stopped, the job stays as it was.
    std::optional<std::vector<CSerramento>> windows = ComputeNewWindows(list.windows, wxGetApp().CurrentJobRulesContext());
    if (!windows)
        return;
    const int count = static_cast<int>(windows->size());
    const JobChange* change = m_history.AppendWindows(
        *job, std::move(*windows), wxString::Format(_("importazione di %d serramenti"), count));
    if (!change)
        return;
    ShowChange(change, false);
    SelectWindow(first);
}
