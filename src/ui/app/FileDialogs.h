#pragma once

#include <wx/string.h>

class wxWindow;

// Where the program asks the user for a file. The desktop program shows the
// toolkit's file dialogs; tests install scripted answers. Every dialog starts
// in the folder used last, and the folder of what the user chose is
// remembered for the next one.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // An existing job file to open, or empty when the user cancelled.
    wxString AskOpenPath(wxWindow* parent);
    // Where to save the job, or empty when the user cancelled. A name typed
    // without an extension gets ".zvt"; replacing an existing file of that
    // name is asked first.
    wxString AskSavePath(wxWindow* parent);
    // Where to create an export file, or empty when the user cancelled. The
    // caller asks before replacing an existing file.
    wxString AskCreatePath(wxWindow* parent, const wxString& message, const wxString& wildcard);
    // An existing CSV window list to import, or empty when the user cancelled.
    wxString AskImportPath(wxWindow* parent);

protected:
    // The dialogs themselves, opened in folder; empty when cancelled.
    virtual wxString ShowOpenDialog(wxWindow* parent, const wxString& folder) = 0;
    virtual wxString ShowSaveDialog(wxWindow* parent, const wxString& folder) = 0;
    virtual wxString ShowCreateDialog(
        wxWindow* parent, const wxString& folder, const wxString& message, const wxString& wildcard)
        = 0;
    // An existing file of another kind than a job; dialogs that script only
    // the job's open dialog answer this one the same way.
    virtual wxString ShowOpenFileDialog(
        wxWindow* parent, const wxString& folder, const wxString& message, const wxString& wildcard);
};

// Installs the dialogs (nullptr restores the toolkit's) and returns the previous ones.
FileDialogs* SetFileDialogs(FileDialogs* dialogs);
FileDialogs& GetFileDialogs();

// The job file name with ".zvt" added when the name has no extension.
wxString WithJobExtension(const wxString& path);
