/*
 * Works out the user's state path and creates it as a private folder. MakeFolder recursively
 * creates what is missing; MakePrivateFolder then examines the result again, since a folder that
 * already existed may have another owner or a wider mode. A failure leaves its reason in errno.
 */
#include "app/StateFolder.h"

#include <sys/stat.h>
#include <unistd.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <cerrno>
#include <string>

namespace {

bool MakeFolder(const std::string& folder)
{
    struct stat st;
    if (stat(folder.c_str(), &st) == 0) {
        errno = ENOTDIR;
        return S_ISDIR(st.st_mode);
    }
    // For "/a/b/", end is at the b and slash just before it, so "/a" is made first; "/a" itself
    // needs no parent.
    const std::string::size_type end = folder.find_last_not_of('/');
    const std::string::size_type slash = end == std::string::npos ? end : folder.rfind('/', end);
    if (slash != std::string::npos && slash > 0 && !MakeFolder(folder.substr(0, slash)))
        return false;
    if (mkdir(folder.c_str(), 0700) == 0)
        return chmod(folder.c_str(), 0700) == 0; // whatever the creation mask took away
    // Another process may have created it since the stat above.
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

bool MakePrivateFolder(const wxString& path)
{
    const std::string folder(path.fn_str());
    if (!MakeFolder(folder))
        return false;
    // A folder found there may be anyone's, or open to others.
    struct stat st;
    if (stat(folder.c_str(), &st) != 0)
        return false;
    if (!S_ISDIR(st.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    if (st.st_uid != geteuid()) {
        errno = EPERM;
        return false;
    }
    return (st.st_mode & 077) == 0 || chmod(folder.c_str(), 0700) == 0;
}
