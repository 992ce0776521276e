/*
 * Keeps the undo and redo steps of a job and carries out the edits that make them. Windows are
 * exchanged, not copied: a span's kept list holds whichever windows are not in the job, the old
 * ones while the step is done and the new ones while it is undone. m_current counts the steps now
 * applied, so those from that index on can be redone, and m_saved is the count at the last save,
 * or empty when that state cannot be reached. Edits change the job first and record afterwards.
 * Spans fit only the job state their step left, so window and header edits must all go through
 * here.
 */
#include "document/JobHistory.h"

#include <wx/intl.h>

#include <algorithm>
#include <iterator>
#include <utility>

JobHeader JobHeader::Of(const CCommessa& job)
{
    // A header field that undo should cover belongs here, in ApplyTo and in the comparison; left
    // out of the comparison, a change to it alone would be taken for no change.
    JobHeader header;
    header.Cliente = job.Cliente;
    header.Descrizione = job.Descrizione;
    header.Estrusore = job.Estrusore;
    header.Profilo = job.Profilo;
    return header;
}

void JobHeader::ApplyTo(CCommessa& job) const
{
    job.Cliente = Cliente;
    job.Descrizione = Descrizione;
    job.Estrusore = Estrusore;
    job.Profilo = Profilo;
}

bool JobHeader::operator==(const JobHeader& other) const
{
    return Cliente == other.Cliente && Descrizione == other.Descrizione && Estrusore == other.Estrusore
        && Profilo == other.Profilo;
}

namespace {

std::size_t TextBytes(const wxString& text)
{
    // Short texts live inside the string itself.
    return text.length() > 3 ? (text.length() + 1) * sizeof(wxStringCharType) : 0;
}

std::size_t StepBytes(const JobChange& step)
{
    // The two numbers of each header are already inside sizeof(JobChange). The result depends on
    // which windows are kept, so it is taken again after every undo and redo.
    std::size_t bytes = sizeof(JobChange) + TextBytes(step.label) + TextBytes(step.headerBefore.Cliente)
        + TextBytes(step.headerBefore.Descrizione) + TextBytes(step.headerAfter.Cliente)
        + TextBytes(step.headerAfter.Descrizione);
    for (const WindowSpan& span : step.spans) {
        bytes += sizeof(WindowSpan);
        for (const CSerramento& window : span.kept)
            bytes += WindowBytes(window);
    }
    return bytes;
}

// Room for size windows. A window's move may throw (its texts copy), so the
// vector's own growth would copy every window, bill and all, and leave that
// much behind in the heap: here the bills move.
void MakeRoom(std::vector<CSerramento>& windows, std::size_t size)
{
    if (size <= windows.capacity())
        return;
    std::vector<CSerramento> grown;
    // At least doubling keeps repeated additions cheap: with capacity 100 and 101 windows needed,
    // room is made for 200.
    grown.reserve(std::max(size, 2 * windows.capacity()));
    grown.insert(grown.end(), std::make_move_iterator(windows.begin()), std::make_move_iterator(windows.end()));
    windows.swap(grown);
}

// Puts kept in place of the count windows from position; kept then holds
// those windows.
void SwapRun(std::vector<CSerramento>& windows, std::size_t position, std::size_t count, std::vector<CSerramento>& kept)
{
    const auto first = windows.begin() + static_cast<std::ptrdiff_t>(position);
    // Equal counts trade places where they stand, and no later window has to shift.
    if (count == kept.size()) {
        std::swap_ranges(kept.begin(), kept.end(), first);
        return;
    }
    // With A B C D, position 1, count 2 and kept X, B C move out, X goes in, and the result is A X
    // D with B C kept. The run must lie within the list.
    std::vector<CSerramento> out(
        std::make_move_iterator(first), std::make_move_iterator(first + static_cast<std::ptrdiff_t>(count)));
    windows.erase(first, first + static_cast<std::ptrdiff_t>(count));
    MakeRoom(windows, windows.size() + kept.size());
    // The place is worked out again from position, as the erase and MakeRoom may have invalidated
    // first.
    windows.insert(windows.begin() + static_cast<std::ptrdiff_t>(position), std::make_move_iterator(kept.begin()),
        std::make_move_iterator(kept.end()));
    kept = std::move(out);
}

// The runs in which after differs from before, windows compared whole. A
// list of the same length differs window by window; otherwise in the one
// run between what the two lists begin and end with alike.
std::vector<WindowSpan> DiffSpans(const std::vector<CSerramento>& before, const std::vector<CSerramento>& after)
{
    const std::size_t n = before.size(), m = after.size();
    std::size_t prefix = 0;
    while (prefix < std::min(n, m) && before[prefix] == after[prefix])
        ++prefix;
    std::size_t suffix = 0;
    // Bounded by what the prefix left, so no window is counted at both ends. From A A to A the
    // prefix is 1 and the suffix 0, which leaves one window removed at position 1.
    while (suffix < std::min(n, m) - prefix && before[n - 1 - suffix] == after[m - 1 - suffix])
        ++suffix;
    std::vector<WindowSpan> spans;
    // From A B C D to A X D, prefix and suffix are both 1, so the span is at 1 with 2 windows
    // before and 1 after.
    if (n != m) {
        WindowSpan span;
        span.position = prefix;
        span.countBefore = n - prefix - suffix;
        span.countAfter = m - prefix - suffix;
        spans.push_back(std::move(span));
        return spans;
    }
    // From A B C D E to A X C Y Z this yields a span of 1 at position 1 and one of 2 at position
    // 3. Equal lists yield none. The kept lists are left for the caller to fill.
    for (std::size_t i = prefix; i < n - suffix;) {
        if (before[i] == after[i]) {
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < n - suffix && before[end] != after[end])
            ++end;
        WindowSpan span;
        span.position = i;
        span.countBefore = span.countAfter = end - i;
        spans.push_back(std::move(span));
        i = end;
    }
    return spans;
}

} // namespace

std::size_t JobChange::CountBefore() const
{
    std::size_t count = 0;
    for (const WindowSpan& span : spans)
        count += span.countBefore;
    return count;
}

std::size_t JobChange::CountAfter() const
{
    std::size_t count = 0;
    for (const WindowSpan& span : spans)
        count += span.countAfter;
    return count;
}

std::size_t WindowBytes(const CSerramento& window)
{
    // Capacity, not size, since the room reserved for articles is held in memory too.
    std::size_t bytes = sizeof(CSerramento) + TextBytes(window.Nome) + window.Articoli.capacity() * sizeof(CArticolo);
    for (const CArticolo& article : window.Articoli)
        bytes += TextBytes(article.Codice) + TextBytes(article.DescrLunga) + TextBytes(article.DescrCorta)
            + TextBytes(article.Finitura);
    return bytes;
}

// A history that keeps no step could not hand back the step it just recorded.
JobHistory::JobHistory(std::size_t limit, std::size_t memory)
    : m_limit(std::max<std::size_t>(limit, 1)), m_memory(memory), m_saved(0)
{
}

// Applied when the next step is recorded; no step is dropped here.
void JobHistory::SetMemoryLimit(std::size_t bytes) { m_memory = bytes; }

// Takes a change already made to the job, with kept holding the replaced windows.
void JobHistory::Record(JobChange change)
{
    for (const WindowSpan& span : change.spans)
        m_fileCache.WindowsReplaced(span.position, span.countBefore, span.countAfter);
    ++m_revision;
    // The redo steps' bytes are subtracted while the steps still exist to be asked.
    for (std::size_t i = m_current; i < m_steps.size(); ++i)
        m_bytes -= m_steps[i].bytes;
    m_steps.erase(m_steps.begin() + static_cast<std::ptrdiff_t>(m_current), m_steps.end());
    // A saved state equal to m_current stays: undoing the new step leads back to it.
    if (m_saved && *m_saved > m_current)
        m_saved.reset(); // the saved state was among the redo steps just cut off
    change.bytes = StepBytes(change);
    m_bytes += change.bytes;
    m_steps.push_back(std::move(change));
    ++m_current;
    // Oldest first; the step just made stays, however large.
    while (m_steps.size() > m_limit || (m_bytes > m_memory && m_steps.size() > 1)) {
        m_bytes -= m_steps.front().bytes;
        m_steps.pop_front();
        --m_current;
        ++m_dropped;
        // Counts shift with the front: saved at 2 and current at 5 become 1 and 4. A saved count
        // of 0 was the state before the dropped step, which no undo reaches any more.
        if (m_saved) {
            if (*m_saved == 0)
                m_saved.reset();
            else
                --*m_saved;
        }
    }
    m_typing = TextField::None;
}

bool JobHistory::CanUndo() const { return m_current > 0; }

bool JobHistory::CanRedo() const { return m_current < m_steps.size(); }

wxString JobHistory::UndoLabel() const { return CanUndo() ? m_steps[m_current - 1].label : wxString(); }

wxString JobHistory::RedoLabel() const { return CanRedo() ? m_steps[m_current].label : wxString(); }

void JobHistory::SwapSpans(CCommessa& job, JobChange& step, bool undo)
{
    const auto swap = [&](WindowSpan& span) {
        // Before an undo the job holds the step's after windows, before a redo its before windows.
        const std::size_t inJob = undo ? span.countAfter : span.countBefore;
        // Read before SwapRun, which leaves the removed windows in kept and so may change its
        // size.
        const std::size_t inserted = span.kept.size();
        SwapRun(job.Serramenti, span.position, inJob, span.kept);
        m_fileCache.WindowsReplaced(span.position, inJob, inserted);
    };
    // Each span's place counts the earlier spans as done.
    if (undo)
        std::for_each(step.spans.rbegin(), step.spans.rend(), swap);
    else
        std::for_each(step.spans.begin(), step.spans.end(), swap);
    // The kept windows are now the other side's, so the old figure is subtracted and the new one
    // added to keep m_bytes exact.
    m_bytes -= step.bytes;
    step.bytes = StepBytes(step);
    m_bytes += step.bytes;
    ++m_revision;
}

const JobChange* JobHistory::Undo(CCommessa& job)
{
    if (!CanUndo())
        return nullptr;
    // Lowered first, because the last applied step sits at m_current - 1. The returned pointer
    // refers into m_steps and must not outlive the step.
    JobChange& step = m_steps[--m_current];
    SwapSpans(job, step, true);
    step.headerBefore.ApplyTo(job);
    m_typing = TextField::None;
    return &step;
}

const JobChange* JobHistory::Redo(CCommessa& job)
{
    if (!CanRedo())
        return nullptr;
    // The step at m_current is the first one undone; counting it afterwards makes it the last
    // applied.
    JobChange& step = m_steps[m_current++];
    SwapSpans(job, step, false);
    step.headerAfter.ApplyTo(job);
    m_typing = TextField::None;
    return &step;
}

void JobHistory::MarkSaved()
{
    m_saved = m_current;
    // Typing after a save must not reach back into the saved step.
    m_typing = TextField::None;
}

// Undoing or redoing back to the saved count makes the job unmodified again.
bool JobHistory::IsModified() const { return !m_saved || *m_saved != m_current; }

void JobHistory::Clear()
{
    m_fileCache.Drop();
    // Advanced, not reset, so a revision remembered from before the clearing does not match.
    ++m_revision;
    m_steps.clear();
    m_current = 0;
    // Equal to m_current, so the job counts as saved; ClearUnsaved then takes that away.
    m_saved = 0;
    m_typing = TextField::None;
    m_bytes = 0;
    m_dropped = 0;
}

void JobHistory::ClearUnsaved()
{
    Clear();
    m_saved.reset();
}

void JobHistory::ClearRecovered(const CCommessa& saved, const CCommessa& recovered)
{
    // Leaves a history of one step, whose undo gives back the file's version. Clear sets the saved
    // count to 0 and Record moves the current one to 1, so the job shows as modified.
    JobChange change;
    change.label = _("recupero delle modifiche non salvate");
    change.headerBefore = JobHeader::Of(saved);
    change.headerAfter = JobHeader::Of(recovered);
    change.spans = DiffSpans(saved.Serramenti, recovered.Serramenti);
    // The recovered job is the current one: the spans keep the file's windows.
    std::ptrdiff_t grown = 0; // by the spans before this one
    for (WindowSpan& span : change.spans) {
        // Positions count the earlier spans as done, so their growth is taken off to find the
        // place in the saved list: position 5 after a growth of 2 is saved window 3.
        const auto first = saved.Serramenti.begin() + (static_cast<std::ptrdiff_t>(span.position) - grown);
        span.kept.assign(first, first + static_cast<std::ptrdiff_t>(span.countBefore));
        grown += static_cast<std::ptrdiff_t>(span.countAfter) - static_cast<std::ptrdiff_t>(span.countBefore);
    }
    Clear();
    Record(std::move(change));
}

const JobChange* JobHistory::RecordMade(JobChange change)
{
    Record(std::move(change));
    // Record never drops the newest step, so back() is the one just made.
    return &m_steps.back();
}

const JobChange* JobHistory::ChangeHeader(
    CCommessa& job, const JobHeader& after, const wxString& label, TextField typing)
{
    // Taken before the new header is applied, since it becomes what undo restores.
    const JobHeader before = JobHeader::Of(job);
    if (before == after)
        return nullptr;
    after.ApplyTo(job);
    // Record and every undo, redo and save end a run, so the last step is this
    // run's, and it is neither saved nor undone.
    if (typing != TextField::None && m_typing == typing && m_current == m_steps.size()) {
        JobChange& run = m_steps.back();
        // Only the after side moves on; headerBefore keeps the text from before the run. Typing
        // three letters in a row is thus one step, and one undo removes them all.
        run.headerAfter = after;
        m_bytes -= run.bytes;
        run.bytes = StepBytes(run);
        m_bytes += run.bytes;
        ++m_revision;
        return &run;
    }
    JobChange change;
    change.label = label;
    change.headerBefore = before;
    change.headerAfter = after;
    const JobChange* recorded = RecordMade(std::move(change));
    // Set after recording, because Record ends any run by resetting it.
    m_typing = typing;
    return recorded;
}

const JobChange* JobHistory::SetClient(CCommessa& job, const wxString& cliente)
{
    JobHeader after = JobHeader::Of(job);
    after.Cliente = cliente;
    return ChangeHeader(job, after, _("modifica del cliente"), TextField::Client);
}

const JobChange* JobHistory::SetDescription(CCommessa& job, const wxString& descrizione)
{
    JobHeader after = JobHeader::Of(job);
    after.Descrizione = descrizione;
    return ChangeHeader(job, after, _("modifica della descrizione"), TextField::Description);
}

const JobChange* JobHistory::SetExtruder(CCommessa& job, int estrusore)
{
    JobHeader after = JobHeader::Of(job);
    after.Estrusore = estrusore;
    // The profile is reset in the same header change, so one undo brings back both extruder and
    // profile.
    after.Profilo = -1;
    return ChangeHeader(job, after, _("cambio di estrusore"), TextField::None);
}

const JobChange* JobHistory::SetProfile(CCommessa& job, int profilo)
{
    JobHeader after = JobHeader::Of(job);
    after.Profilo = profilo;
    return ChangeHeader(job, after, _("cambio di profilo"), TextField::None);
}

const JobChange* JobHistory::ChangeWindows(CCommessa& job, std::size_t position, std::size_t countBefore,
    std::vector<CSerramento> windows, const wxString& label)
{
    JobChange change;
    change.label = label;
    change.headerBefore = change.headerAfter = JobHeader::Of(job);
    WindowSpan span;
    span.position = position;
    span.countBefore = countBefore;
    // Counted before the windows are moved into kept, which then goes into the job and comes back
    // holding the replaced ones.
    span.countAfter = windows.size();
    span.kept = std::move(windows);
    SwapRun(job.Serramenti, position, countBefore, span.kept);
    change.spans.push_back(std::move(span));
    return RecordMade(std::move(change));
}

const JobChange* JobHistory::AddWindow(CCommessa& job, const CSerramento& window)
{
    // An insertion is a span with 0 windows before, placed at the end, so undo just takes the
    // window out again.
    return ChangeWindows(job, job.Serramenti.size(), 0, {window}, wxString::Format(_("aggiunta di '%s'"), window.Nome));
}

const JobChange* JobHistory::ModifyWindow(CCommessa& job, std::size_t index, const CSerramento& window)
{
    if (index >= job.Serramenti.size())
        return nullptr;
    return ChangeWindows(job, index, 1, {window}, wxString::Format(_("modifica di '%s'"), window.Nome));
}

const JobChange* JobHistory::RemoveWindow(CCommessa& job, std::size_t index)
{
    if (index >= job.Serramenti.size())
        return nullptr;
    // The label is formed before the call, while the window is still in the job to give its name.
    return ChangeWindows(job, index, 1, {}, wxString::Format(_("eliminazione di '%s'"), job.Serramenti[index].Nome));
}

const JobChange* JobHistory::DuplicateWindow(CCommessa& job, std::size_t index)
{
    if (index >= job.Serramenti.size())
        return nullptr;
    const wxString name = job.Serramenti[index].Nome;
    CSerramento copy = job.Serramenti[index];
    copy.Nome = wxString::Format(_("%s (copia)"), name);
    // Inserted right after its original, whose own name appears in the label.
    return ChangeWindows(job, index + 1, 0, {copy}, wxString::Format(_("duplicazione di '%s'"), name));
}

const JobChange* JobHistory::Swap(CCommessa& job, std::size_t moved, std::size_t to)
{
    // The two places must be neighbours: moving 3 to 2 gives first 2 and writes windows 3 and 2
    // there in that order, as one span of two.
    const std::size_t first = std::min(moved, to);
    const wxString label = wxString::Format(_("spostamento di '%s'"), job.Serramenti[moved].Nome);
    return ChangeWindows(job, first, 2, {job.Serramenti[first + 1], job.Serramenti[first]}, label);
}

const JobChange* JobHistory::MoveWindowUp(CCommessa& job, std::size_t index)
{
    if (index == 0 || index >= job.Serramenti.size())
        return nullptr;
    return Swap(job, index, index - 1);
}

const JobChange* JobHistory::MoveWindowDown(CCommessa& job, std::size_t index)
{
    // Covers both the last window and an empty list, without subtracting from an unsigned size.
    if (index + 1 >= job.Serramenti.size())
        return nullptr;
    return Swap(job, index, index + 1);
}

const JobChange* JobHistory::ReplaceAllWindows(CCommessa& job, std::vector<CSerramento> windows, const wxString& label)
{
    JobChange change;
    change.label = label;
    change.headerBefore = change.headerAfter = JobHeader::Of(job);
    // Windows that are equal in both lists stay where they are and are not reported to the file
    // cache. If none differ, a step without spans is still recorded.
    change.spans = DiffSpans(job.Serramenti, windows);
    for (WindowSpan& span : change.spans) {
        const auto first = windows.begin() + static_cast<std::ptrdiff_t>(span.position);
        span.kept.assign(std::make_move_iterator(first),
            std::make_move_iterator(first + static_cast<std::ptrdiff_t>(span.countAfter)));
        // Done front to back, so each position is valid in the job as well as in the new list.
        SwapRun(job.Serramenti, span.position, span.countBefore, span.kept);
    }
    return RecordMade(std::move(change));
}

const JobChange* JobHistory::AppendWindows(CCommessa& job, std::vector<CSerramento> windows, const wxString& label)
{
    // Nothing to append makes no step, so neither the redo steps nor the saved state are
    // disturbed.
    if (windows.empty())
        return nullptr;
    return ChangeWindows(job, job.Serramenti.size(), 0, std::move(windows), label);
}
