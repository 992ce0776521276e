#pragma once

#include <wx/string.h>

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>

#include "app/PosixFile.h"

// What tells one version of a file from another: the same name may be a
// new file (another program saved by rename) or the same file written again.
struct FileIdentity {
    bool known = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modifiedNs = 0;

    static FileIdentity From(const struct stat& st);
    // Unknown when there is no file at path.
    static FileIdentity Of(const wxString& path);
    bool operator==(const FileIdentity& other) const;
    bool operator!=(const FileIdentity& other) const { return !(*this == other); }
};

// Whether the file at path is no longer the one taken: someone else wrote or
// replaced it since. Nothing taken, or no file there any more: nothing of
// anyone's would be lost by writing it.
bool FileChangedSince(const FileIdentity& taken, const wxString& path);

// Who holds a job file open, as its lock file says.
struct JobLockHolder {
    wxString user;
    wxString host;
    long pid = 0;
};

// The advisory lock of a job open in a program: a small file beside the job
// naming the user, host and process, locked with flock for as long as the job
// stays open. The kernel drops the lock when the program ends however it
// ends, so a lock file left by a crash never counts.
class JobFileLock {
public:
    JobFileLock() = default;
    ~JobFileLock() { Release(); }
    JobFileLock(const JobFileLock&) = delete;
    JobFileLock& operator=(const JobFileLock&) = delete;

    // The lock file's name for the job at path.
    static std::string LockPathFor(const wxString& jobPath);
    // Another running program (not this one) holding the job at path.
    static std::optional<JobLockHolder> HeldElsewhere(const wxString& jobPath);

    // Lets go of any job held, then holds the one at path. Best effort: in a
    // folder that takes no new file, or with the job held elsewhere, nothing
    // is held and false is returned.
    bool Take(const wxString& jobPath);
    // Removes the lock file and drops the lock.
    void Release();
    bool IsHeld() const { return m_fd.IsOpen(); }
    const wxString& JobPath() const { return m_jobPath; }

private:
    UniqueFd m_fd;
    std::string m_lockPath;
    wxString m_jobPath;
};
