#pragma once

#include <wx/string.h>

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "document/Autosave.h"
#include "document/Commessa.h"
#include "document/JobFileGuard.h"
#include "document/JobHistory.h"
#include "document/Serramento.h"
#include "window/JobRecompute.h"
#include "window/WindowContext.h"

class CAppSettings;

// What importing a window list did.
struct WindowListAppend {
    wxString error;                        // the list is refused: the message to show; nothing changed
    wxString notice;                       // the list holds no window: the message to show; nothing changed
    bool cancelled = false;                // the user stopped the computation: nothing changed
    std::size_t first = 0;                 // the index of the first appended window
    std::vector<RecomputedWindow> windows; // as computed, in the order appended
    const JobChange* change = nullptr;     // the one undo step, when windows were appended
};

// The job being edited and its history: every job command of the main frame
// and of the command-line tool, and the answers to what may be done. The
// frame shows what it answers; the tool prints it.
//
// "Modified" is the history's: the current step is not the saved one. The
// job's Modificata follows it after every command.
class JobSession {
public:
    // job: where the current job lives (the application's, or the tool's);
    // settings: the window defaults and the last saved extruder and profile.
    JobSession(std::unique_ptr<CCommessa>& job, CAppSettings& settings);
    ~JobSession();
    JobSession(const JobSession&) = delete;
    JobSession& operator=(const JobSession&) = delete;

    bool HasJob() const { return m_job != nullptr; }
    CCommessa& Job() { return *m_job; }
    const CCommessa& Job() const { return *m_job; }
    const JobHistory& History() const { return m_history; }
    // What the undo history may hold; past it the oldest steps go.
    void SetHistoryMemory(std::size_t bytes) { m_history.SetMemoryLimit(bytes); }

    // --- the job as a whole
    // A new empty job: nothing to undo, nothing unsaved, choices free.
    void Reset();
    // Reset with the extruder and profile of the last saved job.
    void StartNew();
    // The file read into a new job, which becomes current only when it
    // loaded (the loader has told the user why not); its choices locked.
    // The job's file stays locked as open here until another job starts,
    // and what killed saves left beside it goes.
    bool Open(const wxString& path);
    // Another running program with the job at path open: ask before opening.
    std::optional<JobLockHolder> OpenElsewhere(const wxString& path) const;
    // A job whose file was read elsewhere (the command-line tool's).
    void Adopt(std::unique_ptr<CCommessa> job);
    // Work taken back from an autosave: modified, and one undoable step over
    // what its file holds while that file still reads.
    void Recover(std::unique_ptr<CCommessa> recovered);

    // --- questions: the message to show, or empty when it may be done
    // clientText: what the client field holds now.
    wxString SaveRefusal(const wxString& clientText) const;
    // Adding or importing windows: they are computed for the job's profile.
    wxString AddRefusal() const;
    wxString ModifyRefusal() const;
    bool IsModified() const { return m_history.IsModified(); }
    // While true the extruder and profile cannot be changed.
    bool ProfileLocked() const { return m_profileLocked; }

    // Writes the job with the header's texts to path; on success it is
    // saved there, the autosave goes and the next new job starts with its
    // extruder and profile. A failed save changes nothing and stays modified.
    // It asks nothing: the caller asks first when ChangedOnDisk.
    bool Save(const wxString& path, const wxString& cliente, const wxString& descrizione);
    // Whether the job's file was written or replaced by someone else since
    // this job read or saved it: saving over it would lose their change.
    bool ChangedOnDisk() const;
    const JobFileLock& FileLock() const { return m_fileLock; }

    // --- header edits; each is an undo step, or nothing when nothing changes
    const JobChange* SetClient(const wxString& cliente);
    const JobChange* SetDescription(const wxString& descrizione);
    // Profiles belong to one extruder: choosing one leaves no profile chosen.
    const JobChange* ChooseExtruder(int estrusore);
    const JobChange* ChooseProfile(int profilo);

    // --- windows
    // The remembered options, in the standard pack: a new window's.
    void ApplyDefaults(CSerramento& window) const;
    // The options of a confirmed window become the next one's.
    void StoreDefaults(const CSerramento& window);
    // Added and modified windows come from the dialog: their options become the defaults.
    const JobChange* AddWindow(const CSerramento& window);
    const JobChange* ModifyWindow(std::size_t index, const CSerramento& window);
    const JobChange* RemoveWindow(std::size_t index);
    const JobChange* DuplicateWindow(std::size_t index);
    // delta -1 moves the window up, +1 down; nothing at the ends.
    const JobChange* MoveWindow(std::size_t index, int delta);
    const JobChange* Undo();
    const JobChange* Redo();

    // The windows of the list file at path, computed for the job as the
    // window dialog would, appended as one undo step.
    WindowListAppend ImportWindowList(const wxString& path, const ProgramContext& program);
    // The same for windows already read.
    WindowListAppend AppendWindows(const std::vector<CSerramento>& windows, const ProgramContext& program);
    // Every window computed again; nothing changes until it is applied.
    JobRecompute RecomputeAll(const ProgramContext& program) const;
    const JobChange* ApplyRecompute(const JobRecompute& recompute);

    // What the window rules read for this job.
    WindowContext RulesContext(const ProgramContext& program) const;

    // --- the autosave of the unsaved work (none: nothing is kept)
    void SetAutosave(std::unique_ptr<Autosave> autosave);
    Autosave* GetAutosave() { return m_autosave.get(); }
    // A tick of the timer: see Autosave::Tick.
    AutosaveTick TickAutosave(std::chrono::steady_clock::duration budget);
    // The unsaved work is no longer needed: saved, or given up.
    void DropAutosave();

private:
    // A job with a file or windows keeps its extruder and profile. Deleting
    // or changing a window, typing and saving leave the lock as it is, so a
    // job whose windows were all deleted stays locked until a new one starts.
    void SettleProfileLock();
    const JobChange* Changed(const JobChange* change);
    void ShowModified();

    std::unique_ptr<CCommessa>& m_job;
    CAppSettings& m_settings;
    JobHistory m_history;
    std::unique_ptr<Autosave> m_autosave;
    JobFileLock m_fileLock;
    bool m_profileLocked = false;
};
