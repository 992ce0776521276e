#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include <string>

#include "AppFixture.h"
#include "MainFrameFixture.h"
#include "app/KalvexApp.h"
#include "mainframe/JobFileDropTarget.h"
#include "mainframe/MainFrame.h"
#include "mainframe/WindowListCtrl.h"

namespace {

const char* const QUESTION = "question: La commessa corrente e' modificata ma non e' stata salvata.\n\nVuoi salvare i "
                             "dati prima di proseguire?\n";

// Drops reach the frame the way the toolkit hands them over: through the
// drop target of the window under the pointer.
class JobFileDropTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame = NewMainFrame();
        frame->Show();
        mine = app.dir.File("mine.zvt");
        other = app.dir.File("Other.ZVT");
        WriteFileBytes(mine, OneWindowJobFile("Rossi"));
        WriteFileBytes(other, OneWindowJobFile("Bianchi"));
    }
    void TearDown() override { CloseMainFrame(frame); }

    static bool Drop(wxWindow* window, const wxArrayString& paths)
    {
        auto* target = dynamic_cast<JobFileDropTarget*>(window->GetDropTarget());
        if (!target) {
            ADD_FAILURE() << "no job file drop target on " << window->GetName();
            return false;
        }
        return target->OnDropFiles(10, 10, paths);
    }
    bool Drop(const wxArrayString& paths) { return Drop(frame, paths); }

    // The job mine.zvt on screen with the client typed over.
    void EditMine()
    {
        ASSERT_TRUE(frame->OpenJobFile(other));
        ASSERT_TRUE(frame->OpenJobFile(mine)); // recent: mine, other
        frame->m_txtCliente->SetValue("Rossi e figli");
        ASSERT_TRUE(Job().Modificata);
        app.messages.Clear();
    }

    void ExpectMineStillBeingEdited()
    {
        EXPECT_EQ(Job().FilePath, mine);
        EXPECT_TRUE(Job().Modificata);
        EXPECT_EQ(frame->m_txtCliente->GetValue(), "Rossi e figli");
        EXPECT_EQ(frame->GetTitle(), "*" + mine + " - CORVANE");
        EXPECT_EQ(wxGetApp().m_settings.m_fileHistory.GetFile(0), mine);
    }

    AppFixture app;
    CMainFrame* frame = nullptr;
    wxString mine;
    wxString other;
};

} // namespace

// Wherever it lands, a job file opens as a recent file does, once the
// toolkit has finished the drop.
TEST_F(JobFileDropTest, AJobFileDroppedAnywhereOpens)
{
    const struct {
        const char* name;
        wxWindow* window;
    } places[] = {
        {"frame", frame},
        {"client text", frame->m_txtCliente},
        {"description text", frame->m_txtDescrizione},
        {"toolbar", frame->GetToolBar()},
        {"menu bar", frame->GetMenuBar()},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.name);
        frame->StartNewJob();
        EXPECT_TRUE(Drop(place.window, wxArrayString(1, &other)));
        EXPECT_EQ(Job().FilePath, "") << "nothing happens inside the drop";
        wxTheApp->ProcessPendingEvents();
        EXPECT_EQ(Job().FilePath, other);
        EXPECT_FALSE(Job().Modificata);
        EXPECT_EQ(frame->m_txtCliente->GetValue(), "Bianchi");
        ASSERT_EQ(frame->m_lstSerramenti->GetItemCount(), 1);
        EXPECT_EQ(frame->m_lstSerramenti->GetItemText(0, 0), "Cucina");
        EXPECT_TRUE(frame->m_profileLocked);
        EXPECT_EQ(frame->GetTitle(), other + " - CORVANE");
        EXPECT_EQ(wxGetApp().m_settings.m_fileHistory.GetFile(0), other);
        EXPECT_EQ(frame->m_menuFile->FindItem(5051)->GetItemLabel(), "&1 " + other);
        EXPECT_EQ(app.messages.Transcript(), "");
    }
    EXPECT_EQ(wxGetApp().m_settings.m_fileHistory.GetCount(), 1u);
}

// Unsaved changes are asked about first, after the drop: Yes saves and
// opens, No opens without saving, Cancel keeps the job being edited.
TEST_F(JobFileDropTest, UnsavedChangesAreAskedAboutFirst)
{
    const struct {
        YesNoCancel reply;
        bool opens;
        bool saved;
    } replies[] = {{YesNoCancel::Yes, true, true}, {YesNoCancel::No, true, false}, {YesNoCancel::Cancel, false, false}};
    for (const auto& reply : replies) {
        SCOPED_TRACE(static_cast<int>(reply.reply));
        WriteFileBytes(mine, OneWindowJobFile("Rossi"));
        EditMine();
        app.messages.ScriptReplies({reply.reply});
        EXPECT_TRUE(Drop(wxArrayString(1, &other)));
        EXPECT_EQ(app.messages.Transcript(), "") << "no question inside the drop";
        wxTheApp->ProcessPendingEvents();
        EXPECT_EQ(app.messages.Transcript(), QUESTION);
        CCommessa onDisk;
        ASSERT_TRUE(onDisk.Load(mine));
        EXPECT_EQ(onDisk.Cliente, reply.saved ? "Rossi e figli" : "Rossi");
        if (reply.opens) {
            EXPECT_EQ(Job().FilePath, other);
            EXPECT_EQ(frame->m_txtCliente->GetValue(), "Bianchi");
            EXPECT_EQ(frame->GetTitle(), other + " - CORVANE");
            EXPECT_EQ(wxGetApp().m_settings.m_fileHistory.GetFile(0), other);
        } else {
            ExpectMineStillBeingEdited();
        }
    }
}

// Anything but one job file is refused with one message, without the
// unsaved-changes question and without touching the job.
TEST_F(JobFileDropTest, OtherDropsAreRefusedWithOneMessage)
{
    const wxString text = app.dir.File("note.txt");
    WriteFileBytes(text, "appunti");
    const wxString folder = app.dir.File("cantiere.zvt");
    ASSERT_TRUE(wxMkdir(folder));
    const wxString onlyJobFiles = "error: Si possono aprire solo file di commessa (.zvt).\n";
    const struct {
        const char* name;
        wxArrayString paths;
        std::string message;
    } drops[] = {
        {"another kind of file", wxArrayString(1, &text), onlyJobFiles.ToStdString()},
        {"a folder", wxArrayString(1, &folder), onlyJobFiles.ToStdString()},
        {"nothing usable", wxArrayString(), onlyJobFiles.ToStdString()},
        {"two job files",
            [&] {
                wxArrayString two;
                two.Add(other);
                two.Add(mine);
                return two;
            }(),
            "error: Trascinare un solo file di commessa (.zvt) alla volta.\n"},
    };
    EditMine();
    for (const auto& drop : drops) {
        SCOPED_TRACE(drop.name);
        app.messages.Clear();
        EXPECT_FALSE(Drop(drop.paths));
        EXPECT_EQ(app.messages.Transcript(), "") << "no message inside the drop";
        wxTheApp->ProcessPendingEvents();
        EXPECT_EQ(app.messages.Transcript(), drop.message);
        ExpectMineStillBeingEdited();
    }
}

// A job file that does not load says what File > Open says about it.
TEST_F(JobFileDropTest, AFileThatFailsToLoadIsReportedAsByOpen)
{
    const wxString bad = app.dir.File("bad.zvt");
    WriteFileBytes(bad, "<kvx_root>");
    ASSERT_TRUE(frame->OpenJobFile(mine));
    app.messages.Clear();
    app.openPaths = {bad};
    frame->OpenJob();
    const std::string byOpen = app.messages.Transcript();
    ASSERT_NE(byOpen, "");

    app.messages.Clear();
    EXPECT_TRUE(Drop(wxArrayString(1, &bad)));
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(app.messages.Transcript(), byOpen);
    EXPECT_EQ(Job().FilePath, mine);
    EXPECT_EQ(frame->GetTitle(), mine + " - CORVANE");
    EXPECT_EQ(wxGetApp().m_settings.m_fileHistory.GetFile(0), mine);
}

// While a dialog is open its command is still working on the job: a drop
// then is not taken, and one taken just before waits for no dialog.
TEST_F(JobFileDropTest, NothingOpensWhileADialogIsOpen)
{
    ASSERT_TRUE(frame->OpenJobFile(mine));
    app.messages.Clear();
    bool takenDuringDialog = true;
    {
        wxDialog dialog(frame, wxID_ANY, "Aggiungi serramento");
        dialog.CallAfter([&] {
            takenDuringDialog = Drop(wxArrayString(1, &other));
            dialog.EndModal(wxID_CANCEL);
        });
        dialog.ShowModal();
    }
    EXPECT_FALSE(takenDuringDialog);
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(Job().FilePath, mine);

    // Taken, but a dialog opened before the job could be opened.
    EXPECT_TRUE(Drop(wxArrayString(1, &other)));
    {
        wxDialog dialog(frame, wxID_ANY, "Aggiungi serramento");
        dialog.CallAfter([&] { dialog.EndModal(wxID_CANCEL); });
        dialog.ShowModal();
    }
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(Job().FilePath, mine);
    EXPECT_EQ(app.messages.Transcript(), "");

    // With the dialogs gone, drops open again.
    EXPECT_TRUE(Drop(wxArrayString(1, &other)));
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(Job().FilePath, other);
}
