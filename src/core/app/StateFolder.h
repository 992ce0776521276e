#pragma once

#include <wx/string.h>

// The user's state folder for the program (autosaves live there):
// $XDG_STATE_HOME/Corvane, by default ~/.local/state/Corvane. A relative or
// empty XDG_STATE_HOME is ignored. Not created here.
wxString UserStateFolder();

// Makes the folder and any missing parent with mode 0700, so that the jobs
// kept there are the user's alone; existing parents keep their mode, while
// the folder itself, found open to others, is closed to them. True when the
// folder is the user's and private afterwards, else false with errno saying
// why (EPERM: it belongs to someone else).
bool MakePrivateFolder(const wxString& path);
