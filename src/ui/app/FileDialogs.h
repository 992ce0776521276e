#pragma once

#include <wx/string.h>

class wxWindow;

// Where the program asks the user for a file. The desktop program shows the
// toolkit's file dialogs; tests install scripted answers. Every dialog starts
// in the folder where a file of its kind (job, export, window list) was
// chosen last (see FileDialogFolder), and the save and export dialogs
// propose a name from the current job; the folder of what the user chose is
// remembered for the next dialog of the kind.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // An existing job file to open, or empty when the user cancelled.
    wxString AskOpenPath(wxWindow* parent);
    // Where to save the job, or empty when the user cancelled. The dialog
    // starts at the job's file when it has one. A name typed without an
    // extension gets ".zvt"; replacing an existing file of that name is
    // asked first, and No shows the dialog again.
    wxString AskSavePath(wxWindow* parent);
    // Where to create an export file, or empty when the user cancelled or the
    // file cannot be made (said already). A name typed without an extension
    // gets extension (".txt"); replacing an existing file is asked first,
    // and No shows the dialog again.
    wxString AskCreatePath(
        wxWindow* parent, const wxString& message, const wxString& wildcard, const wxString& extension);
    // An existing CSV window list to import, or empty when the user cancelled.
    wxString AskImportPath(wxWindow* parent);

protected:
    // The dialogs themselves, opened in folder with the name proposed (may
    // be empty); empty when cancelled.
    virtual wxString ShowOpenDialog(wxWindow* parent, const wxString& folder) = 0;
    virtual wxString ShowSaveDialog(wxWindow* parent, const wxString& folder, const wxString& name) = 0;
    virtual wxString ShowCreateDialog(wxWindow* parent, const wxString& folder, const wxString& name,
        const wxString& message, const wxString& wildcard)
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

// Where an export of the current job with the extension is proposed, as the
// export dialogs propose it; also for printing to a file.
struct ProposedFile {
    wxString folder;
    wxString name; // may be empty
};
ProposedFile ProposedExport(wxWindow* parent, const wxString& extension);
// Remembers the folder of a file exported (or printed to) outside the dialogs.
void RememberExportFolder(const wxString& path);
