// The main frame's editing commands: save as, undo and redo, duplicate and move.

#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "MainFrameFixture.h"
#include "app/KalvexApp.h"
#include "mainframe/MainFrame.h"
#include "mainframe/WindowListCtrl.h"

namespace {

// Returns the same bytes on each call, so tests compare the file with it to show that it was not
// rewritten. The quantities differ, 3 and 1, so a copy can be traced to its source.
std::string TwoWindowJob()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvx_root><Cliente>Rossi</Cliente><Estrusore>2</Estrusore>"
           "<Profilo>201</Profilo><Serramenti><Numero>2</Numero>"
           "<Serramento0><Nome>Cucina</Nome><Quantita>3</Quantita></Serramento0>"
           "<Serramento1><Nome>Sala</Nome><Quantita>1</Quantita></Serramento1></Serramenti></kvx_root>\n";
}

class JobEditingTest : public FrameWithJob {
protected:
    JobEditingTest() : FrameWithJob(TwoWindowJob()) { }

    // Another name for the base's path, which exists by then because bases are built before
    // members. It stays the file first opened even after the job has moved to another one.
    const wxString& original = path;
};

} // namespace

TEST_F(JobEditingTest, SaveAsWritesTheNewFileAndLeavesTheOriginalAlone)
{
    // The ampersand has to be escaped in the XML, so reading the client back below also checks
    // that round trip.
    frame->m_txtCliente->SetValue("Rossi & C.");
    const wxString copy = app.dir.File("villa-bis.zvt");
    app.savePaths = {copy};
    ASSERT_TRUE(frame->SaveJobAs());
    // Compares bytes, not loaded values, so even a rewrite with the same meaning would be caught.
    EXPECT_EQ(ReadFileBytes(original), TwoWindowJob());
    EXPECT_EQ(Job().FilePath, copy);
    EXPECT_FALSE(Job().Modificata);
    EXPECT_EQ(frame->GetTitle(), copy + " - CORVANE");
    EXPECT_EQ(wxGetApp().m_settings.m_fileHistory.GetFile(0), copy);
    CCommessa back;
    ASSERT_TRUE(back.Load(copy));
    EXPECT_EQ(back.Cliente, "Rossi & C.");
    EXPECT_EQ(back.Serramenti.size(), 2u);

    // From now on Save writes the new file without asking.
    frame->m_txtCliente->SetValue("Bianchi");
    ASSERT_TRUE(frame->SaveJob());
    EXPECT_TRUE(app.savePaths.empty());
    ASSERT_TRUE(back.Load(copy));
    EXPECT_EQ(back.Cliente, "Bianchi");
    EXPECT_EQ(ReadFileBytes(original), TwoWindowJob());
}

TEST_F(JobEditingTest, CancellingSaveAsKeepsTheJobAndItsFile)
{
    frame->m_txtCliente->SetValue("Rossi & C.");
    // An empty path stands for a cancelled save dialog.
    app.savePaths = {""};
    EXPECT_FALSE(frame->SaveJobAs());
    EXPECT_EQ(Job().FilePath, original);
    EXPECT_TRUE(Job().Modificata);
    EXPECT_EQ(ReadFileBytes(original), TwoWindowJob());
}

TEST_F(JobEditingTest, TheMenusCarryTheNewCommandsAndMnemonics)
{
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_EQ(bar->GetMenuCount(), 4u);
    for (std::size_t i = 0; i < bar->GetMenuCount(); ++i)
        EXPECT_TRUE(bar->GetMenuLabel(i).StartsWith("&")) << bar->GetMenuLabel(i);
    EXPECT_EQ(bar->GetMenuLabelText(1), "Modifica");
    wxMenuItem* saveAs = bar->FindItem(CMainFrame::ID_SALVA_CON_NOME);
    ASSERT_NE(saveAs, nullptr);
    EXPECT_EQ(saveAs->GetItemLabelText(), "Salva commessa con nome...");
    // GetAccel hands over a new object that the caller must delete, hence the unique_ptr.
    const std::unique_ptr<wxAcceleratorEntry> accel(saveAs->GetAccel());
    ASSERT_TRUE(accel);
    EXPECT_EQ(accel->ToString(), "Ctrl+Shift+S");
}

namespace {

std::vector<wxString> Names()
{
    std::vector<wxString> names;
    for (const CSerramento& window : Job().Serramenti)
        names.push_back(window.Nome);
    return names;
}

// The undo label is brought up to date by the update-UI events, so they are sent before it is
// read; otherwise the text could date from before the last command. The result keeps the shortcut
// after the tab and loses only the ampersands.
wxString MenuText(CMainFrame* frame, int id)
{
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    return wxControl::RemoveMnemonics(frame->GetMenuBar()->FindItem(id)->GetItemLabel());
}

} // namespace

TEST_F(JobEditingTest, EveryCommandIsUndoneAndRedoneAndTheModifiedMarkFollows)
{
    using Names_ = std::vector<wxString>;
    const Names_ saved = {"Cucina", "Sala"};
    // Each case gives the command, the window names it must leave and the undo label it must
    // produce. The client case leaves the windows as saved, so for it only the client and the
    // modified mark tell the states apart.
    const struct {
        const char* name;
        std::function<void()> command;
        Names_ after;
        const char* undoLabel;
    } cases[] = {
        {"duplicate", [&] { frame->DuplicateSelectedWindow(); }, {"Cucina", "Cucina (copia)", "Sala"},
            "Annulla duplicazione di 'Cucina'\tCtrl-Z"},
        {"move down", [&] { frame->MoveSelectedWindow(+1); }, {"Sala", "Cucina"},
            "Annulla spostamento di 'Cucina'\tCtrl-Z"},
        {"delete",
            [&] {
                // Deleting asks for confirmation, so the yes is scripted just before the command
                // that needs it.
                app.messages.ScriptAnswers({true});
                frame->DeleteSelectedWindow();
            },
            {"Sala"}, "Annulla eliminazione di 'Cucina'\tCtrl-Z"},
        {"client", [&] { frame->m_txtCliente->SetValue("Bianchi"); }, saved, "Annulla modifica del cliente\tCtrl-Z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case ends on a Redo and leaves the job modified. Opening the file again brings back
        // the saved windows and an empty undo history, which the plain "Annulla" below confirms.
        ASSERT_TRUE(frame->OpenJobFile(original));
        // Selects Cucina, the window that the duplicate, move and delete commands act on.
        frame->m_lstSerramenti->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        EXPECT_EQ(MenuText(frame, wxID_UNDO), "Annulla\tCtrl-Z");

        c.command();
        EXPECT_EQ(Names(), c.after);
        EXPECT_TRUE(Job().Modificata);
        EXPECT_EQ(MenuText(frame, wxID_UNDO), c.undoLabel);

        frame->Undo();
        EXPECT_EQ(Names(), saved);
        EXPECT_EQ(Job().Cliente, "Rossi");
        EXPECT_EQ(frame->m_txtCliente->GetValue(), "Rossi");
        EXPECT_FALSE(Job().Modificata) << "back to what the file holds";
        EXPECT_EQ(frame->GetTitle(), original + " - CORVANE");

        frame->Redo();
        EXPECT_EQ(Names(), c.after);
        EXPECT_TRUE(Job().Modificata);
        EXPECT_EQ(frame->GetTitle(), "*" + original + " - CORVANE");
    }
}

TEST_F(JobEditingTest, OnceOlderStepsAreDroppedTheUndoItemSaysHowFarItReaches)
{
    JobSession& session = wxGetApp().m_session;
    ASSERT_TRUE(frame->OpenJobFile(original));
    session.SetHistoryMemory(1); // only the newest step fits
    frame->m_lstSerramenti->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    frame->MoveSelectedWindow(+1);
    EXPECT_EQ(MenuText(frame, wxID_UNDO), "Annulla spostamento di 'Cucina'\tCtrl-Z") << "nothing dropped yet";
    // The first move left Cucina selected in row 1, so -1 takes it back to row 0. This second step
    // pushes the first one out, and the label starts to show a count.
    frame->MoveSelectedWindow(-1);
    EXPECT_EQ(MenuText(frame, wxID_UNDO), "Annulla spostamento di 'Cucina' (1 passo annullabile)\tCtrl-Z");

    // Takes back only the second move, which leaves the order made by the first, Sala before
    // Cucina, and not the order in the file.
    frame->Undo();
    EXPECT_EQ(Names(), (std::vector<wxString>{"Sala", "Cucina"}));
    EXPECT_EQ(MenuText(frame, wxID_UNDO), "Annulla\tCtrl-Z");
    EXPECT_TRUE(Job().Modificata) << "the saved state went with the dropped step";
    frame->Redo();
    EXPECT_EQ(Names(), (std::vector<wxString>{"Cucina", "Sala"}));

    // More memory does not bring the dropped step back. The move just redone and the duplication
    // below make the two steps in the label, which goes on showing a count because the history no
    // longer reaches the start.
    session.SetHistoryMemory(JobHistory::DEFAULT_MEMORY);
    frame->m_lstSerramenti->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    frame->DuplicateSelectedWindow();
    EXPECT_EQ(MenuText(frame, wxID_UNDO), "Annulla duplicazione di 'Cucina' (2 passi annullabili)\tCtrl-Z");

    // A job opened again reaches back to its start.
    ASSERT_TRUE(frame->OpenJobFile(original));
    frame->m_lstSerramenti->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    frame->DuplicateSelectedWindow();
    EXPECT_EQ(MenuText(frame, wxID_UNDO), "Annulla duplicazione di 'Cucina'\tCtrl-Z");
}

TEST_F(JobEditingTest, TheCopyAndTheMovedWindowAreSelected)
{
    frame->m_lstSerramenti->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    frame->DuplicateSelectedWindow();
    EXPECT_EQ(frame->SelectedWindow(), 1);
    // Acts on the copy, which the duplication selected in row 1, and takes it past Sala to row 2.
    frame->MoveSelectedWindow(+1);
    EXPECT_EQ(Names(), (std::vector<wxString>{"Cucina", "Sala", "Cucina (copia)"}));
    EXPECT_EQ(frame->SelectedWindow(), 2);
    frame->MoveSelectedWindow(+1); // at the end: nothing happens
    EXPECT_EQ(frame->SelectedWindow(), 2);
    // The enabled states come from the update-UI events too. Row 2 is the last of three, so only
    // the command to move up stays available.
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_FALSE(frame->GetMenuBar()->FindItem(CMainFrame::ID_SPOSTA_GIU)->IsEnabled());
    EXPECT_TRUE(frame->GetMenuBar()->FindItem(CMainFrame::ID_SPOSTA_SU)->IsEnabled());
    // The copy is a window of its own: saved and read back with its articles.
    const wxString path = app.dir.File("copia.zvt");
    // The local path hides the fixture's member of that name, so the copy goes to a new file.
    app.savePaths = {path};
    ASSERT_TRUE(frame->SaveJobAs());
    CCommessa back;
    ASSERT_TRUE(back.Load(path));
    ASSERT_EQ(back.Serramenti.size(), 3u);
    EXPECT_EQ(back.Serramenti[2].Nome, "Cucina (copia)");
    // 3 is Cucina's quantity, while Sala has 1, so the copy took its values from the right window.
    EXPECT_EQ(back.Serramenti[2].Quantita, 3);
}
