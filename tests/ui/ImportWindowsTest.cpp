// "Importa serramenti...": a CSV window list appended to the job as one undoable step.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "AppFixture.h"
#include "MainFrameFixture.h"
#include "app/KalvexApp.h"
#include "mainframe/MainFrame.h"
#include "mainframe/WindowListCtrl.h"
#include "mainframe/WindowSummary.h"

namespace {

// Starts with a UTF-8 byte order mark and ends its lines with CRLF. Sala fills all nine columns;
// Bagno leaves the last three empty, so it is imported but incomplete. The \xBF escape ends at the
// N because N is no hex digit; a header starting with A to F would be swallowed into it.
const char* const LIST = "\xEF\xBB\xBFNome;Quantita;LarghezzaAnta;AltezzaAnta;SpessoreVetro;TipoCerniera;"
                         "FinituraCernieraID;CodiceComandoID;FinituraComandoID\r\n"
                         "Sala;2;800;1200;24;1;1;1117;1\r\n"
                         "Bagno;1;700;1000;24;1;;;\r\n";

class ImportWindowsTest : public FrameWithJob {
protected:
    ImportWindowsTest() : FrameWithJob(OneWindowJobFile("Rossi")) { }

    // Joins the names in job order, each followed by a semicolon, so one comparison checks count
    // and order together.
    wxString Names() const
    {
        wxString names;
        for (const CSerramento& window : Job().Serramenti)
            names += window.Nome + ";";
        return names;
    }
};

} // namespace

TEST_F(ImportWindowsTest, AppendsTheComputedWindowsAsOneUndoableStep)
{
    const wxString list = app.dir.File("lista.csv");
    WriteFileBytes(list, LIST);
    app.openPaths = {list};
    frame->ImportWindows();
    EXPECT_EQ(app.messages.Transcript(), "");
    ASSERT_EQ(Names(), "Cucina;Sala;Bagno;");
    EXPECT_TRUE(Job().Serramenti[0].Articoli.empty()) << "the job's own windows are not computed";
    EXPECT_FALSE(Job().Serramenti[1].Articoli.empty()) << "the imported ones are";
    EXPECT_EQ(frame->GetTitle(), "*" + path + " - CORVANE");
    // Row 0 is the job's own Cucina, so 1 is the first imported window.
    EXPECT_EQ(frame->SelectedWindow(), 1);

    // The list shows whether each window is complete.
    Pump();
    WindowListCtrl* rows = frame->m_lstSerramenti;
    ASSERT_EQ(rows->GetItemCount(), 3);
    EXPECT_EQ(rows->GetItemText(1, WindowSummary::STATUS), "");
    EXPECT_EQ(rows->GetItemText(2, WindowSummary::STATUS), "Non e' stata selezionata nessuna finitura per la cerniera");

    // Counts imported rows, not pieces: Sala's quantity of 2 does not make it 3.
    EXPECT_EQ(wxGetApp().m_session.History().UndoLabel(), "importazione di 2 serramenti");
    frame->Undo();
    EXPECT_EQ(Names(), "Cucina;");
    EXPECT_EQ(frame->GetTitle(), path + " - CORVANE");
    frame->Redo();
    EXPECT_EQ(Names(), "Cucina;Sala;Bagno;");
}

TEST_F(ImportWindowsTest, ABadListOrACancelChangesNothing)
{
    const wxString list = app.dir.File("lista.csv");
    // The unknown header is the only problem reported; the letter O in 80O on the second line gets
    // no message of its own.
    WriteFileBytes(list, "Nome;Larghezza\nSala;80O\n");
    // The first import takes the list, the second the empty path, which stands for a cancelled
    // dialog.
    app.openPaths = {list, ""};
    frame->ImportWindows();
    EXPECT_EQ(app.messages.Transcript(),
        "error: Nessun serramento importato da " + std::string(list.utf8_str())
            + ":\nriga 1, colonna 2 (Larghezza): colonna sconosciuta\n");
    app.messages.Clear();
    frame->ImportWindows(); // cancelled
    EXPECT_EQ(app.messages.Transcript(), "");
    EXPECT_EQ(Names(), "Cucina;");
    EXPECT_FALSE(wxGetApp().m_session.History().CanUndo());
    EXPECT_EQ(frame->GetTitle(), path + " - CORVANE");
}

TEST_F(ImportWindowsTest, ALongListOfProblemsShowsTheFirstTwentyAndCountsTheRest)
{
    const wxString list = app.dir.File("lista.csv");
    std::string text = "Nome;Quantita\r";
    for (int i = 0; i < 20000; ++i)
        text += "A;x\r"; // CR alone ends each line
    WriteFileBytes(list, text);
    app.openPaths = {list};
    frame->ImportWindows();
    ASSERT_EQ(app.messages.Messages().size(), 1u);
    // The '\0' switches off wxSplit's escape character, so a backslash in the message stays as it
    // is.
    const wxArrayString lines = wxSplit(app.messages.Messages()[0].text, '\n', '\0');
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[0], "Nessun serramento importato da " + list + ":");
    EXPECT_EQ(lines[1], "riga 2, colonna 2 (Quantita): \"x\" non e' un numero intero");
    EXPECT_EQ(lines[20], "riga 21, colonna 2 (Quantita): \"x\" non e' un numero intero");
    EXPECT_EQ(lines[21], "... e altri 19980 problemi");
    EXPECT_EQ(Names(), "Cucina;");
    EXPECT_FALSE(wxGetApp().m_session.History().CanUndo());
}

TEST_F(ImportWindowsTest, APipeIsRefusedWithoutWaitingForAWriter)
{
    const wxString pipe = app.dir.File("coda.csv");
    // Opening a FIFO for reading normally blocks until a writer opens it, so an import that opened
    // the file before checking its kind would hang this test instead of failing it.
    ASSERT_EQ(mkfifo(pipe.fn_str(), 0600), 0);
    app.openPaths = {pipe};
    frame->ImportWindows();
    EXPECT_EQ(app.messages.Transcript(),
        "error: Nessun serramento importato da " + std::string(pipe.utf8_str())
            + ":\nImpossibile leggere il file: non e' un file regolare\n");
    EXPECT_EQ(Names(), "Cucina;");
}
