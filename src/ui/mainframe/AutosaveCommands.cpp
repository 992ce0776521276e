// The main frame's autosave: the job with unsaved changes written to the
// user's state folder on a timer, and the work of a program that ended
// without saving offered back at the next start.

#include <wx/intl.h>

#include <chrono>
#include <vector>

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

// Of many left-overs the question names this many; it counts the rest.
constexpr std::size_t LISTED_LEFT_OVERS = 10;

JobSession& Session() { return wxGetApp().m_session; }

// Once per run of failures: an autosave that cannot work leaves the user's
// changes unprotected, which the user must know.
void TellAutosaveTrouble()
{
    Autosave* autosave = Session().GetAutosave();
    if (!autosave || !autosave->TakeFailureToTell())
        return;
    if (!autosave->IsActive())
        ShowErrorBox(wxString::Format(
            _("Il salvataggio automatico non e' attivo: non e' possibile usare la cartella \"%s\" (%s). Le modifiche "
              "non salvate non verranno conservate se Corvane non viene chiuso correttamente."),
            autosave->Folder(), autosave->LastError()));
    else
        ShowErrorBox(wxString::Format(
            _("Il salvataggio automatico non riesce a scrivere nella cartella \"%s\": %s\nRiprovera' a ogni "
              "intervallo; fino ad allora le modifiche non salvate non sono conservate."),
            autosave->Folder(), autosave->LastError()));
}

wxString JobName(const LeftOverAutosave& leftOver)
{
    return leftOver.originPath.empty() ? _("Nuova commessa") : leftOver.originPath;
}

wxString WhenWritten(const LeftOverAutosave& leftOver) { return wxGetApp().m_locale.FormatDateTime(leftOver.written); }

// Why a left-over comes back as a new job; empty when it goes back to its file.
wxString CopyReason(const LeftOverAutosave& leftOver)
{
    if (!leftOver.asCopy)
        return wxString();
    if (leftOver.stale)
        return _("Il file e' stato salvato dopo questo salvataggio automatico, che e' quindi piu' vecchio: le "
                 "modifiche verranno recuperate come nuova commessa, senza sostituire il file.");
    return wxString::Format(_("\"%s\" non e' un file di commessa: le modifiche verranno recuperate come nuova "
                              "commessa, senza sostituire il file."),
        leftOver.originPath);
}

// One question for all the left-overs, newest first.
wxString LeftOverQuestion(const std::vector<LeftOverAutosave>& found)
{
    if (found.size() == 1) {
        const LeftOverAutosave& leftOver = found.front();
        wxString question = wxString::Format(
            _("Corvane non e' stato chiuso correttamente e la commessa \"%s\" ha modifiche non salvate, "
              "salvate automaticamente il %s.\n\nVuoi recuperarle?"),
            JobName(leftOver), WhenWritten(leftOver));
        const wxString reason = CopyReason(leftOver);
        if (!reason.empty())
            question += "\n\n" + reason;
        return question;
    }
    const auto count = static_cast<unsigned>(found.size());
    wxString question = wxString::Format(wxPLURAL("Corvane non e' stato chiuso correttamente e %u commessa ha "
                                                  "modifiche non salvate:",
                                             "Corvane non e' stato chiuso correttamente e %u commesse hanno "
                                             "modifiche non salvate:",
                                             count),
                            count)
        + "\n";
    for (std::size_t i = 0; i < found.size() && i < LISTED_LEFT_OVERS; ++i) {
        const LeftOverAutosave& leftOver = found[i];
        question += "\n"
            + wxString::Format(_("- \"%s\", salvate automaticamente il %s"), JobName(leftOver), WhenWritten(leftOver));
        if (leftOver.stale)
            question += _(" (piu' vecchie del file salvato: verranno recuperate come nuova commessa)");
        else if (leftOver.asCopy)
            question += _(" (non e' un file di commessa: verranno recuperate come nuova commessa)");
    }
    if (found.size() > LISTED_LEFT_OVERS) {
        const auto rest = static_cast<unsigned>(found.size() - LISTED_LEFT_OVERS);
        question += "\n" + wxString::Format(wxPLURAL("... e %u altra", "... e altre %u", rest), rest);
    }
    return question + "\n\n"
        + _("Vuoi recuperare la piu' recente? Le altre restano disponibili al prossimo avvio; rispondendo No "
            "vengono eliminate tutte.");
}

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
    // Once the frame is on screen, like the work a crash left.
    CallAfter([] { TellAutosaveTrouble(); });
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
    const AutosaveTick tick = Session().TickAutosave(AUTOSAVE_SLICE);
    TellAutosaveTrouble();
    if (tick == AutosaveTick::Preparing)
        m_autosaveSliceTimer.StartOnce(AUTOSAVE_PAUSE_MS);
}

void CMainFrame::OfferLeftOverAutosaves(const wxString& folder)
{
    Autosave* autosave = Session().GetAutosave();
    if (!autosave)
        return;
    const std::vector<LeftOverAutosave> found = FindLeftOverAutosaves(folder);
    if (found.empty() || !AskYesNoDefaultYesBox(LeftOverQuestion(found))) {
        for (const LeftOverAutosave& leftOver : found)
            DiscardLeftOverAutosave(leftOver);
        return;
    }
    // Newest first; the others stay for the next start.
    for (const LeftOverAutosave& leftOver : found) {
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
