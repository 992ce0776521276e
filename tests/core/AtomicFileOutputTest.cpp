// The safe writer's steps beyond a plain save: a new file checked before it
// takes its place, a backup of the old one, a writer that patches what it
// wrote, a link replaced rather than followed, and files in shared folders
// that keep their owner, group and mode.

#include <gtest/gtest.h>
#include <wx/filefn.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "FailWrites.h"
#include "TempDir.h"
#include "document/AtomicFileWriter.h"

namespace {

// The writer takes its path as bytes in the file system's encoding, while the test helpers take a
// wxString.
std::string Fs(const wxString& path) { return std::string(path.fn_str()); }

// Finish and Commit are separate steps so that a caller can inspect the complete new file under
// TempPath while the old one is still in place.
TEST(AtomicFileOutput, AFinishedFileIsWholeBesideTheTargetUntilItIsCommitted)
{
    TempDir dir;
    const wxString target = dir.File("Zorvath.zvtdata");
    WriteFileBytes(target, "old");
    {
        AtomicFileOutput output(Fs(target));
        ASSERT_TRUE(output.Write("new", 3));
        ASSERT_TRUE(output.Finish());
        EXPECT_EQ(ReadFileBytes(wxString(output.TempPath())), "new");
        EXPECT_EQ(ReadFileBytes(target), "old");
        EXPECT_FALSE(output.Write("more", 4)) << "a finished file takes no more";
        EXPECT_EQ(output.Failure().step, AtomicWriteStep::Write);
    }
    // Never committed: the target stays, the new file goes.
    EXPECT_EQ(ReadFileBytes(target), "old");
    // Only the target is counted: the destructor has removed the temporary file.
    EXPECT_EQ(CountFilesIn(dir.Path()), 1u);

    AtomicFileOutput output(Fs(target));
    ASSERT_TRUE(output.Write("new", 3) && output.Finish());
    EXPECT_TRUE(output.Commit());
    EXPECT_EQ(ReadFileBytes(target), "new");
    EXPECT_EQ(CountFilesIn(dir.Path()), 1u);
}

TEST(AtomicFileOutput, TheOldFileBecomesTheBackupOrStaysWhereItWas)
{
    // When the last rename fails, the old file has already taken the backup's name and replaced
    // "older". It is moved back to the target, so no backup remains at all.
    const struct {
        const char* name;
        AtomicWriteStep failAt;
        const char* target;
        const char* backup; // nullptr: no backup left
    } cases[] = {
        {"committed", AtomicWriteStep::None, "new", "old"},
        {"the backup cannot be made", AtomicWriteStep::Backup, "old", "older"},
        {"the new file cannot take its place", AtomicWriteStep::Rename, "old", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const wxString target = dir.File("Zorvath.zvtdata");
        const wxString backup = target + ".bak";
        WriteFileBytes(target, "old");
        WriteFileBytes(backup, "older");
        {
            // Declared before the output and so destroyed after it: the failure stays in force
            // while the output cleans up.
            FailWritesAt failure(c.failAt);
            AtomicFileOutput output(Fs(target));
            ASSERT_TRUE(output.Write("new", 3));
            // The step that failed is reported through Failure, and None after a successful
            // commit.
            EXPECT_EQ(output.Commit(Fs(backup)), c.failAt == AtomicWriteStep::None);
            EXPECT_EQ(output.Failure().step, c.failAt);
        }
        EXPECT_EQ(ReadFileBytes(target), c.target);
        if (c.backup)
            EXPECT_EQ(ReadFileBytes(backup), c.backup);
        else
            EXPECT_FALSE(wxFileExists(backup));
        EXPECT_EQ(CountFilesIn(dir.Path()), c.backup ? 2u : 1u);
    }
}

TEST(AtomicFileOutput, SeekingBackPatchesWhatWasWritten)
{
    TempDir dir;
    const wxString target = dir.File("archive.zip");
    // Past the writer's own buffer, so that a patch lands both in bytes
    // already handed to the system and in bytes still gathered.
    std::string expected(300 * 1024, 'a');
    AtomicFileOutput output(Fs(target));
    ASSERT_TRUE(output.Write(expected.data(), expected.size()));
    ASSERT_TRUE(output.Write("tail", 4));
    expected += "tail";
    EXPECT_EQ(output.Position(), expected.size());

    // A patch inside the file moves the position to 14 + 4 = 18 but leaves the size at 307200 + 4
    // = 307204.
    ASSERT_TRUE(output.Seek(14));
    ASSERT_TRUE(output.Write("SIZE", 4));
    expected.replace(14, 4, "SIZE");
    EXPECT_EQ(output.Position(), 18u);
    EXPECT_EQ(output.Size(), expected.size());

    // Starts two bytes before the end, so the write replaces "il" and appends six more bytes:
    // 307202 + 8 = 307210.
    ASSERT_TRUE(output.Seek(expected.size() - 2));
    ASSERT_TRUE(output.Write("ILS+more", 8));
    expected.replace(expected.size() - 2, 2, "ILS+more");
    EXPECT_EQ(output.Size(), expected.size());
    ASSERT_TRUE(output.Commit());
    EXPECT_EQ(ReadFileBytes(target), expected);
}

// Following leaves the link and changes the file behind it. Replacing puts a regular file where
// the link was and leaves the other file at "old".
TEST(AtomicFileOutput, ALinkIsFollowedOrReplacedAsAsked)
{
    for (const auto link : {AtomicFileOutput::Link::Follow, AtomicFileOutput::Link::Replace}) {
        const bool follow = link == AtomicFileOutput::Link::Follow;
        SCOPED_TRACE(follow ? "follow" : "replace");
        TempDir dir;
        const wxString real = dir.File("real");
        const wxString path = dir.File("link");
        WriteFileBytes(real, "old");
        ASSERT_EQ(symlink(real.fn_str(), path.fn_str()), 0);
        AtomicFileOutput output(Fs(path), link);
        ASSERT_TRUE(output.Write("new", 3) && output.Commit());
        struct stat st;
        // lstat looks at the link itself, where stat would report the file behind it.
        ASSERT_EQ(lstat(path.fn_str(), &st), 0);
        EXPECT_EQ(S_ISLNK(st.st_mode), follow);
        EXPECT_EQ(ReadFileBytes(real), follow ? "new" : "old");
        EXPECT_EQ(ReadFileBytes(path), "new");
    }
}

// Uses EXPECT because a fatal assertion cannot stand in a function that returns a value. On
// failure the caller gets a zeroed struct.
struct stat StatOf(const wxString& path)
{
    struct stat st { };
    EXPECT_EQ(stat(path.fn_str(), &st), 0);
    return st;
}

// Giving files to other users takes the administrator.
#define SKIP_UNLESS_ADMINISTRATOR()                                                                                    \
    if (geteuid() != 0)                                                                                                \
    GTEST_SKIP() << "needs to hand files to other users"

// Another user's file is written over in place, which keeps its owner. Our own file is replaced by
// a new one that is given the old group and mode. Our user is 0 here, since the test runs as
// administrator.
TEST(AtomicFileOutput, AFileInASharedFolderKeepsItsOwnerGroupAndMode)
{
    SKIP_UNLESS_ADMINISTRATOR();
    const struct {
        const char* name;
        uid_t owner;
        gid_t group;
        mode_t mode;
        bool sameFile; // written over in place rather than replaced
    } cases[] = {
        {"another user's file", 4321, 4322, 0640, true},
        {"our file in another group", 0, 4322, 0660, false},
        {"our file in our group", 0, 0, 0604, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const wxString target = dir.File("villa.zvt");
        WriteFileBytes(target, std::string(300 * 1024, 'o')); // longer than the new content
        ASSERT_EQ(chown(target.fn_str(), c.owner, c.group), 0);
        ASSERT_EQ(chmod(target.fn_str(), c.mode), 0);
        const struct stat before = StatOf(target);
        AtomicFileOutput output(Fs(target));
        ASSERT_TRUE(output.Write("new", 3) && output.Commit());
        EXPECT_EQ(ReadFileBytes(target), "new");
        const struct stat after = StatOf(target);
        EXPECT_EQ(after.st_uid, c.owner);
        EXPECT_EQ(after.st_gid, c.group);
        EXPECT_EQ(after.st_mode & 07777, c.mode);
        // The inode number tells the two ways apart: it stays when the file is written over and
        // changes when a new file takes its place.
        EXPECT_EQ(after.st_ino == before.st_ino, c.sameFile);
        // Written has to describe the file now under the target's name, whichever way it got
        // there.
        EXPECT_EQ(output.Written().st_ino, after.st_ino);
        EXPECT_EQ(output.Written().st_size, 3);
        EXPECT_EQ(CountFilesIn(dir.Path()), 1u);
    }
}

// Writing in place destroys old bytes as it goes, so a failure halfway has to restore the whole
// 300 KiB, not just leave the target alone.
TEST(AtomicFileOutput, AFailureWritingInPlacePutsTheOldContentBack)
{
    SKIP_UNLESS_ADMINISTRATOR();
    TempDir dir;
    const wxString target = dir.File("villa.zvt");
    const std::string old(300 * 1024, 'o');
    WriteFileBytes(target, old);
    // The foreign owner is what sends the commit down the in-place path.
    ASSERT_EQ(chown(target.fn_str(), 4321, 4321), 0);
    {
        FailWritesAt failure(AtomicWriteStep::InPlace);
        AtomicFileOutput output(Fs(target));
        ASSERT_TRUE(output.Write("new", 3));
        EXPECT_FALSE(output.Commit());
        // A failure while writing in place is reported as the Rename step, the one it stands in
        // for.
        EXPECT_EQ(output.Failure().step, AtomicWriteStep::Rename);
    }
    EXPECT_EQ(ReadFileBytes(target), old);
    EXPECT_EQ(StatOf(target).st_uid, 4321u);
    EXPECT_EQ(CountFilesIn(dir.Path()), 1u);
}

TEST(AtomicFileOutput, AFolderThatTakesNoNewFileOrRenameStillTakesAWritableFilesSave)
{
    SKIP_UNLESS_ADMINISTRATOR();
    constexpr uid_t USER = 4321;
    // The first folder lets the user create nothing. The sticky one allows new files but no rename
    // over another user's file. Both leave writing in place as the only way, and the read-only
    // file of the third case closes that too.
    const struct {
        const char* name;
        mode_t folderMode;
        uid_t fileOwner;
        mode_t fileMode;
        bool saved;
    } cases[] = {
        {"a folder the user cannot write", 0755, USER, 0644, true},
        {"a sticky folder, another user's file", 01777, USER + 1, 0666, true},
        {"a folder the user cannot write, a read-only file", 0755, USER, 0444, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        // The child runs as another user and must be able to pass through the outer folder.
        ASSERT_EQ(chmod(dir.Path().fn_str(), 0755), 0);
        const wxString folder = dir.File("shared");
        ASSERT_EQ(mkdir(folder.fn_str(), 0755), 0);
        const wxString target = folder + "/villa.zvt";
        WriteFileBytes(target, "old content");
        ASSERT_EQ(chown(target.fn_str(), c.fileOwner, c.fileOwner), 0);
        ASSERT_EQ(chmod(target.fn_str(), c.fileMode), 0);
        // Set last and by chmod, because the mode given to mkdir is cut by the process's creation
        // mask.
        ASSERT_EQ(chmod(folder.fn_str(), c.folderMode), 0);
        const struct stat before = StatOf(target);
        // The save as that user, in a process of its own.
        const pid_t pid = fork();
        if (pid == 0) {
            // Groups go first and the user last: once setuid has given up the administrator's
            // rights, the groups can no longer be changed. Exit code 3 keeps a failure here apart
            // from a failed save, which gives 2.
            if (setgroups(0, nullptr) != 0 || setgid(USER) != 0 || setuid(USER) != 0)
                _exit(3);
            AtomicFileOutput output(Fs(target));
            _exit(output.Write("new", 3) && output.Commit() ? 0 : 2);
        }
        int status = -1;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), c.saved ? 0 : 2);
        EXPECT_EQ(ReadFileBytes(target), c.saved ? "new" : "old content");
        const struct stat after = StatOf(target);
        // The same inode in all three cases: the file was written over in place or not touched.
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_uid, c.fileOwner);
        EXPECT_EQ(after.st_mode & 07777, c.fileMode);
        EXPECT_EQ(CountFilesIn(folder), 1u);
    }
}

} // namespace
