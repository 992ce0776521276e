// The main frame's autosave: the job with unsaved changes written to the
// user's state folder on a timer, and the work of a program that ended
// without saving offered back at the next start.

#include <wx/filename.h>
#include <wx/intl.h>

#include <chrono>

#include "app/KalvexApp.h"
#include "app/Progress.h"
#include "catalogue/MessageBoxes.h"
#include "document/Autosave.h"
#include "mainframe/MainFrame.h"

namespace {

// Of the interface thread's time per tick while a large job's parts are
// serialised, and the pause that lets events through between two slices.
constexpr auto AUTOSAVE_SLICE = std::chrono::milliseconds(8);
constexpr int AUTOSAVE_PAUSE_MS = 1;

} // namespace

void CMainFrame::BindAutosaveTimers()
{
    m_autosaveTimer.SetOwner(this);
    Bind(
        wxEVT_TIMER, [this](wxTimerEvent&) { AutosaveNow(); }, m_autosaveTimer.GetId());
    m_autosaveSliceTimer.SetOwner(this);
    Bind(
        wxEVT_TIMER, [this](wxTimerEvent&) { AutosaveNow(); }, m_autosaveSliceTimer.GetId());
}

void CMainFrame::StartAutosave(const wxString& folder, int seconds)
{
    m_autosave = std::make_unique<Autosave>(folder);
    SetAutosaveInterval(seconds);
}

void CMainFrame::SetAutosaveInterval(int seconds)
{
    m_autosaveTimer.Stop();
    if (seconds > 0 && m_autosave && m_autosave->IsActive())
        m_autosaveTimer.Start(seconds * 1000);
}

void CMainFrame::AutosaveNow()
{
    const CCommessa* job = wxGetApp().m_commessa.get();
    // Long work lets timers through its progress box while it reads or
    // fills the job's parts: the next tick comes soon enough.
    if (!m_autosave || !job || ProgressRunning())
        return;
    // A failure is tried again on the next tick, and the user's own file is
    // never touched either way.
    if (m_autosave->Tick(*job, m_history, AUTOSAVE_SLICE) == AutosaveTick::Preparing)
        m_autosaveSliceTimer.StartOnce(AUTOSAVE_PAUSE_MS);
}

void CMainFrame::DropAutosave()
{
    if (m_autosave)
        m_autosave->Remove();
}

// The recovered changes are one step over what the job's file holds, so
// that undo can still take them back; without a readable file they are
// simply unsaved.
void CMainFrame::RecordRecovery(const CCommessa& recovered)
{
    CCommessa fromFile;
    if (recovered.FilePath.empty() || !wxFileName::FileExists(recovered.FilePath)
        || !fromFile.Load(recovered.FilePath)) {
        m_history.ClearUnsaved();
        return;
    }
    m_history.ClearRecovered(fromFile, recovered);
}

void CMainFrame::OfferLeftOverAutosaves(const wxString& folder)
{
    if (!m_autosave)
        return;
    for (const LeftOverAutosave& leftOver : FindLeftOverAutosaves(folder)) {
        const wxString job = leftOver.originPath.empty() ? _("Nuova commessa") : leftOver.originPath;
        const wxString question = wxString::Format(
            _("Corvane non e' stato chiuso correttamente e la commessa \"%s\" ha modifiche non salvate, "
              "salvate automaticamente il %s.\n\nVuoi recuperarle?"),
            job, wxGetApp().m_locale.FormatDateTime(leftOver.written));
        if (!AskYesNoDefaultYesBox(question)) {
            DiscardLeftOverAutosave(leftOver);
            continue;
        }
        auto recovered = std::make_unique<CCommessa>();
        if (!m_autosave->TakeOver(leftOver, *recovered))
            continue;
        RecordRecovery(*recovered);
        wxGetApp().SetCommessa(std::move(recovered));
        ShowJob();
        ShowProfileLock();
        UpdateTitle();
        return;
    }
}
