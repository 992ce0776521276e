#pragma once

#include <wx/string.h>

class CAppSettings;

// The kinds of file the file dialogs ask for; each starts where one of its
// kind was chosen last.
enum class FileKind {
    Job,    // job files, opened and saved
    Export, // text and PDF exports, prints to a file
    Import, // window lists
};

// Where a file dialog for the kind starts: the folder of the kind used last
// while it still exists, else the folder earlier versions remembered for
// every kind (LastFolder), else the user's documents folder (the program's
// own folder is no place for the user's files).
wxString FileDialogFolder(const CAppSettings& settings, FileKind kind);

// Remembers the folder of a file of the kind the user has just chosen.
void RememberFolderOf(CAppSettings& settings, FileKind kind, const wxString& path);

// The path with extension (".pdf") added when its file name has none.
wxString WithExtension(const wxString& path, const wxString& extension);

// A text made into a file name that is safe on every system: no folder
// separators, wildcards, quotes, control characters or other characters
// some systems refuse, blanks run together, no leading or trailing dots,
// blanks or dashes, at most 80 characters; empty when nothing is left.
wxString SafeFileName(const wxString& text);

// The name a save dialog proposes for the job: the name of its file, else
// the client's (SafeFileName) with ".zvt", else nothing.
wxString ProposedJobFileName(const wxString& jobPath, const wxString& client);

// The name an export dialog proposes: the job file's name with the export's
// extension in place of its own, else the client's (SafeFileName) with it,
// else nothing.
wxString ProposedExportFileName(const wxString& jobPath, const wxString& client, const wxString& extension);
