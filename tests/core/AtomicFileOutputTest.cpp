// The safe writer's steps beyond a plain save: a new file checked before it
// takes its place, a backup of the old one, a writer that patches what it
// wrote, and a link replaced rather than followed.

#include <gtest/gtest.h>
#include <wx/filefn.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "FailWrites.h"
#include "TempDir.h"
#include "document/AtomicFileWriter.h"

namespace {

std::string Fs(const wxString& path) { return std::string(path.fn_str()); }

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
    EXPECT_EQ(CountFilesIn(dir.Path()), 1u);

    AtomicFileOutput output(Fs(target));
    ASSERT_TRUE(output.Write("new", 3) && output.Finish());
    EXPECT_TRUE(output.Commit());
    EXPECT_EQ(ReadFileBytes(target), "new");
    EXPECT_EQ(CountFilesIn(dir.Path()), 1u);
}

TEST(AtomicFileOutput, TheOldFileBecomesTheBackupOrStaysWhereItWas)
{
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
            FailWritesAt failure(c.failAt);
            AtomicFileOutput output(Fs(target));
            ASSERT_TRUE(output.Write("new", 3));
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

    ASSERT_TRUE(output.Seek(14));
    ASSERT_TRUE(output.Write("SIZE", 4));
    expected.replace(14, 4, "SIZE");
    EXPECT_EQ(output.Position(), 18u);
    EXPECT_EQ(output.Size(), expected.size());

    ASSERT_TRUE(output.Seek(expected.size() - 2));
    ASSERT_TRUE(output.Write("ILS+more", 8));
    expected.replace(expected.size() - 2, 2, "ILS+more");
    EXPECT_EQ(output.Size(), expected.size());
    ASSERT_TRUE(output.Commit());
    EXPECT_EQ(ReadFileBytes(target), expected);
}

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
        ASSERT_EQ(lstat(path.fn_str(), &st), 0);
        EXPECT_EQ(S_ISLNK(st.st_mode), follow);
        EXPECT_EQ(ReadFileBytes(real), follow ? "new" : "old");
        EXPECT_EQ(ReadFileBytes(path), "new");
    }
}

} // namespace
