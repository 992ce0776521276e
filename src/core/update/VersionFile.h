#pragma once

#include <wx/string.h>

#include <string>

// One of the two version files of the update server: the version, then the
// name of the file to download. Anything after the second word is ignored.
struct VersionFile {
    wxString version;
    wxString fileName;
};

// Decodes by the byte-order mark (UTF-8, UTF-16 or UTF-32), else as UTF-8,
// and splits on any run of blanks, tabs and line ends.
VersionFile ParseVersionFile(const std::string& bytes);

// True when remote is strictly greater than local as text, code unit by
// code unit ("0.9" is newer than "0.81", "0.100" is not).
bool IsNewerVersion(const wxString& remote, const wxString& local);
