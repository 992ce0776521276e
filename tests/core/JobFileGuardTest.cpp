// Saves that never silently overwrite another program's change: the file's
// version taken when read and written, the lock a running program holds on
// its open job, and the leftovers of killed saves tidied away.

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filename.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <memory>
#include <string>

#include "MessageRecorder.h"
#include "TempDir.h"
#include "app/AppSettings.h"
#include "document/AtomicFileWriter.h"
#include "document/Commessa.h"
#include "document/JobFileGuard.h"
#include "mainframe/JobSession.h"

namespace {

// The path in the encoding of the file system, as the POSIX calls below need it.
std::string Fs(const wxString& path) { return std::string(path.fn_str()); }

// Does not follow links, so a symbolic link counts by itself, even if its target is gone.
bool Exists(const wxString& path)
{
    struct stat st;
    return lstat(Fs(path).c_str(), &st) == 0;
}

// Puts the file's modification time seconds into the past.
void Age(const wxString& path, int seconds)
{
    // Access and modification time are both set. A link would be aged itself, not the file it
    // points to.
    const timespec times[2] = {{std::time(nullptr) - seconds, 0}, {std::time(nullptr) - seconds, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, Fs(path).c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
}

// Another program with the job open: a child process holding its lock until
// it is killed, as a crash would end it.
class OtherProgram {
public:
    // Returns only once the child has tried for the lock and answered, so a test can rely on the
    // result at once, without waiting.
    explicit OtherProgram(const wxString& jobPath)
    {
        int ready[2];
        EXPECT_EQ(pipe(ready), 0);
        m_pid = fork();
        if (m_pid == 0) {
            close(ready[0]);
            // Lives in the child's own frame and is never destroyed there, as the child ends by a
            // signal or by _exit. Only the system takes the lock back.
            JobFileLock lock;
            const char answer = lock.Take(jobPath) ? 'y' : 'n';
            // _exit leaves without running the exit handlers and flushing the buffers copied from
            // the test process, which would otherwise take effect twice.
            if (write(ready[1], &answer, 1) != 1)
                _exit(1);
            // Sleeps with the lock held until the signal comes.
            pause();
            _exit(0);
        }
        // The parent's writing end has to be closed before the read: if the child died without an
        // answer, the read would otherwise wait for ever instead of returning 0.
        close(ready[1]);
        char answer = 0;
        EXPECT_EQ(read(ready[0], &answer, 1), 1);
        close(ready[0]);
        took = answer == 'y';
    }
    ~OtherProgram() { Crash(); }
    void Crash()
    {
        // Covers a second call, such as the destructor's after a test's own, and a fork that
        // failed. Passed on to kill, 0 would mean the test's own process group and -1 every
        // process it may signal.
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGKILL);
        // Waits until the child is really gone, so its lock is free when this returns, and leaves
        // no zombie.
        waitpid(m_pid, nullptr, 0);
        m_pid = 0;
    }
    pid_t Pid() const { return m_pid; }
    bool took = false;

private:
    pid_t m_pid = 0;
};

class JobFileGuardTest : public ::testing::Test {
protected:
    // Always the same path, so a later call puts a fresh job in place of the one before.
    wxString SavedJob(const wxString& client = "Bianchi")
    {
        const wxString path = dir.File("bianchi.zvt");
        CCommessa saved;
        saved.Cliente = client;
        saved.Estrusore = 2;
        saved.Profilo = 30;
        EXPECT_TRUE(saved.Save(path));
        return path;
    }

    TempDir dir;
    MessageRecorder messages;
    CAppSettings settings;
    std::unique_ptr<CCommessa> job;
    // Declared after the job and the settings it is given, as members are built in order and
    // destroyed in reverse: the session goes first, while both and the folder still exist.
    JobSession session{job, settings};
};

TEST_F(JobFileGuardTest, AnotherProgramsWriteOrReplacementShowsAsAChangeOnDisk)
{
    const struct {
        const char* name;
        void (*change)(const wxString& path);
        bool changed;
    } cases[] = {
        {"untouched", [](const wxString&) {}, false},
        {"written again in place, same size",
            [](const wxString& path) {
                std::string bytes = ReadFileBytes(path);
                // Changes a single byte near the end and leaves the length as it was, so the size
                // alone cannot tell.
                bytes[bytes.size() - 2] = ' ';
                // Opened without truncating and written from the start, the file keeps its inode
                // as well as its size. The change has to show by its times.
                const int fd = open(Fs(path).c_str(), O_WRONLY);
                ASSERT_GE(fd, 0);
                ASSERT_EQ(pwrite(fd, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
                close(fd);
            },
            true},
        {"replaced by a rename",
            [](const wxString& path) {
                // The very same bytes in another file: a replacement counts as a change even when
                // the content is equal.
                const std::string bytes = ReadFileBytes(path);
                WriteFileBytes(path + ".new", bytes);
                ASSERT_EQ(rename(Fs(path + ".new").c_str(), Fs(path).c_str()), 0);
            },
            true},
        {"deleted: writing it loses nothing", [](const wxString& path) { unlink(Fs(path).c_str()); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Written anew for each case, as the case before may have changed, replaced or deleted the
        // file.
        const wxString path = SavedJob();
        ASSERT_TRUE(session.Open(path));
        EXPECT_FALSE(session.ChangedOnDisk());
        // Nanoseconds apart is enough, but a coarse clock may need a tick.
        timespec tick{0, 20 * 1000 * 1000};
        nanosleep(&tick, nullptr);
        c.change(path);
        EXPECT_EQ(session.ChangedOnDisk(), c.changed);
        // Saving takes the file's new version: nothing changed since.
        ASSERT_TRUE(session.Save(path, "Bianchi", ""));
        EXPECT_FALSE(session.ChangedOnDisk());
    }
    EXPECT_EQ(messages.Transcript(), "");
}

TEST_F(JobFileGuardTest, ANewJobAndAFailedSaveKeepWhatWasKnown)
{
    session.StartNew();
    EXPECT_FALSE(session.ChangedOnDisk()) << "no file yet";
    const wxString path = SavedJob();
    ASSERT_TRUE(session.Open(path));
    WriteFileBytes(path, ReadFileBytes(path) + " ");
    ASSERT_TRUE(session.ChangedOnDisk());
    // Refused to a path in no folder: the old version is still the one known.
    EXPECT_FALSE(session.Save(dir.File("no/such/folder/x.zvt"), "Bianchi", ""));
    // Had the failed save taken the file's version, this would be false and the next save would
    // overwrite the other program's change without a word.
    EXPECT_TRUE(session.ChangedOnDisk());
}

TEST_F(JobFileGuardTest, AnOpenJobIsLockedForOtherProgramsUntilAnotherStarts)
{
    const wxString path = SavedJob();
    // Turns the path back from the file system's encoding, the reverse of Fs.
    const wxString lockPath(JobFileLock::LockPathFor(path).c_str(), *wxConvFileName);
    EXPECT_EQ(lockPath, dir.File(".~lock.bianchi.zvt#"));
    ASSERT_TRUE(session.Open(path));
    ASSERT_TRUE(Exists(lockPath));
    EXPECT_FALSE(JobFileLock::HeldElsewhere(path)) << "this program's own lock";
    {
        // The block ends this child before the session lets go of the job, so the second one below
        // meets a free file.
        OtherProgram other(path);
        EXPECT_FALSE(other.took) << "held here";
    }
    // Another job: the lock and its file go.
    session.StartNew();
    EXPECT_FALSE(Exists(lockPath));
    OtherProgram other(path);
    EXPECT_TRUE(other.took);
}

TEST_F(JobFileGuardTest, TheLockNamesItsHolderAndACrashLeavesNothingThatBlocks)
{
    const wxString path = SavedJob();
    OtherProgram other(path);
    ASSERT_TRUE(other.took);
    // The holder's details can be had although the lock belongs to another process. The process
    // number has to be the child's, not the test's.
    const std::optional<JobLockHolder> holder = session.OpenElsewhere(path);
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->pid, static_cast<long>(other.Pid()));
    EXPECT_FALSE(holder->user.empty());
    EXPECT_FALSE(holder->host.empty());
    // Opened anyway: this program holds nothing while the other runs.
    ASSERT_TRUE(session.Open(path));
    // Opening succeeds without the lock, so whether a job is open says nothing about whether it is
    // locked here.
    EXPECT_FALSE(session.FileLock().IsHeld());

    other.Crash();
    ASSERT_TRUE(Exists(dir.File(".~lock.bianchi.zvt#"))) << "a crash leaves the file";
    EXPECT_FALSE(session.OpenElsewhere(path)) << "but no lock";
    // The file left by the dead process must not stand in the way: opening again takes the lock
    // for this program.
    ASSERT_TRUE(session.Open(path));
    EXPECT_TRUE(session.FileLock().IsHeld());
}

TEST_F(JobFileGuardTest, SavingUnderAnotherNameMovesTheLock)
{
    const wxString path = SavedJob();
    ASSERT_TRUE(session.Open(path));
    const wxString copy = dir.File("copia.zvt");
    // One save has to do both: release the old name, with its lock file removed, and take the new
    // one.
    ASSERT_TRUE(session.Save(copy, "Bianchi", ""));
    EXPECT_FALSE(Exists(dir.File(".~lock.bianchi.zvt#")));
    EXPECT_TRUE(Exists(dir.File(".~lock.copia.zvt#")));
    EXPECT_EQ(session.FileLock().JobPath(), copy);
}

TEST_F(JobFileGuardTest, RecoveredWorkKnowsItsFileAsItIsNowNotTheAutosave)
{
    const wxString path = SavedJob();
    // The autosave is another file holding the job's work, read back after a crash.
    const wxString autosave = dir.File("autosave.zvt");
    CCommessa work;
    work.Cliente = "Bianchi e figli";
    work.Estrusore = 2;
    work.Profilo = 30;
    ASSERT_TRUE(work.Save(autosave));
    auto recovered = std::make_unique<CCommessa>();
    ASSERT_TRUE(recovered->Load(autosave));
    // The work was loaded from the autosave, so it is pointed at its own file before it is handed
    // over. The checks below expect version and lock to be taken for this path.
    recovered->FilePath = path;
    session.Recover(std::move(recovered));
    EXPECT_FALSE(session.ChangedOnDisk());
    {
        OtherProgram other(path);
        EXPECT_FALSE(other.took) << "the recovered work holds its file as an opened job does";
    }
    WriteFileBytes(path, ReadFileBytes(path) + " ");
    EXPECT_TRUE(session.ChangedOnDisk());

    // Work without a file of its own locks nothing.
    auto orphan = std::make_unique<CCommessa>();
    // This file was never created, so there is nothing to lock, and no lock file may appear beside
    // it.
    orphan->FilePath = dir.File("gone.zvt");
    session.Recover(std::move(orphan));
    EXPECT_FALSE(session.FileLock().IsHeld());
    EXPECT_FALSE(Exists(dir.File(".~lock.gone.zvt#")));
    OtherProgram other(path);
    EXPECT_TRUE(other.took) << "the earlier job's lock went with it";
}

// What a save killed halfway leaves: its temporary file beside the job.
wxString KilledSaveLeftover(const wxString& jobPath)
{
    // The child writes one mebibyte and finishes the temporary file but never commits it. The kill
    // then skips the destructor, so the file stays.
    const pid_t pid = fork();
    if (pid == 0) {
        AtomicFileOutput output(Fs(jobPath));
        const std::string big(1 << 20, 'x');
        if (!output.Write(big.data(), big.size()) || !output.Finish())
            _exit(1);
        kill(getpid(), SIGKILL);
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // Holds only if the child got as far as its own kill; a failed write ends it by a normal exit
    // and shows here.
    EXPECT_TRUE(WIFSIGNALED(status));
    wxString found;
    const wxFileName job(jobPath);
    wxDir folder(job.GetPath());
    wxString name;
    // The dot before the star leaves out the job itself. Hidden files are searched too, and the
    // result stays empty if nothing matches, which the caller asserts against.
    for (bool more = folder.GetFirst(&name, job.GetFullName() + ".*", wxDIR_FILES | wxDIR_HIDDEN); more;
         more = folder.GetNext(&name))
        found = job.GetPath() + "/" + name;
    return found;
}

TEST_F(JobFileGuardTest, OpeningOrSavingRemovesWhatKilledSavesLeft)
{
    const struct {
        const char* name;
        bool open; // else save
    } cases[] = {{"opened", true}, {"saved", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const wxString path = SavedJob();
        const std::string before = ReadFileBytes(path);
        const wxString leftover = KilledSaveLeftover(path);
        ASSERT_FALSE(leftover.empty());
        // The killed save wrote only to its temporary file, so the job still has its old content.
        EXPECT_EQ(ReadFileBytes(path), before);
        // An hour old, because a recent one is spared in case its writer has not locked it yet.
        Age(leftover, 3600);
        if (c.open)
            ASSERT_TRUE(session.Open(path));
        else
            ASSERT_TRUE(session.Save(path, "Bianchi", ""));
        EXPECT_FALSE(Exists(leftover));
        EXPECT_EQ(CountFilesIn(dir.Path()), 2u) << "the job and its lock";
        // Releases the lock and removes its file, so the second case does not start with what the
        // first one held.
        session.StartNew();
    }
}

TEST_F(JobFileGuardTest, OnlyTheWritersOwnUnheldLeftoversOfThatJobGo)
{
    const wxString path = dir.File("a.zvt");
    WriteFileBytes(path, "job");
    const struct {
        const char* name;
        bool removed;
    } files[] = {
        {"a.zvt.AbC123", true},
        {"a.zvt.000000", true},
        {"a.zvt.AbC12", false},   // one letter short
        {"a.zvt.AbC1234", false}, // one too many
        {"a.zvt.Ab-123", false},
        {"a.zvt.bak", false},
        {"b.zvt.AbC123", false},
        {"xa.zvt.AbC123", false},
        {"a.zvtxAbC123", false},
        {".~lock.a.zvt#", false},
    };
    for (const auto& f : files) {
        WriteFileBytes(dir.File(f.name), "x");
        // All are made equally old, so in this table the name alone decides: the job's name, a dot
        // and exactly six letters or digits.
        Age(dir.File(f.name), 3600);
    }
    // Recent: a writer that may not have locked it yet.
    WriteFileBytes(dir.File("a.zvt.Fresh1"), "x");
    // Someone else's (only the administrator can give a file away).
    WriteFileBytes(dir.File("a.zvt.Other1"), "x");
    // Old enough and fitting by name, so only its owner can spare it.
    Age(dir.File("a.zvt.Other1"), 3600);
    if (geteuid() == 0) {
        ASSERT_EQ(chown(Fs(dir.File("a.zvt.Other1")).c_str(), 4321, static_cast<gid_t>(-1)), 0);
    }
    // Without administrator rights the file stays the test's own and is a leftover like the
    // others. The count is then three, the two from the table and this one, instead of two.
    const bool otherIsOthers = geteuid() == 0;
    // Not plain files.
    ASSERT_EQ(symlink("a.zvt", Fs(dir.File("a.zvt.Link12")).c_str()), 0);
    ASSERT_EQ(mkdir(Fs(dir.File("a.zvt.Dir123")).c_str(), 0700), 0);
    // The name fits and the age too, so what keeps it has to be that it is a directory.
    Age(dir.File("a.zvt.Dir123"), 3600);
    // A writer still at work, however long it has been.
    AtomicFileOutput running(Fs(path));
    // Finished but not committed: the temporary file is complete, yet its writer still holds it.
    ASSERT_TRUE(running.Write("new", 3) && running.Finish());
    const wxString runningTemp(running.TempPath().c_str(), *wxConvFileName);
    // Aged like the others, so that only the writer's hold can keep it.
    Age(runningTemp, 3600);

    EXPECT_EQ(RemoveLeftoverTemporaries(Fs(path)), otherIsOthers ? 2u : 3u);
    for (const auto& f : files)
        EXPECT_EQ(Exists(dir.File(f.name)), !f.removed) << f.name;
    for (const char* kept : {"a.zvt", "a.zvt.Fresh1", "a.zvt.Link12", "a.zvt.Dir123"})
        EXPECT_TRUE(Exists(dir.File(kept))) << kept;
    EXPECT_EQ(Exists(dir.File("a.zvt.Other1")), otherIsOthers);
    EXPECT_TRUE(Exists(runningTemp));
    ASSERT_TRUE(running.Commit()) << "its file is still there to take the target's place";
    EXPECT_EQ(ReadFileBytes(path), "new");
}

} // namespace
