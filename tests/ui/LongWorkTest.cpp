// Long work in the main frame: the progress box, stopping an open, a
// recompute or an import, and the autosave that leaves the interface free.

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/filename.h>
#include <wx/progdlg.h>
#include <wx/textctrl.h>

#include <string>

#include "AppFixture.h"
#include "MainFrameFixture.h"
#include "ModalAnswer.h"
#include "ProgressRecorder.h"
#include "UiHelpers.h"
#include "app/KalvexApp.h"
#include "app/WxProgressSink.h"
#include "document/Autosave.h"
#include "document/JobFileWriter.h"
#include "mainframe/MainFrame.h"

namespace {

// A job file of windows enough to be read in many pieces.
std::string BigJobFile(int windows)
{
    // The number of windows is written ahead of them, and each element carries its index in its
    // name, from Serramento0 to windows - 1; count and names have to agree.
    std::string file = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvx_root><Cliente>Aurora</Cliente>"
                       "<Estrusore>2</Estrusore><Profilo>201</Profilo><Serramenti><Numero>"
        + std::to_string(windows) + "</Numero>";
    for (int i = 0; i < windows; ++i) {
        file += "<Serramento" + std::to_string(i) + "><Nome>Finestra " + std::to_string(i)
            + "</Nome><Quantita>1</Quantita><Articoli><Numero>20</Numero>";
        // Twenty articles per window give the file its bulk: 300 windows hold 6,000 of them.
        for (int k = 0; k < 20; ++k)
            file += "<Articolo" + std::to_string(k)
                + "><Codice>7150</Codice><DescrCorta>Kit anta ribalta base</DescrCorta><NPezzi>5</NPezzi>"
                  "<Finitura>RAL9010</Finitura><Quantita>1</Quantita></Articolo"
                + std::to_string(k) + ">";
        file += "</Articoli></Serramento" + std::to_string(i) + ">";
    }
    return file + "</Serramenti></kvx_root>\n";
}

// A header row and two windows, separated by semicolons, so an import has a second row left when
// it is stopped at the first.
const char* const LIST = "Nome;Quantita;LarghezzaAnta;AltezzaAnta;SpessoreVetro;TipoCerniera;"
                         "FinituraCernieraID;CodiceComandoID;FinituraComandoID\n"
                         "Sala;2;800;1200;24;1;1;1117;1\n"
                         "Bagno;1;700;1000;24;1;1;1117;1\n";

// Every test starts with a job of one window, for the customer Rossi, already open; the tests that
// stop work compare against it.
class LongWorkTest : public FrameWithJob {
protected:
    LongWorkTest() : FrameWithJob(OneWindowJobFile("Rossi")) { }
};

} // namespace

// The box shows only once the work has taken half a second, lets its
// Cancel through, and keeps the other windows disabled while it is up.
TEST_F(LongWorkTest, TheProgressBoxAppearsAfterHalfASecondAndItsCancelStopsTheWork)
{
    // The sink reads the time from this variable, in milliseconds, so the test moves the clock by
    // hand and never waits.
    long long now = 0;
    WxProgressSink sink([&now] { return now; });
    sink.Begin("Ricalcolo dei serramenti in corso...", 1000, true);
    now = 100;
    EXPECT_TRUE(sink.Update(100));
    EXPECT_EQ(sink.Dialog(), nullptr) << "quick work shows nothing";
    now = 600;
    // The box is created inside this call: 600 ms have passed since Begin, against 100 at the call
    // before.
    EXPECT_TRUE(sink.Update(400));
    wxProgressDialog* box = sink.Dialog();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsShown());
    EXPECT_EQ(box->GetMessage(), "Ricalcolo dei serramenti in corso...");
    EXPECT_EQ(box->GetTitle(), "CORVANE");
    EXPECT_EQ(box->GetValue(), 400); // of a gauge of 1000
    EXPECT_FALSE(frame->IsEnabled());

    auto* cancel = dynamic_cast<wxButton*>(box->FindWindow(wxID_CANCEL));
    ASSERT_NE(cancel, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, wxID_CANCEL);
    click.SetEventObject(cancel);
    // The click only leaves a mark for later; the work learns of it from the next Update, which
    // returns false.
    cancel->GetEventHandler()->ProcessEvent(click);
    now = 700;
    EXPECT_FALSE(sink.Update(500));
    EXPECT_FALSE(sink.Update(600)); // stopped for good
    sink.End();
    EXPECT_EQ(sink.Dialog(), nullptr);
    EXPECT_TRUE(frame->IsEnabled());

    // Work that cannot stop has no Cancel.
    now = 0;
    // The same sink is used again, which also shows that the earlier stop does not carry over:
    // Update returns true once more. The clock goes back to 0 first because the delay is measured
    // from Begin.
    sink.Begin("Salvataggio di villa.zvt in corso...", 10, false);
    now = 900;
    EXPECT_TRUE(sink.Update(5));
    ASSERT_NE(sink.Dialog(), nullptr);
    wxWindow* none = sink.Dialog()->FindWindow(wxID_CANCEL);
    EXPECT_TRUE(none == nullptr || !none->IsShown());
    sink.End();
}

TEST_F(LongWorkTest, OpeningABigJobShowsProgressAndStoppingKeepsTheJobOnScreen)
{
    const wxString big = app.dir.File("aurora.zvt");
    WriteFileBytes(big, BigJobFile(300));
    {
        ProgressRecorder progress;
        // Stops the work at its first progress report.
        progress.CancelAt(1);
        // The open gives up and returns false without any message; job, path, title and the first
        // entry of the file history must all be those from before.
        EXPECT_FALSE(frame->OpenJobFile(big));
        ASSERT_EQ(progress.Reports().size(), 1u);
        EXPECT_TRUE(progress.Reports()[0].message.Contains("aurora.zvt"));
        EXPECT_TRUE(progress.Reports()[0].ended);
    }
    EXPECT_EQ(app.messages.Transcript(), "");
    EXPECT_EQ(Job().Cliente, "Rossi");
    EXPECT_EQ(Job().FilePath, path);
    EXPECT_EQ(frame->GetTitle(), path + " - CORVANE");
    EXPECT_EQ(wxGetApp().m_settings.m_fileHistory.GetFile(0), path);

    // A new recorder without a stop; the first one ended with its block, so this one counts from
    // zero.
    ProgressRecorder progress;
    ASSERT_TRUE(frame->OpenJobFile(big));
    EXPECT_EQ(Job().Serramenti.size(), 300u);
    ASSERT_EQ(progress.Reports().size(), 1u);
    const ProgressRecorder::Report& report = progress.Reports()[0];
    EXPECT_TRUE(report.cancellable);
    // The total is the size of the file, so the progress of an open is measured in bytes.
    EXPECT_EQ(report.total, static_cast<std::uint64_t>(wxFileName::GetSize(big).GetValue()));
    EXPECT_GT(report.updates.size(), 5u);
    EXPECT_TRUE(report.ended);
}

TEST_F(LongWorkTest, StoppingTheRecomputeOrTheImportChangesNothing)
{
    ProgressRecorder progress;
    progress.CancelAt(1);
    // Would accept the dialog of changes if it came up; the count of 0 below shows that a stopped
    // recompute never gets that far.
    ModalAnswer modal([](wxDialog*) { return wxID_OK; });
    frame->RecomputeAllWindows();
    EXPECT_EQ(modal.shown, 0) << "no changes to show";
    ASSERT_EQ(progress.Reports().size(), 1u);
    EXPECT_TRUE(progress.Reports()[0].cancellable);

    const wxString list = app.dir.File("lista.csv");
    WriteFileBytes(list, LIST);
    app.openPaths = {list};
    frame->ImportWindows();
    ASSERT_EQ(progress.Reports().size(), 2u);
    // Stopped after the first of two rows: no second update arrives, and the row already read is
    // not added to the job either.
    EXPECT_EQ(progress.Reports()[1].updates, (std::vector<std::uint64_t>{1}));

    EXPECT_EQ(Job().Serramenti.size(), 1u);
    EXPECT_TRUE(Job().Serramenti[0].Articoli.empty());
    EXPECT_FALSE(Job().Modificata);
    // Nothing to undo means that the stopped work left no step in the history.
    EXPECT_FALSE(wxGetApp().m_session.History().CanUndo());
    EXPECT_EQ(frame->GetTitle(), path + " - CORVANE");
    EXPECT_EQ(app.messages.Transcript(), "");
}

// The frame's ticks write in the background; a job whose windows are not
// serialised yet is taken in slices, the interface answering in between.
TEST_F(LongWorkTest, TheAutosaveIsWrittenInTheBackgroundInSlices)
{
    const wxString big = app.dir.File("aurora.zvt");
    WriteFileBytes(big, BigJobFile(3000));
    ASSERT_TRUE(frame->OpenJobFile(big));
    frame->StartAutosave(app.dir.File("state"), 30);
    frame->m_txtCliente->SetValue("Aurora 2"); // typed: the job has unsaved changes
    ASSERT_TRUE(Job().Modificata);

    // Called directly, so the test need not wait for the frame's own tick. The first slice is
    // taken here, and the slice timer sees to the rest.
    frame->AutosaveNow();
    const wxString autosaved = wxGetApp().m_session.GetAutosave()->JobPath();
    ASSERT_TRUE(frame->m_autosaveSliceTimer.IsRunning()) << "3,000 windows take more than one slice";
    EXPECT_FALSE(wxFileExists(autosaved));
    // The limit of 1,000 rounds keeps the test from hanging if the slices never come to an end.
    for (int i = 0; i < 1000 && frame->m_autosaveSliceTimer.IsRunning(); ++i)
        Pump(5);
    ASSERT_FALSE(frame->m_autosaveSliceTimer.IsRunning());
    // When the slices are done the file may still be on its way to disk, so the background write
    // has to finish before the file is read.
    EXPECT_TRUE(wxGetApp().m_session.GetAutosave()->WaitForWrite());
    EXPECT_EQ(ReadFileBytes(autosaved), JobFileBytes(Job()));

    // The next change, to the header, finds every window serialised: written at the next tick.
    frame->m_txtCliente->SetValue("Aurora 3");
    frame->AutosaveNow();
    EXPECT_FALSE(frame->m_autosaveSliceTimer.IsRunning());
    EXPECT_TRUE(wxGetApp().m_session.GetAutosave()->WaitForWrite());
    EXPECT_EQ(ReadFileBytes(autosaved), JobFileBytes(Job()));

    // Saved, the autosave goes.
    app.savePaths = {app.dir.File("aurora2.zvt")};
    // Saving under another name removes the autosave as well, and the new file must match the job
    // byte for byte.
    ASSERT_TRUE(frame->SaveJobAs());
    EXPECT_FALSE(wxFileExists(autosaved));
    EXPECT_EQ(ReadFileBytes(app.dir.File("aurora2.zvt")), JobFileBytes(Job()));
}
