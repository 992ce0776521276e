/*
 * Checks how unsaved work is kept in a state folder, written directly or by a worker thread, and
 * how a later program finds and takes over what a dead one left. Crashes are played by child
 * processes that end through _exit or a kill: the system drops their locks while their files stay.
 * Where a test must act in the middle of a background write, a gate holds the worker. Results are
 * judged by file bytes and by the number of files in the folder, where a running autosave with
 * work accounts for three: job, origin and lock.
 */
#include <gtest/gtest.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <ctime>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "FailWrites.h"
#include "MessageRecorder.h"
#include "ScopedEnv.h"
#include "TempDir.h"
#include "app/StateFolder.h"
#include "document/Autosave.h"
#include "document/Commessa.h"
#include "document/JobFileReader.h"
#include "document/JobFileWriter.h"
#include "document/JobHistory.h"

namespace {

// A job with unsaved changes that came from origin.
void MakeWork(CCommessa& job, const wxString& cliente, const wxString& origin)
{
    job.Cliente = cliente;
    job.Descrizione = "Cucina & bagno <piano terra>";
    job.Estrusore = 3;
    job.Profilo = 7;
    CSerramento window;
    window.Nome = "F1";
    window.LarghezzaAnta = 812;
    window.Articoli.push_back(CArticolo());
    window.Articoli.back().Codice = "K-100";
    job.AddSerramento(window);
    job.FilePath = origin;
    // Set by hand because no history stands behind this job. Write refuses a job without the flag.
    job.Modificata = true;
}

// Runs body in a child process. The body ends it with _exit, which runs no
// destructor: its autosave stays behind as after a crash.
pid_t Spawn(const std::function<void()>& body)
{
    const pid_t pid = fork();
    if (pid == 0) {
        body();
        // Reached only if the body returns. It keeps the child from running on into the parent's
        // tests, and 99 shows up as an unexpected exit code.
        _exit(99);
    }
    return pid;
}

// Blocks until the child has ended. A death by signal is given as 128 plus its number, as shells
// do, so SIGKILL (9) gives 137; -1 means that waiting failed.
int ExitCode(pid_t pid)
{
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A child that has written an autosave of work for origin and ended without removing it.
void CrashAfterWriting(const wxString& folder, const wxString& cliente, const wxString& origin)
{
    // The child's end releases the lock on its autosave, which is what later marks the work as
    // left over.
    const pid_t child = Spawn([&] {
        Autosave autosave(folder);
        CCommessa job;
        MakeWork(job, cliente, origin);
        _exit(autosave.Write(job) ? 0 : 1);
    });
    ASSERT_EQ(ExitCode(child), 0);
}

// Holds every autosave worker before it writes until the gate opens. Open
// it before the autosave goes: the autosave waits for its worker.
class WorkerGate {
public:
    // The hook runs on the worker's thread. It counts the arrival before it waits, so a test can
    // learn that the worker is really being held.
    WorkerGate()
    {
        SetAutosaveWriteHookForTesting([this] {
            std::unique_lock<std::mutex> lock(m_mutex);
            ++m_arrived;
            m_changed.notify_all();
            // The condition is tested before waiting, so a worker that arrives after Open passes
            // straight through.
            m_changed.wait(lock, [this] { return m_open; });
        });
    }
    // The hook refers to this object and must not outlive it. Declaring the gate before the
    // autosave makes the autosave go first, and with it any worker still inside the hook.
    ~WorkerGate() { SetAutosaveWriteHookForTesting({}); }

    // Counts arrivals since the gate was made, not the workers being held now.
    void WaitForWorkers(int count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this, count] { return m_arrived >= count; });
    }
    int Arrived()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_arrived;
    }
    // There is no closing again: every later write passes, though it is still counted.
    void Open()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }

private:
    // Guards both m_arrived and m_open, which the test's threads and the workers share.
    std::mutex m_mutex;
    // Serves workers waiting for the gate and tests waiting for workers, hence notify_all on each
    // change.
    std::condition_variable m_changed;
    int m_arrived = 0;
    bool m_open = false;
};

// A job edited through its history, as the main frame edits it.
// Edited as its session edits it: Modificata follows the history.
struct EditedJob {
    CCommessa job;
    JobHistory history;

    // The forty windows are added through the history, so that it knows of each change and Tick,
    // which is handed the history, can tell what is new.
    explicit EditedJob(const wxString& origin)
    {
        job.FilePath = origin;
        for (int i = 0; i < 40; ++i) {
            CSerramento window;
            window.Nome = wxString::Format("F%d & co", i);
            window.LarghezzaAnta = 700 + i;
            window.Articoli.assign(3, CArticolo("K-1", "", "Kit <base>", 5, "RAL9010", 2));
            history.AddWindow(job, window);
        }
        job.Modificata = history.IsModified();
    }
    // Changes a copy and hands it to the history. Altering the job's window directly would leave
    // the history unaware of the change.
    void Rename(std::size_t index, const wxString& name)
    {
        CSerramento window = job.Serramenti[index];
        window.Nome = name;
        history.ModifyWindow(job, index, window);
        job.Modificata = history.IsModified();
    }
};

// Makes a tick stop after a single window.
constexpr auto NO_BUDGET = std::chrono::steady_clock::duration::zero();
// So long that one tick serialises the whole job and can start the write at once.
constexpr auto AMPLE_BUDGET = std::chrono::hours(1);

// A fresh folder path for each test. Nothing is created there until an Autosave, or the test
// itself, does so.
class AutosaveFolder : public ::testing::Test {
protected:
    // Has to stay above folder, whose initialiser uses it: members are initialised in the order
    // they are declared.
    TempDir dir;
    // Two levels that do not exist yet, so the autosave has to make the parent as well.
    const wxString folder = dir.File("state/Corvane");
};

} // namespace

// A relative, empty or unset value falls back to .local/state below the home folder; only an
// absolute path is taken, with the program's folder added to it.
TEST(StateFolder, FollowsXdgStateHomeWhenAbsolute)
{
    ScopedEnv stateHome("XDG_STATE_HOME");
    const wxString fallback = wxGetHomeDir() + "/.local/state/Corvane";
    const struct {
        const char* value; // nullptr: unset
        wxString folder;
    } cases[] = {
        {"/state/of/user", "/state/of/user/Corvane"},
        {"relative/state", fallback},
        {"", fallback},
        {nullptr, fallback},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        stateHome.Set(c.value);
        EXPECT_EQ(UserStateFolder(), c.folder);
    }
}

TEST_F(AutosaveFolder, TheMissingFolderIsMadePrivateAndOnlyModifiedWorkIsWritten)
{
    // The mask can only be read by setting it, hence the call with 0 first.
    const mode_t mask = umask(0);
    // With the owner's bits masked, a plain mkdir with 0700 would give mode 0000. The mask belongs
    // to the whole process, so it is put back before the first assertion can leave the test.
    umask(mask | 0700); // a creation mask that would leave the folder unusable
    Autosave autosave(folder);
    umask(mask);
    ASSERT_TRUE(autosave.IsActive());
    // The parent made on the way must be as private as the folder itself.
    for (const wxString& made : {dir.File("state"), folder}) {
        struct stat st;
        ASSERT_EQ(stat(made.fn_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u) << made;
    }

    // The user's own file stays byte for byte what was saved.
    const wxString own = dir.File("cucina.zvt");
    CCommessa job;
    MakeWork(job, "Rossi", wxEmptyString);
    ASSERT_TRUE(job.Save(own));
    job.Modificata = false; // saved, as its session records it
    const std::string saved = ReadFileBytes(own);
    EXPECT_FALSE(autosave.Write(job)); // unmodified: nothing to rescue
    EXPECT_FALSE(wxFileExists(autosave.JobPath()));
    EXPECT_EQ(CountFilesIn(folder), 1u); // the lock

    job.Cliente = "Rossi Mario";
    job.Modificata = true;
    // Written under the autosave's own name in the state folder; the job's file, compared below,
    // must not change.
    ASSERT_TRUE(autosave.Write(job));
    EXPECT_EQ(wxFileName(autosave.JobPath()).GetPath(), folder);
    EXPECT_EQ(ReadFileBytes(autosave.JobPath()), JobFileBytes(job));
    EXPECT_EQ(ReadFileBytes(own), saved);
}

// An autosave is a job file and an origin file, and both must still belong to the same work after
// a failed write.
TEST_F(AutosaveFolder, AFailedWriteLeavesThePreviousAutosaveWhole)
{
    Autosave autosave(folder);
    CCommessa job;
    MakeWork(job, "Prima", dir.File("a.zvt"));
    ASSERT_TRUE(autosave.Write(job));
    const std::string first = ReadFileBytes(autosave.JobPath());
    const std::size_t files = CountFilesIn(folder);

    MakeWork(job, std::string(5000, 'n'), dir.File("b.zvt")); // a new origin, and big enough to be cut halfway
    for (AtomicWriteStep step : {AtomicWriteStep::Write, AtomicWriteStep::Rename}) {
        // Lives for one round only, so that each step fails on its own.
        FailWritesAt failure(step);
        EXPECT_FALSE(autosave.Write(job));
        EXPECT_FALSE(autosave.LastError().empty());
    }
    // The 5000 letters in the client's name alone exceed this limit. Setting 0 below restores the
    // normal one, which the later writes need.
    SetMaxJobFileBytesForTesting(1000); // a job the program could not open again
    EXPECT_FALSE(autosave.Write(job));
    SetMaxJobFileBytesForTesting(0);
    EXPECT_EQ(ReadFileBytes(autosave.JobPath()), first);
    EXPECT_EQ(CountFilesIn(folder), files); // no temporary file left

    // The job failing after its new origin was written: the old origin goes back beside the old job.
    const wxString jobPath = autosave.JobPath();
    const wxString originPath = jobPath.BeforeLast('.') + ".path";
    // The failures so far also left the first origin in place, which the next step relies on.
    ASSERT_EQ(ReadFileBytes(originPath), dir.File("a.zvt"));
    ASSERT_TRUE(wxRemoveFile(jobPath));
    ASSERT_TRUE(wxMkdir(jobPath)); // a folder in the way: the rename fails
    // The file inside keeps the folder from being removed as an empty one, so it stays in the
    // job's way.
    WriteFileBytes(jobPath + "/x", "");
    EXPECT_FALSE(autosave.Write(job));
    // The origin of the failed write was b.zvt. Left beside older work, it would send that work
    // back to the wrong file.
    EXPECT_EQ(ReadFileBytes(originPath), dir.File("a.zvt"));
}

TEST_F(AutosaveFolder, RemoveDeletesTheAutosaveAndAnEndAfterItLeavesNothing)
{
    {
        Autosave autosave(folder);
        CCommessa job;
        MakeWork(job, "Gialli", dir.File("g.zvt"));
        ASSERT_TRUE(autosave.Write(job));
        autosave.Remove();
        EXPECT_FALSE(wxFileExists(autosave.JobPath()));
        EXPECT_EQ(CountFilesIn(folder), 1u); // the lock, held while the program runs
        ASSERT_TRUE(autosave.Write(job));    // and the next change is saved again
        autosave.Remove();
    }
    // After Remove the destructor takes the lock file as well, so an orderly end leaves the folder
    // empty.
    EXPECT_EQ(CountFilesIn(folder), 0u);
    EXPECT_TRUE(FindLeftOverAutosaves(folder).empty());

    // Work not removed by the end stays for the next start, as after a crash.
    {
        Autosave autosave(folder);
        CCommessa job;
        MakeWork(job, "Gialli", dir.File("g.zvt"));
        ASSERT_TRUE(autosave.Write(job));
    }
    // Without Remove the destructor gives up the lock but keeps the job and its origin.
    const std::vector<LeftOverAutosave> leftOvers = FindLeftOverAutosaves(folder);
    ASSERT_EQ(leftOvers.size(), 1u);
    EXPECT_EQ(leftOvers[0].originPath, dir.File("g.zvt"));

    // Where no folder can be made nothing is ever written.
    WriteFileBytes(dir.File("file"), "");
    Autosave blocked(dir.File("file/Corvane"));
    CCommessa job;
    MakeWork(job, "Gialli", wxEmptyString);
    EXPECT_FALSE(blocked.IsActive());
    EXPECT_FALSE(blocked.Write(job));
}

// Ownership is told by the lock, not by the files: the same autosave is hidden while its process
// lives and offered as soon as it is dead.
TEST_F(AutosaveFolder, AnAutosaveIsOfferedOnlyOnceItsOwnerIsGoneAndTakingItOverGivesTheWorkBack)
{
    Autosave own(folder);
    CCommessa mine;
    MakeWork(mine, "Mia", wxEmptyString);
    ASSERT_TRUE(own.Write(mine));

    // The child reports through this pipe that its autosave is written. Without it the parent
    // might search the folder too early.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const std::time_t before = std::time(nullptr);
    const pid_t child = Spawn([&] {
        Autosave autosave(folder);
        CCommessa job;
        MakeWork(job, "Bianchi", "/lavori/bianchi.zvt");
        const char written = autosave.Write(job) ? 'y' : 'n';
        // Stays alive, and so keeps its lock, until the parent kills it.
        if (write(ready[1], &written, 1) == 1)
            pause();
        _exit(1);
    });
    // With the parent's copy of the writing end closed, the read below returns 0 instead of
    // blocking forever if the child dies early.
    close(ready[1]);
    char written = 0;
    EXPECT_EQ(read(ready[0], &written, 1), 1);
    close(ready[0]);
    EXPECT_EQ(written, 'y');
    EXPECT_TRUE(FindLeftOverAutosaves(folder).empty()); // both owners run

    kill(child, SIGKILL);
    // Waits for the death itself, since the lock is held until the process is gone.
    ASSERT_EQ(ExitCode(child), 128 + SIGKILL);
    const std::vector<LeftOverAutosave> leftOvers = FindLeftOverAutosaves(folder);
    ASSERT_EQ(leftOvers.size(), 1u);
    const LeftOverAutosave& leftOver = leftOvers[0];
    EXPECT_EQ(leftOver.originPath, "/lavori/bianchi.zvt");
    EXPECT_EQ(wxFileName(leftOver.jobPath).GetPath(), folder);
    EXPECT_NE(leftOver.jobPath, own.JobPath());
    ASSERT_TRUE(leftOver.written.IsValid());
    // A second of slack on both sides, because file times and the clock need not tick together.
    EXPECT_GE(leftOver.written.GetTicks(), before - 1);
    EXPECT_LE(leftOver.written.GetTicks(), std::time(nullptr) + 1);

    CCommessa recovered;
    MessageRecorder messages;
    ASSERT_TRUE(own.TakeOver(leftOver, recovered));
    // Built from the same values as the child's job, so that equal bytes prove that nothing was
    // lost on the way.
    CCommessa expected;
    MakeWork(expected, "Bianchi", "/lavori/bianchi.zvt");
    EXPECT_EQ(JobFileBytes(recovered), JobFileBytes(expected));
    EXPECT_EQ(recovered.FilePath, "/lavori/bianchi.zvt");
    // Taking work over must not put any message before the user.
    EXPECT_EQ(messages.Transcript(), "");
    // The work is this program's own autosave now, and the left-over is gone.
    EXPECT_EQ(ReadFileBytes(own.JobPath()), JobFileBytes(expected));
    EXPECT_FALSE(wxFileExists(leftOver.jobPath));
    EXPECT_TRUE(FindLeftOverAutosaves(folder).empty());
    EXPECT_EQ(CountFilesIn(folder), 3u); // job, origin and lock
}

// Finding, taking over and discarding all have to respect the lock: either of the last two would
// otherwise pull the work from under the program that is busy with it.
TEST_F(AutosaveFolder, ALeftOverAnotherProgramIsTakingIsLeftAlone)
{
    CrashAfterWriting(folder, "Verdi", wxEmptyString);
    const std::vector<LeftOverAutosave> leftOvers = FindLeftOverAutosaves(folder);
    ASSERT_EQ(leftOvers.size(), 1u);
    EXPECT_EQ(leftOvers[0].originPath, ""); // a job never saved

    // The other program holds the dead owner's lock while it works.
    const wxString lockPath = leftOvers[0].jobPath.BeforeLast('.') + ".lock";
    // A flock lock belongs to the open file, not to the process, so a second open of the lock file
    // stands in for another program even though all of this runs in one process.
    const int other = open(lockPath.fn_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(other, 0);
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    Autosave own(folder);
    CCommessa job;
    // A marker that shows whether a refused take-over touched the caller's job.
    job.Cliente = "intatto";
    MessageRecorder messages;
    EXPECT_TRUE(FindLeftOverAutosaves(folder).empty());
    EXPECT_FALSE(own.TakeOver(leftOvers[0], job));
    EXPECT_FALSE(DiscardLeftOverAutosave(leftOvers[0]));
    EXPECT_TRUE(wxFileExists(leftOvers[0].jobPath));
    // Closing the descriptor drops the lock, so the same left-over can be discarded now.
    close(other);

    EXPECT_TRUE(DiscardLeftOverAutosave(leftOvers[0]));
    EXPECT_TRUE(FindLeftOverAutosaves(folder).empty());
    EXPECT_FALSE(own.TakeOver(leftOvers[0], job)); // nothing left to take
    EXPECT_EQ(job.Cliente, "intatto");
    EXPECT_FALSE(job.Modificata);
    EXPECT_EQ(CountFilesIn(folder), 1u); // this program's lock
    EXPECT_EQ(messages.Transcript(), "");
}

TEST_F(AutosaveFolder, OfTwoProgramsTakingOverOneAutosaveAtOnceOnlyOneGetsIt)
{
    CrashAfterWriting(folder, "Neri", "/lavori/neri.zvt");
    const std::vector<LeftOverAutosave> leftOvers = FindLeftOverAutosaves(folder);
    ASSERT_EQ(leftOvers.size(), 1u);

    // Serves as a starting signal: nothing is written to it, and both children wait for its end of
    // file.
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    pid_t takers[2];
    for (pid_t& taker : takers) {
        taker = Spawn([&] {
            // Made before the wait, so that the take-over itself is all that is left to race for.
            Autosave autosave(folder);
            CCommessa job;
            // The child holds a copy of the writing end too. Unless it is closed, the read below
            // never sees the end of the pipe.
            close(start[1]);
            char c;
            if (read(start[0], &c, 1) != 0) // both go when the pipe closes
                _exit(3);
            if (!autosave.TakeOver(leftOvers[0], job))
                _exit(1);
            // Exit code 0 means the right work was won, 1 that the take-over was refused, 2 that
            // the work came back wrong, and 3 that the signal failed.
            _exit(job.Cliente == "Neri" && job.FilePath == "/lavori/neri.zvt" ? 0 : 2);
        });
    }
    close(start[0]);
    // Closes the last writing end and so lets both children go.
    close(start[1]);
    const int first = ExitCode(takers[0]);
    const int second = ExitCode(takers[1]);
    EXPECT_TRUE((first == 0 && second == 1) || (first == 1 && second == 0)) << first << " " << second;

    // The winner ended without cleaning up in turn: the work is offered again, once.
    const std::vector<LeftOverAutosave> after = FindLeftOverAutosaves(folder);
    ASSERT_EQ(after.size(), 1u);
    // The work now lies under the winner's own name, no longer under that of the program that
    // crashed.
    EXPECT_NE(after[0].jobPath, leftOvers[0].jobPath);
    EXPECT_EQ(after[0].originPath, "/lavori/neri.zvt");
    // The three files are the winner's job, origin and lock.
    EXPECT_EQ(CountFilesIn(folder), 3u); // the loser's stale lock was tidied away
}

TEST_F(AutosaveFolder, ATickWritesTheJobOnAWorkerAndOnlyWhenThereIsSomethingNew)
{
    Autosave autosave(folder);
    EditedJob edited(dir.File("villa.zvt"));
    // Started means only that the job was handed to a worker. Whether the write succeeded is known
    // from WaitForWrite.
    ASSERT_EQ(autosave.Tick(edited.job, edited.history, AMPLE_BUDGET), AutosaveTick::Started);
    EXPECT_TRUE(autosave.WaitForWrite());
    EXPECT_EQ(ReadFileBytes(autosave.JobPath()), JobFileBytes(edited.job));
    EXPECT_EQ(ReadFileBytes(autosave.JobPath().BeforeLast('.') + ".path"), dir.File("villa.zvt"));

    // The history shows no change since the last write, so no worker is started.
    EXPECT_EQ(autosave.Tick(edited.job, edited.history, AMPLE_BUDGET), AutosaveTick::Unchanged);
    edited.Rename(7, "Sala");
    EXPECT_EQ(autosave.Tick(edited.job, edited.history, AMPLE_BUDGET), AutosaveTick::Started);
    EXPECT_TRUE(autosave.WaitForWrite());
    EXPECT_EQ(ReadFileBytes(autosave.JobPath()), JobFileBytes(edited.job));

    // After a save the job's own file holds the work; after the autosave is removed a change is written again.
    edited.history.MarkSaved();
    edited.job.Modificata = false;
    // Unmodified differs from Unchanged: here there is nothing to rescue at all, whatever the
    // autosave holds.
    EXPECT_EQ(autosave.Tick(edited.job, edited.history, AMPLE_BUDGET), AutosaveTick::Unmodified);
    autosave.Remove();
    edited.Rename(8, "Studio");
    EXPECT_EQ(autosave.Tick(edited.job, edited.history, AMPLE_BUDGET), AutosaveTick::Started);
    EXPECT_TRUE(autosave.WaitForWrite());
    EXPECT_EQ(ReadFileBytes(autosave.JobPath()), JobFileBytes(edited.job));

    SetMaxJobFileBytesForTesting(1000); // a job the program could not open again
    edited.Rename(9, "Cantina");
    // The size is checked within the tick, before any worker starts, so the limit can be reset
    // straight away.
    EXPECT_EQ(autosave.Tick(edited.job, edited.history, AMPLE_BUDGET), AutosaveTick::TooLarge);
    SetMaxJobFileBytesForTesting(0);

    WriteFileBytes(dir.File("file"), ""); // no folder can be made below a file
    Autosave blocked(dir.File("file/Corvane"));
    EXPECT_EQ(blocked.Tick(edited.job, edited.history, AMPLE_BUDGET), AutosaveTick::Inactive);
}

// Tick runs on the interface's thread, so the work of serialising a big job is spread over several
// ticks.
TEST_F(AutosaveFolder, ALargeJobIsTakenInSlicesOfTheBudget)
{
    Autosave autosave(folder);
    EditedJob edited(wxEmptyString);
    edited.history.Clear(); // as after opening it: no window serialised yet
    // Set by hand, since the history that normally drives the flag has just been cleared.
    edited.job.Modificata = true;
    // Without any budget each tick serialises one window and gives the
    // interface back; the tick after the last one hands the job over.
    for (std::size_t i = 0; i < edited.job.Serramenti.size(); ++i)
        ASSERT_EQ(autosave.Tick(edited.job, edited.history, NO_BUDGET), AutosaveTick::Preparing) << i;
    // The forty-first tick, after one for each of the forty windows.
    ASSERT_EQ(autosave.Tick(edited.job, edited.history, NO_BUDGET), AutosaveTick::Started);
    EXPECT_TRUE(autosave.WaitForWrite());
    EXPECT_EQ(ReadFileBytes(autosave.JobPath()), JobFileBytes(edited.job));
}

TEST_F(AutosaveFolder, ATickDuringAWriteStartsNoOtherAndTheWriteHoldsTheJobAsItWasTaken)
{
    // Comes before the autosave, so that it outlives it and its worker.
    WorkerGate gate;
    Autosave autosave(folder);
    EditedJob edited(dir.File("villa.zvt"));
    // Kept from before the tick, to compare with what the worker writes after the job has been
    // changed.
    const std::string taken = JobFileBytes(edited.job);
    ASSERT_EQ(autosave.Tick(edited.job, edited.history, AMPLE_BUDGET), AutosaveTick::Started);
    // Without this wait the edits below might come only after the write had ended, and the test
    // would prove nothing.
    gate.WaitForWorkers(1);
    EXPECT_TRUE(autosave.Writing());

    // The user goes on working while the worker writes.
    edited.Rename(0, "Camera");
    // Together with the rename this changes both a window's content and the number of windows,
    // which a worker sharing the live job would write.
    edited.history.RemoveWindow(edited.job, 5);
    EXPECT_EQ(autosave.Tick(edited.job, edited.history, AMPLE_BUDGET), AutosaveTick::Writing);
    EXPECT_EQ(autosave.Tick(edited.job, edited.history, AMPLE_BUDGET), AutosaveTick::Writing);
    // The two ticks during the write neither started nor queued another worker.
    EXPECT_EQ(gate.Arrived(), 1);

    gate.Open();
    EXPECT_TRUE(autosave.WaitForWrite());
    EXPECT_FALSE(autosave.Writing());
    EXPECT_EQ(ReadFileBytes(autosave.JobPath()), taken);
    // The changes made meanwhile go with the next tick.
    ASSERT_EQ(autosave.Tick(edited.job, edited.history, AMPLE_BUDGET), AutosaveTick::Started);
    EXPECT_TRUE(autosave.WaitForWrite());
    EXPECT_EQ(ReadFileBytes(autosave.JobPath()), JobFileBytes(edited.job));
    // The gate is still open, so the second worker passed without being held, but it was counted.
    EXPECT_EQ(gate.Arrived(), 2);
}

// With a background write the failure comes to light only after Tick has returned Started, so the
// autosave has to remember that the change is still unwritten.
TEST_F(AutosaveFolder, AFailedBackgroundWriteKeepsThePreviousAutosaveAndIsTriedAgain)
{
    Autosave autosave(folder);
    EditedJob edited(dir.File("villa.zvt"));
    ASSERT_EQ(autosave.Tick(edited.job, edited.history, AMPLE_BUDGET), AutosaveTick::Started);
    ASSERT_TRUE(autosave.WaitForWrite());
    const std::string first = ReadFileBytes(autosave.JobPath());
    const std::size_t files = CountFilesIn(folder);

    edited.Rename(3, "Ripostiglio");
    for (AtomicWriteStep step : {AtomicWriteStep::Write, AtomicWriteStep::Sync, AtomicWriteStep::Rename}) {
        // Must stay in force until WaitForWrite returns, because the worker meets the failure on
        // its own thread.
        FailWritesAt failure(step);
        ASSERT_EQ(autosave.Tick(edited.job, edited.history, AMPLE_BUDGET), AutosaveTick::Started);
        EXPECT_FALSE(autosave.WaitForWrite());
        EXPECT_FALSE(autosave.LastError().empty());
        EXPECT_EQ(ReadFileBytes(autosave.JobPath()), first);
        EXPECT_EQ(CountFilesIn(folder), files); // no temporary file left
    }
    // Nothing changed since, yet the next tick writes: the last write failed.
    ASSERT_EQ(autosave.Tick(edited.job, edited.history, AMPLE_BUDGET), AutosaveTick::Started);
    EXPECT_TRUE(autosave.WaitForWrite());
    // A successful write also clears the error of the one before.
    EXPECT_TRUE(autosave.LastError().empty());
    EXPECT_EQ(ReadFileBytes(autosave.JobPath()), JobFileBytes(edited.job));
}

TEST_F(AutosaveFolder, RemovingOrQuittingDuringAWriteWaitsForIt)
{
    EditedJob edited(dir.File("villa.zvt"));
    {
        // Saved while the autosave is being written: no autosave survives the save.
        WorkerGate gate;
        Autosave autosave(folder);
        ASSERT_EQ(autosave.Tick(edited.job, edited.history, AMPLE_BUDGET), AutosaveTick::Started);
        gate.WaitForWorkers(1);
        // Remove waits for the worker, which waits for the gate. Called on this thread it would
        // never reach Open, so it gets a thread of its own.
        std::thread interfaceThread([&autosave] { autosave.Remove(); });
        gate.Open();
        interfaceThread.join();
        EXPECT_FALSE(autosave.Writing());
        // Remove deletes after the write has ended. The other way round, the worker would put the
        // file back.
        EXPECT_FALSE(wxFileExists(autosave.JobPath()));
        EXPECT_EQ(CountFilesIn(folder), 1u); // the lock, held while the program runs
    }
    EXPECT_EQ(CountFilesIn(folder), 0u);

    // Quitting with unsaved work: the write ends before the program does, and the work stays to be offered.
    WorkerGate gate;
    // Held by pointer so that it can be destroyed on another thread while the write is held. Its
    // path is copied first, as the object is gone when the file is read.
    auto autosave = std::make_unique<Autosave>(folder);
    const wxString jobPath = autosave->JobPath();
    ASSERT_EQ(autosave->Tick(edited.job, edited.history, AMPLE_BUDGET), AutosaveTick::Started);
    gate.WaitForWorkers(1);
    // The destructor also waits for the worker and so would block this thread before it could open
    // the gate.
    std::thread interfaceThread([&autosave] { autosave.reset(); });
    gate.Open();
    interfaceThread.join();
    EXPECT_EQ(ReadFileBytes(jobPath), JobFileBytes(edited.job));
    const std::vector<LeftOverAutosave> leftOvers = FindLeftOverAutosaves(folder);
    ASSERT_EQ(leftOvers.size(), 1u);
    EXPECT_EQ(leftOvers[0].originPath, dir.File("villa.zvt"));
}

namespace {

// Does not follow links, so a link is reported as such. Gives 0 for a path that does not exist.
mode_t ModeOf(const wxString& path)
{
    struct stat st;
    return lstat(path.fn_str(), &st) == 0 ? st.st_mode : 0;
}

// A write that replaces the file gives it a new inode, so an unchanged number shows that the file
// was not written again. Gives 0 for a missing path.
ino_t InodeOf(const wxString& path)
{
    struct stat st;
    return lstat(path.fn_str(), &st) == 0 ? st.st_ino : 0;
}

// The origin file shares the job file's name up to the last dot: autosave-1-00000001.zvt goes with
// autosave-1-00000001.path.
wxString OriginFileOf(const wxString& jobPath) { return jobPath.BeforeLast('.') + ".path"; }

// Sets the access and modification times alike, in whole seconds, so that tests can order files by
// age without waiting.
void SetModified(const wxString& path, std::time_t when)
{
    const timespec times[2] = {{when, 0}, {when, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.fn_str(), times, 0), 0) << path;
}

} // namespace

TEST_F(AutosaveFolder, LinksPlantedUnderTheAutosaveNamesAreReplacedNotFollowedAndTheFilesArePrivate)
{
    ASSERT_TRUE(wxFileName::Mkdir(folder, 0755, wxPATH_MKDIR_FULL));
    // Sets the mode whatever the creation mask left of it in the call above.
    ASSERT_EQ(chmod(folder.fn_str(), 0755), 0); // found open to others
    Autosave autosave(folder);
    ASSERT_TRUE(autosave.IsActive());
    // An existing folder is narrowed to its owner, not just used as it was found.
    EXPECT_EQ(ModeOf(folder) & 0777, 0700u);

    const wxString notes = dir.File("notes.txt");
    const wxString otherJob = dir.File("altra.zvt");
    WriteFileBytes(notes, "appunti");
    WriteFileBytes(otherJob, "<kvx_root/>");
    // Both names are taken by links before the first write. Following them would overwrite files
    // that have nothing to do with the autosave.
    ASSERT_EQ(symlink(notes.fn_str(), autosave.JobPath().fn_str()), 0);
    ASSERT_EQ(symlink(otherJob.fn_str(), OriginFileOf(autosave.JobPath()).fn_str()), 0);

    CCommessa job;
    MakeWork(job, "Rossi", dir.File("villa.zvt"));
    ASSERT_TRUE(autosave.Write(job));
    EXPECT_EQ(ReadFileBytes(notes), "appunti");
    EXPECT_EQ(ReadFileBytes(otherJob), "<kvx_root/>");
    for (const wxString& file : {autosave.JobPath(), OriginFileOf(autosave.JobPath())}) {
        // ModeOf looks at the name itself, so a regular file here means that the link is gone.
        EXPECT_TRUE(S_ISREG(ModeOf(file))) << file;
        EXPECT_EQ(ModeOf(file) & 0777, 0600u) << file;
    }
    EXPECT_EQ(ReadFileBytes(autosave.JobPath()), JobFileBytes(job));

    // The same for the writes of the ticks.
    ASSERT_TRUE(wxRemoveFile(autosave.JobPath()));
    // The ticks write on a worker, which has to replace a link just as the direct write does.
    ASSERT_EQ(symlink(notes.fn_str(), autosave.JobPath().fn_str()), 0);
    EditedJob edited(dir.File("villa.zvt"));
    ASSERT_EQ(autosave.Tick(edited.job, edited.history, AMPLE_BUDGET), AutosaveTick::Started);
    ASSERT_TRUE(autosave.WaitForWrite());
    EXPECT_EQ(ReadFileBytes(notes), "appunti");
    EXPECT_EQ(ModeOf(autosave.JobPath()) & 0777, 0600u);
    EXPECT_EQ(ReadFileBytes(autosave.JobPath()), JobFileBytes(edited.job));
}

// An autosave that cannot work is still a usable object: it reports itself inactive and keeps the
// reason for the user.
TEST_F(AutosaveFolder, AFolderThatCannotServeLeavesTheAutosaveInactiveAndSaysWhy)
{
    WriteFileBytes(dir.File("file"), "");
    Autosave belowFile(dir.File("file/Corvane"));
    EXPECT_FALSE(belowFile.IsActive());
    EXPECT_FALSE(belowFile.LastError().empty());
    EXPECT_TRUE(belowFile.TakeFailureToTell());
    EXPECT_FALSE(belowFile.TakeFailureToTell()); // told once

    // Someone else's folder is not used (only root may hand one over to test it).
    ASSERT_TRUE(wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL));
    // The skip comes after the checks above, so those count for an ordinary user too.
    if (chown(folder.fn_str(), 65534, 65534) != 0)
        GTEST_SKIP() << "cannot give a folder to another user";
    Autosave foreign(folder);
    EXPECT_FALSE(foreign.IsActive());
    EXPECT_FALSE(foreign.LastError().empty());
    // Not even a lock file was put into the foreign folder.
    EXPECT_EQ(CountFilesIn(folder), 0u);
}

// Autosaves repeat, so a lasting failure would otherwise disturb the user at each attempt. The
// first failure of a run is to be told, and a successful write ends the run.
TEST_F(AutosaveFolder, AWriteFailureIsToBeToldOncePerRunOfFailures)
{
    Autosave autosave(folder);
    CCommessa job;
    MakeWork(job, "Rossi", wxEmptyString);
    ASSERT_TRUE(autosave.Write(job));
    EXPECT_FALSE(autosave.TakeFailureToTell());
    {
        FailWritesAt failure(AtomicWriteStep::Rename);
        EXPECT_FALSE(autosave.Write(job));
        EXPECT_TRUE(autosave.TakeFailureToTell());
        EXPECT_FALSE(autosave.Write(job));
        EXPECT_FALSE(autosave.TakeFailureToTell());
    }
    // Ends the run of failures, so the next one counts as new and is to be told again.
    ASSERT_TRUE(autosave.Write(job));
    EXPECT_FALSE(autosave.TakeFailureToTell());
    FailWritesAt failure(AtomicWriteStep::Write);
    EditedJob edited(wxEmptyString);
    ASSERT_EQ(autosave.Tick(edited.job, edited.history, AMPLE_BUDGET), AutosaveTick::Started);
    EXPECT_FALSE(autosave.WaitForWrite());
    EXPECT_TRUE(autosave.TakeFailureToTell()); // a failure on the worker too
}

TEST_F(AutosaveFolder, KeepingTheWorkWritesOnlyWhatTheAutosaveDoesNotHoldYet)
{
    Autosave autosave(folder);
    EditedJob edited(dir.File("villa.zvt"));
    ASSERT_EQ(autosave.Tick(edited.job, edited.history, AMPLE_BUDGET), AutosaveTick::Started);
    ASSERT_TRUE(autosave.WaitForWrite());
    const ino_t written = InodeOf(autosave.JobPath());
    // Keep returns true because the work is held, even though nothing had to be written.
    EXPECT_TRUE(autosave.Keep(edited.job, edited.history));
    EXPECT_EQ(InodeOf(autosave.JobPath()), written); // not written again

    edited.Rename(3, "Sala");
    EXPECT_TRUE(autosave.Keep(edited.job, edited.history));
    // The new file was made while the old one still existed, so the two cannot share an inode
    // number.
    EXPECT_NE(InodeOf(autosave.JobPath()), written);
    EXPECT_EQ(ReadFileBytes(autosave.JobPath()), JobFileBytes(edited.job));
}

// What the origin beside a left-over may be, and where its work goes back.
TEST_F(AutosaveFolder, AnOriginIsTakenBackOnlyWhenItNamesAJobFileOlderThanTheAutosave)
{
    const wxString oldJob = dir.File("vecchia.zvt");
    const wxString newerJob = dir.File("salvata dopo.zvt");
    const wxString notes = dir.File("notes.txt");
    const wxString fifo = dir.File("tubo");
    {
        CCommessa saved;
        MakeWork(saved, "Salvata", wxEmptyString);
        ASSERT_TRUE(saved.Save(oldJob));
        ASSERT_TRUE(saved.Save(newerJob));
    }
    WriteFileBytes(notes, "appunti");
    ASSERT_EQ(mkfifo(fifo.fn_str(), 0600), 0);
    const std::time_t now = std::time(nullptr);
    // The autosaves below are dated now, which puts them an hour after this file and an hour
    // before the next one.
    SetModified(oldJob, now - 3600);
    SetModified(newerJob, now + 3600);

    // What lies under the origin's name: a plain file, a link to a file that holds a usable path,
    // or a link to a pipe.
    enum class Kind { Text, LinkToText, Fifo };
    // The cases fall into three groups. Text that is no usable path, or an origin that is a link,
    // names nothing. A path to something that is no job file, or to one saved later, is shown, but
    // the work comes back as a copy without a path. An older job file, or a missing one with a job
    // file's name, gets its path back.
    const struct {
        const char* name;
        Kind kind;
        std::string origin;     // the origin file's bytes (or what a link's file holds)
        wxString shown;         // what the left-over names
        bool stale, asCopy;     // as found
        wxString recoveredPath; // the job's file once taken over
    } cases[] = {
        {"an older job file", Kind::Text, std::string(oldJob.utf8_str()), oldJob, false, false, oldJob},
        {"a job file saved after the autosave", Kind::Text, std::string(newerJob.utf8_str()), newerJob, true, true, ""},
        {"a file of another kind", Kind::Text, std::string(notes.utf8_str()), notes, false, true, ""},
        {"a device", Kind::Text, "/dev/zero", "/dev/zero", false, true, ""},
        {"a missing job file", Kind::Text, "/lavori/rossi.zvt", "/lavori/rossi.zvt", false, false, "/lavori/rossi.zvt"},
        {"a missing file of another name", Kind::Text, "/home/x/.profile", "/home/x/.profile", false, true, ""},
        {"a relative path", Kind::Text, "notes.txt", "", false, false, ""},
        {"a path with a line break", Kind::Text, "/lavori/a\n.zvt", "", false, false, ""},
        {"a path not in UTF-8", Kind::Text, "/lavori/\xff.zvt", "", false, false, ""},
        {"a path longer than any", Kind::Text, "/" + std::string(20 * 1024 * 1024, 'a'), "", false, false, ""},
        {"a link to an origin", Kind::LinkToText, std::string(oldJob.utf8_str()), "", false, false, ""},
        {"a pipe", Kind::Fifo, "", "", false, false, ""},
    };
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const wxString state = dir.File(wxString::Format("state%d", ++round));
        // Begins with a real left-over and then swaps its origin file, so that all but the origin
        // is as a crash leaves it.
        CrashAfterWriting(state, "Bianchi", oldJob);
        std::vector<LeftOverAutosave> leftOvers = FindLeftOverAutosaves(state);
        ASSERT_EQ(leftOvers.size(), 1u);
        const wxString originFile = OriginFileOf(leftOvers[0].jobPath);
        ASSERT_TRUE(wxRemoveFile(originFile));
        switch (c.kind) {
        case Kind::Text: WriteFileBytes(originFile, c.origin); break;
        case Kind::LinkToText:
            WriteFileBytes(dir.File("origine"), c.origin);
            ASSERT_EQ(symlink(dir.File("origine").fn_str(), originFile.fn_str()), 0);
            break;
        // No one writes to this pipe, so a plain open for reading would hang the search.
        case Kind::Fifo: ASSERT_EQ(symlink(fifo.fn_str(), originFile.fn_str()), 0); break;
        }
        // Fixes the autosave's age between those of the two job files, however long the rounds
        // take.
        SetModified(leftOvers[0].jobPath, now);

        // Searched again, as the first result was made from the origin before it was swapped.
        leftOvers = FindLeftOverAutosaves(state);
        ASSERT_EQ(leftOvers.size(), 1u);
        EXPECT_EQ(leftOvers[0].originPath, c.shown);
        EXPECT_EQ(leftOvers[0].stale, c.stale);
        EXPECT_EQ(leftOvers[0].asCopy, c.asCopy);

        Autosave own(state);
        CCommessa recovered;
        MessageRecorder messages;
        ASSERT_TRUE(own.TakeOver(leftOvers[0], recovered));
        EXPECT_EQ(recovered.Cliente, "Bianchi");
        EXPECT_EQ(recovered.FilePath, c.recoveredPath);
        // The work's new autosave gets a matching origin: the path where it was accepted, and
        // nothing for a copy or a nameless job. Otherwise a second crash would bring the rejected
        // path back.
        EXPECT_EQ(ReadFileBytes(OriginFileOf(own.JobPath())), std::string(c.recoveredPath.utf8_str()));
        EXPECT_EQ(messages.Transcript(), "");
        // Removes the work taken over before the next round.
        own.Remove();
    }
    EXPECT_EQ(ReadFileBytes(notes), "appunti");
}

// A link under an autosave's name could lead to a job file anywhere. Were it taken for a
// left-over, that file's content would be loaded as recovered work.
TEST_F(AutosaveFolder, ALinkPlantedAsALeftOverIsNeitherOfferedNorRead)
{
    CCommessa elsewhere;
    MakeWork(elsewhere, "Altrove", wxEmptyString);
    const wxString target = dir.File("altrove.zvt");
    ASSERT_TRUE(elsewhere.Save(target));
    const std::string bytes = ReadFileBytes(target);
    ASSERT_TRUE(wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL));
    // Follows the pattern of autosave names, so that the search considers it and has to reject it
    // for being a link.
    const wxString planted = folder + "/autosave-1-00000001.zvt";
    ASSERT_EQ(symlink(target.fn_str(), planted.fn_str()), 0);
    EXPECT_TRUE(FindLeftOverAutosaves(folder).empty());

    Autosave own(folder);
    CCommessa job;
    // The entry is built by hand, because the search does not offer the link: TakeOver has to
    // refuse it by its own check.
    EXPECT_FALSE(own.TakeOver({planted, wxString(), wxDateTime::Now()}, job));
    EXPECT_TRUE(job.Cliente.empty());
    // The refused link is cleared away. The flags make the check look at the link itself and not
    // at its target, which still exists.
    EXPECT_FALSE(wxFileName::Exists(planted, wxFILE_EXISTS_SYMLINK | wxFILE_EXISTS_NO_FOLLOW));
    EXPECT_EQ(ReadFileBytes(target), bytes);
}
