// The frame's save and open when another program had the job: a change on
// disk is never overwritten without asking, and a job open elsewhere is
// opened only when the user says so.

#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "AppFixture.h"
#include "MainFrameFixture.h"
#include "document/Commessa.h"
#include "document/JobFileGuard.h"
#include "mainframe/MainFrame.h"

namespace {

// The frame is closed in TearDown, which GoogleTest runs before the fixture's members are
// destroyed, so app is still there while the frame goes.
class JobFileGuardUiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame = NewMainFrame();
        frame->Show();
    }
    void TearDown() override { CloseMainFrame(frame); }

    // Loads into a job of its own, so the one in the frame is not touched. A failed load is
    // recorded and the test goes on, since ASSERT_TRUE cannot be used in a function that returns a
    // value.
    std::string ClientOnDisk(const wxString& path)
    {
        CCommessa onDisk;
        EXPECT_TRUE(onDisk.Load(path));
        return std::string(onDisk.Cliente.utf8_str());
    }

    AppFixture app;
    CMainFrame* frame = nullptr;
};

// The %s takes the path of the job's file. The final newline belongs to the transcript, which ends
// each message with one.
const char* const CHANGED_QUESTION
    = "question: Il file %s e' stato modificato da un altro programma dopo l'ultima apertura o l'ultimo salvataggio "
      "di questa commessa.\n\nVuoi salvare la commessa con un altro nome?\n\nSi': salva con nome. No: sovrascrivi il "
      "file, perdendo quelle modifiche. Annulla: non salvare.\n";

TEST_F(JobFileGuardUiTest, SavingOverAFileChangedElsewhereAsksFirst)
{
    const wxString path = app.dir.File("villa.zvt");
    const wxString copy = app.dir.File("copia.zvt");
    const struct {
        YesNoCancel reply;
        bool saved;
        const char* onDisk; // the client in the job's file afterwards
        const char* inCopy; // in the file saved under another name, or nullptr
    } replies[] = {
        {YesNoCancel::Yes, true, "Verdi", "Rossi e figli"},
        {YesNoCancel::No, true, "Rossi e figli", nullptr},
        {YesNoCancel::Cancel, false, "Verdi", nullptr},
    };
    for (const auto& r : replies) {
        SCOPED_TRACE(static_cast<int>(r.reply));
        // The Yes case creates this file. Left in place, it would make the wxFileExists check
        // below fail for No and Cancel.
        wxRemoveFile(copy);
        // Each pass leaves another client in the file, so the starting content is written again
        // before opening.
        WriteFileBytes(path, OneWindowJobFile("Rossi"));
        ASSERT_TRUE(frame->OpenJobFile(path));
        frame->m_txtCliente->SetValue("Rossi e figli");
        // Another program saves its own change meanwhile.
        WriteFileBytes(path, OneWindowJobFile("Verdi"));
        app.messages.Clear();
        app.messages.ScriptReplies({r.reply});
        // Offered in all three cases, though only Yes should use it: a save dialog shown by
        // mistake after No or Cancel would leave a copy behind for the check below to find.
        app.savePaths = {copy};
        EXPECT_EQ(frame->SaveJob(), r.saved);
        EXPECT_EQ(app.messages.Transcript(), wxString::Format(CHANGED_QUESTION, path));
        EXPECT_EQ(ClientOnDisk(path), r.onDisk);
        EXPECT_EQ(wxFileExists(copy), r.inCopy != nullptr);
        if (r.inCopy) {
            EXPECT_EQ(ClientOnDisk(copy), r.inCopy);
            EXPECT_EQ(Job().FilePath, copy);
        }
        EXPECT_EQ(Job().Modificata, !r.saved);
        // Once saved, the file is the job's own again: the next save asks nothing.
        if (r.saved) {
            // After Yes the job belongs to the copy, so this save goes there; after No it goes to
            // the original path.
            app.messages.Clear();
            frame->m_txtCliente->SetValue("Rossi e nipoti");
            ASSERT_TRUE(frame->SaveJob());
            EXPECT_EQ(app.messages.Transcript(), "");
        }
    }
}

TEST_F(JobFileGuardUiTest, AnUnchangedFileIsSavedWithoutAQuestion)
{
    const wxString path = app.dir.File("villa.zvt");
    WriteFileBytes(path, OneWindowJobFile("Rossi"));
    ASSERT_TRUE(frame->OpenJobFile(path));
    frame->m_txtCliente->SetValue("Rossi e figli");
    ASSERT_TRUE(frame->SaveJob());
    frame->m_txtCliente->SetValue("Rossi e nipoti");
    // The first save has itself changed the file since it was opened. This one shows that the
    // frame's own writing does not count as a change made elsewhere.
    ASSERT_TRUE(frame->SaveJob());
    EXPECT_EQ(app.messages.Transcript(), "");
    EXPECT_EQ(ClientOnDisk(path), "Rossi e nipoti");
}

TEST_F(JobFileGuardUiTest, AJobOpenInAnotherProgramOpensOnlyWhenTheUserSaysSo)
{
    const wxString path = app.dir.File("villa.zvt");
    WriteFileBytes(path, OneWindowJobFile("Rossi"));
    // Carries one byte from the child to the parent, whose read blocks until the child has tried
    // the lock. Without it the parent could look for the lock too early.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t other = fork();
    if (other == 0) {
        JobFileLock lock;
        const char answer = lock.Take(path) ? 'y' : 'n';
        if (write(ready[1], &answer, 1) != 1)
            _exit(1);
        // Keeps the child, and so its lock, alive until the signal below. The child leaves through
        // _exit so that it does not run the exit handlers and static destructors inherited from
        // the test program.
        pause();
        _exit(0);
    }
    char answer = 0;
    ASSERT_EQ(read(ready[0], &answer, 1), 1);
    close(ready[0]);
    close(ready[1]);
    ASSERT_EQ(answer, 'y');
    // User and computer are taken from the lock as this process sees it, but the process number
    // expected in the question is the one fork returned, so that part is checked independently.
    const std::optional<JobLockHolder> holder = JobFileLock::HeldElsewhere(path);
    ASSERT_TRUE(holder);
    const wxString question = wxString::Format(
        "question: La commessa %s e' gia' aperta in un altro programma (utente %s, computer %s, processo %ld).\n\nSe "
        "la salvano entrambi, le modifiche di uno dei due vanno perse. Vuoi aprirla comunque?\n",
        path, holder->user, holder->host, static_cast<long>(other));
    // No goes first because the job must still have no file after it; once Yes has opened the job,
    // that could not be told.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        app.messages.Clear();
        app.messages.ScriptAnswers({yes});
        EXPECT_EQ(frame->OpenJobFile(path), yes);
        EXPECT_EQ(app.messages.Transcript(), question);
        EXPECT_EQ(Job().FilePath, yes ? path : wxString());
    }
    // Gone, as a crash ends it: its lock file stays but asks nothing.
    kill(other, SIGKILL);
    // Waits until the child is really gone, since kill only sends the signal and an ended child
    // keeps its process number until it is waited for.
    waitpid(other, nullptr, 0);
    frame->NewJob();
    app.messages.Clear();
    ASSERT_TRUE(frame->OpenJobFile(path));
    EXPECT_EQ(app.messages.Transcript(), "");
}

} // namespace
