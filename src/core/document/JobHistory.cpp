#include "document/JobHistory.h"

#include <wx/intl.h>

#include <algorithm>
#include <iterator>
#include <utility>

JobHeader JobHeader::Of(const CCommessa& job)
{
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

// A history that keeps no step could not hand back the step it just recorded.
JobHistory::JobHistory(std::size_t limit) : m_limit(std::max<std::size_t>(limit, 1)), m_saved(0) { }

void JobHistory::Record(JobChange change)
{
    m_fileCache.WindowsReplaced(change.position, change.windowsBefore.size(), change.windowsAfter.size());
    ++m_revision;
    m_steps.erase(m_steps.begin() + static_cast<std::ptrdiff_t>(m_current), m_steps.end());
    if (m_saved && *m_saved > m_current)
        m_saved.reset(); // the saved state was among the redo steps just cut off
    m_steps.push_back(std::move(change));
    ++m_current;
    while (m_steps.size() > m_limit) {
        m_steps.pop_front();
        --m_current;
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

const JobChange* JobHistory::Undo(CCommessa& job)
{
    if (!CanUndo())
        return nullptr;
    const JobChange& step = m_steps[--m_current];
    job.ReplaceSerramenti(step.position, step.windowsAfter.size(), step.windowsBefore);
    m_fileCache.WindowsReplaced(step.position, step.windowsAfter.size(), step.windowsBefore.size());
    ++m_revision;
    step.headerBefore.ApplyTo(job);
    m_typing = TextField::None;
    return &step;
}

const JobChange* JobHistory::Redo(CCommessa& job)
{
    if (!CanRedo())
        return nullptr;
    const JobChange& step = m_steps[m_current++];
    job.ReplaceSerramenti(step.position, step.windowsBefore.size(), step.windowsAfter);
    m_fileCache.WindowsReplaced(step.position, step.windowsBefore.size(), step.windowsAfter.size());
    ++m_revision;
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

bool JobHistory::IsModified() const { return !m_saved || *m_saved != m_current; }

void JobHistory::Clear()
{
    m_fileCache.Drop();
    ++m_revision;
    m_steps.clear();
    m_current = 0;
    m_saved = 0;
    m_typing = TextField::None;
}

void JobHistory::ClearUnsaved()
{
    Clear();
    m_saved.reset();
}

void JobHistory::ClearRecovered(const CCommessa& saved, const CCommessa& recovered)
{
    JobChange change;
    change.label = _("recupero delle modifiche non salvate");
    change.headerBefore = JobHeader::Of(saved);
    change.headerAfter = JobHeader::Of(recovered);
    change.windowsBefore = saved.Serramenti;
    change.windowsAfter = recovered.Serramenti;
    Clear();
    Record(std::move(change));
}

const JobChange* JobHistory::RecordMade(JobChange change)
{
    Record(std::move(change));
    return &m_steps.back();
}

const JobChange* JobHistory::ChangeHeader(
    CCommessa& job, const JobHeader& after, const wxString& label, TextField typing)
{
    const JobHeader before = JobHeader::Of(job);
    if (before == after)
        return nullptr;
    after.ApplyTo(job);
    // Record and every undo, redo and save end a run, so the last step is this
    // run's, and it is neither saved nor undone.
    if (typing != TextField::None && m_typing == typing && m_current == m_steps.size()) {
        JobChange& run = m_steps.back();
        run.headerAfter = after;
        ++m_revision;
        return &run;
    }
    JobChange change;
    change.label = label;
    change.headerBefore = before;
    change.headerAfter = after;
    const JobChange* recorded = RecordMade(std::move(change));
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
    std::size_t countAfter, const wxString& label, const std::function<void(CCommessa&)>& apply)
{
    JobChange change;
    change.label = label;
    change.headerBefore = JobHeader::Of(job);
    change.position = position;
    const auto first = job.Serramenti.begin() + static_cast<std::ptrdiff_t>(position);
    change.windowsBefore.assign(first, first + static_cast<std::ptrdiff_t>(countBefore));
    apply(job);
    const auto firstAfter = job.Serramenti.begin() + static_cast<std::ptrdiff_t>(position);
    change.windowsAfter.assign(firstAfter, firstAfter + static_cast<std::ptrdiff_t>(countAfter));
    change.headerAfter = JobHeader::Of(job);
    return RecordMade(std::move(change));
}

const JobChange* JobHistory::AddWindow(CCommessa& job, const CSerramento& window)
{
    return ChangeWindows(job, job.Serramenti.size(), 0, 1, wxString::Format(_("aggiunta di '%s'"), window.Nome),
        [&window](CCommessa& j) { j.AddSerramento(window); });
}

const JobChange* JobHistory::ModifyWindow(CCommessa& job, std::size_t index, const CSerramento& window)
{
    if (index >= job.Serramenti.size())
        return nullptr;
    return ChangeWindows(job, index, 1, 1, wxString::Format(_("modifica di '%s'"), window.Nome),
        [index, &window](CCommessa& j) { j.ReplaceSerramento(index, window); });
}

const JobChange* JobHistory::RemoveWindow(CCommessa& job, std::size_t index)
{
    if (index >= job.Serramenti.size())
        return nullptr;
    return ChangeWindows(job, index, 1, 0, wxString::Format(_("eliminazione di '%s'"), job.Serramenti[index].Nome),
        [index](CCommessa& j) { j.RemoveSerramento(index); });
}

const JobChange* JobHistory::DuplicateWindow(CCommessa& job, std::size_t index)
{
    if (index >= job.Serramenti.size())
        return nullptr;
    const wxString name = job.Serramenti[index].Nome;
    CSerramento copy = job.Serramenti[index];
    copy.Nome = wxString::Format(_("%s (copia)"), name);
    return ChangeWindows(job, index + 1, 0, 1, wxString::Format(_("duplicazione di '%s'"), name),
        [index, &copy](CCommessa& j) { j.InsertSerramento(index + 1, copy); });
}

const JobChange* JobHistory::Swap(CCommessa& job, std::size_t moved, std::size_t to)
{
    const std::size_t first = std::min(moved, to);
    return ChangeWindows(job, first, 2, 2, wxString::Format(_("spostamento di '%s'"), job.Serramenti[moved].Nome),
        [moved, to](CCommessa& j) { j.MoveSerramento(moved, to); });
}

const JobChange* JobHistory::MoveWindowUp(CCommessa& job, std::size_t index)
{
    if (index == 0 || index >= job.Serramenti.size())
        return nullptr;
    return Swap(job, index, index - 1);
}

const JobChange* JobHistory::MoveWindowDown(CCommessa& job, std::size_t index)
{
    if (index + 1 >= job.Serramenti.size())
        return nullptr;
    return Swap(job, index, index + 1);
}

const JobChange* JobHistory::ReplaceAllWindows(CCommessa& job, std::vector<CSerramento> windows, const wxString& label)
{
    const std::size_t count = windows.size();
    return ChangeWindows(
        job, 0, job.Serramenti.size(), count, label, [&windows](CCommessa& j) { j.Serramenti = std::move(windows); });
}

const JobChange* JobHistory::AppendWindows(CCommessa& job, std::vector<CSerramento> windows, const wxString& label)
{
    if (windows.empty())
        return nullptr;
    const std::size_t count = windows.size();
    return ChangeWindows(job, job.Serramenti.size(), 0, count, label, [&windows](CCommessa& j) {
        j.Serramenti.insert(
            j.Serramenti.end(), std::make_move_iterator(windows.begin()), std::make_move_iterator(windows.end()));
    });
}
