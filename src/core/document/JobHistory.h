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

// One run of windows a step replaced. It keeps only the side the job does
// not hold: the windows before the change while the step is done, the
// windows after it once undone; undo and redo swap them with the job's.
struct WindowSpan {
    std::size_t position = 0; // in the job, with the step's earlier spans done
    std::size_t countBefore = 0, countAfter = 0;
    std::vector<CSerramento> kept;
};

// One step of the history: the parts of the job a change touched.
struct JobChange {
    wxString label; // what the step did, for the menu ("eliminazione di 'Cucina'")
    JobHeader headerBefore, headerAfter;
    std::vector<WindowSpan> spans; // in job order, apart from each other
    std::size_t bytes = 0;         // about what the step holds in memory

    // The first window the change touches (0 when it touches none) and how
    // many windows it replaced by how many.
    std::size_t Position() const { return spans.empty() ? 0 : spans.front().position; }
    std::size_t CountBefore() const;
    std::size_t CountAfter() const;
};

// About the memory a window takes, its bill and texts included.
std::size_t WindowBytes(const CSerramento& window);

// The undo history of the job. A change is recorded after it was made;
// undo and redo put the recorded windows and header back exactly, without
// running the window rules again. Steps keep only the windows they changed;
// past a number of steps, or past a memory budget, the oldest go.
//
// The editing calls below take the job as it is before the change, make
// the change and record it; each returns the step
// (valid until the next call on the history), or nullptr when the job was
// left as it was and nothing was recorded.
class JobHistory {
public:
    static constexpr std::size_t DEFAULT_MEMORY = std::size_t(256) << 20;

    explicit JobHistory(std::size_t limit = 100, std::size_t memory = DEFAULT_MEMORY);

    // The budget for what the steps hold; the newest step stays whatever it
    // holds. Takes effect at the next step.
    void SetMemoryLimit(std::size_t bytes);
    // About what the steps hold now.
    std::size_t MemoryUsed() const { return m_bytes; }

    // Drops the redo steps; past the limits the oldest steps go. The change's
    // windows must already be swapped into the job (its spans keep what they
    // replaced): the file cache forgets the windows it touched.
    void Record(JobChange change);

    bool CanUndo() const;
    bool CanRedo() const;
    // How many undo steps there are.
    std::size_t UndoSteps() const { return m_current; }
    // Steps of this job dropped to keep within the limits: undo no longer
    // reaches back to where the job started.
    std::size_t DroppedSteps() const { return m_dropped; }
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
    // The bulk changes (import, recompute all) in one step, which keeps only
    // the windows that came out different.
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
    // Replaces the countBefore windows from position with windows, as one
    // step that keeps the windows replaced.
    const JobChange* ChangeWindows(CCommessa& job, std::size_t position, std::size_t countBefore,
        std::vector<CSerramento> windows, const wxString& label);
    const JobChange* Swap(CCommessa& job, std::size_t moved, std::size_t to);
    const JobChange* RecordMade(JobChange change);
    // Swaps the step's kept windows with the job's, span by span.
    void SwapSpans(CCommessa& job, JobChange& step, bool undo);

    std::size_t m_limit;
    std::size_t m_memory;
    std::deque<JobChange> m_steps;
    std::size_t m_current = 0;            // steps applied: the job is after m_steps[m_current - 1]
    std::optional<std::size_t> m_saved;   // the value of m_current the file holds, none when dropped
    TextField m_typing = TextField::None; // the last step is a typing run that may still grow
    std::size_t m_bytes = 0;              // the steps' bytes together
    std::size_t m_dropped = 0;
    JobFileCache m_fileCache;
    std::uint64_t m_revision = 0;
};
