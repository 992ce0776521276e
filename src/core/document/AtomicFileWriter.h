#pragma once

#include <sys/stat.h>
#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "app/PosixFile.h"

// Replaces the file at path with data without ever truncating it in place:
// the bytes go to a new sibling file created exclusively, which is flushed to
// disk, closed with its error checked and renamed over the target. On any
// failure the old file is left byte for byte as it was, the temporary file is
// removed, error receives a readable reason and false is returned.
//
// Where a rename would give the file another owner or group, or the folder
// takes no new file or no rename over it (sticky or read-only folders), the
// new content is written over the old file instead, a copy of the old one
// kept until the new one is on the disk.
bool WriteFileAtomically(const wxString& path, const char* data, std::size_t size, wxString& error);

// Test seam: makes the next writes fail at the given step.
enum class AtomicWriteStep { None, Create, Write, Sync, Close, Backup, Rename, InPlace };
void FailAtomicWritesAtForTesting(AtomicWriteStep step);

// Where a safe write failed, and the system's error number.
struct AtomicWriteFailure {
    AtomicWriteStep step = AtomicWriteStep::None;
    int error = 0;
};

// The readable reason for a failure, translated: for the interface thread,
// as translations are looked up there only.
wxString AtomicWriteFailureText(const AtomicWriteFailure& failure);

// The same safe write for content handed over in pieces, the file never
// held whole in memory. It touches no toolkit object and looks nothing up in
// the translations, so it may run on a worker thread; a failure is kept as
// step and error number. Write as often as needed, then Commit; an output
// destroyed uncommitted leaves the target as it was.
class AtomicFileOutput {
public:
    // What becomes of a symbolic link at the path: by default the file it
    // points to is replaced and the link stays; Replace puts the new file in
    // the link's own place.
    enum class Link { Follow, Replace };

    // path in the file system's encoding. The new file takes the mode of the
    // file it replaces, or the one a new file gets.
    explicit AtomicFileOutput(const std::string& path, Link link = Link::Follow);
    ~AtomicFileOutput();
    AtomicFileOutput(const AtomicFileOutput&) = delete;
    AtomicFileOutput& operator=(const AtomicFileOutput&) = delete;

    // False once any step has failed: what follows is not written.
    bool Write(const char* data, std::size_t size);
    // Where the next Write goes, for a writer that comes back to patch what
    // it wrote (an archive's entry headers); offset counts from the start.
    bool Seek(std::uint64_t offset);
    std::uint64_t Position() const { return m_filePosition + m_buffer.size(); }
    // The bytes written so far, wherever they went.
    std::uint64_t Size() const { return Position() > m_fileSize ? Position() : m_fileSize; }
    // Flushes the new file to the disk and closes it: it is then whole under
    // TempPath(), where it may be checked before it replaces the target.
    // The new file stays locked (flock) while this object holds it, which
    // tells it from the leftover of a killed program.
    bool Finish();
    // Finishes, then renames the new file over the target. With a backup
    // name, the target's file is first renamed to it (replacing an older
    // one), and put back should the new file fail to take its place. A file
    // the rename would hand to another owner or group, or that the folder
    // lets be written but not replaced, is written over in place instead.
    bool Commit(const std::string& backup = std::string());
    const AtomicWriteFailure& Failure() const { return m_failure; }
    // Empty when the folder takes no new file and the new content waits,
    // nameless, in the temporary folder to be written over the target.
    const std::string& TempPath() const { return m_temp; }
    // After a commit, the file now at the target as it was written.
    const struct stat& Written() const { return m_written; }
    const std::string& TargetPath() const { return m_target; }

private:
    bool Put(const char* data, std::size_t size);
    bool Flush();
    bool Fail(AtomicWriteStep step, int error);
    bool CreateTemp();
    bool CreateDetachedTemp();
    bool KeepsOwnership() const;
    bool CanWriteInPlace() const;
    bool ReplaceInPlace();

    bool m_followLink;
    bool m_targetExists = false;
    struct stat m_targetStat { };
    struct stat m_written { };
    UniqueFd m_hold; // keeps the new file's flock and content after its writing descriptor closed

    std::string m_target;
    std::string m_temp;
    UniqueFd m_fd;
    bool m_tempMade = false;
    bool m_failed = false;
    bool m_finished = false;
    bool m_committed = false;
    AtomicWriteFailure m_failure;
    std::string m_buffer;             // small pieces gathered into fewer system calls
    std::uint64_t m_filePosition = 0; // of the descriptor, where the buffer goes
    std::uint64_t m_fileSize = 0;     // reached by what was put, buffer aside
};

// Deletes the temporary files a safe write of path left behind when it was
// cut short (the program killed): only files named as this writer names
// them for that very target, owned by this user, no writer holding them and
// untouched for a while. Returns how many went.
std::size_t RemoveLeftoverTemporaries(const std::string& path);
