/*
 * Wraps POSIX descriptors in an owner that closes them, and builds reading, writing and flushing
 * on top. ReadWholeFile opens a path, lets ReadUpTo fill one block after another and hands back
 * the bytes or the system's error number, which its wxString form turns into text. The reading and
 * writing loops report failure through errno, so a caller must copy it before another call changes
 * it.
 */
#include "app/PosixFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept
{
    if (this != &other)
        Reset(other.Release());
    return *this;
}

int UniqueFd::Release()
{
    const int fd = m_fd;
    m_fd = -1;
    return fd;
}

void UniqueFd::Reset(int fd)
{
    // Being handed the descriptor already held changes nothing; closing it would leave the object
    // with a dead number.
    if (m_fd >= 0 && m_fd != fd) {
        const int error = errno;
        close(m_fd);
        errno = error; // a caller reporting an earlier failure still sees its own
    }
    m_fd = fd;
}

bool UniqueFd::Close()
{
    // Holding nothing counts as success. Below, Release empties the object before close runs, so
    // the destructor cannot close the same number again.
    if (m_fd < 0)
        return true;
    // Never retried on EINTR: on Linux the descriptor is gone whatever close says.
    return close(Release()) == 0;
}

ssize_t ReadUpTo(int fd, char* buffer, std::size_t size)
{
    std::size_t filled = 0;
    while (filled < size) {
        const ssize_t n = read(fd, buffer + filled, size - filled);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        // Zero is the end of the input; a read that merely came back short, as pipes often do,
        // goes round again.
        if (n == 0)
            break;
        filled += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(filled);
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

bool ReadWholeFile(const std::string& path, std::string& bytes, int& error)
{
    bytes.clear();
    const UniqueFd file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen()) {
        error = errno;
        return false;
    }
    // The size is only a hint: a pipe has none, and a file may grow meanwhile.
    struct stat st;
    if (fstat(file.Get(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
        bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ReadUpTo(file.Get(), buffer, sizeof buffer);
        if (n < 0) {
            error = errno;
            bytes.clear();
            return false;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
        // ReadUpTo comes back short only at the end, so a part-filled block is the last. A file of
        // exactly 65536 bytes fills one block and ends on a second of 0 bytes.
        if (static_cast<std::size_t>(n) < sizeof buffer)
            return true;
    }
}

bool ReadWholeFile(const wxString& path, std::string& bytes, wxString& error)
{
    int number = 0;
    if (ReadWholeFile(std::string(path.fn_str()), bytes, number))
        return true;
    error = SystemErrorText(number);
    return false;
}

wxString SystemErrorText(int error) { return wxString::FromUTF8(std::strerror(error)); }

std::string ParentFolder(const std::string& path)
{
    const std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    // For "/job" the slash is at 0 and the cut would be empty, hence "/"; "a/b" gives "a".
    return slash == 0 ? "/" : path.substr(0, slash);
}

void SyncFolder(const std::string& folder)
{
    const UniqueFd fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.IsOpen())
        fsync(fd.Get());
}
