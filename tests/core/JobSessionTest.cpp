// The job session: what may be done to the job, and every job command with
// its undo step, "modified" and the extruder and profile lock.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "CatalogueFixture.h"
#include "MessageRecorder.h"
#include "ProgressRecorder.h"
#include "TempDir.h"
#include "app/AppSettings.h"
#include "app/Constants.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueCheck.h"
#include "document/Commessa.h"
#include "document/JobFileWriter.h"
#include "mainframe/JobSession.h"

namespace {

// Builds a small window whose name and width vary, with quantity 1 and height 1200. Fields not set
// here keep what CSerramento gives them, so a test that depends on another field has to set it
// itself.
CSerramento Window(const wxString& name, int width)
{
    CSerramento w;
    w.Nome = name;
    w.Quantita = 1;
    w.LarghezzaAnta = width;
    w.AltezzaAnta = 1200;
    return w;
}

// Gives each test a fresh session over a job pointer and settings that the test can reach as well.
// The session works on these very settings: a test may change them after construction and the next
// StartNew follows, and a save can be checked by reading them back.
class JobSessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The settings must be filled before StartNew, because a new job takes its extruder and
        // profile from them. Each test here so begins with extruder 2 and profile 30 already
        // chosen.
        settings.EstrusoreID = 2;
        settings.ProfiloID = 30;
        session.StartNew();
    }

    // A job file with one window, "Cucina", and client "Bianchi".
    wxString SavedJob()
    {
        // Writes the file through a job of its own, which hides the member of the same name, so
        // the session's job and history are untouched. A test still has to open or load the
        // returned path.
        const wxString path = dir.File("bianchi.zvt");
        CCommessa job;
        job.Cliente = "Bianchi";
        job.Estrusore = 2;
        job.Profilo = 30;
        job.AddSerramento(Window("Cucina", 800));
        // An EXPECT, since the ASSERT macros return without a value and cannot be used in a
        // function that returns a path.
        EXPECT_TRUE(job.Save(path));
        return path;
    }

    // Members are built in this order and destroyed in reverse. The session comes last because it
    // is given the job pointer and the settings, and so it is gone before them and before the
    // folder that holds its files.
    TempDir dir;
    MessageRecorder messages;
    CAppSettings settings;
    std::unique_ptr<CCommessa> job;
    JobSession session{job, settings};
};

TEST_F(JobSessionTest, TheQuestionsNameWhatIsMissing)
{
    const std::string extruder = "Prima di procedere e' necessario aver selezionato un estrusore";
    const std::string profile = "Prima di procedere e' necessario aver selezionato un profilo";
    const std::string saveProfile = "E' necessario selezionare un profilo";
    const std::string client = "E' necessario digitare il cliente";
    // Each row gives the job's two numbers and the typed client, then the expected refusal for
    // adding, modifying and saving; an empty text means allowed. The value -1 means nothing chosen
    // yet, while NO_EXTRUDER is a choice of its own that needs no profile. With -1 and 30 only
    // adding is refused, as modifying and saving ask for the profile and not for the extruder.
    const struct Case {
        const char* name;
        int estrusore;
        int profilo;
        const char* clientText;
        std::string add, modify, save;
    } cases[] = {
        {"extruder and profile chosen", 2, 30, "Rossi", "", "", ""},
        {"no extruder", -1, -1, "Rossi", extruder, profile, saveProfile},
        {"an extruder without a profile", 2, -1, "Rossi", profile, profile, saveProfile},
        {"no extruder but a profile", -1, 30, "Rossi", extruder, "", ""},
        {"extruder not specified needs no profile", NO_EXTRUDER, -1, "Rossi", "", "", ""},
        {"the client comes first", 2, -1, "", profile, profile, client},
        {"a blank client is no client", NO_EXTRUDER, -1, " \t", "", "", client},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written straight into the job rather than through ChooseExtruder, which takes the
        // profile away, so that any pair of values can be set up, even an extruder of -1 beside
        // profile 30.
        session.Job().Estrusore = c.estrusore;
        session.Job().Profilo = c.profilo;
        EXPECT_EQ(session.AddRefusal().ToStdString(), c.add);
        EXPECT_EQ(session.ModifyRefusal().ToStdString(), c.modify);
        EXPECT_EQ(session.SaveRefusal(c.clientText).ToStdString(), c.save);
    }
    EXPECT_EQ(messages.Transcript(), "") << "the questions show nothing themselves";
}

TEST_F(JobSessionTest, ChoosingTheSameExtruderAgainLeavesTheJobUnmodifiedAndUndoLeavesItAsItWas)
{
    // SetUp has already started a job with profile 30, so the settings are changed and a second
    // job is started to get one without a profile.
    settings.ProfiloID = -1;
    session.StartNew(); // extruder 2, no profile
    // A null result means that the command found nothing to change and recorded no step.
    EXPECT_EQ(session.ChooseExtruder(2), nullptr);
    EXPECT_FALSE(session.IsModified());
    EXPECT_FALSE(session.Job().Modificata);
    EXPECT_FALSE(session.History().CanUndo());

    // With a profile chosen, the same extruder again takes it away: a step.
    ASSERT_NE(session.ChooseProfile(31), nullptr);
    // The extruder number is the same, but profile 31 is lost, and that alone makes it a change.
    // An ASSERT, because the undo calls below count on exactly two recorded steps.
    ASSERT_NE(session.ChooseExtruder(2), nullptr);
    EXPECT_EQ(session.Job().Profilo, -1);
    EXPECT_TRUE(session.Job().Modificata);
    // The steps come back in reverse: the first undo restores profile 31, the second the state
    // before it was chosen, with profile -1. There the job equals the one that was started, so it
    // is no longer modified.
    session.Undo();
    EXPECT_EQ(session.Job().Profilo, 31);
    session.Undo();
    EXPECT_EQ(session.Job().Estrusore, 2);
    EXPECT_EQ(session.Job().Profilo, -1);
    EXPECT_FALSE(session.IsModified());
    EXPECT_FALSE(session.Job().Modificata);
    EXPECT_FALSE(session.History().CanUndo());
}

TEST_F(JobSessionTest, ModifiedFollowsSaveUndoAndRedo)
{
    // The session's answer and the flag inside the job are two places for one fact, and both are
    // checked at each stage so that they cannot drift apart.
    const auto modified = [this](bool expected, const char* when) {
        EXPECT_EQ(session.IsModified(), expected) << when;
        EXPECT_EQ(session.Job().Modificata, expected) << when;
    };
    modified(false, "a new job");
    session.SetClient("Rossi");
    modified(true, "typed");
    // The client and the window are both recorded before the save, so the saved state lies in the
    // middle of the history and not at its start. Stepping back from it counts as a modification
    // just as a new edit does, and redoing returns to it.
    session.AddWindow(Window("Cucina", 800));
    const wxString path = dir.File("rossi.zvt");
    ASSERT_TRUE(session.Save(path, "Rossi", "Villa"));
    modified(false, "saved");
    EXPECT_EQ(session.Job().FilePath, path);
    session.Undo();
    modified(true, "the window taken back");
    session.Redo();
    modified(false, "back to what the file holds");
    session.RemoveWindow(0);
    modified(true, "deleted");

    // A save that fails changes nothing: the job stays modified and its file the same.
    const std::string before = ReadFileBytes(path);
    // The folders do not exist, so the file cannot be created. The job must not take over the new
    // path, or a later save would go to a place that never held it.
    EXPECT_FALSE(session.Save(dir.File("no/such/folder/rossi.zvt"), "Rossi", "Villa"));
    modified(true, "after a failed save");
    EXPECT_EQ(session.Job().FilePath, path);
    EXPECT_EQ(ReadFileBytes(path), before);
    EXPECT_NE(messages.Transcript().find("Impossibile salvare il file"), std::string::npos) << messages.Transcript();

    // The deletion is still unsaved here. Opening drops it together with the whole history, so no
    // undo can reach back into the job that was replaced.
    ASSERT_TRUE(session.Open(path));
    modified(false, "opened");
    EXPECT_FALSE(session.History().CanUndo());
}

TEST_F(JobSessionTest, SavingRemembersTheHeaderForTheNextNewJob)
{
    // Choosing no extruder also takes away profile 30, which is why the settings are expected to
    // hold -1 for the profile after the save, in place of the 2 and 30 from SetUp.
    session.ChooseExtruder(NO_EXTRUDER);
    ASSERT_TRUE(session.Save(dir.File("a.zvt"), "Rossi", "Villa"));
    EXPECT_EQ(session.Job().Cliente, "Rossi");
    EXPECT_EQ(session.Job().Descrizione, "Villa");
    EXPECT_EQ(settings.EstrusoreID, NO_EXTRUDER);
    EXPECT_EQ(settings.ProfiloID, -1);
    // The extruder carries over by way of the settings. Client and path belong to the saved job
    // alone and start empty, so the new job cannot overwrite a.zvt by accident.
    session.StartNew();
    EXPECT_EQ(session.Job().Estrusore, NO_EXTRUDER);
    EXPECT_EQ(session.Job().Cliente, "");
    EXPECT_EQ(session.Job().FilePath, "");
}

TEST_F(JobSessionTest, TheExtruderAndProfileLockOnceTheJobHasAWindowOrAFile)
{
    // Written once, before the table, and captured by value in the lambdas. The cases only open it
    // and never save to it, so they can share it.
    const wxString file = SavedJob();
    // Each case runs its commands on a new job and states whether extruder and profile are then
    // locked. Deleting and undoing differ: a window added and then deleted leaves the lock on,
    // while undoing the addition takes the lock back with it, and redoing sets it again. Saving a
    // job without windows does not lock it, but opening one that came with a window does, even
    // after that window is deleted.
    const struct Case {
        const char* name;
        std::function<void(JobSession&)> run;
        bool locked;
    } cases[] = {
        {"a new job", [](JobSession&) {}, false},
        {"a window added", [](JobSession& s) { s.AddWindow(Window("A", 800)); }, true},
        {"every window deleted: locked until a new job",
            [](JobSession& s) {
                s.AddWindow(Window("A", 800));
                s.RemoveWindow(0);
            },
            true},
        {"then a new job",
            [](JobSession& s) {
                s.AddWindow(Window("A", 800));
                s.RemoveWindow(0);
                s.StartNew();
            },
            false},
        {"a new job's windows all undone",
            [](JobSession& s) {
                s.AddWindow(Window("A", 800));
                s.Undo();
            },
            false},
        {"and redone",
            [](JobSession& s) {
                s.AddWindow(Window("A", 800));
                s.Undo();
                s.Redo();
            },
            true},
        {"typing and saving a job without windows",
            [this](JobSession& s) {
                s.SetClient("Rossi");
                s.Save(dir.File("vuota.zvt"), "Rossi", "");
                s.SetDescription("Villa");
            },
            false},
        {"a job from a file", [file](JobSession& s) { s.Open(file); }, true},
        {"its window deleted",
            [file](JobSession& s) {
                s.Open(file);
                s.RemoveWindow(0);
            },
            true},
        {"a failed open keeps the job as it was", [this](JobSession& s) { s.Open(dir.File("nessuna.zvt")); }, false},
        {"work recovered without a file",
            [](JobSession& s) {
                auto recovered = std::make_unique<CCommessa>();
                recovered->Cliente = "Neri";
                s.Recover(std::move(recovered));
            },
            false},
        {"work recovered with windows",
            [](JobSession& s) {
                auto recovered = std::make_unique<CCommessa>();
                recovered->AddSerramento(Window("A", 800));
                s.Recover(std::move(recovered));
            },
            true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new job releases whatever lock the previous case left behind, so the rows do not
        // depend on their order.
        session.StartNew();
        c.run(session);
        EXPECT_EQ(session.ProfileLocked(), c.locked);
    }
}

TEST_F(JobSessionTest, ANewWindowTakesTheLastConfirmedOptionsButTheStandardPack)
{
    // Adding a window counts as confirming its options: AddWindow copies them into the settings,
    // from where ApplyDefaults hands them to the next window.
    CSerramento confirmed = Window("Sala", 900);
    confirmed.Manovra = 1;
    confirmed.Fulcro = 1;
    confirmed.Apertura = 1;
    confirmed.Confezionamento = 1;
    confirmed.TipoCerniera = 5;
    confirmed.FinituraCernieraID = 7;
    confirmed.TipoComando = 1;
    confirmed.CodiceComandoID = NO_HANDLE;
    confirmed.FinituraComandoID = 9;
    session.AddWindow(confirmed);
    EXPECT_EQ(settings.Confezionamento, 1) << "stored, though not applied";

    CSerramento fresh;
    // Applied to an untouched window, so each value checked below can only come from the settings.
    // The pack stays 0 although 1 was confirmed and stored, and the width of 900 is not carried
    // over.
    session.ApplyDefaults(fresh);
    EXPECT_EQ(fresh.Manovra, 1);
    EXPECT_EQ(fresh.Fulcro, 1);
    EXPECT_EQ(fresh.Apertura, 1);
    EXPECT_EQ(fresh.TipoCerniera, 5);
    EXPECT_EQ(fresh.FinituraCernieraID, 7);
    EXPECT_EQ(fresh.TipoComando, 1);
    EXPECT_EQ(fresh.CodiceComandoID, NO_HANDLE);
    EXPECT_EQ(fresh.FinituraComandoID, 9);
    EXPECT_EQ(fresh.Confezionamento, 0);
    EXPECT_EQ(fresh.LarghezzaAnta, 0) << "only the options carry over";

    // A modified window's options become the defaults too.
    CSerramento changed = confirmed;
    changed.TipoCerniera = 2;
    session.ModifyWindow(0, changed);
    session.ApplyDefaults(fresh);
    EXPECT_EQ(fresh.TipoCerniera, 2);
}

TEST_F(JobSessionTest, RecoveredWorkIsModifiedAndUndoTakesItBackToItsFile)
{
    const wxString file = SavedJob();
    // The recovered work starts from the file's contents and then differs in two ways: the client
    // is "Neri" and there is a second window. One undo has to take both back together, to
    // "Bianchi" and a single window.
    auto recovered = std::make_unique<CCommessa>();
    ASSERT_TRUE(recovered->Load(file));
    recovered->Cliente = "Neri";
    recovered->AddSerramento(Window("Bagno", 600));
    session.Recover(std::move(recovered));
    EXPECT_TRUE(session.IsModified());
    EXPECT_TRUE(session.Job().Modificata);
    ASSERT_TRUE(session.History().CanUndo());
    session.Undo();
    EXPECT_FALSE(session.IsModified()) << "what the file holds";
    EXPECT_EQ(session.Job().Cliente, "Bianchi");
    EXPECT_EQ(session.Job().Serramenti.size(), 1u);

    // Without its file the work is simply unsaved, with nothing to undo.
    auto orphan = std::make_unique<CCommessa>();
    // The path is set but no file exists there, so there is no earlier state an undo step could
    // return to. The work still counts as modified, because it exists nowhere but in memory.
    orphan->FilePath = dir.File("gone.zvt");
    session.Recover(std::move(orphan));
    EXPECT_TRUE(session.IsModified());
    EXPECT_FALSE(session.History().CanUndo());
}

// The work taken over is this program's autosave already: the next tick has
// nothing to write, and ending the session writes nothing either.
TEST_F(JobSessionTest, RecoveredWorkIsNotWrittenAgainUntilItChanges)
{
    const wxString folder = dir.File("state");
    {
        Autosave left(folder); // ends without removing its autosave, as a crash does
        CCommessa work;
        work.Cliente = "Neri";
        work.Modificata = true;
        ASSERT_TRUE(left.Write(work));
    }
    // The session gets an autosave of its own in the same folder before the search. Exactly one
    // left over is expected, so the session's own autosave must not be counted among them.
    session.SetAutosave(std::make_unique<Autosave>(folder));
    const std::vector<LeftOverAutosave> leftOvers = FindLeftOverAutosaves(folder);
    ASSERT_EQ(leftOvers.size(), 1u);
    auto recovered = std::make_unique<CCommessa>();
    // The order matters: TakeOver fills the job and makes the left over autosave the session's
    // own, and only then is the job handed to Recover. After that the autosave and the job agree,
    // which is what makes the first tick report Unchanged.
    ASSERT_TRUE(session.GetAutosave()->TakeOver(leftOvers[0], *recovered));
    session.Recover(std::move(recovered));
    const auto budget = std::chrono::hours(1);
    EXPECT_EQ(session.TickAutosave(budget), AutosaveTick::Unchanged);
    EXPECT_TRUE(session.KeepAutosave());

    session.SetClient("Neri Mario");
    // The tick only starts the write, which goes on in the background. It has to be waited for
    // before the next tick, which is expected to find the new client already written.
    EXPECT_EQ(session.TickAutosave(budget), AutosaveTick::Started);
    EXPECT_TRUE(session.GetAutosave()->WaitForWrite());
    EXPECT_EQ(session.TickAutosave(budget), AutosaveTick::Unchanged);
}

// Replaces the base SetUp instead of extending it: the session begins with a job opened from a
// fixture file, so extruder and profile come from that file and not from the settings. It adds a
// catalogue, which importing and recomputing need for the calculation.
class JobSessionImportTest : public JobSessionTest {
protected:
    void SetUp() override
    {
        const wxString path = dir.File("recompute.zvtdata");
        // The catalogue is built from an SQL script into the temporary folder, so each test has a
        // copy of its own. It must pass the check before a test may calculate with it.
        CreateCatalogueFileFromScript(path, CORVANE_FIXTURES_DIR "/recompute_catalogue.sql");
        wxString version;
        ASSERT_EQ(OpenAndCheckCatalogue(catalogue, path, version), CatalogueCheckResult::Ok);
        settings.LanguageID = 1;
        ASSERT_TRUE(session.Open(CORVANE_FIXTURES_DIR "/recompute_job.zvt"));
    }

    // Uses one file name for each list, so a second call overwrites the first list. A test has to
    // import a list before it asks for the next one.
    wxString List(const std::string& text)
    {
        const wxString path = dir.File("lista.csv");
        WriteFileBytes(path, text);
        return path;
    }

    // Put together anew for each call, so it carries the language the settings hold at that
    // moment.
    ProgramContext Program() { return {catalogue, settings.LanguageID, false}; }

    // Declared in the derived class, so it is destroyed before the base's temporary folder, in
    // which its file lies.
    Catalogue catalogue;
};

// The first window is complete and can be computed. The second is 90 by 90 with its remaining
// cells empty, and the rules refuse it, so one list covers both outcomes.
const char* const TWO_WINDOWS = "Nome;Quantita;LarghezzaAnta;AltezzaAnta;SpessoreVetro;TipoCerniera;"
                                "FinituraCernieraID;CodiceComandoID;FinituraComandoID\n"
                                "Studio;2;800;1200;24;1;2;1117;1\n"
                                "Ripostiglio;1;90;90;;;;;\n";

TEST_F(JobSessionImportTest, AnImportedListIsAppendedComputedAsOneUndoStep)
{
    // The job as the bytes of its file, so that one comparison covers the windows, their articles
    // and the header at once.
    const std::string before = JobFileBytes(session.Job());
    const WindowListAppend imported = session.ImportWindowList(List(TWO_WINDOWS), Program());
    EXPECT_EQ(imported.error, "");
    EXPECT_EQ(imported.notice, "");
    ASSERT_NE(imported.change, nullptr);
    // The fixture job has five windows at indices 0 to 4, so the two imported ones land at 5 and
    // 6. The entries in the result are counted from the list instead: windows[1] belongs to job
    // window 6.
    EXPECT_EQ(imported.first, 5u);
    ASSERT_EQ(imported.windows.size(), 2u);
    const CCommessa& job = session.Job();
    ASSERT_EQ(job.Serramenti.size(), 7u);
    EXPECT_EQ(job.Serramenti[5].Nome, "Studio");
    EXPECT_FALSE(job.Serramenti[5].Articoli.empty()) << "computed as the window dialog computes it";
    EXPECT_EQ(imported.windows[0].failure, "");
    EXPECT_NE(imported.windows[1].failure, "") << "a window the rules refuse is appended all the same";
    EXPECT_EQ(job.Serramenti[6].Nome, "Ripostiglio");
    EXPECT_EQ(session.History().UndoLabel(), "importazione di 2 serramenti");
    EXPECT_TRUE(session.IsModified());
    EXPECT_TRUE(session.ProfileLocked());

    session.Undo();
    EXPECT_EQ(JobFileBytes(session.Job()), before) << "one undo takes the whole list back";
    EXPECT_FALSE(session.IsModified());
    EXPECT_FALSE(session.History().CanUndo());
}

TEST_F(JobSessionImportTest, ARefusedEmptyOrStoppedListChangesNothing)
{
    const std::string before = JobFileBytes(session.Job());
    // "tre" is not a number, so the list is refused as a whole with an error. A list holding just
    // its header is read without error and gives a notice instead.
    const WindowListAppend refused = session.ImportWindowList(List("Nome;Quantita\nA;tre\n"), Program());
    EXPECT_NE(refused.error, "");
    EXPECT_EQ(refused.change, nullptr);

    const wxString empty = List("Nome;Quantita\n");
    const WindowListAppend none = session.ImportWindowList(empty, Program());
    EXPECT_EQ(none.error, "");
    EXPECT_EQ(none.notice, wxString::Format("Il file %s non contiene serramenti.", empty));
    EXPECT_EQ(none.change, nullptr);

    // Created only now, so the two imports above run without a recorder. Cancelling at 1 stops
    // this import after it has begun, and even then no window may be left in the job.
    ProgressRecorder recorder;
    recorder.CancelAt(1);
    const WindowListAppend stopped = session.ImportWindowList(List(TWO_WINDOWS), Program());
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_EQ(stopped.change, nullptr);

    EXPECT_EQ(JobFileBytes(session.Job()), before);
    EXPECT_FALSE(session.IsModified());
    EXPECT_FALSE(session.History().CanUndo());
    EXPECT_EQ(messages.Transcript(), "") << "the caller shows the answer";
}

TEST_F(JobSessionImportTest, RecomputeAllIsAppliedAsOneStep)
{
    // The calculation and the change to the job are separate calls. RecomputeAll returns its
    // results without touching the job, and ApplyRecompute then puts them in as a single undo
    // step.
    const JobRecompute recompute = session.RecomputeAll(Program());
    ASSERT_FALSE(recompute.cancelled);
    EXPECT_FALSE(session.IsModified()) << "nothing changes until it is applied";
    ASSERT_NE(session.ApplyRecompute(recompute), nullptr);
    EXPECT_TRUE(session.IsModified());
    EXPECT_EQ(session.History().UndoLabel(), "ricalcolo dei serramenti");
    // The fixture file stores "STALE" as the code of the first article, so any other code shows
    // that the article was calculated afresh.
    EXPECT_NE(session.Job().Serramenti[0].Articoli[0].Codice, "STALE");
    session.Undo();
    EXPECT_EQ(session.Job().Serramenti[0].Articoli[0].Codice, "STALE");
    EXPECT_FALSE(session.IsModified());
}

} // namespace
