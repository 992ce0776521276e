#pragma once

#include <wx/string.h>

// Where the program's own files are: the catalogue, the report images and the
// translations.
//
// In a build tree or a portable folder they lie beside the executable, the
// translations in "languages". Installed under a prefix (/usr, /opt/x, or a
// package extracted into a scratch folder), the executable is in <prefix>/bin
// and the files in <prefix>/share/corvane, the translations where gettext
// expects them, <prefix>/share/locale.
struct InstallLayout {
    wxString dataFolder;   // holds the catalogue and "images"
    wxString localeFolder; // holds <language>/LC_MESSAGES/Corvane.mo (or <language>/Corvane.mo)
    bool shared = false;   // the prefix's share folders: files of the package manager
};

// The layout around the folder of the running executable: its own folder when
// the catalogue or the images are there, else the prefix's share folders when
// they exist, else its own folder.
InstallLayout FindInstallLayout(const wxString& executableFolder);

// The layout of the running program, found once from its executable's path.
const InstallLayout& ProgramInstallLayout();

// The folder of the running executable.
wxString ExecutableFolder();
