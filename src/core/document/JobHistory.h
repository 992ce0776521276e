#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "document/Commessa.h"
#include "document/JobFileCache.h"
#include "document/Serramento.h"

// The job's header fields.
struct JobHeader {
    wxString Cliente, Descrizione;
    int Estrusore = -1, Profilo = -1;

    static JobHeader Of(const CCommessa& job);
    void ApplyTo(CCommessa& job) const;
    bool operator==(const JobHeader& other) const;
    bool operator!=(const JobHeader& other) const { return !(*this == other); }
};

// One step of the history: the parts of the job a change touched, as they
// were before it and after it.
struct JobChange {
    wxString label; // what the step did, for the menu ("eliminazione di 'Cucina'")
    JobHeader headerBefore, headerAfter;
    std::size_t position = 0;               // first window index the change touches
    std::vector<CSerramento> windowsBefore; // the windows from position before the change
    std::vector<CSerramento> windowsAfter;  // the windows from position after it
};

// The undo history of the job. A change is recorded after it was made;
// undo and redo put the recorded windows and header back exactly, without
// running the window rules again.
//
// The editing calls below take the job as it is before the change, make
// the change and record it; each returns the step
// (valid until the next call on the history), or nullptr when the job was
// left as it was and nothing was recorded.
class JobHistory {
public:
    explicit JobHistory(std::size_t limit = 100);

    // Drops the redo steps; past the limit the oldest step goes. The change
    // must already be made to the job: the file cache forgets the windows it
    // touched.
    void Record(JobChange change);

    bool CanUndo() const;
    bool CanRedo() const;
    // Empty when there is no such step.
    wxString UndoLabel() const;
    wxString RedoLabel() const;

    // Put the job back as before the last change / as after the next one;
    // return the change applied, nullptr when none.
    const JobChange* Undo(CCommessa& job);
    const JobChange* Redo(CCommessa& job);

    // The job as it is now is what its file holds (after save, open, new).
    void MarkSaved();
    // True after any recorded change, false again when undo or redo returns
    // to the saved state; true for ever once that state was dropped.
    bool IsModified() const;
    // A new or opened job: no steps, the current state saved.
    void Clear();
    // A job recovered from an autosave: no steps, and modified.
    void ClearUnsaved();
    // A job recovered from an autosave over what its file holds: one step
    // from the file (the saved state) to the recovered job, so that undo can
    // still take the recovered changes back.
    void ClearRecovered(const CCommessa& saved, const CCommessa& recovered);

    // Typing runs: an edit of the same text right after the previous one
    // extends that step, so one undo takes back the whole run.
    const JobChange* SetClient(CCommessa& job, const wxString& cliente);
    const JobChange* SetDescription(CCommessa& job, const wxString& descrizione);
    // Profiles belong to one extruder: a new extruder leaves no profile chosen.
    const JobChange* SetExtruder(CCommessa& job, int estrusore);
    const JobChange* SetProfile(CCommessa& job, int profilo);

    const JobChange* AddWindow(CCommessa& job, const CSerramento& window);
    const JobChange* ModifyWindow(CCommessa& job, std::size_t index, const CSerramento& window);
    const JobChange* RemoveWindow(CCommessa& job, std::size_t index);
    // The copy goes right after its original, named as a copy of it.
    const JobChange* DuplicateWindow(CCommessa& job, std::size_t index);
    // Swap with the neighbour; nothing at the ends.
    const JobChange* MoveWindowUp(CCommessa& job, std::size_t index);
    const JobChange* MoveWindowDown(CCommessa& job, std::size_t index);
    // The bulk changes (import, recompute all): every window in one step.
    const JobChange* ReplaceAllWindows(CCommessa& job, std::vector<CSerramento> windows, const wxString& label);
    // New windows after the last one, in one step: the others stay untouched.
    const JobChange* AppendWindows(CCommessa& job, std::vector<CSerramento> windows, const wxString& label);

    // Each window's part of the job's file, kept while the window stays as
    // it is: every step, undo and redo tells it which windows changed, and
    // a new, opened or recovered job (Clear and its kin) empties it.
    JobFileCache& FileCache() { return m_fileCache; }
    // Changes with every change, undo, redo and new job, never twice the
    // same: equal revisions mean the same job in the same state.
    std::uint64_t Revision() const { return m_revision; }

private:
    enum class TextField { None, Client, Description };

    const JobChange* ChangeHeader(CCommessa& job, const JobHeader& after, const wxString& label, TextField typing);
    // Copies the countBefore windows from position, applies the change, then
    // copies the countAfter windows from position: the step is taken from the
    // job itself, never from what the caller believes it holds.
    const JobChange* ChangeWindows(CCommessa& job, std::size_t position, std::size_t countBefore,
        std::size_t countAfter, const wxString& label, const std::function<void(CCommessa&)>& apply);
    const JobChange* Swap(CCommessa& job, std::size_t moved, std::size_t to);
    const JobChange* RecordMade(JobChange change);

    std::size_t m_limit;
    std::deque<JobChange> m_steps;
    std::size_t m_current = 0;            // steps applied: the job is after m_steps[m_current - 1]
    std::optional<std::size_t> m_saved;   // the value of m_current the file holds, none when dropped
    TextField m_typing = TextField::None; // the last step is a typing run that may still grow
    JobFileCache m_fileCache;
    std::uint64_t m_revision = 0;
};
