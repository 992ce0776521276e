#include "document/AtomicFileWriter.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/intl.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>
#include <vector>

namespace {

std::atomic<AtomicWriteStep> g_failAt{AtomicWriteStep::None};

constexpr std::size_t BUFFER_BYTES = 256 * 1024;

bool Injected(AtomicWriteStep step) { return g_failAt.load(std::memory_order_relaxed) == step; }

// The process's creation mask, read once while the program starts: reading
// it means setting it, which a thread writing at the same moment must not see.
mode_t ReadCreationMask()
{
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

const mode_t g_creationMask = ReadCreationMask();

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

// A leftover younger than this may be a writer that has not locked it yet.
constexpr std::time_t LEFTOVER_SECONDS = 60;
constexpr std::size_t TEMP_SUFFIX = 6; // the Xs mkostemp fills in

bool IsTempSuffix(const std::string& name, std::size_t from)
{
    if (name.size() != from + TEMP_SUFFIX)
        return false;
    for (std::size_t i = from; i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

// A file nobody can name: gone with its last descriptor, whatever ends the program.
UniqueFd DetachedFile()
{
    const char* folder = std::getenv("TMPDIR");
    std::string name = std::string(folder && *folder ? folder : "/tmp") + "/corvane.XXXXXX";
    UniqueFd fd(mkostemp(name.data(), O_CLOEXEC));
    if (fd.IsOpen())
        unlink(name.c_str());
    return fd;
}

// Copies the first size bytes of from over the start of to.
bool CopyBytes(int from, int to, off_t size)
{
    std::vector<char> buffer(BUFFER_BYTES);
    off_t offset = 0;
    while (offset < size) {
        const std::size_t want = static_cast<std::size_t>(std::min<off_t>(size - offset, BUFFER_BYTES));
        const ssize_t got = pread(from, buffer.data(), want, offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            if (got == 0)
                errno = EIO; // shorter than it was
            return false;
        }
        std::size_t done = 0;
        while (done < static_cast<std::size_t>(got)) {
            const ssize_t put = pwrite(
                to, buffer.data() + done, static_cast<std::size_t>(got) - done, offset + static_cast<off_t>(done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put < 0)
                return false;
            done += static_cast<std::size_t>(put);
        }
        offset += got;
    }
    return true;
}

} // namespace

void FailAtomicWritesAtForTesting(AtomicWriteStep step) { g_failAt.store(step); }

wxString AtomicWriteFailureText(const AtomicWriteFailure& failure)
{
    wxString what;
    switch (failure.step) {
    case AtomicWriteStep::None: return wxString();
    case AtomicWriteStep::Create: what = _("Impossibile creare un file temporaneo"); break;
    case AtomicWriteStep::Write: what = _("Impossibile scrivere il file"); break;
    case AtomicWriteStep::Sync: what = _("Impossibile completare la scrittura del file sul disco"); break;
    case AtomicWriteStep::Close: what = _("Impossibile chiudere il file"); break;
    case AtomicWriteStep::Backup:
    case AtomicWriteStep::Rename:
    case AtomicWriteStep::InPlace: what = _("Impossibile sostituire il file"); break;
    }
    return what + ": " + SystemErrorText(failure.error);
}

AtomicFileOutput::AtomicFileOutput(const std::string& path, Link link)
    : m_followLink(link == Link::Follow), m_target(link == Link::Follow ? ResolveTarget(path) : path)
{
    m_targetExists = stat(m_target.c_str(), &m_targetStat) == 0;
    if (Injected(AtomicWriteStep::Create)) {
        Fail(AtomicWriteStep::Create, EIO);
        return;
    }
    CreateTemp();
}

bool AtomicFileOutput::CanWriteInPlace() const
{
    return m_followLink && m_targetExists && S_ISREG(m_targetStat.st_mode) && access(m_target.c_str(), W_OK) == 0;
}

bool AtomicFileOutput::CreateTemp()
{
    m_temp = m_target + ".XXXXXX";
    m_fd.Reset(mkostemp(m_temp.data(), O_CLOEXEC));
    if (!m_fd.IsOpen()) {
        const int error = errno;
        m_temp.clear();
        // A folder that takes no new file: the old file itself may still be written over.
        if ((error == EACCES || error == EPERM) && CanWriteInPlace() && CreateDetachedTemp())
            return true;
        return Fail(AtomicWriteStep::Create, error);
    }
    m_tempMade = true;
    // Locked for as long as this writer has it, so a tidying program leaves it alone.
    flock(m_fd.Get(), LOCK_EX | LOCK_NB);
    m_hold.Reset(fcntl(m_fd.Get(), F_DUPFD_CLOEXEC, 0));
    if (!m_hold.IsOpen())
        return Fail(AtomicWriteStep::Create, errno);
    // The group first: changing it may clear the set-group bit the mode then restores.
    if (m_targetExists && m_targetStat.st_gid != getegid()
        && fchown(m_fd.Get(), static_cast<uid_t>(-1), m_targetStat.st_gid) != 0) {
        // Not one of our groups: the old file is written over instead of replaced.
    }
    const mode_t mode = m_targetExists ? (m_targetStat.st_mode & 07777) : (0666 & ~g_creationMask);
    if (fchmod(m_fd.Get(), mode) != 0)
        return Fail(AtomicWriteStep::Write, errno);
    return true;
}

bool AtomicFileOutput::CreateDetachedTemp()
{
    m_fd = DetachedFile();
    if (!m_fd.IsOpen())
        return false;
    m_hold.Reset(fcntl(m_fd.Get(), F_DUPFD_CLOEXEC, 0));
    return m_hold.IsOpen();
}

bool AtomicFileOutput::KeepsOwnership() const
{
    struct stat made;
    if (!m_targetExists)
        return true;
    return !m_temp.empty() && fstat(m_hold.Get(), &made) == 0 && made.st_uid == m_targetStat.st_uid
        && made.st_gid == m_targetStat.st_gid;
}

// The new content over the old file's own bytes: its owner, group, mode and
// links stay. A copy of the old content puts it back should writing fail.
bool AtomicFileOutput::ReplaceInPlace()
{
    UniqueFd target(open(m_target.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW));
    struct stat old;
    struct stat fresh;
    if (!target.IsOpen() || fstat(target.Get(), &old) != 0 || fstat(m_hold.Get(), &fresh) != 0)
        return Fail(AtomicWriteStep::Rename, errno);
    if (!S_ISREG(old.st_mode))
        return Fail(AtomicWriteStep::Rename, EINVAL);
    const UniqueFd copy = DetachedFile();
    if (!copy.IsOpen() || !CopyBytes(target.Get(), copy.Get(), old.st_size))
        return Fail(AtomicWriteStep::Rename, errno);
    if (Injected(AtomicWriteStep::InPlace) || !CopyBytes(m_hold.Get(), target.Get(), fresh.st_size)
        || ftruncate(target.Get(), fresh.st_size) != 0 || fsync(target.Get()) != 0) {
        const int error = Injected(AtomicWriteStep::InPlace) ? EIO : errno;
        if (CopyBytes(copy.Get(), target.Get(), old.st_size) && ftruncate(target.Get(), old.st_size) == 0)
            fsync(target.Get());
        return Fail(AtomicWriteStep::Rename, error);
    }
    if (fstat(target.Get(), &m_written) != 0)
        m_written = fresh;
    if (!target.Close())
        return Fail(AtomicWriteStep::Close, errno);
    if (!m_temp.empty())
        unlink(m_temp.c_str());
    m_tempMade = false;
    return true;
}

AtomicFileOutput::~AtomicFileOutput()
{
    m_fd.Reset();
    // Deleted while still locked, so no tidying program takes it meanwhile.
    if (m_tempMade && !m_committed)
        unlink(m_temp.c_str());
    m_hold.Reset();
}

bool AtomicFileOutput::Fail(AtomicWriteStep step, int error)
{
    if (!m_failed) {
        m_failed = true;
        m_failure = {step, error};
    }
    return false;
}

bool AtomicFileOutput::Put(const char* data, std::size_t size)
{
    // An injected write failure strikes halfway, after part of the document reached the file.
    const bool injected = Injected(AtomicWriteStep::Write);
    if (!WriteAll(m_fd.Get(), data, injected ? size / 2 : size))
        return Fail(AtomicWriteStep::Write, errno);
    if (injected)
        return Fail(AtomicWriteStep::Write, EIO);
    m_filePosition += size;
    if (m_filePosition > m_fileSize)
        m_fileSize = m_filePosition;
    return true;
}

bool AtomicFileOutput::Flush()
{
    if (m_buffer.empty())
        return true;
    const bool written = Put(m_buffer.data(), m_buffer.size());
    m_buffer.clear();
    return written;
}

bool AtomicFileOutput::Write(const char* data, std::size_t size)
{
    if (m_failed)
        return false;
    if (m_finished)
        return Fail(AtomicWriteStep::Write, EBADF);
    if (m_buffer.size() + size <= BUFFER_BYTES) {
        m_buffer.append(data, size);
        return true;
    }
    if (!Flush())
        return false;
    if (size >= BUFFER_BYTES)
        return Put(data, size);
    m_buffer.assign(data, size);
    return true;
}

bool AtomicFileOutput::Seek(std::uint64_t offset)
{
    if (m_failed)
        return false;
    if (m_finished)
        return Fail(AtomicWriteStep::Write, EBADF);
    if (offset == Position())
        return true;
    if (!Flush())
        return false;
    if (offset > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max()))
        return Fail(AtomicWriteStep::Write, EINVAL);
    if (lseek(m_fd.Get(), static_cast<off_t>(offset), SEEK_SET) < 0)
        return Fail(AtomicWriteStep::Write, errno);
    m_filePosition = offset;
    return true;
}

bool AtomicFileOutput::Finish()
{
    if (m_failed || !Flush())
        return false;
    if (m_finished)
        return true;
    if (Injected(AtomicWriteStep::Sync))
        return Fail(AtomicWriteStep::Sync, EIO);
    if (fsync(m_fd.Get()) != 0)
        return Fail(AtomicWriteStep::Sync, errno);
    if (!m_fd.Close())
        return Fail(AtomicWriteStep::Close, errno);
    if (Injected(AtomicWriteStep::Close))
        return Fail(AtomicWriteStep::Close, EIO);
    m_finished = true;
    return true;
}

bool AtomicFileOutput::Commit(const std::string& backup)
{
    if (m_committed || !Finish())
        return false;
    // Written away from the folder, the old file cannot be kept aside in it.
    if (m_temp.empty() && !backup.empty())
        return Fail(AtomicWriteStep::Backup, EACCES);
    // A rename would hand the file to this user and group: the old file is written instead.
    if (m_temp.empty() || (backup.empty() && !KeepsOwnership() && CanWriteInPlace())) {
        if (!ReplaceInPlace())
            return false;
        m_committed = true;
        m_hold.Reset();
        return true;
    }
    if (!backup.empty()) {
        if (Injected(AtomicWriteStep::Backup))
            return Fail(AtomicWriteStep::Backup, EIO);
        if (rename(m_target.c_str(), backup.c_str()) != 0)
            return Fail(AtomicWriteStep::Backup, errno);
    }
    const bool injected = Injected(AtomicWriteStep::Rename);
    if (injected || rename(m_temp.c_str(), m_target.c_str()) != 0) {
        const int error = injected ? EIO : errno;
        if (!backup.empty())
            rename(backup.c_str(), m_target.c_str());
        // A sticky folder refuses to rename over another user's file that is still ours to write.
        else if (!injected && (error == EPERM || error == EACCES) && CanWriteInPlace()) {
            if (!ReplaceInPlace())
                return false;
            m_committed = true;
            m_hold.Reset();
            return true;
        }
        return Fail(AtomicWriteStep::Rename, error);
    }
    m_committed = true;
    if (fstat(m_hold.Get(), &m_written) != 0)
        m_written = {};
    m_hold.Reset();
    SyncFolder(ParentFolder(m_target));
    return true;
}

bool WriteFileAtomically(const wxString& path, const char* data, std::size_t size, wxString& error)
{
    AtomicFileOutput output{std::string(path.fn_str())};
    if (output.Write(data, size) && output.Commit())
        return true;
    error = AtomicWriteFailureText(output.Failure());
    return false;
}

std::size_t RemoveLeftoverTemporaries(const std::string& path)
{
    const std::string target = ResolveTarget(path);
    const std::string folder = ParentFolder(target);
    const std::size_t slash = target.rfind('/');
    const std::string prefix = (slash == std::string::npos ? target : target.substr(slash + 1)) + ".";
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return 0;
    std::vector<std::string> names;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.compare(0, prefix.size(), prefix) == 0 && IsTempSuffix(name, prefix.size()))
            names.push_back(name);
    }
    closedir(dir);
    std::size_t removed = 0;
    const std::time_t now = std::time(nullptr);
    for (const std::string& name : names) {
        const std::string file = folder + "/" + name;
        struct stat named;
        if (lstat(file.c_str(), &named) != 0 || !S_ISREG(named.st_mode) || named.st_uid != geteuid()
            || now - named.st_mtime < LEFTOVER_SECONDS)
            continue;
        // A running writer holds its file locked; a killed one's lock went with it.
        const UniqueFd fd(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
        struct stat opened;
        if (!fd.IsOpen() || flock(fd.Get(), LOCK_EX | LOCK_NB) != 0 || fstat(fd.Get(), &opened) != 0
            || opened.st_ino != named.st_ino || opened.st_dev != named.st_dev)
            continue;
        if (unlink(file.c_str()) == 0)
            ++removed;
    }
    return removed;
}
