#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/PosixFile.h"
#include "document/AtomicFileWriter.h"

class CCommessa;
class JobHistory;

// An autosave whose program ended without removing it (a crash, a power cut,
// a kill): the work it holds was never saved.
struct LeftOverAutosave {
    wxString jobPath;    // the autosaved job file
    wxString originPath; // the file the job came from; empty for a job never saved, or no usable path
    wxDateTime written;  // when it was written last
    // The file the job came from was saved after this autosave: its work is older.
    bool stale = false;
    // The work comes back as a new job, never over originPath: it is stale,
    // or originPath is no job file the program could have saved.
    bool asCopy = false;
};

// What one tick of the autosave timer did.
enum class AutosaveTick {
    Inactive,   // no folder or lock: nothing is ever written
    Writing,    // the write of an earlier tick still runs: none is started beside it
    Unmodified, // the job's own file holds the work
    Unchanged,  // the autosave on disk already holds the job as it is
    Preparing,  // the job's parts are still being serialised: tick again soon
    TooLarge,   // a job the program could not open again: not written
    Started,    // the job as it is now is being written on a worker thread
    Failed,     // no worker could be started; the next tick tries again
};

// The running program's autosave: the job with unsaved changes, kept in the
// state folder as an ordinary job file (autosave-<id>.zvt) beside a small
// file with the path the job came from (autosave-<id>.path, UTF-8). Both are
// replaced atomically, in place of whatever link was put under their names,
// readable by the user alone (0600), and live only in the state folder, never
// over the user's own file. What a left-over holds is read with the same
// distrust: no links, no pipes, no origin longer than a path. A lock on autosave-<id>.lock, held for the whole run and
// released by the kernel when the process ends however it ends, tells the
// other programs that the autosave still has its owner (a process id alone
// would not: ids are reused).
//
// The interface thread drives it. Tick takes the job's state at once and
// leaves the writing to a worker thread, which reads only that state and
// this object's file names and flags; every other call waits for a running
// write before it touches the files.
class Autosave {
public:
    // Makes the folder if missing (mode 0700), closes it to others, and takes
    // a new name and its lock there. A folder that cannot be made, is
    // someone else's or cannot be written leaves the autosave inactive, with
    // LastError saying why.
    explicit Autosave(const wxString& folder);
    // Waits for a running write, then releases the lock. An autosave not
    // removed stays behind and is offered at the next start, as after a crash.
    ~Autosave();
    Autosave(const Autosave&) = delete;
    Autosave& operator=(const Autosave&) = delete;

    // False when the folder could not be made or locked: nothing is written then.
    bool IsActive() const { return m_lock.IsOpen(); }
    const wxString& JobPath() const { return m_jobPath; }
    wxString Folder() const;

    // Writes the job and the path it came from. Refuses an unmodified job (its
    // file holds the work already), one too large to be opened again, and any
    // job while inactive: false, nothing written. On a failed write the
    // previous autosave stays whole, LastError says why and false is returned.
    bool Write(const CCommessa& job);
    const wxString& LastError() const { return m_error; }
    // True once for each run of failed writes (the first since the last that
    // succeeded), so that the user hears of it once, not at every tick.
    bool TakeFailureToTell();

    // Writes the job unless the autosave already holds the history's current
    // state; true when the autosave holds the job afterwards. For the end of
    // a session whose work stays behind.
    bool Keep(const CCommessa& job, const JobHistory& history);
    // The job the last write outside the ticks wrote is the history's state
    // revision (work just taken over): the next tick need not write it again.
    void MarkHeld(std::uint64_t revision);

    // One tick of the timer, for the job that history edits. Collects the
    // outcome of the write the last tick started (a failed one is tried
    // again now). Unless that write still runs, or there is nothing to
    // write, takes the job's state from the history's file cache, whose
    // missing parts it serialises for about budget (so that the interface
    // never waits long; Preparing asks for another tick soon, which takes
    // the state once the parts are all there), and writes it on a worker
    // thread with the guarantees of Write.
    AutosaveTick Tick(const CCommessa& job, JobHistory& history, std::chrono::steady_clock::duration budget);
    // Whether the write a tick started still runs.
    bool Writing() const;
    // Waits for the write a tick started; true when there was one and it
    // wrote the autosave, else false with LastError saying why.
    bool WaitForWrite();

    // Deletes the autosave once a running write has ended; the lock stays
    // while the program runs. For after a save, after discarding the
    // changes and at a clean exit.
    void Remove();

    // Loads a left-over autosave into job (its path the origin, unless it is
    // to come back as a new job, see LeftOverAutosave; the job's
    // session records it as modified work, JobSession::Recover), makes it this program's own autosave, replacing
    // whatever that held, and deletes the left-over: a step for the start, before any work of its own. Should this
    // autosave fail to take the work, the left-over stays to be offered again. Of two programs taking the same one, one
    // only succeeds. False, with the job untouched, when another program holds it or has taken it, or when it cannot be
    // read (Load has told the user why); it then stays where it is.
    bool TakeOver(const LeftOverAutosave& leftOver, CCommessa& job);

private:
    // modified: whether the job holds work its file lacks (recovered work does).
    bool Write(const CCommessa& job, bool modified);
    using Content = std::function<bool(AtomicFileOutput&)>;
    // Writes the origin, then the job's content, putting the old origin back
    // when the job cannot follow. Safe on the worker: file names and flags only.
    bool WriteFiles(const std::string& origin, const Content& content, AtomicWriteFailure& failure);
    void CollectWrite();

    std::string m_folder;
    std::string m_id;
    UniqueFd m_lock;
    wxString m_jobPath;
    std::string m_jobFile; // m_jobPath for the file system
    // The files as written; the worker's while a write runs.
    bool m_originWritten = false;
    std::string m_writtenOrigin;
    bool m_jobWritten = false;
    wxString m_error;
    bool m_failureTold = false;

    std::thread m_worker;
    std::atomic<bool> m_workerDone{false};
    bool m_workerWrote = false; // the worker's outcome, read once it has ended
    AtomicWriteFailure m_workerFailure;
    std::uint64_t m_startedRevision = 0;
    std::optional<std::uint64_t> m_writtenRevision; // the history's revision the autosave on disk holds
};

// Test seam: run by each worker before it writes (a test may hold it there).
void SetAutosaveWriteHookForTesting(std::function<void()> hook);

// The autosaves in folder whose owner is gone, newest first. Lock files left
// by owners gone that had written nothing are tidied away on the way.
std::vector<LeftOverAutosave> FindLeftOverAutosaves(const wxString& folder);

// Deletes a left-over autosave. False when another program holds it.
bool DiscardLeftOverAutosave(const LeftOverAutosave& leftOver);
