#include "document/AtomicFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/intl.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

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

mode_t NewFileMode(const std::string& target)
{
    struct stat st;
    if (stat(target.c_str(), &st) == 0)
        return st.st_mode & 07777;
    return 0666 & ~g_creationMask;
}

bool WriteAll(int fd, const char* data, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = write(fd, data + done, size - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

void SyncDirectory(const std::string& target)
{
    const std::string::size_type slash = target.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : target.substr(0, slash));
    const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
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
    case AtomicWriteStep::Rename: what = _("Impossibile sostituire il file"); break;
    }
    return what + ": " + wxString::FromUTF8(std::strerror(failure.error));
}

AtomicFileOutput::AtomicFileOutput(const std::string& path)
    : m_target(ResolveTarget(path)), m_temp(m_target + ".XXXXXX")
{
    if (Injected(AtomicWriteStep::Create)) {
        Fail(AtomicWriteStep::Create, EIO);
        return;
    }
    m_fd = mkstemp(m_temp.data());
    if (m_fd < 0) {
        Fail(AtomicWriteStep::Create, errno);
        return;
    }
    m_tempMade = true;
    if (fchmod(m_fd, NewFileMode(m_target)) != 0)
        Fail(AtomicWriteStep::Write, errno);
}

AtomicFileOutput::~AtomicFileOutput()
{
    if (m_fd >= 0)
        close(m_fd);
    if (m_tempMade && !m_committed)
        unlink(m_temp.c_str());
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
    if (!WriteAll(m_fd, data, injected ? size / 2 : size))
        return Fail(AtomicWriteStep::Write, errno);
    return injected ? Fail(AtomicWriteStep::Write, EIO) : true;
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

bool AtomicFileOutput::Commit()
{
    if (m_failed || m_committed || !Flush())
        return false;
    if (Injected(AtomicWriteStep::Sync))
        return Fail(AtomicWriteStep::Sync, EIO);
    if (fsync(m_fd) != 0)
        return Fail(AtomicWriteStep::Sync, errno);
    const int fd = m_fd;
    m_fd = -1;
    if (close(fd) != 0)
        return Fail(AtomicWriteStep::Close, errno);
    if (Injected(AtomicWriteStep::Close))
        return Fail(AtomicWriteStep::Close, EIO);
    if (Injected(AtomicWriteStep::Rename))
        return Fail(AtomicWriteStep::Rename, EIO);
    if (rename(m_temp.c_str(), m_target.c_str()) != 0)
        return Fail(AtomicWriteStep::Rename, errno);
    m_committed = true;
    SyncDirectory(m_target);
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
