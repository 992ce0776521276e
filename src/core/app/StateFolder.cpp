#include "app/StateFolder.h"

#include <sys/stat.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <cerrno>
#include <string>

namespace {

bool MakeFolder(const std::string& folder)
{
    struct stat st;
    if (stat(folder.c_str(), &st) == 0)
        return S_ISDIR(st.st_mode);
    const std::string::size_type end = folder.find_last_not_of('/');
    const std::string::size_type slash = end == std::string::npos ? end : folder.rfind('/', end);
    if (slash != std::string::npos && slash > 0 && !MakeFolder(folder.substr(0, slash)))
        return false;
    if (mkdir(folder.c_str(), 0700) == 0)
        return chmod(folder.c_str(), 0700) == 0; // whatever the creation mask took away
    return errno == EEXIST && stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

wxString UserStateFolder()
{
    wxString base;
    if (!wxGetEnv("XDG_STATE_HOME", &base) || base.empty() || !wxFileName(base).IsAbsolute())
        base = wxGetHomeDir() + "/.local/state";
    return base + "/Corvane";
}

bool MakePrivateFolder(const wxString& path) { return MakeFolder(std::string(path.fn_str())); }
