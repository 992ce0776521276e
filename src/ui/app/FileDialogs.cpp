/*
 * Asks the user for job, export and import paths. Each Ask method works out a starting folder, and
 * a name where one is proposed, from the settings and the current job, then calls a virtual Show
 * method for the dialog itself. The save and create paths get their extension and an overwrite
 * check before they are accepted. Accepted paths pass through Chosen, which remembers their
 * folder, and an empty path means that nothing was chosen. GetFileDialogs returns the active
 * implementation, which SetFileDialogs can replace.
 */
#include "app/FileDialogs.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/textctrl.h>

#include "app/Folders.h"
#include "app/KalvexApp.h"
#include "catalogue/MessageBoxes.h"
#include "mainframe/MainFrame.h"
#include "report/TextExport.h"

namespace {

wxString JobFilter() { return _("Commesse Zorvath (*.zvt)|*.zvt|Tutti i file (*.*)|*.*"); }

class ToolkitFileDialogs : public FileDialogs {
protected:
    wxString ShowOpenDialog(wxWindow* parent, const wxString& folder) override
    {
        wxFileDialog dialog(parent, _("Apri commessa"), folder, wxEmptyString, JobFilter(),
            wxFD_OPEN | wxFD_FILE_MUST_EXIST, wxDefaultPosition, wxDefaultSize, "filedlg");
        return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
    }

    wxString ShowSaveDialog(wxWindow* parent, const wxString& folder, const wxString& name) override
    {
        wxFileDialog dialog(parent, _("Salva commessa con nome"), folder, name, JobFilter(),
            wxFD_SAVE | wxFD_OVERWRITE_PROMPT, wxDefaultPosition, wxDefaultSize, "filedlg");
        return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
    }

    wxString ShowCreateDialog(wxWindow* parent, const wxString& folder, const wxString& name, const wxString& message,
        const wxString& wildcard) override
    {
        // No overwrite prompt is requested, because AskCreatePath checks the final path, extension
        // included, with CheckNewFile.
        wxFileDialog dialog(parent, message, folder, name, wildcard, wxFD_SAVE);
        return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
    }

    wxString ShowOpenFileDialog(
        wxWindow* parent, const wxString& folder, const wxString& message, const wxString& wildcard) override
    {
        wxFileDialog dialog(parent, message, folder, wxEmptyString, wildcard, wxFD_OPEN | wxFD_FILE_MUST_EXIST);
        return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
    }
};

ToolkitFileDialogs g_toolkitDialogs;
// The pointer does not own its target, so dialogs installed here must outlive their use.
FileDialogs* g_dialogs = &g_toolkitDialogs;

CAppSettings& Settings() { return wxGetApp().m_settings; }

wxString JobPath()
{
    const CCommessa* job = wxGetApp().m_commessa.get();
    return job ? job->FilePath : wxString();
}

// The client as the main frame shows it: typing reaches the job only when
// it is saved.
wxString Client(wxWindow* parent)
{
    // Climbs from the dialog's parent to the main frame, so any window inside it will do. If no
    // main frame is found, the client stored in the job is used.
    for (wxWindow* window = parent; window; window = window->GetParent())
        if (auto* frame = dynamic_cast<CMainFrame*>(window))
            return frame->m_txtCliente->GetValue();
    const CCommessa* job = wxGetApp().m_commessa.get();
    return job ? job->Cliente : wxString();
}

// The chosen path, its folder remembered for the next dialog of the kind.
wxString Chosen(FileKind kind, const wxString& path)
{
    // A cancelled dialog gives an empty path and leaves the remembered folder alone. Otherwise the
    // settings are stored at once, without waiting for the program to end.
    if (!path.empty()) {
        RememberFolderOf(Settings(), kind, path);
        wxGetApp().StoreSettings();
    }
    return path;
}

} // namespace

wxString FileDialogs::AskOpenPath(wxWindow* parent)
{
    return Chosen(FileKind::Job, ShowOpenDialog(parent, FileDialogFolder(Settings(), FileKind::Job)));
}

wxString FileDialogs::AskSavePath(wxWindow* parent)
{
    const wxString current = JobPath();
    wxString folder = current.empty() ? wxString() : wxFileName(current).GetPath();
    // A job never saved has no folder, and a saved one may have lost its folder since; both start
    // from the last folder used for jobs.
    if (folder.empty() || !wxFileName::DirExists(folder))
        folder = FileDialogFolder(Settings(), FileKind::Job);
    wxString name = ProposedJobFileName(current, Client(parent));
    for (;;) {
        const wxString typed = ShowSaveDialog(parent, folder, name);
        if (typed.empty())
            return wxString();
        // Typing "casa" gives "casa.zvt", so the dialog's own prompt covered a different file and
        // the question is asked here. If "casa.zvt" was typed the path is unchanged and the user
        // is not asked twice.
        const wxString path = WithJobExtension(typed);
        // The dialog asked about the name as typed, not about the one we made.
        if (path == typed || !wxFileName::FileExists(path)
            || AskYesNoBox(_("Il file da creare esiste gia': sei sicuro di volerlo sostituire?") + "\n" + path))
            return Chosen(FileKind::Job, path);
        // After a No the dialog opens again on the completed name, so accepting it unchanged
        // leaves the question to the dialog's own prompt.
        folder = wxFileName(path).GetPath();
        name = wxFileName(path).GetFullName();
    }
}

wxString FileDialogs::AskCreatePath(
    wxWindow* parent, const wxString& message, const wxString& wildcard, const wxString& extension)
{
    ProposedFile proposed = ProposedExport(parent, extension);
    for (;;) {
        const wxString typed = ShowCreateDialog(parent, proposed.folder, proposed.name, message, wildcard);
        if (typed.empty())
            return wxString();
        const wxString path = WithExtension(typed, extension);
        switch (CheckNewFile(path)) {
        case NewFileCheck::Free: return Chosen(FileKind::Export, path);
        // Ends like a cancel: callers get an empty path and no folder is remembered.
        case NewFileCheck::Failed: return wxString();
        // Leaves the switch only; the loop goes on and shows the dialog again.
        case NewFileCheck::Refused: break;
        }
        // Not that file: the dialog again, where the user was.
        proposed = {wxFileName(path).GetPath(), wxFileName(path).GetFullName()};
    }
}

wxString FileDialogs::AskImportPath(wxWindow* parent)
{
    // No extension is added, since the toolkit's dialog accepts only a file that exists.
    return Chosen(FileKind::Import,
        ShowOpenFileDialog(parent, FileDialogFolder(Settings(), FileKind::Import), _("Importa serramenti"),
            _("Elenchi CSV (*.csv)|*.csv;*.CSV|Tutti i file (*.*)|*.*")));
}

wxString FileDialogs::ShowOpenFileDialog(wxWindow* parent, const wxString& folder, const wxString&, const wxString&)
{
    return ShowOpenDialog(parent, folder);
}

FileDialogs* SetFileDialogs(FileDialogs* dialogs)
{
    FileDialogs* previous = g_dialogs;
    g_dialogs = dialogs ? dialogs : &g_toolkitDialogs;
    // The built-in dialogs are reported as null, which is also the value that restores them. A
    // caller can therefore pass the result straight back to undo its change.
    return previous == &g_toolkitDialogs ? nullptr : previous;
}

FileDialogs& GetFileDialogs() { return *g_dialogs; }

wxString WithJobExtension(const wxString& path) { return WithExtension(path, ".zvt"); }

ProposedFile ProposedExport(wxWindow* parent, const wxString& extension)
{
    return {
        FileDialogFolder(Settings(), FileKind::Export), ProposedExportFileName(JobPath(), Client(parent), extension)};
}

// Only the effect of Chosen is wanted; an empty path changes nothing.
void RememberExportFolder(const wxString& path) { Chosen(FileKind::Export, path); }
