#include "document/AtomicFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/intl.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <limits>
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
    case AtomicWriteStep::Rename: what = _("Impossibile sostituire il file"); break;
    }
    return what + ": " + SystemErrorText(failure.error);
}

AtomicFileOutput::AtomicFileOutput(const std::string& path, Link link)
    : m_target(link == Link::Follow ? ResolveTarget(path) : path), m_temp(m_target + ".XXXXXX")
{
    if (Injected(AtomicWriteStep::Create)) {
        Fail(AtomicWriteStep::Create, EIO);
        return;
    }
    m_fd.Reset(mkostemp(m_temp.data(), O_CLOEXEC));
    if (!m_fd.IsOpen()) {
        Fail(AtomicWriteStep::Create, errno);
        return;
    }
    m_tempMade = true;
    if (fchmod(m_fd.Get(), NewFileMode(m_target)) != 0)
        Fail(AtomicWriteStep::Write, errno);
}

AtomicFileOutput::~AtomicFileOutput()
{
    m_fd.Reset();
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
        return Fail(AtomicWriteStep::Rename, error);
    }
    m_committed = true;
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
