#pragma once

#include <wx/string.h>

class wxWindow;

// Where the program asks the user for a job file. The desktop program shows
// the toolkit's file dialogs; tests install scripted answers.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // An existing job file to open, or empty when the user cancelled.
    virtual wxString AskOpenPath(wxWindow* parent) = 0;
    // Where to save the job, or empty when the user cancelled.
    virtual wxString AskSavePath(wxWindow* parent) = 0;
    // Where to create an export file, or empty when the user cancelled. The
    // caller asks before replacing an existing file.
    virtual wxString AskCreatePath(wxWindow* parent, const wxString& message, const wxString& wildcard) = 0;
};

// Installs the dialogs (nullptr restores the toolkit's) and returns the previous ones.
FileDialogs* SetFileDialogs(FileDialogs* dialogs);
FileDialogs& GetFileDialogs();
