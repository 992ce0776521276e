#include "document/AtomicFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/intl.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

AtomicWriteStep g_failAt = AtomicWriteStep::None;

bool Injected(AtomicWriteStep step)
{
    if (g_failAt != step)
        return false;
    errno = EIO;
    return true;
}

wxString SystemError(const wxString& what, int err) { return what + ": " + wxString::FromUTF8(std::strerror(err)); }

// A symbolic link is kept: the file it points to is replaced.
std::string ResolveTarget(const std::string& path)
{
    struct stat st;
    if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        char resolved[PATH_MAX];
        if (realpath(path.c_str(), resolved))
            return resolved;
    }
    return path;
}

mode_t NewFileMode(const std::string& target)
{
    struct stat st;
    if (stat(target.c_str(), &st) == 0)
        return st.st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool WriteAll(int fd, const char* data, std::size_t size)
{
    // An injected write failure strikes halfway, after part of the document reached the file.
    const std::size_t limit = g_failAt == AtomicWriteStep::Write ? size / 2 : size;
    std::size_t done = 0;
    while (done < limit) {
        const ssize_t n = write(fd, data + done, limit - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return !Injected(AtomicWriteStep::Write);
}

void SyncDirectory(const std::string& target)
{
    const std::string::size_type slash = target.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : target.substr(0, slash));
    const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

} // namespace

void FailAtomicWritesAtForTesting(AtomicWriteStep step) { g_failAt = step; }

bool WriteFileAtomically(const wxString& path, const char* data, std::size_t size, wxString& error)
{
    const std::string target = ResolveTarget(std::string(path.fn_str()));
    std::string temp = target + ".XXXXXX";

    const int fd = Injected(AtomicWriteStep::Create) ? -1 : mkstemp(temp.data());
    if (fd < 0) {
        error = SystemError(_("Impossibile creare un file temporaneo"), errno);
        return false;
    }
    auto fail = [&](const wxString& what) {
        error = SystemError(what, errno);
        unlink(temp.c_str());
        return false;
    };
    if (fchmod(fd, NewFileMode(target)) != 0 || !WriteAll(fd, data, size)) {
        const int err = errno;
        close(fd);
        errno = err;
        return fail(_("Impossibile scrivere il file"));
    }
    if (Injected(AtomicWriteStep::Sync) || fsync(fd) != 0) {
        const int err = errno;
        close(fd);
        errno = err;
        return fail(_("Impossibile completare la scrittura del file sul disco"));
    }
    if (close(fd) != 0 || Injected(AtomicWriteStep::Close))
        return fail(_("Impossibile chiudere il file"));
    if (Injected(AtomicWriteStep::Rename) || rename(temp.c_str(), target.c_str()) != 0)
        return fail(_("Impossibile sostituire il file"));
    SyncDirectory(target);
    return true;
}
