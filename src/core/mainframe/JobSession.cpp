/*
 * Keeps the current job together with its undo history, file lock, autosave and profile lock.
 * Edits go through m_history, which works on the job and returns the change or null; ShowModified
 * then copies the history's modified state into the job. Steps that can affect the profile lock
 * pass through Changed, which settles it first. Replacing the whole job also means resetting the
 * history and settling the lock, as Reset, Adopt and Recover do.
 */
#include "mainframe/JobSession.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include <utility>

#include "app/AppSettings.h"
#include "app/BlankText.h"
#include "app/Constants.h"
#include "document/AtomicFileWriter.h"
#include "document/Autosave.h"
#include "document/WindowListImport.h"

namespace {

// A negative profile means none is chosen, which is acceptable only together with NO_EXTRUDER.
bool NeedsProfile(const CCommessa& job) { return job.Profilo < 0 && job.Estrusore != NO_EXTRUDER; }

} // namespace

// The job pointer is bound by reference, so the caller sees each replacement and its pointer must
// outlive the session. A plain pointer or reference to the old job dangles after Reset, Open,
// Adopt or Recover.
JobSession::JobSession(std::unique_ptr<CCommessa>& job, CAppSettings& settings) : m_job(job), m_settings(settings) { }

JobSession::~JobSession() = default;

// Settling the lock reads the job, so it has to follow the replacement. The autosave is left alone
// here; StartNew drops it itself.
void JobSession::Reset()
{
    m_fileLock.Release();
    m_job = std::make_unique<CCommessa>();
    m_history.Clear();
    SettleProfileLock();
    ShowModified();
}

void JobSession::StartNew()
{
    Reset();
    // Set directly instead of through the history, so the preset extruder and profile are no undo
    // step and do not mark the new job as modified.
    m_job->Estrusore = m_settings.EstrusoreID;
    m_job->Profilo = m_settings.ProfiloID;
    DropAutosave();
}

bool JobSession::Open(const wxString& path)
{
    RemoveLeftoverTemporaries(std::string(path.fn_str()));
    // Loaded into a separate object, so that when loading fails the current job keeps its
    // contents, history, lock and autosave.
    auto loaded = std::make_unique<CCommessa>();
    if (!loaded->Load(path))
        return false;
    Adopt(std::move(loaded));
    DropAutosave();
    m_fileLock.Take(path);
    return true;
}

std::optional<JobLockHolder> JobSession::OpenElsewhere(const wxString& path) const
{
    return JobFileLock::HeldElsewhere(path);
}

// Touches neither the file lock nor the autosave; Open deals with both once the job has been taken
// over.
void JobSession::Adopt(std::unique_ptr<CCommessa> job)
{
    m_job = std::move(job);
    m_history.Clear();
    SettleProfileLock();
    ShowModified();
}

void JobSession::Recover(std::unique_ptr<CCommessa> recovered)
{
    // Without a readable file the recovered changes are simply unsaved.
    CCommessa fromFile;
    // The history needs the recovered job here, before it is moved into m_job. It is given the
    // file's state as well when that can be read.
    if (!recovered->FilePath.empty() && wxFileName::FileExists(recovered->FilePath)
        && fromFile.Load(recovered->FilePath))
        m_history.ClearRecovered(fromFile, *recovered);
    else
        m_history.ClearUnsaved();
    // What it was read from is the autosave: its file's version is the one there now.
    recovered->FileVersion = fromFile.FileVersion;
    m_job = std::move(recovered);
    // Work on a file is that file's, as an opened job is, while it is edited here.
    m_fileLock.Release();
    // The earlier job's lock is already released, so recovered work without an existing file ends
    // up holding none.
    if (!m_job->FilePath.empty() && wxFileName::FileExists(m_job->FilePath))
        m_fileLock.Take(m_job->FilePath);
    SettleProfileLock();
    ShowModified();
    // Taking the work over wrote it as this program's autosave already.
    if (m_autosave)
        m_autosave->MarkHeld(m_history.Revision());
}

// An empty result means that saving may go ahead. The client comes as an argument because Save
// puts it into the job only later.
wxString JobSession::SaveRefusal(const wxString& clientText) const
{
    if (IsBlankText(clientText))
        return _("E' necessario digitare il cliente");
    if (NeedsProfile(*m_job))
        return _("E' necessario selezionare un profilo");
    return wxString();
}

// Asks for the extruder before the profile. NO_EXTRUDER passes both tests, so such a job can take
// windows with no profile at all.
wxString JobSession::AddRefusal() const
{
    if (m_job->Estrusore < 0 && m_job->Estrusore != NO_EXTRUDER)
        return _("Prima di procedere e' necessario aver selezionato un estrusore");
    return ModifyRefusal();
}

wxString JobSession::ModifyRefusal() const
{
    if (NeedsProfile(*m_job))
        return _("Prima di procedere e' necessario aver selezionato un profilo");
    return wxString();
}

// On failure the settings, the autosave and the file lock stay as they were, while the job keeps
// the client and description given here.
bool JobSession::Save(const wxString& path, const wxString& cliente, const wxString& descrizione)
{
    CCommessa& job = *m_job;
    job.Cliente = cliente;
    job.Descrizione = descrizione;
    // The windows' parts it serialises are kept for the autosave and the next save.
    if (!job.Save(path, m_history.FileCache())) {
        ShowModified();
        return false;
    }
    // Only after the file is written is the job marked as saved and the autosave dropped, so a
    // failed save still leaves the autosave to recover from. ShowModified has to come after
    // MarkSaved to pick up the new state.
    m_history.MarkSaved();
    DropAutosave();
    // Saving to the same path keeps the lock already held; saving under another name takes one for
    // the new path.
    if (!m_fileLock.IsHeld() || m_fileLock.JobPath() != path)
        m_fileLock.Take(path);
    // StartNew presets the next job from these two.
    m_settings.EstrusoreID = job.Estrusore;
    m_settings.ProfiloID = job.Profilo;
    ShowModified();
    return true;
}

bool JobSession::ChangedOnDisk() const { return m_job && FileChangedSince(m_job->FileVersion, m_job->FilePath); }

// This and the next three setters do not go through Changed, since they alter neither the file
// path nor the list of windows, on which the profile lock depends.
const JobChange* JobSession::SetClient(const wxString& cliente)
{
    const JobChange* change = m_history.SetClient(*m_job, cliente);
    ShowModified();
    return change;
}

const JobChange* JobSession::SetDescription(const wxString& descrizione)
{
    const JobChange* change = m_history.SetDescription(*m_job, descrizione);
    ShowModified();
    return change;
}

const JobChange* JobSession::ChooseExtruder(int estrusore)
{
    const JobChange* change = m_history.SetExtruder(*m_job, estrusore);
    ShowModified();
    return change;
}

const JobChange* JobSession::ChooseProfile(int profilo)
{
    const JobChange* change = m_history.SetProfile(*m_job, profilo);
    ShowModified();
    return change;
}

void JobSession::ApplyDefaults(CSerramento& window) const
{
    const CAppSettings& s = m_settings;
    window.Manovra = s.Manovra;
    window.Fulcro = s.Fulcro;
    window.Apertura = s.Apertura;
    window.TipoCerniera = s.TipoCerniera;
    window.FinituraCernieraID = s.FinituraCernieraID;
    window.TipoComando = s.TipoComando;
    window.CodiceComandoID = s.CodiceComandoID;
    window.FinituraComandoID = s.FinituraComandoID;
    window.Confezionamento = 0; // every new window starts in the standard pack
}

// The counterpart of ApplyDefaults: the choices made for one window become the starting point for
// the next. Sizes and quantity are not carried over.
void JobSession::StoreDefaults(const CSerramento& window)
{
    CAppSettings& s = m_settings;
    s.Manovra = window.Manovra;
    s.Fulcro = window.Fulcro;
    s.Apertura = window.Apertura;
    s.Confezionamento = window.Confezionamento;
    s.TipoCerniera = window.TipoCerniera;
    s.FinituraCernieraID = window.FinituraCernieraID;
    s.TipoComando = window.TipoComando;
    s.CodiceComandoID = window.CodiceComandoID;
    s.FinituraComandoID = window.FinituraComandoID;
}

const JobChange* JobSession::AddWindow(const CSerramento& window)
{
    const JobChange* change = Changed(m_history.AddWindow(*m_job, window));
    StoreDefaults(window);
    return change;
}

const JobChange* JobSession::ModifyWindow(std::size_t index, const CSerramento& window)
{
    // Replacing a window leaves the number of windows as it was, so the profile lock needs no
    // settling.
    const JobChange* change = m_history.ModifyWindow(*m_job, index, window);
    ShowModified();
    if (change)
        StoreDefaults(window);
    return change;
}

const JobChange* JobSession::RemoveWindow(std::size_t index)
{
    // The profile lock stays as it was even when the last window goes; the next step that passes
    // through Changed settles it.
    const JobChange* change = m_history.RemoveWindow(*m_job, index);
    ShowModified();
    return change;
}

const JobChange* JobSession::DuplicateWindow(std::size_t index)
{
    return Changed(m_history.DuplicateWindow(*m_job, index));
}

// Only the sign of delta counts: -3 makes one call to MoveWindowUp, just as -1 does.
const JobChange* JobSession::MoveWindow(std::size_t index, int delta)
{
    if (delta < 0)
        return Changed(m_history.MoveWindowUp(*m_job, index));
    return Changed(m_history.MoveWindowDown(*m_job, index));
}

// Undo and Redo can add or take away windows, so both have to settle the profile lock.
const JobChange* JobSession::Undo() { return Changed(m_history.Undo(*m_job)); }

const JobChange* JobSession::Redo() { return Changed(m_history.Redo(*m_job)); }

// All or nothing: a single problem in the file refuses the whole list and leaves the job
// untouched. The result carries an error, a notice for an empty list, or the outcome of
// AppendWindows.
WindowListAppend JobSession::ImportWindowList(const wxString& path, const ProgramContext& program)
{
    WindowListAppend result;
    const WindowListImport list = ImportWindowListFile(path);
    if (!list.problems.empty()) {
        result.error = WindowListRefusal(path, list.problems);
        return result;
    }
    if (list.windows.empty()) {
        result.notice = wxString::Format(_("Il file %s non contiene serramenti."), path);
        return result;
    }
    return AppendWindows(list.windows, program);
}

WindowListAppend JobSession::AppendWindows(const std::vector<CSerramento>& windows, const ProgramContext& program)
{
    WindowListAppend result;
    // Read before anything is added, so it is the index of the first new window: with 3 windows in
    // the job, an import of 2 starts at 3.
    result.first = m_job->Serramenti.size();
    // Computed with progress; stopped, the job stays as it was.
    std::optional<std::vector<RecomputedWindow>> computed = ComputeNewWindows(windows, RulesContext(program));
    if (!computed) {
        result.cancelled = true;
        return result;
    }
    std::vector<CSerramento> appended;
    appended.reserve(computed->size());
    for (const RecomputedWindow& window : *computed)
        appended.push_back(window.window);
    // Counted beforehand because the order in which arguments are evaluated is not fixed; the
    // vector could already be moved from when its size is read.
    const int count = static_cast<int>(appended.size());
    result.change = Changed(m_history.AppendWindows(
        *m_job, std::move(appended), wxString::Format(_("importazione di %d serramenti"), count)));
    // Moved last, since the windows given to the history were copied out of it.
    result.windows = std::move(*computed);
    return result;
}

// Leaves the job as it is; the new values take effect only through ApplyRecompute.
JobRecompute JobSession::RecomputeAll(const ProgramContext& program) const { return RecomputeJob(*m_job, program); }

// Replaces all windows in one history step, so the result must come from the job as it now stands;
// windows edited in between would be overwritten.
const JobChange* JobSession::ApplyRecompute(const JobRecompute& recompute)
{
    return Changed(m_history.ReplaceAllWindows(*m_job, recompute.NewWindows(), _("ricalcolo dei serramenti")));
}

WindowContext JobSession::RulesContext(const ProgramContext& program) const
{
    return WindowContext::For(program, *m_job);
}

// Null turns autosaving off: TickAutosave then reports Inactive, KeepAutosave returns false and
// DropAutosave does nothing.
void JobSession::SetAutosave(std::unique_ptr<Autosave> autosave) { m_autosave = std::move(autosave); }

AutosaveTick JobSession::TickAutosave(std::chrono::steady_clock::duration budget)
{
    if (!m_autosave || !m_job)
        return AutosaveTick::Inactive;
    return m_autosave->Tick(*m_job, m_history, budget);
}

bool JobSession::KeepAutosave() { return m_autosave && m_job && m_autosave->Keep(*m_job, m_history); }

void JobSession::DropAutosave()
{
    if (m_autosave)
        m_autosave->Remove();
}

// The lock is worked out afresh from the job: a file path or a single window is enough to set it,
// and a job with neither is free.
void JobSession::SettleProfileLock() { m_profileLocked = !m_job->FilePath.empty() || !m_job->Serramenti.empty(); }

// A step that adds or moves windows, or takes one back, settles the lock.
const JobChange* JobSession::Changed(const JobChange* change)
{
    // A null change leaves the profile lock alone, but the modified flag is refreshed either way.
    if (change)
        SettleProfileLock();
    ShowModified();
    return change;
}

void JobSession::ShowModified() { m_job->Modificata = m_history.IsModified(); }
