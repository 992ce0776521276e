#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

#include <string>
#include <vector>

class CCommessa;
class wxConfigBase;

// An autosave whose program ended without removing it (a crash, a power cut,
// a kill): the work it holds was never saved.
struct LeftOverAutosave {
    wxString jobPath;    // the autosaved job file
    wxString originPath; // the file the job came from; empty for a job never saved
    wxDateTime written;  // when it was written last
};

// The running program's autosave: the job with unsaved changes, kept in the
// state folder as an ordinary job file (autosave-<id>.zvt) beside a small
// file with the path the job came from (autosave-<id>.path, UTF-8). Both are
// replaced atomically and live only in the state folder, never over the
// user's own file. A lock on autosave-<id>.lock, held for the whole run and
// released by the kernel when the process ends however it ends, tells the
// other programs that the autosave still has its owner (a process id alone
// would not: ids are reused).
class Autosave {
public:
    // Makes the folder if missing (mode 0700) and takes a new name and its lock there.
    explicit Autosave(const wxString& folder);
    // Releases the lock. An autosave not removed stays behind and is offered
    // at the next start, as after a crash.
    ~Autosave();
    Autosave(const Autosave&) = delete;
    Autosave& operator=(const Autosave&) = delete;

    // False when the folder could not be made or locked: nothing is written then.
    bool IsActive() const { return m_lock >= 0; }
    const wxString& JobPath() const { return m_jobPath; }

    // Writes the job and the path it came from. Refuses an unmodified job (its
    // file holds the work already), one too large to be opened again, and any
    // job while inactive: false, nothing written. On a failed write the
    // previous autosave stays whole, LastError says why and false is returned.
    bool Write(const CCommessa& job);
    const wxString& LastError() const { return m_error; }

    // Deletes the autosave; the lock stays while the program runs. For after a
    // save, after discarding the changes and at a clean exit.
    void Remove();

    // Loads a left-over autosave into job (its path the origin, modified),
    // makes it this program's own autosave, replacing whatever that held, and
    // deletes the left-over: a step for the start, before any work of its
    // own. Should this autosave fail to take the work, the left-over stays to
    // be offered again. Of two programs taking the same one, one only
    // succeeds. False, with the job untouched, when another program holds it
    // or has taken it, or when it cannot be read (Load has told the user
    // why); it then stays where it is.
    bool TakeOver(const LeftOverAutosave& leftOver, CCommessa& job);

private:
    std::string m_folder;
    std::string m_id;
    int m_lock = -1;
    wxString m_jobPath;
    bool m_originWritten = false;
    std::string m_writtenOrigin;
    bool m_jobWritten = false;
    wxString m_error;
};

// The autosaves in folder whose owner is gone, newest first. Lock files left
// by owners gone that had written nothing are tidied away on the way.
std::vector<LeftOverAutosave> FindLeftOverAutosaves(const wxString& folder);

// Deletes a left-over autosave. False when another program holds it.
bool DiscardLeftOverAutosave(const LeftOverAutosave& leftOver);

// The autosave interval from "/Settings/AutosaveSeconds": 60 by default, at
// most a day; 0 (also for a stored 0 or a negative value) means no autosave.
int AutosaveSeconds(const wxConfigBase& config);
