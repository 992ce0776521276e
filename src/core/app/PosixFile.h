#pragma once

#include <wx/string.h>

#include <sys/types.h>

#include <cstddef>
#include <string>

// The few file operations the program does below the toolkit's streams, in
// one place. Paths given as std::string are in the file system's encoding.
// Nothing here looks anything up in the translations, so every function may
// run on a worker thread.

// Owns one file descriptor and closes it when it goes.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : m_fd(fd) { }
    ~UniqueFd() { Reset(); }
    UniqueFd(UniqueFd&& other) noexcept : m_fd(other.Release()) { }
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    int Get() const { return m_fd; }
    // Gives the descriptor up without closing it.
    int Release();
    // Closes the one held (its error lost) and holds fd instead.
    void Reset(int fd = -1);
    // Closes the one held; false with errno set when the system reports an
    // error, which for a written file may mean its data never arrived.
    bool Close();

private:
    int m_fd = -1;
};

// Reads into buffer until it is full or the file ends, retrying on
// interruptions; the bytes read, or -1 with errno set.
ssize_t ReadUpTo(int fd, char* buffer, std::size_t size);

// Writes every byte, retrying on interruptions and short writes; false with errno set.
bool WriteAll(int fd, const char* data, std::size_t size);

// The whole content of the file at path. On failure bytes is empty and
// error receives the system's error number (a folder gives EISDIR).
bool ReadWholeFile(const std::string& path, std::string& bytes, int& error);
// The same, the reason in the system's own words (strerror).
bool ReadWholeFile(const wxString& path, std::string& bytes, wxString& error);

// The system's words for an error number, as strerror gives them.
wxString SystemErrorText(int error);

// The folder holding path: "." for a bare name, "/" for a name at the root.
std::string ParentFolder(const std::string& path);

// Flushes a folder's entries to the disk, so that a file renamed into it
// stays renamed after a power cut; best effort, as some file systems cannot.
void SyncFolder(const std::string& folder);
