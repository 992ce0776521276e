// Long work reports its progress through the installed sink; the user may
// stop the work that can stop, and stopping changes nothing.

#include <gtest/gtest.h>
#include <wx/filename.h>

#include <string>

#include "MessageRecorder.h"
#include "ProgressRecorder.h"
#include "TempDir.h"
#include "app/Progress.h"
#include "document/Commessa.h"
#include "document/JobFileCache.h"
#include "document/JobFileWriter.h"

namespace {

// A job whose file takes many of the pieces the reader reads at a time.
void MakeBigJob(CCommessa& job, int windows)
{
    job.Cliente = "Condominio Aurora";
    job.Estrusore = 2;
    job.Profilo = 201;
    for (int i = 0; i < windows; ++i) {
        CSerramento window;
        window.Nome = wxString::Format("Finestra %d", i);
        window.Quantita = 1 + i % 3;
        for (int k = 0; k < 20; ++k)
            window.Articoli.emplace_back(wxString::Format("71%02d", k), "", "Kit anta ribalta", 5, "RAL9010", 1);
        job.AddSerramento(window);
    }
}

bool Increasing(const std::vector<std::uint64_t>& values)
{
    for (std::size_t i = 1; i < values.size(); ++i)
        if (values[i] <= values[i - 1])
            return false;
    return true;
}

} // namespace

TEST(Progress, WorkInsideOtherWorkIsPartOfIt)
{
    {
        Progress unseen("niente", 3, true); // no sink: nothing shown, never stopped
        EXPECT_TRUE(unseen.Update(1));
    }
    ProgressRecorder recorder;
    recorder.CancelAt(100);
    EXPECT_FALSE(ProgressRunning());
    {
        Progress outer("esterno", 200, true);
        EXPECT_TRUE(ProgressRunning());
        {
            Progress inner("interno", 5, true);
            EXPECT_TRUE(inner.Update(500)); // its steps are not the outer work's
        }
        EXPECT_TRUE(outer.Update(50));
        EXPECT_FALSE(outer.Update(150));
        EXPECT_TRUE(outer.Cancelled());
        EXPECT_FALSE(outer.Update(160)); // stopped for good, the sink is not asked again
    }
    EXPECT_FALSE(ProgressRunning());
    ASSERT_EQ(recorder.Reports().size(), 1u);
    EXPECT_EQ(recorder.Reports()[0].message, "esterno");
    EXPECT_EQ(recorder.Reports()[0].updates, (std::vector<std::uint64_t>{50, 150}));
    EXPECT_TRUE(recorder.Reports()[0].ended);

    // Work that cannot stop half-way is never told to.
    Progress saving("salvataggio", 200, false);
    EXPECT_TRUE(saving.Update(150));
    EXPECT_FALSE(saving.Cancelled());
}

TEST(JobFileProgress, OpeningReportsTheBytesReadAndStoppingChangesNothing)
{
    TempDir dir;
    const wxString path = dir.File("aurora.zvt");
    {
        CCommessa big;
        MakeBigJob(big, 400);
        ASSERT_TRUE(big.Save(path));
    }
    const auto size = static_cast<std::uint64_t>(wxFileName::GetSize(path).GetValue());
    MessageRecorder messages;
    {
        ProgressRecorder recorder;
        CCommessa job;
        ASSERT_TRUE(job.Load(path));
        EXPECT_EQ(job.Serramenti.size(), 400u);
        ASSERT_EQ(recorder.Reports().size(), 1u);
        const ProgressRecorder::Report& report = recorder.Reports()[0];
        EXPECT_TRUE(report.message.Contains("aurora.zvt")) << report.message;
        EXPECT_EQ(report.total, size);
        EXPECT_TRUE(report.cancellable);
        EXPECT_GT(report.updates.size(), 10u);
        EXPECT_TRUE(Increasing(report.updates));
        EXPECT_LE(report.updates.back(), size);
        EXPECT_TRUE(report.ended);
    }
    {
        ProgressRecorder recorder;
        recorder.CancelAt(size / 2);
        CCommessa job;
        job.Cliente = "prima";
        EXPECT_FALSE(job.Load(path));
        EXPECT_EQ(job.Cliente, "prima");
        EXPECT_TRUE(job.Serramenti.empty());
        EXPECT_TRUE(job.FilePath.empty());
        ASSERT_EQ(recorder.Reports().size(), 1u);
        EXPECT_GE(recorder.Reports()[0].updates.back(), size / 2);
        EXPECT_LT(recorder.Reports()[0].updates.back(), size);
        EXPECT_TRUE(recorder.Reports()[0].ended);
    }
    EXPECT_EQ(messages.Transcript(), ""); // stopping is the user's choice: nothing to tell
}

TEST(JobFileProgress, SavingReportsEveryWindowAndCannotBeStopped)
{
    TempDir dir;
    MessageRecorder messages;
    CCommessa job;
    MakeBigJob(job, 120);
    const std::string expected = JobFileBytes(job);
    ProgressRecorder recorder;
    recorder.CancelAt(1);
    ASSERT_TRUE(job.Save(dir.File("a.zvt")));
    EXPECT_EQ(ReadFileBytes(dir.File("a.zvt")), expected);

    // With a cache that already holds every window only the writing is left.
    JobFileCache cache;
    cache.Fill(job);
    ASSERT_TRUE(job.Save(dir.File("b.zvt"), cache));
    EXPECT_EQ(ReadFileBytes(dir.File("b.zvt")), expected);

    ASSERT_EQ(recorder.Reports().size(), 2u);
    const std::uint64_t totals[] = {240, 120}; // serialising and writing, then writing alone
    for (std::size_t i = 0; i < 2; ++i) {
        const ProgressRecorder::Report& report = recorder.Reports()[i];
        EXPECT_FALSE(report.cancellable);
        EXPECT_EQ(report.total, totals[i]);
        EXPECT_TRUE(Increasing(report.updates));
        ASSERT_FALSE(report.updates.empty());
        EXPECT_EQ(report.updates.back(), totals[i]);
        EXPECT_TRUE(report.message.Contains(i == 0 ? "a.zvt" : "b.zvt")) << report.message;
    }
    EXPECT_EQ(messages.Transcript(), "");
}
