#pragma once

#include <wx/string.h>

class CAppSettings;

// Where the file dialogs start: the folder used last while it still exists,
// else the user's documents folder (the program's own folder is no place
// for the user's files).
wxString FileDialogFolder(const CAppSettings& settings);

// Remembers the folder of a file the user has just chosen.
void RememberFolderOf(CAppSettings& settings, const wxString& path);
