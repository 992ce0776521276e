#include "app/FileDialogs.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/intl.h>

#include "app/Folders.h"
#include "app/KalvexApp.h"
#include "catalogue/MessageBoxes.h"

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

    wxString ShowSaveDialog(wxWindow* parent, const wxString& folder) override
    {
        wxFileDialog dialog(parent, _("Salva commessa con nome"), folder, wxEmptyString, JobFilter(),
            wxFD_SAVE | wxFD_OVERWRITE_PROMPT, wxDefaultPosition, wxDefaultSize, "filedlg");
        return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
    }

    wxString ShowCreateDialog(
        wxWindow* parent, const wxString& folder, const wxString& message, const wxString& wildcard) override
    {
        wxFileDialog dialog(parent, message, folder, wxEmptyString, wildcard, wxFD_SAVE);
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
FileDialogs* g_dialogs = &g_toolkitDialogs;

CAppSettings& Settings() { return wxGetApp().m_settings; }

// The chosen path, its folder remembered for the next dialog.
wxString Chosen(const wxString& path)
{
    if (!path.empty()) {
        RememberFolderOf(Settings(), path);
        wxGetApp().StoreSettings();
    }
    return path;
}

} // namespace

wxString FileDialogs::AskOpenPath(wxWindow* parent)
{
    return Chosen(ShowOpenDialog(parent, FileDialogFolder(Settings())));
}

wxString FileDialogs::AskSavePath(wxWindow* parent)
{
    const wxString typed = ShowSaveDialog(parent, FileDialogFolder(Settings()));
    if (typed.empty())
        return wxString();
    const wxString path = WithJobExtension(typed);
    // The dialog asked about the name as typed, not about the one we made.
    if (path != typed && wxFileName::FileExists(path)
        && !AskYesNoBox(_("Il file da creare esiste gia': sei sicuro di volerlo sostituire?") + "\n" + path))
        return wxString();
    return Chosen(path);
}

wxString FileDialogs::AskCreatePath(wxWindow* parent, const wxString& message, const wxString& wildcard)
{
    return Chosen(ShowCreateDialog(parent, FileDialogFolder(Settings()), message, wildcard));
}

wxString FileDialogs::AskImportPath(wxWindow* parent)
{
    return Chosen(ShowOpenFileDialog(parent, FileDialogFolder(Settings()), _("Importa serramenti"),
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
    return previous == &g_toolkitDialogs ? nullptr : previous;
}

FileDialogs& GetFileDialogs() { return *g_dialogs; }

wxString WithJobExtension(const wxString& path)
{
    const wxFileName name(path);
    if (!name.HasName() || name.HasExt())
        return path;
    return path + ".zvt";
}
