#pragma once

#include <wx/string.h>

// The user's state folder for the program (autosaves live there):
// $XDG_STATE_HOME/Corvane, by default ~/.local/state/Corvane. A relative or
// empty XDG_STATE_HOME is ignored. Not created here.
wxString UserStateFolder();

// Makes the folder and any missing parent with mode 0700, so that the jobs
// kept there are the user's alone; an existing folder keeps its mode. True
// when the folder exists afterwards.
bool MakePrivateFolder(const wxString& path);
