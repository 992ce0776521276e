#include "app/FileDialogs.h"

#include <wx/filedlg.h>
#include <wx/intl.h>

namespace {

wxString JobFilter() { return _("Commesse Zorvath (*.zvt)|*.zvt|Tutti i file (*.*)|*.*"); }

class ToolkitFileDialogs : public FileDialogs {
public:
    wxString AskOpenPath(wxWindow* parent) override
    {
        wxFileDialog dialog(parent, _("Apri commessa"), wxEmptyString, wxEmptyString, JobFilter(),
            wxFD_OPEN | wxFD_FILE_MUST_EXIST, wxDefaultPosition, wxDefaultSize, "filedlg");
        return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
    }

    wxString AskSavePath(wxWindow* parent) override
    {
        wxFileDialog dialog(parent, _("Salva commessa con nome"), wxEmptyString, wxEmptyString, JobFilter(),
            wxFD_SAVE | wxFD_OVERWRITE_PROMPT, wxDefaultPosition, wxDefaultSize, "filedlg");
        return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
    }

    wxString AskCreatePath(wxWindow* parent, const wxString& message, const wxString& wildcard) override
    {
        wxFileDialog dialog(parent, message, wxEmptyString, wxEmptyString, wildcard, wxFD_SAVE);
        return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
    }
};

ToolkitFileDialogs g_toolkitDialogs;
FileDialogs* g_dialogs = &g_toolkitDialogs;

} // namespace

FileDialogs* SetFileDialogs(FileDialogs* dialogs)
{
    FileDialogs* previous = g_dialogs;
    g_dialogs = dialogs ? dialogs : &g_toolkitDialogs;
    return previous == &g_toolkitDialogs ? nullptr : previous;
}

FileDialogs& GetFileDialogs() { return *g_dialogs; }
