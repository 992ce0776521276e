// The main frame's autosave: the job with unsaved changes written to the
// user's state folder on a timer, and the work of a program that ended
// without saving offered back at the next start.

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

JobSession& Session() { return wxGetApp().m_session; }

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
    Session().SetAutosave(std::make_unique<Autosave>(folder));
    SetAutosaveInterval(seconds);
}

void CMainFrame::SetAutosaveInterval(int seconds)
{
    m_autosaveTimer.Stop();
    const Autosave* autosave = Session().GetAutosave();
    if (seconds > 0 && autosave && autosave->IsActive())
        m_autosaveTimer.Start(seconds * 1000);
}

void CMainFrame::AutosaveNow()
{
    // Long work lets timers through its progress box while it reads or
    // fills the job's parts: the next tick comes soon enough.
    if (ProgressRunning())
        return;
    // A failure is tried again on the next tick, and the user's own file is
    // never touched either way.
    if (Session().TickAutosave(AUTOSAVE_SLICE) == AutosaveTick::Preparing)
        m_autosaveSliceTimer.StartOnce(AUTOSAVE_PAUSE_MS);
}

void CMainFrame::OfferLeftOverAutosaves(const wxString& folder)
{
    Autosave* autosave = Session().GetAutosave();
    if (!autosave)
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
        if (!autosave->TakeOver(leftOver, *recovered))
            continue;
        Session().Recover(std::move(recovered));
        ShowJob();
        ShowProfileLock();
        UpdateTitle();
        return;
    }
}
