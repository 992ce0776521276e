#pragma once

#include <wx/string.h>

#include <functional>

// Which catalogue file the programs use, and where an update goes.
//
// The catalogue shipped with the program may lie in a folder the user cannot
// write (a system install). An update is then installed into the user's data
// folder instead, and that copy is used from then on while it is valid and
// not older than the shipped one: a package upgrade that ships a newer
// catalogue wins over an older copy of the user's.
struct CatalogueChoice {
    wxString path;         // the file to open
    wxString updateTarget; // the file an update replaces or creates
};

// shipped: the catalogue beside the program (or in the install's data
// folder); userCopy: the same file name in the user's data folder.
// folderWritable says whether a file can be created in a folder (the update
// writes beside the file it replaces); by default the system is asked.
// A user copy that is not used (unusable, or older than a usable shipped
// one) is removed, and the user is told through the message seam.
CatalogueChoice ChooseCatalogue(const wxString& shipped, const wxString& userCopy,
    const std::function<bool(const wxString& folder)>& folderWritable = nullptr);

// The structure date of a catalogue file (YYYYMMDD) when it opens, passes
// the start-up check and has every table and column the program reads, else
// empty. Says nothing to the user.
wxString UsableCatalogueDate(const wxString& path);

// The user's data folder for the program: $XDG_DATA_HOME/Corvane, by default
// ~/.local/share/Corvane. Not created here.
wxString UserDataFolder();

// The choice of the running program: the catalogue of its install layout and
// the copy in the user's data folder. An installed (shared) catalogue is
// never replaced in place.
CatalogueChoice ChooseProgramCatalogue();
