/*
 * Tells whether a job file on disk is still the one seen earlier, and marks a job as open through
 * a lock file beside it. A file's identity is its device, inode, size and modification time,
 * compared as a whole. The lock is the flock on an open descriptor and the text inside only says
 * who holds it, so Take locks before it writes, and HeldElsewhere reads the text only after its
 * own lock was refused. Both ends must agree on the three lines of that text, which Take writes
 * and ParseHolder splits.
 */
#include "document/JobFileGuard.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>
#include <wx/filename.h>

#include <climits>
#include <cstdlib>
#include <string>

namespace {

std::string Fs(const wxString& path) { return std::string(path.fn_str()); }

// Whether the descriptor is still the file named path: a lock taken on a
// lock file its holder deleted meanwhile guards nothing.
bool StillNamed(int fd, const std::string& path)
{
    struct stat opened;
    struct stat named;
    // lstat looks at the name itself, so a symbolic link put in its place does not match the open
    // file.
    return fstat(fd, &opened) == 0 && lstat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev
        && opened.st_ino == named.st_ino;
}

std::string UserName()
{
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name)
        return pw->pw_name;
    const char* user = std::getenv("USER");
    return user ? user : "";
}

std::string HostName()
{
    // Zeroed and one byte longer than gethostname may fill, so even a cut name ends in a null.
    char host[HOST_NAME_MAX + 1] = {};
    if (gethostname(host, sizeof host - 1) != 0)
        return std::string();
    return host;
}

// One line each: user, host, process.
JobLockHolder ParseHolder(const std::string& text)
{
    // Missing lines stay empty, and a third line without digits gives pid 0. "u\nh\n42\n" gives
    // user u, host h, pid 42; the third newline ends the loop.
    JobLockHolder holder;
    std::string lines[3];
    std::size_t line = 0;
    for (const char c : text) {
        if (c == '\n') {
            if (++line == 3)
                break;
        } else if (line < 3) {
            lines[line] += c;
        }
    }
    holder.user = wxString::FromUTF8(lines[0]);
    holder.host = wxString::FromUTF8(lines[1]);
    holder.pid = std::strtol(lines[2].c_str(), nullptr, 10);
    return holder;
}

} // namespace

FileIdentity FileIdentity::From(const struct stat& st)
{
    FileIdentity identity;
    identity.known = true;
    identity.device = st.st_dev;
    identity.inode = st.st_ino;
    identity.size = st.st_size;
    // One count of nanoseconds: 2 s and 5 ns give 2000000005, so two writes within one second can
    // still differ.
    identity.modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return identity;
}

FileIdentity FileIdentity::Of(const wxString& path)
{
    struct stat st;
    if (path.empty() || stat(Fs(path).c_str(), &st) != 0)
        return FileIdentity();
    return From(st);
}

bool FileIdentity::operator==(const FileIdentity& other) const
{
    // Two unknown identities are equal, as both keep the default zeros.
    return known == other.known && device == other.device && inode == other.inode && size == other.size
        && modifiedNs == other.modifiedNs;
}

bool FileChangedSince(const FileIdentity& taken, const wxString& path)
{
    if (!taken.known)
        return false;
    const FileIdentity now = FileIdentity::Of(path);
    return now.known && now != taken;
}

std::string JobFileLock::LockPathFor(const wxString& jobPath)
{
    const wxFileName name(jobPath);
    const std::string folder = ParentFolder(Fs(jobPath));
    return folder + "/.~lock." + Fs(name.GetFullName()) + "#";
}

std::optional<JobLockHolder> JobFileLock::HeldElsewhere(const wxString& jobPath)
{
    const std::string lockPath = LockPathFor(jobPath);
    // Opened without O_CREAT: looking leaves no lock file behind, and a missing one means nobody
    // holds the job.
    const UniqueFd fd(open(lockPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    // A shared lock only looks; it is refused while a holder runs.
    if (!fd.IsOpen() || flock(fd.Get(), LOCK_SH | LOCK_NB) == 0)
        return std::nullopt;
    char text[1024];
    const ssize_t read = ReadUpTo(fd.Get(), text, sizeof text);
    JobLockHolder holder = ParseHolder(std::string(text, read > 0 ? static_cast<std::size_t>(read) : 0));
    // This program's own lock, seen through another descriptor.
    if (holder.pid == static_cast<long>(getpid()) && holder.host == wxString::FromUTF8(HostName()))
        return std::nullopt;
    return holder;
}

bool JobFileLock::Take(const wxString& jobPath)
{
    Release();
    const std::string lockPath = LockPathFor(jobPath);
    // A lock file deleted by its holder between our open and our lock is tried once more.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // No O_TRUNC here: until the lock is granted, the text belongs to the present holder.
        UniqueFd fd(open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644));
        if (!fd.IsOpen())
            return false;
        struct stat st;
        if (fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode) || flock(fd.Get(), LOCK_EX | LOCK_NB) != 0)
            return false;
        if (!StillNamed(fd.Get(), lockPath))
            continue;
        const std::string text = UserName() + "\n" + HostName() + "\n" + std::to_string(getpid()) + "\n";
        if (ftruncate(fd.Get(), 0) != 0 || !WriteAll(fd.Get(), text.data(), text.size()))
            return false;
        // The members are set only once the text is written, so a failed Take leaves IsHeld false.
        m_fd = std::move(fd);
        m_lockPath = lockPath;
        m_jobPath = jobPath;
        return true;
    }
    return false;
}

void JobFileLock::Release()
{
    if (!m_fd.IsOpen())
        return;
    // Deleted while still locked, so nobody takes a file about to vanish.
    if (StillNamed(m_fd.Get(), m_lockPath))
        unlink(m_lockPath.c_str());
    m_fd.Reset();
    m_lockPath.clear();
    m_jobPath.clear();
}
