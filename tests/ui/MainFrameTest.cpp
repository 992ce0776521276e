/*
 * Drives the main frame through its own methods and hand-made events, then checks the job, the
 * controls, the title, the files on disk and the messages against each other. Nothing waits for a
 * user: answers to questions are scripted in app.messages, paths for the file dialogs are queued
 * in app.savePaths and app.openPaths, and a ModalAnswer in scope replies to the window dialog.
 * These must be set before the call that asks. Job() is the application's own job, so expectations
 * see at once what the frame did to it. Tests that compare a whole transcript clear the earlier
 * messages first.
 */
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/translation.h>
#include <wx/utils.h>

#include <functional>

#include "AppFixture.h"
#include "FailWrites.h"
#include "MainFrameFixture.h"
#include "ModalAnswer.h"
#include "ScopedLocale.h"
#include "app/Constants.h"
#include "app/KalvexApp.h"
#include "catalogue/Formatting.h"
#include "document/Autosave.h"
#include "document/JobFileWriter.h"
#include "mainframe/MainFrame.h"
#include "mainframe/WindowListCtrl.h"
#include "window/DatiSerramentoDialog.h"
#include "window/WindowDrawingPanel.h"

namespace {

// Starts from a shown frame holding a new, unsaved job. Suites that need a job already opened from
// disk can use FrameWithJob instead.
class MainFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame = NewMainFrame();
        frame->Show();
    }
    // Runs before the members are destroyed, so the frame goes while the application fixture still
    // exists.
    void TearDown() override { CloseMainFrame(frame); }

    // The first profile maker of the catalogue and its first profile.
    void ChooseExtruderAndProfile()
    {
        // Entry 0 is "Non specificato", so 1 is the first real extruder. SetSelection sends no
        // event in wxWidgets, hence the direct call to the handler afterwards.
        frame->m_choEstrusore->SetSelection(1);
        frame->ExtruderChosen();
        // A failed ASSERT leaves just this helper, not the test that called it; the test then
        // carries on with whatever was chosen.
        ASSERT_GT(Job().Estrusore, 0);
        ASSERT_GT(frame->m_choProfilo->GetCount(), 0u);
        // Choosing an extruder fills the profile list but picks nothing from it: the job holds -1
        // until ProfileChosen runs.
        EXPECT_EQ(Job().Profilo, -1);
        frame->m_choProfilo->SetSelection(0);
        frame->ProfileChosen();
        ASSERT_GT(Job().Profilo, 0);
    }

    AppFixture app;
    CMainFrame* frame = nullptr;
};

} // namespace

// Pins the numeric ids and the Italian texts of a frame nobody has touched yet. The ids are
// written as numbers here, so renumbering a constant shows up as a failure.
TEST_F(MainFrameTest, AsBuilt)
{
    EXPECT_EQ(frame->GetId(), 10000);
    EXPECT_EQ(frame->GetName(), "frame");
    EXPECT_EQ(frame->GetTitle(), "Nuova commessa - CORVANE");
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_EQ(bar->GetMenuCount(), 4u);
    EXPECT_EQ(bar->GetMenuLabelText(0), "File");
    EXPECT_EQ(bar->GetMenuLabelText(1), "Modifica");
    EXPECT_EQ(bar->GetMenuLabelText(2), "Strumenti");
    EXPECT_EQ(bar->GetMenuLabelText(3), "?");
    const struct {
        int id;
        const char* label;
    } items[] = {{wxID_NEW, "Nuova commessa\tCtrl-N"}, {wxID_OPEN, "Apri commessa\tCtrl-O"},
        {wxID_SAVE, "Salva commessa\tCtrl-S"}, {wxID_PRINT, "Stampa\tCtrl-P"}, {wxID_EXIT, "Esci"}, {10038, "Opzioni"},
        {10047, "Ricerca aggiornamenti"}, {wxID_ABOUT, "Informazioni su CORVANE"}};
    for (const auto& item : items) {
        ASSERT_NE(bar->FindItem(item.id), nullptr) << item.id;
        // RemoveMnemonics drops the "&" markers but keeps the accelerator after the tab, which is
        // why the expected labels include parts such as "\tCtrl-N".
        EXPECT_EQ(wxControl::RemoveMnemonics(bar->FindItem(item.id)->GetItemLabel()), item.label);
    }
    wxToolBar* tools = frame->GetToolBar();
    ASSERT_EQ(tools->GetId(), 10041);
    EXPECT_EQ(tools->GetToolShortHelp(wxID_NEW), "Nuova commessa");
    EXPECT_EQ(tools->GetToolShortHelp(wxID_PRINT), "Stampa");
    EXPECT_EQ(frame->m_btnAggiungi->GetToolTipText(), "Aggiunge un elemento alla commessa");
    EXPECT_EQ(frame->m_choEstrusore->GetString(0), "Non specificato");
    EXPECT_GT(frame->m_choEstrusore->GetCount(), 4u);
    // "Nome" and "Quantita'" first; the columns after them are WindowListTest's.
    ASSERT_EQ(frame->m_lstSerramenti->GetColumnCount(), 8);
    for (const auto& [column, heading] : {std::pair<int, const char*>{0, "Nome"}, {1, "Quantita'"}}) {
        wxListItem item;
        item.SetMask(wxLIST_MASK_TEXT);
        ASSERT_TRUE(frame->m_lstSerramenti->GetColumn(column, item));
        EXPECT_EQ(item.GetText(), heading);
    }

    // Enabled states are set by update-UI handlers that normally run when the program is idle.
    // Running them here makes the checks below independent of timing.
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_TRUE(frame->m_btnAggiungi->IsEnabled());
    EXPECT_FALSE(frame->m_btnModifica->IsEnabled());
    EXPECT_FALSE(frame->m_btnElimina->IsEnabled());
    EXPECT_FALSE(tools->GetToolEnabled(wxID_PRINT)) << "nothing to print without windows";
}

// Takes one window through its whole life. The steps build on each other: the job, the settings
// and the lock left by one step are the starting point of the next.
TEST_F(MainFrameTest, AddModifyAndDeleteWindows)
{
    // No extruder is chosen yet, so the call must end with the message and open no dialog; there
    // is no ModalAnswer here to close one.
    frame->AddWindow();
    EXPECT_EQ(app.messages.Transcript(), "error: Prima di procedere e' necessario aver selezionato un estrusore\n");
    ChooseExtruderAndProfile();
    app.messages.Clear();

    {
        // Answers the dialog while it is in scope and counts how many were shown, so the check
        // below also catches a dialog that did not open or opened twice.
        ModalAnswer answer([](wxDialog* dialog) {
            return FillAndConfirm(dialog, [](WindowEditor& e) {
                e.m_txtNome.text = "Sala";
                e.m_txtQuantita.text = "2";
                e.m_txtLarghezzaAnta.text = "700";
                e.m_txtAltezzaAnta.text = "1300";
                e.m_txtSpessoreVetro.text = "24";
                // Picks a pack other than the standard 0, so the checks further down can tell a
                // remembered value from a default one.
                e.m_radConfezionamento.selection = 1;
                // Must come after the sizes and the glass thickness, because the hardware on offer
                // depends on what has been typed.
                ChooseFirstHardware(e);
            });
        });
        frame->AddWindow();
        EXPECT_EQ(answer.shown, 1);
    }
    // The transcript is printed on failure because a window that does not validate is simply not
    // added, and the messages are the best hint why.
    ASSERT_EQ(Job().Serramenti.size(), 1u) << app.messages.Transcript();
    EXPECT_TRUE(Job().Modificata);
    // With a window in the job the extruder and profile may no longer change; the disabled choice
    // is checked below once the UI handlers have run.
    EXPECT_TRUE(frame->m_profileLocked);
    EXPECT_EQ(frame->m_lstSerramenti->GetItemText(0, 0), "Sala");
    EXPECT_EQ(frame->m_lstSerramenti->GetItemText(0, 1), "2");
    // The article list must have been worked out for the new window, not left empty. The bound is
    // loose so that it does not depend on the exact catalogue.
    EXPECT_GT(Job().Serramenti[0].Articoli.size(), 5u);
    EXPECT_EQ(wxGetApp().m_settings.Confezionamento, 1);
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_FALSE(frame->m_choEstrusore->IsEnabled());

    // The next new window starts in the standard pack, with the other options remembered.
    CSerramento next;
    frame->ApplyDefaults(next);
    // The settings hold 1 at this point, as checked above, yet a new window gets 0: the pack is
    // stored but deliberately not carried over, unlike the hinge type and the handle.
    EXPECT_EQ(next.Confezionamento, 0);
    EXPECT_EQ(next.TipoCerniera, Job().Serramenti[0].TipoCerniera);
    EXPECT_EQ(next.CodiceComandoID, Job().Serramenti[0].CodiceComandoID);

    // Modify by activating the row: the name changes.
    {
        ModalAnswer answer([](wxDialog* dialog) {
            return FillAndConfirm(dialog, [](WindowEditor& e) { e.m_txtNome.text = "Salotto"; });
        });
        // Sent straight to the list's handlers, as a double click or Enter would arrive. The row
        // has to be put in by hand, since the handler takes it from the event.
        wxListEvent activate(wxEVT_LIST_ITEM_ACTIVATED, CMainFrame::ID_LIST);
        activate.m_itemIndex = 0;
        frame->m_lstSerramenti->GetEventHandler()->ProcessEvent(activate);
    }
    EXPECT_EQ(Job().Serramenti[0].Nome, "Salotto");
    EXPECT_EQ(frame->SelectedWindow(), 0);
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_TRUE(frame->m_btnElimina->IsEnabled());

    // Delete asks first; No keeps the window.
    app.messages.ScriptAnswers({false, true});
    // Uses up the first scripted answer, No. The identical call two lines below gets the second,
    // Yes, so the order of the script decides which call deletes.
    frame->DeleteSelectedWindow();
    EXPECT_EQ(Job().Serramenti.size(), 1u);
    frame->DeleteSelectedWindow();
    EXPECT_TRUE(Job().Serramenti.empty());
    EXPECT_EQ(frame->m_lstSerramenti->GetItemCount(), 0);
    EXPECT_TRUE(frame->m_profileLocked) << "locked until a new job starts";
}

// One long session in which the current job, the recent files and the title carry over from step
// to step. Moving a step changes what the later ones expect, above all the order of the recent
// files.
TEST_F(MainFrameTest, SaveOpenAndRecentFiles)
{
    const wxString path = app.dir.File("villa.zvt");
    // SetValue sends a text event, unlike ChangeValue, so the frame reacts as it does to typing.
    frame->m_txtCliente->SetValue("Verdi"); // typing marks the job modified
    EXPECT_TRUE(Job().Modificata);
    EXPECT_EQ(frame->GetTitle(), "*Nuova commessa - CORVANE");
    // The client is filled in, so the missing profile is what stops the save. It stops before any
    // file dialog, as no path is queued yet.
    frame->SaveJob();
    EXPECT_EQ(app.messages.Transcript(), "error: E' necessario selezionare un profilo\n");
    app.messages.Clear();

    ChooseExtruderAndProfile();
    app.savePaths = {path};
    ASSERT_TRUE(frame->SaveJob());
    EXPECT_TRUE(wxFileName::FileExists(path));
    EXPECT_FALSE(Job().Modificata);
    EXPECT_EQ(wxGetApp().m_settings.m_fileHistory.GetFile(0), path);
    // Saving also remembers the job's extruder in the settings, not just the file in the history.
    EXPECT_EQ(wxGetApp().m_settings.EstrusoreID, Job().Estrusore);
    EXPECT_EQ(frame->GetTitle(), path + " - CORVANE") << "the title names the saved file";
    // The recent files stand above "Esci".
    std::size_t recentAt = 0, exitAt = 0;
    // FindChildItem gives the item's position in this menu, which is what the order check needs;
    // 5051 is the id of the first recent file.
    ASSERT_TRUE(frame->m_menuFile->FindChildItem(5051, &recentAt));
    ASSERT_TRUE(frame->m_menuFile->FindChildItem(wxID_EXIT, &exitAt));
    EXPECT_EQ(recentAt + 2, exitAt) << "one file, a separator, then Esci";
    EXPECT_EQ(frame->m_menuFile->FindItem(5051)->GetItemLabel(), "&1 " + path);

    // A save that cannot write keeps the job modified and the lists untouched.
    frame->StartNewJob();
    frame->m_txtCliente->SetValue("Neri");
    // The folder does not exist, so the write itself fails after the dialog has been answered.
    app.savePaths = {app.dir.File("no/such/folder/x.zvt")};
    EXPECT_FALSE(frame->SaveJob());
    EXPECT_TRUE(Job().Modificata);
    // Still one entry, the file saved before: a failed save must not put its path in the history.
    EXPECT_EQ(wxGetApp().m_settings.m_fileHistory.GetCount(), 1u);

    // Yes to the unsaved-changes question with a save that fails: the open is abandoned.
    app.messages.Clear();
    app.messages.ScriptAnswers({true});
    // An empty path stands for a file dialog that was cancelled, so the Yes above leads to a save
    // that does not happen.
    app.savePaths = {""};
    app.openPaths = {path};
    frame->OpenJob();
    EXPECT_EQ(Job().FilePath, "");
    EXPECT_TRUE(Job().Modificata);
    EXPECT_EQ(frame->m_txtCliente->GetValue(), "Neri");
    EXPECT_EQ(app.openPaths.size(), 1u) << "the open dialog was not even shown";
    // No goes ahead.
    app.messages.ScriptAnswers({false});
    app.openPaths = {path};
    frame->OpenJob();
    EXPECT_EQ(Job().Cliente, "Verdi");
    EXPECT_EQ(frame->m_txtCliente->GetValue(), "Verdi");
    EXPECT_EQ(frame->GetTitle(), path + " - CORVANE");
    EXPECT_TRUE(frame->m_profileLocked);

    // A bad file leaves the current job on screen.
    const wxString bad = app.dir.File("bad.zvt");
    // The root element is never closed, so the file is not well-formed XML and loading fails.
    WriteFileBytes(bad, "<kvx_root>");
    app.messages.Clear();
    app.openPaths = {bad};
    frame->OpenJob();
    ASSERT_EQ(app.messages.Messages().size(), 1u);
    // Just the beginning is compared, up to the path; whatever detail about the error follows it
    // is left open.
    EXPECT_TRUE(app.messages.Messages()[0].text.StartsWith("Impossibile caricare il file di dati.\n" + bad + "\n"))
        << app.messages.Transcript();
    EXPECT_EQ(Job().Cliente, "Verdi");
    EXPECT_EQ(frame->GetTitle(), path + " - CORVANE");

    // A recent file that has gone: a message, and the entry leaves the list.
    const wxString gone = app.dir.File("gone.zvt");
    WriteFileBytes(gone, OneWindowJobFile("Gialli"));
    // Puts gone.zvt on top of the history, with villa.zvt second. The file is then deleted, so
    // entry 0 points at nothing.
    ASSERT_TRUE(frame->OpenJobFile(gone));
    EXPECT_EQ(frame->m_lstSerramenti->GetItemText(0, 1), "3");
    wxRemoveFile(gone);
    app.messages.Clear();
    frame->OpenRecent(0);
    EXPECT_EQ(app.messages.Transcript(), "error: Questo file non esiste piu'\n\n" + gone + "\n") << "it names the file";
    EXPECT_EQ(wxGetApp().m_settings.m_fileHistory.GetFile(0), path);
    // The same index as before, but the missing entry has left the list, so 0 now means villa.zvt
    // and it opens.
    frame->OpenRecent(0);
    EXPECT_EQ(Job().FilePath, path);
}

// A job that already has a path is saved to it without a file dialog. No path is queued, so a save
// that asked for one would have nothing to go on.
TEST_F(MainFrameTest, SavingAnOpenedJobWritesItsFileWithoutAsking)
{
    const wxString path = app.dir.File("villa.zvt");
    WriteFileBytes(path, OneWindowJobFile("Rossi"));
    ASSERT_TRUE(frame->OpenJobFile(path));
    const std::size_t recent = wxGetApp().m_settings.m_fileHistory.GetCount();
    // The "&" has to be escaped in the XML and restored on reading, so this also checks the round
    // trip of special characters.
    frame->m_txtCliente->SetValue("Rossi & C.");
    ASSERT_TRUE(frame->SaveJob());
    EXPECT_TRUE(app.savePaths.empty());
    EXPECT_EQ(wxGetApp().m_settings.m_fileHistory.GetCount(), recent);
    // Read into a separate job, so the checks see what is in the file rather than what is still in
    // memory.
    CCommessa back;
    ASSERT_TRUE(back.Load(path));
    EXPECT_EQ(back.Cliente, "Rossi & C.");
    EXPECT_EQ(back.Serramenti.size(), 1u);
}

TEST_F(MainFrameTest, ClosingWithUnsavedChangesTheUserWantedSavedKeepsTheWindow)
{
    frame->m_txtCliente->SetValue("");
    frame->m_txtDescrizione->SetValue("da salvare");
    ASSERT_TRUE(Job().Modificata);
    app.messages.ScriptAnswers({true}); // Yes, save: but there is no client, so nothing is saved
    // Built by hand and sent directly, so the test can look at the veto afterwards, which Close()
    // would hide.
    wxCloseEvent close(wxEVT_CLOSE_WINDOW, frame->GetId());
    close.SetEventObject(frame);
    close.SetCanVeto(true);
    frame->GetEventHandler()->ProcessEvent(close);
    EXPECT_TRUE(close.GetVeto());
    // The order matters as much as the texts: the question comes first, then the error from the
    // save that Yes started.
    EXPECT_EQ(app.messages.Transcript(),
        "question: La commessa corrente e' modificata ma non e' stata salvata.\n\nVuoi salvare i dati prima di "
        "proseguire?\nerror: E' necessario digitare il cliente\n");
    // The veto must also keep the frame from being destroyed, not merely be noted in the event.
    EXPECT_FALSE(frame->IsBeingDeleted());
}

// A close that cannot wait (the session ends) after a save that did not
// happen keeps the unsaved work where the next start finds it.
TEST_F(MainFrameTest, AClosingSessionKeepsTheWorkItCouldNotSave)
{
    // Autosave has to be running before the close, since its file is where the unsaved work is
    // expected to end up.
    frame->StartAutosave(app.dir.File("state"), 30);
    frame->m_txtCliente->SetValue("");
    frame->m_txtDescrizione->SetValue("da salvare");
    ASSERT_TRUE(Job().Modificata);
    const wxString autosaved = wxGetApp().m_session.GetAutosave()->JobPath();
    // Shows that no autosave has been written so far, so the file found after the close was
    // written by the close.
    ASSERT_FALSE(wxFileExists(autosaved));
    app.messages.ScriptAnswers({true}); // Yes, save: but there is no client, so nothing is saved
    wxCloseEvent close(wxEVT_CLOSE_WINDOW, frame->GetId());
    close.SetEventObject(frame);
    // Such a close may not be vetoed, so the frame cannot keep itself open as it does in the test
    // above.
    close.SetCanVeto(false);
    frame->GetEventHandler()->ProcessEvent(close);
    EXPECT_FALSE(close.GetVeto());
    ASSERT_TRUE(wxFileExists(autosaved));
    // Compares the whole content with what the writer makes of the current job. The job belongs to
    // the application, so it can still be read after the frame has accepted the close.
    EXPECT_EQ(ReadFileBytes(autosaved), JobFileBytes(Job()));
}

// The question before new, open, recent and close: Yes saves and goes on, No
// goes on without saving, Cancel leaves everything as it was.
TEST_F(MainFrameTest, TheUnsavedChangesQuestionHasThreeAnswers)
{
    const wxString mine = app.dir.File("mine.zvt");
    const wxString other = app.dir.File("other.zvt");
    WriteFileBytes(other, OneWindowJobFile("Bianchi"));
    // Four operations times three replies make twelve cases. goesOn says whether the operation
    // runs on, saved whether the file on disk gets the edit: No gives true and false, Cancel gives
    // false twice.
    const struct {
        YesNoCancel reply;
        bool goesOn;
        bool saved;
    } replies[] = {{YesNoCancel::Yes, true, true}, {YesNoCancel::No, true, false}, {YesNoCancel::Cancel, false, false}};
    // Written by the close operation and read by its wentOn check; both lambdas capture it by
    // reference.
    bool closeVetoed = false;
    const struct {
        const char* name;
        std::function<void()> run;
        std::function<bool()> wentOn;
    } operations[] = {
        {"new", [&] { frame->NewJob(); }, [&] { return Job().FilePath.empty(); }},
        {"open",
            [&] {
                // Queued inside the operation, so each run of it has a fresh path to offer.
                app.openPaths = {other};
                frame->OpenJob();
            },
            [&] { return Job().FilePath == other; }},
        {"recent", [&] { frame->OpenRecent(1); }, [&] { return Job().FilePath == other; }},
        {"close",
            [&] {
                wxCloseEvent close(wxEVT_CLOSE_WINDOW, frame->GetId());
                close.SetEventObject(frame);
                close.SetCanVeto(true);
                frame->GetEventHandler()->ProcessEvent(close);
                closeVetoed = close.GetVeto();
            },
            [&] { return !closeVetoed; }},
    };
    for (const auto& operation : operations) {
        for (const auto& reply : replies) {
            SCOPED_TRACE(std::string(operation.name) + " " + std::to_string(static_cast<int>(reply.reply)));
            // Restored for each case, because a Yes has saved "Rossi e figli" over it and the
            // check on disk would then pass without a save.
            WriteFileBytes(mine, OneWindowJobFile("Rossi"));
            ASSERT_TRUE(frame->OpenJobFile(other));
            // Opened last to be the current job and the top entry, which makes other.zvt entry 1,
            // the one the "recent" operation opens.
            ASSERT_TRUE(frame->OpenJobFile(mine)); // recent: mine, other
            frame->m_txtCliente->SetValue("Rossi e figli");
            // Discards anything said while the files were being opened, so the transcript holds
            // the question alone.
            app.messages.Clear();
            app.messages.ScriptReplies({reply.reply});
            operation.run();
            EXPECT_EQ(app.messages.Transcript(),
                "question: La commessa corrente e' modificata ma non e' stata salvata.\n\nVuoi salvare i dati prima "
                "di proseguire?\n");
            EXPECT_EQ(operation.wentOn(), reply.goesOn);
            CCommessa onDisk;
            // Loading the file again separates a real save from a job that is merely changed in
            // memory.
            ASSERT_TRUE(onDisk.Load(mine));
            EXPECT_EQ(onDisk.Cliente, reply.saved ? "Rossi e figli" : "Rossi");
            // After Cancel the path, the modified mark, the typed client and the title must all be
            // unchanged, not just the file.
            if (!reply.goesOn) {
                EXPECT_EQ(Job().FilePath, mine);
                EXPECT_TRUE(Job().Modificata);
                EXPECT_EQ(frame->m_txtCliente->GetValue(), "Rossi e figli");
                EXPECT_EQ(frame->GetTitle(), "*" + mine + " - CORVANE");
            }
            if (frame->IsBeingDeleted()) { // closed: the next case needs a frame
                // Lets the toolkit finish with the closed frame before a new one replaces it. The
                // member must point to a live frame for the next case and for TearDown.
                Pump(20);
                frame = NewMainFrame();
                frame->Show();
            }
        }
    }
}

// The entry's path has to be read before the question is asked. With second and first in the list,
// index 1 means first.zvt; after the save the list is new, second, first, and the same index would
// open second.zvt.
TEST_F(MainFrameTest, ARecentEntryOpensTheFileClickedEvenWhenSavingFirstReordersTheList)
{
    const wxString first = app.dir.File("first.zvt");
    const wxString second = app.dir.File("second.zvt");
    WriteFileBytes(first, OneWindowJobFile("Primo"));
    WriteFileBytes(second, OneWindowJobFile("Secondo"));
    ASSERT_TRUE(frame->OpenJobFile(first));
    ASSERT_TRUE(frame->OpenJobFile(second)); // recent: second, first
    frame->StartNewJob();
    frame->m_choEstrusore->SetSelection(0); // "Non specificato": no profile needed
    frame->ExtruderChosen();
    frame->m_txtCliente->SetValue("Nuovo");
    app.messages.ScriptAnswers({true});
    app.savePaths = {app.dir.File("new.zvt")}; // the save puts new.zvt on top
    frame->OpenRecent(1);
    EXPECT_TRUE(wxFileName::FileExists(app.dir.File("new.zvt")));
    EXPECT_EQ(Job().FilePath, first);
    EXPECT_EQ(Job().Cliente, "Primo");
}

// The choices show the job's extruder and profile, or nothing when the
// catalogue does not list them: never what the previous job had.
TEST_F(MainFrameTest, TheChoicesShowWhatTheJobHolds)
{
    const wxString listed = app.dir.File("listed.zvt");
    WriteFileBytes(listed, OneWindowJobFile("Rossi"));
    // Three ways for a job to have nothing to show: numbers the catalogue lacks, an explicit -1,
    // and no elements at all.
    const struct {
        const char* name;
        const char* header;
    } jobs[] = {
        {"unlisted", "<Estrusore>999999</Estrusore><Profilo>888888</Profilo>"},
        {"none", "<Estrusore>-1</Estrusore><Profilo>-1</Profilo>"},
        {"missing", ""},
    };
    for (const auto& job : jobs) {
        SCOPED_TRACE(job.name);
        // Opened before each case so that both choices show something; otherwise a selection left
        // over from the previous job could not be noticed.
        ASSERT_TRUE(frame->OpenJobFile(listed));
        ASSERT_NE(frame->m_choEstrusore->GetSelection(), wxNOT_FOUND);
        ASSERT_NE(frame->SelectedProfileText(), "");
        const wxString path = app.dir.File(wxString(job.name) + ".zvt");
        WriteFileBytes(path,
            std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvx_root><Cliente>x</Cliente>") + job.header
                + "</kvx_root>\n");
        ASSERT_TRUE(frame->OpenJobFile(path));
        EXPECT_EQ(frame->m_choEstrusore->GetSelection(), wxNOT_FOUND);
        EXPECT_EQ(frame->m_choProfilo->GetSelection(), wxNOT_FOUND);
        EXPECT_EQ(frame->SelectedExtruderText(), "");
        EXPECT_EQ(frame->SelectedProfileText(), "");
    }
    // A new job with nothing remembered shows nothing either.
    ASSERT_TRUE(frame->OpenJobFile(listed));
    // A new job starts from the extruder and profile in the settings, so these are emptied first.
    // The listed job opened above again provides the selection that has to disappear.
    wxGetApp().m_settings.EstrusoreID = -1;
    wxGetApp().m_settings.ProfiloID = -1;
    frame->StartNewJob();
    EXPECT_EQ(frame->m_choEstrusore->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(frame->SelectedProfileText(), "");
}

// A name typed without an extension is saved as a job file, in a folder the
// next file dialog starts in.
TEST_F(MainFrameTest, SavingAddsTheJobExtensionAndRemembersTheFolder)
{
    // "Non specificato" needs no profile, so with a client typed the job can be saved.
    frame->m_choEstrusore->SetSelection(0);
    frame->ExtruderChosen();
    frame->m_txtCliente->SetValue("Rossi");
    const wxString folder = app.dir.File("cantieri");
    ASSERT_TRUE(wxFileName::Mkdir(folder));
    const wxString typed = folder + "/cantiere_rossi";
    app.savePaths = {typed};
    ASSERT_TRUE(frame->SaveJob());
    EXPECT_EQ(Job().FilePath, typed + ".zvt");
    EXPECT_TRUE(wxFileName::FileExists(typed + ".zvt"));
    EXPECT_FALSE(wxFileName::FileExists(typed));
    // The dialog is cancelled on purpose: what counts is the folder it was started in, which is
    // recorded all the same.
    app.openPaths = {""};
    frame->OpenJob();
    // Two dialogs so far, the save at index 0 and the open at index 1. The second must start in
    // the folder the first one saved to.
    ASSERT_EQ(app.dialogFolders.size(), 2u);
    EXPECT_EQ(app.dialogFolders[1], folder);

    // Replacing an existing file of the completed name is asked first; No saves nothing.
    frame->StartNewJob();
    frame->m_choEstrusore->SetSelection(0);
    frame->ExtruderChosen();
    frame->m_txtCliente->SetValue("Verdi");
    app.messages.Clear();
    app.savePaths = {typed};
    // The typed name has no file of its own, but with ".zvt" added it meets the one saved above.
    // No answer is scripted, and the question then counts as refused.
    EXPECT_FALSE(frame->SaveJob());
    EXPECT_EQ(app.messages.Transcript(),
        "question: Il file da creare esiste gia': sei sicuro di volerlo sostituire?\n" + typed + ".zvt\n");
    CCommessa onDisk;
    // The job on disk is still the first one, so the refused save did not touch it.
    ASSERT_TRUE(onDisk.Load(typed + ".zvt"));
    EXPECT_EQ(onDisk.Cliente, "Rossi");
}

// A 93-byte file that counts a million windows: the list shows them at once,
// asking only for the rows on screen.
TEST_F(MainFrameTest, AMillionWindowsShowAtOnce)
{
    // Only the count is in the file; none of the windows it announces has an element of its own.
    // They must still exist in the list, with default values.
    const wxString path = app.dir.File("million.zvt");
    WriteFileBytes(
        path, "<?xml version=\"1.0\"?>\n<kvx_root><Serramenti><Numero>1000000</Numero></Serramenti></kvx_root>\n");
    ASSERT_TRUE(frame->OpenJobFile(path));
    Pump(100);
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_EQ(frame->m_lstSerramenti->GetItemCount(), 1000000);
    // Asks for the last row, which also covers the far end of the range. Its quantity must equal
    // that of a freshly made window.
    EXPECT_EQ(frame->m_lstSerramenti->GetItemText(999999, 1), FormatInt(CSerramento().Quantita));
    EXPECT_EQ(frame->SelectedWindow(), -1);
    frame->m_lstSerramenti->SetItemState(999999, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    // The selection has to work on the last index too, 999999 for a count of 1000000.
    EXPECT_EQ(frame->SelectedWindow(), 999999);
    // A new job empties the list and leaves nothing selected.
    frame->StartNewJob();
    EXPECT_EQ(frame->m_lstSerramenti->GetItemCount(), 0);
    EXPECT_EQ(frame->SelectedWindow(), -1);
}

namespace {

// Three windows with different quantities, the last without a name so that the delete question can
// be checked for that case. The extruder and profile are set, so further windows can be added to
// the job.
std::string ThreeWindowJob()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvx_root><Cliente>Rossi</Cliente><Estrusore>2</Estrusore>"
           "<Profilo>201</Profilo><Serramenti><Numero>3</Numero>"
           "<Serramento0><Nome>Cucina</Nome><Quantita>3</Quantita></Serramento0>"
           "<Serramento1><Nome>Sala</Nome><Quantita>1</Quantita></Serramento1>"
           "<Serramento2><Quantita>2</Quantita></Serramento2></Serramenti></kvx_root>\n";
}

} // namespace

// What was added is selected, drawn and ready for the keyboard; after a
// delete the window that took the deleted one's place is, else the one before.
TEST_F(MainFrameTest, TheAddedWindowAndTheOneAfterADeleteAreSelected)
{
    const wxString path = app.dir.File("villa.zvt");
    WriteFileBytes(path, ThreeWindowJob());
    ASSERT_TRUE(frame->OpenJobFile(path));
    Pump(100);
    // Opening a job selects nothing, so the selection found after the add comes from the add
    // itself.
    ASSERT_EQ(frame->SelectedWindow(), -1);
    {
        ModalAnswer answer([](wxDialog* dialog) {
            return FillAndConfirm(dialog, [](WindowEditor& e) {
                e.m_txtNome.text = "Bagno";
                e.m_txtQuantita.text = "1";
                // The drawing's width is compared with this number below, to prove that the new
                // window is the one shown.
                e.m_txtLarghezzaAnta.text = "700";
                e.m_txtAltezzaAnta.text = "1300";
                e.m_txtSpessoreVetro.text = "24";
                ChooseFirstHardware(e);
            });
        });
        frame->AddWindow();
        ASSERT_EQ(answer.shown, 1);
    }
    ASSERT_EQ(Job().Serramenti.size(), 4u) << app.messages.Transcript();
    // The new window is appended: after the three from the file, at 0 to 2, it stands at index 3.
    EXPECT_EQ(frame->SelectedWindow(), 3);
    EXPECT_TRUE(frame->m_drawing->HasWindow());
    EXPECT_EQ(frame->m_drawing->Drawing().Width(), 700) << "the new window is the one drawn";
    const wxWindow* focus = wxWindow::FindFocus();
    // The list may be made of several windows, in which case the focus sits on a child of it; both
    // count.
    EXPECT_TRUE(focus && (focus == frame->m_lstSerramenti || focus->GetParent() == frame->m_lstSerramenti))
        << "Enter or Delete act on it";
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_TRUE(frame->m_btnModifica->IsEnabled());

    // Cancelling the window dialog adds nothing and selects nothing new.
    frame->m_lstSerramenti->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    {
        // ModalAnswer returns the cancel code without touching the dialog, so AddWindow must drop
        // the window it had prepared.
        ModalAnswer answer([](wxDialog*) { return wxID_CANCEL; });
        frame->AddWindow();
    }
    EXPECT_EQ(Job().Serramenti.size(), 4u);
    EXPECT_EQ(frame->SelectedWindow(), 0);

    // The rows run in order on the same job, so each starts from what the one before left. From
    // Cucina, Sala, unnamed and Bagno, deleting 1 three times takes Sala, the unnamed one and
    // Bagno; the last delete empties the list. Reordering the rows breaks them.
    const struct {
        long selected;
        const char* named; // the window's name on a line of its own
        std::vector<wxString> left;
        int selectedAfter;
    } deletes[] = {
        {1, "Sala", {"Cucina", "", "Bagno"}, 1},     // the next one takes its place
        {1, "(senza nome)", {"Cucina", "Bagno"}, 1}, // a window without a name
        {1, "Bagno", {"Cucina"}, 0},                 // the last one: the one before
        {0, "Cucina", {}, -1},                       // the only one: nothing is left
    };
    for (const auto& d : deletes) {
        SCOPED_TRACE(d.named);
        frame->m_lstSerramenti->SetItemState(d.selected, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        app.messages.Clear();
        app.messages.ScriptAnswers({true});
        frame->DeleteSelectedWindow();
        // The transcript shows the name the user is asked about, with "(senza nome)" in place of
        // an empty one.
        EXPECT_EQ(app.messages.Transcript(),
            std::string("question: Sei sicuro di voler eliminare questo serramento?\n\n") + d.named + "\n");
        std::vector<wxString> names;
        for (const CSerramento& window : Job().Serramenti)
            names.push_back(window.Nome);
        EXPECT_EQ(names, d.left);
        EXPECT_EQ(frame->SelectedWindow(), d.selectedAfter);
        // An index of -1 means no window is selected, and then the drawing must be empty as well.
        EXPECT_EQ(frame->m_drawing->HasWindow(), d.selectedAfter >= 0) << "the drawing follows the selection";
    }

    // No keeps the window and its selection.
    WriteFileBytes(path, ThreeWindowJob());
    ASSERT_TRUE(frame->OpenJobFile(path));
    // Selects the last window, where a delete carried out in spite of No would have moved the
    // selection to 1.
    frame->m_lstSerramenti->SetItemState(2, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    app.messages.Clear();
    app.messages.ScriptAnswers({false});
    frame->DeleteSelectedWindow();
    EXPECT_EQ(Job().Serramenti.size(), 3u);
    EXPECT_EQ(frame->SelectedWindow(), 2);
}

// A client typed as spaces only is no client.
TEST_F(MainFrameTest, AClientOfSpacesOnlyIsNoClient)
{
    const wxString path = app.dir.File("villa.zvt");
    WriteFileBytes(path, ThreeWindowJob());
    ASSERT_TRUE(frame->OpenJobFile(path));
    // Besides nothing, blanks and tabs, this tries a no-break space, written as its two UTF-8
    // bytes. A check that knows only ASCII blanks would take it for a client.
    for (const char* client : {"", "   ", "\t \t", "\xC2\xA0"}) {
        SCOPED_TRACE(client);
        frame->m_txtCliente->SetValue(wxString::FromUTF8(client));
        app.messages.Clear();
        EXPECT_FALSE(frame->SaveJob());
        EXPECT_EQ(app.messages.Transcript(), "error: E' necessario digitare il cliente\n");
        EXPECT_TRUE(Job().Modificata);
        // Compared byte by byte, so even a rewrite with other formatting would be noticed.
        EXPECT_EQ(ReadFileBytes(path), ThreeWindowJob()) << "nothing saved";
    }
    // Spaces around a real name do not make it invalid: the save goes through without a message.
    frame->m_txtCliente->SetValue(" Rossi ");
    app.messages.Clear();
    EXPECT_TRUE(frame->SaveJob());
    EXPECT_EQ(app.messages.Transcript(), "");
}

// The recovery question gives the autosave's date and time as the interface
// language writes them, not as the C library does ("12/18/26").
TEST_F(MainFrameTest, TheRecoveryQuestionWritesItsDateAsTheInterfaceLanguage)
{
    const wxString folder = app.dir.File("state");
    // The test replaces the application's locale, so a copy is kept and put back at the end for
    // the tests that follow.
    const InterfaceLocale previous = wxGetApp().m_locale;
    ScopedLocale restored;
    for (const auto& [language, when] :
        {std::pair<const char*, const char*>{"it_IT", "18/12/2026 21:07"}, {"de_DE", "18.12.2026 21:07"}}) {
        SCOPED_TRACE(language);
        {
            Autosave left(folder); // ends without removing its autosave, as a crash does
            CCommessa job;
            job.Cliente = "Rossi";
            job.Modificata = true;
            ASSERT_TRUE(left.Write(job));
            const wxDateTime written(18, wxDateTime::Dec, 2026, 21, 7, 0);
            // Sets the modification time, which is where the question takes its date from. It has
            // to follow the write, which would otherwise stamp the current time.
            ASSERT_TRUE(wxFileName(left.JobPath()).SetTimes(nullptr, &written, nullptr));
        }
        // Must run before the question is asked, since the date is formatted in the language
        // active at that moment.
        wxGetApp().m_locale.Init(LanguageForCanonicalName(language), CORVANE_OUTPUT_DIR "/languages");
        // The frame gets a folder of its own, apart from the one searched, so its own autosave is
        // not among the left-overs.
        frame->StartAutosave(app.dir.File("mine"), 0);
        app.messages.Clear();
        app.messages.ScriptAnswers({false}); // the changes are given up
        frame->OfferLeftOverAutosaves(folder);
        // One message in both rounds: the No of the first round removed its autosave, so the
        // second finds just its own.
        ASSERT_EQ(app.messages.Messages().size(), 1u);
        EXPECT_NE(app.messages.Messages()[0].text.Find(when), wxNOT_FOUND) << app.messages.Transcript();
    }
    wxGetApp().m_locale = previous;
}

namespace {

// Leaves behind, as a crash does, an autosave of work for origin written at when.
void LeaveWork(const wxString& folder, const wxString& cliente, const wxString& origin, const wxDateTime& when)
{
    // Goes out of scope when the function returns and leaves its file on disk. Several calls with
    // one folder therefore leave several autosaves side by side.
    Autosave left(folder);
    CCommessa job;
    job.Cliente = cliente;
    job.Estrusore = NO_EXTRUDER; // a job that may be saved as it is
    job.FilePath = origin;
    job.Modificata = true;
    ASSERT_TRUE(left.Write(job));
    // Done last, because writing sets the time to now and the tests rely on the ages they pass in.
    ASSERT_TRUE(wxFileName(left.JobPath()).SetTimes(nullptr, &when, nullptr));
}

} // namespace

// Two programs on one job ended without saving: one question names both;
// the newest comes back over the file, and once it is saved the other, now
// older than the file, only as a new job.
TEST_F(MainFrameTest, LeftOverWorkIsOfferedInOneQuestionAndWorkOlderThanItsFileComesBackAsANewJob)
{
    const wxString folder = app.dir.File("state");
    const wxString villa = app.dir.File("villa.zvt");
    WriteFileBytes(villa, ThreeWindowJob());
    const wxDateTime now = wxDateTime::Now();
    LeaveWork(folder, "Prima", villa, now - wxTimeSpan::Minutes(30));
    LeaveWork(folder, "Seconda", villa, now - wxTimeSpan::Minutes(10));
    const wxDateTime fileSaved = now - wxTimeSpan::Minutes(20);
    // Places the file between the two autosaves: "Prima" is 30 minutes old, the file 20 and
    // "Seconda" 10. So "Prima" is older than the file and "Seconda" newer, which decides how each
    // is brought back.
    ASSERT_TRUE(wxFileName(villa).SetTimes(nullptr, &fileSaved, nullptr));
    frame->StartAutosave(app.dir.File("mine"), 0);

    app.messages.Clear();
    app.messages.ScriptAnswers({true});
    frame->OfferLeftOverAutosaves(folder);
    ASSERT_EQ(app.messages.Messages().size(), 1u) << app.messages.Transcript();
    const wxString question = app.messages.Messages()[0].text;
    EXPECT_NE(question.Find("2 commesse hanno modifiche non salvate"), wxNOT_FOUND) << question;
    // The entry without the remark is the newer work, looked up by path. The remark must come
    // after it, as the newest is listed first.
    const int newer = question.Find("- \"" + villa + "\", salvate automaticamente");
    const int stale = question.Find(" (piu' vecchie del file salvato: verranno recuperate come nuova commessa)");
    EXPECT_NE(newer, wxNOT_FOUND) << question;
    EXPECT_GT(stale, newer) << "the older work, listed second, is marked: " << question;
    // Finds the same position from the front and from the back, so the remark occurs exactly once.
    EXPECT_EQ(question.Find("(piu' vecchie"), static_cast<int>(question.rfind("(piu' vecchie")))
        << "only the older is marked";
    // Yes brings back one job, the newest, under its own path and marked modified; the file itself
    // is not yet changed.
    EXPECT_EQ(Job().Cliente, "Seconda");
    EXPECT_EQ(Job().FilePath, villa);
    EXPECT_EQ(frame->GetTitle(), "*" + villa + " - CORVANE");
    ASSERT_EQ(FindLeftOverAutosaves(folder).size(), 1u) << "the other stays for the next start";

    // Writes "Seconda" to the file, which makes the remaining autosave older than the file by its
    // time as well as by its content.
    ASSERT_TRUE(frame->SaveJob());
    const std::string saved = ReadFileBytes(villa);
    app.messages.Clear();
    app.messages.ScriptAnswers({true});
    frame->OfferLeftOverAutosaves(folder);
    ASSERT_EQ(app.messages.Messages().size(), 1u) << app.messages.Transcript();
    EXPECT_NE(app.messages.Messages()[0].text.Find("Vuoi recuperarle?\n\nIl file e' stato salvato dopo questo "
                                                   "salvataggio automatico"),
        wxNOT_FOUND)
        << app.messages.Transcript();
    EXPECT_EQ(Job().Cliente, "Prima");
    // The path is empty, so a plain save cannot put the old work over the newer file; the user has
    // to choose a name.
    EXPECT_EQ(Job().FilePath, "");
    EXPECT_TRUE(Job().Modificata);
    EXPECT_EQ(frame->GetTitle(), "*Nuova commessa - CORVANE");
    EXPECT_EQ(ReadFileBytes(villa), saved);
    // Recovered work is taken out of the folder, so the next start does not offer it again.
    EXPECT_TRUE(FindLeftOverAutosaves(folder).empty());
}

// Many left-overs ask one question, which names the first of them and counts the rest; refused, they all go.
TEST_F(MainFrameTest, ManyLeftOversAskOneQuestionAndARefusalDiscardsThemAll)
{
    const wxString folder = app.dir.File("state");
    const wxDateTime now = wxDateTime::Now();
    // Number 0 is one minute old and number 11 twelve minutes, so the newest-first order is c00 to
    // c11. The question names ten, c00 to c09, and sums up c10 and c11 as "... e altre 2".
    for (int i = 0; i < 12; ++i)
        LeaveWork(folder, wxString::Format("Cliente %d", i), app.dir.File(wxString::Format("c%02d.zvt", i)),
            now - wxTimeSpan::Minutes(i + 1));
    frame->StartAutosave(app.dir.File("mine"), 0);
    app.messages.Clear();
    app.messages.ScriptAnswers({false});
    frame->OfferLeftOverAutosaves(folder);
    ASSERT_EQ(app.messages.Messages().size(), 1u) << app.messages.Transcript();
    const wxString question = app.messages.Messages()[0].text;
    EXPECT_NE(question.Find("12 commesse"), wxNOT_FOUND) << question;
    EXPECT_NE(question.Find("c00.zvt"), wxNOT_FOUND) << "the newest first: " << question;
    EXPECT_NE(question.Find("c09.zvt"), wxNOT_FOUND) << question;
    EXPECT_EQ(question.Find("c10.zvt"), wxNOT_FOUND) << question;
    EXPECT_NE(question.Find("... e altre 2"), wxNOT_FOUND) << question;
    // The refusal covers the ones summed up as well, not just the ten that were named.
    EXPECT_TRUE(FindLeftOverAutosaves(folder).empty());
    // Refusing leaves the current job as it was, still without a client.
    EXPECT_EQ(Job().Cliente, "");
}

// An autosave that cannot work is told once, not at every tick.
TEST_F(MainFrameTest, TheUserIsToldWhenTheAutosaveCannotWork)
{
    // A plain file stands where a folder is needed, so "file/Corvane" cannot be created below it.
    WriteFileBytes(app.dir.File("file"), "");
    app.messages.Clear();
    frame->StartAutosave(app.dir.File("file/Corvane"), 30);
    // The message is posted as an event rather than shown at once, so pending events have to run
    // before it can be checked.
    wxTheApp->ProcessPendingEvents();
    EXPECT_NE(app.messages.Transcript().find("error: Il salvataggio automatico non e' attivo: non e' possibile "
                                             "usare la cartella \""
                  + std::string(app.dir.File("file/Corvane").utf8_str()) + "\""),
        std::string::npos)
        << app.messages.Transcript();
    EXPECT_EQ(app.messages.Messages().size(), 1u);

    // Starts again with a usable folder, so the failures that follow come from the writing and not
    // from the folder.
    frame->StartAutosave(app.dir.File("mine"), 0);
    wxTheApp->ProcessPendingEvents();
    frame->m_txtCliente->SetValue("Rossi");
    frame->ClientEdited();
    // Without a modified job there would be nothing to autosave, and the ticks below would prove
    // nothing.
    ASSERT_TRUE(Job().Modificata);
    app.messages.Clear();
    // Makes writes fail at the rename step while it is in scope, after the data has been prepared.
    FailWritesAt failure(AtomicWriteStep::Rename);
    for (int tick = 0; tick < 4; ++tick) {
        frame->AutosaveNow();
        // Waits for this tick's write to end before the next begins, so that four separate
        // failures happen. They must still give one message.
        wxGetApp().m_session.GetAutosave()->WaitForWrite();
    }
    EXPECT_EQ(app.messages.Messages().size(), 1u) << app.messages.Transcript();
    EXPECT_NE(app.messages.Transcript().find("error: Il salvataggio automatico non riesce a scrivere nella cartella"),
        std::string::npos)
        << app.messages.Transcript();
}
