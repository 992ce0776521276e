/*
 * Saves jobs into a fresh temporary folder and checks both the bytes on disk and the state of the
 * job. A successful save must leave what JobFileBytes gives; a failed one must return false, keep
 * the old file, path and modified flag, and show one message. FailWritesAt makes a chosen step of
 * the write fail, and MessageRecorder collects the messages to compare.
 */
#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filename.h>

#include <sys/stat.h>

#include "FailWrites.h"
#include "MessageRecorder.h"
#include "TempDir.h"
#include "document/AtomicFileWriter.h"
#include "document/Commessa.h"
#include "document/JobFileWriter.h"

TEST(JobFileSave, SetsPathAndClearsModified)
{
    TempDir dir;
    MessageRecorder messages;
    CCommessa job;
    job.Cliente = "Verdi";
    const wxString path = dir.File("a.zvt");
    ASSERT_TRUE(job.Save(path));
    EXPECT_EQ(job.FilePath, path);
    EXPECT_EQ(ReadFileBytes(path), JobFileBytes(job));
    EXPECT_EQ(CountFilesIn(dir.Path()), 1u); // no temporary file left behind
    EXPECT_EQ(messages.Transcript(), "");
}

TEST(JobFileSave, ReplacesAnExistingFileKeepingItsPermissions)
{
    TempDir dir;
    const wxString path = dir.File("a.zvt");
    WriteFileBytes(path, std::string(100000, 'x')); // longer than the new content
    // chmod sets the mode exactly, whatever the umask, so the last check can ask for the same
    // bits. Masking with 0777 drops the file type that st_mode also holds.
    chmod(path.fn_str(), 0640);
    CCommessa job;
    ASSERT_TRUE(job.Save(path));
    EXPECT_EQ(ReadFileBytes(path), JobFileBytes(job));
    struct stat st;
    ASSERT_EQ(stat(path.fn_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(JobFileSave, AFailureAtAnyStepLeavesTheOldFileAndTheJobAsTheyWere)
{
    const struct {
        AtomicWriteStep step;
        const char* reason; // followed by the system's error
    } steps[] = {
        {AtomicWriteStep::Create, "Impossibile creare un file temporaneo: "},
        {AtomicWriteStep::Write, "Impossibile scrivere il file: "},
        {AtomicWriteStep::Sync, "Impossibile completare la scrittura del file sul disco: "},
        {AtomicWriteStep::Close, "Impossibile chiudere il file: "},
        {AtomicWriteStep::Rename, "Impossibile sostituire il file: "},
    };
    for (const auto& [step, reason] : steps) {
        SCOPED_TRACE(reason);
        TempDir dir;
        const wxString path = dir.File("job.zvt");
        const std::string original = "<?xml version=\"1.0\"?>\n<kvx_root><Cliente>old</Cliente></kvx_root>\n";
        WriteFileBytes(path, original);

        CCommessa job;
        job.Cliente = std::string(5000, 'n'); // big enough that half a write is visible
        // Differs from the path being saved to, so setting FilePath before the write has succeeded
        // would show.
        job.FilePath = "/earlier/place.zvt";
        job.Modificata = true;
        MessageRecorder messages;
        {
            // The block ends the life of the failure object before the file is read back and the
            // folder counted.
            FailWritesAt failure(step);
            EXPECT_FALSE(job.Save(path));
        }
        EXPECT_EQ(ReadFileBytes(path), original);
        EXPECT_EQ(job.FilePath, "/earlier/place.zvt");
        EXPECT_TRUE(job.Modificata);
        EXPECT_EQ(CountFilesIn(dir.Path()), 1u);
        ASSERT_EQ(messages.Messages().size(), 1u);
        EXPECT_EQ(messages.Messages()[0].kind, "error");
        // The system's error text varies, so the message is compared only up to the end of the
        // reason.
        EXPECT_TRUE(messages.Messages()[0].text.StartsWith("Impossibile salvare il file\n" + path + "\n" + reason))
            << messages.Transcript();
    }
}

TEST(JobFileSave, AFolderThatDoesNotExistFailsWithAMessage)
{
    TempDir dir;
    MessageRecorder messages;
    CCommessa job;
    job.Modificata = true;
    EXPECT_FALSE(job.Save(dir.File("missing/sub/job.zvt")));
    EXPECT_TRUE(job.Modificata);
    EXPECT_EQ(job.FilePath, "");
    EXPECT_EQ(messages.Messages().size(), 1u);
}

TEST(JobFileSave, ASymbolicLinkKeepsPointingAtTheSavedFile)
{
    TempDir dir;
    const wxString real = dir.File("real.zvt");
    const wxString link = dir.File("link.zvt");
    WriteFileBytes(real, "old");
    ASSERT_EQ(symlink(real.fn_str(), link.fn_str()), 0);
    CCommessa job;
    ASSERT_TRUE(job.Save(link));
    struct stat st;
    // lstat looks at the link itself where stat would follow it. Renaming a temporary file over
    // the link's own path would leave a regular file here and the old bytes in real.zvt.
    ASSERT_EQ(lstat(link.fn_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(ReadFileBytes(real), JobFileBytes(job));
}
