// Every window of a job computed again: what changes in the quantities and
// in the descriptions, with progress the user may stop.

#include <gtest/gtest.h>

#include <string>

#include "CatalogueFixture.h"
#include "MessageRecorder.h"
#include "ProgressRecorder.h"
#include "TempDir.h"
#include "app/AppSettings.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueCheck.h"
#include "document/Commessa.h"
#include "document/JobFileWriter.h"
#include "window/JobRecompute.h"
#include "window/WindowContext.h"

namespace {

// The recompute fixtures: a small catalogue with Italian (1) and English (4)
// descriptions, and a job of five windows of which the first two compute.
class JobRecomputeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const wxString path = dir.File("recompute.zvtdata");
        CreateCatalogueFileFromScript(path, CORVANE_FIXTURES_DIR "/recompute_catalogue.sql");
        wxString version;
        ASSERT_EQ(OpenAndCheckCatalogue(catalogue, path, version), CatalogueCheckResult::Ok);
        settings.LanguageID = 1;
        ASSERT_TRUE(job.Load(CORVANE_FIXTURES_DIR "/recompute_job.zvt"));
    }

    // The job's windows as the catalogue computes them in language.
    void ComputeIn(int language)
    {
        settings.LanguageID = language;
        job.Serramenti = RecomputeJob(job, Program()).NewWindows();
    }

    TempDir dir;
    Catalogue catalogue;
    CAppSettings settings;
    CCommessa job;
    MessageRecorder messages;

    ProgramContext Program() { return {catalogue, settings.LanguageID, false}; }
    WindowContext ForJob() { return WindowContext::For(Program(), job); }
};

// One window's part of the job file.
std::string JobFileBytesOf(const CSerramento& window)
{
    std::string bytes;
    AppendWindowBody(bytes, window);
    return bytes;
}

} // namespace

TEST_F(JobRecomputeTest, AJobComputedInAnotherLanguageChangesOnlyItsDescriptions)
{
    ComputeIn(4); // as a user with an English interface left it
    ASSERT_FALSE(job.Serramenti[0].Articoli.empty());
    settings.LanguageID = 1;
    const JobRecompute recompute = RecomputeJob(job, Program());
    ASSERT_EQ(recompute.windows.size(), 5u);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(recompute.changes[i].empty()); // the same articles in the same quantities
        std::size_t articles = 0;
        for (const CArticolo& line : job.Serramenti[i].Articoli)
            articles += line.Codice.empty() ? 0 : 1;
        ASSERT_EQ(recompute.descriptions[i].size(), articles); // every article is described anew
        // Rods keep their prefix ("ASTA A: ") before the catalogue's description.
        for (const DescriptionChange& change : recompute.descriptions[i]) {
            EXPECT_TRUE(change.before.EndsWith("Article " + change.codice)) << change.before;
            EXPECT_TRUE(change.after.EndsWith("Articolo " + change.codice)) << change.after;
        }
    }
    for (std::size_t i = 2; i < 5; ++i)
        EXPECT_TRUE(recompute.descriptions[i].empty()) << i; // no bill, nothing described
    EXPECT_EQ(recompute.DescriptionOnlyCount(), 2u);
    EXPECT_EQ(recompute.UnchangedCount(), 3u);
    EXPECT_FALSE(recompute.cancelled);

    // Computed again in its own language nothing changes.
    ComputeIn(1);
    const JobRecompute again = RecomputeJob(job, Program());
    EXPECT_EQ(again.UnchangedCount(), 5u);
    EXPECT_EQ(again.DescriptionOnlyCount(), 0u);
}

TEST_F(JobRecomputeTest, AQuantityChangeIsNotCountedAsADescriptionChange)
{
    ComputeIn(4);
    job.Serramenti[0].Articoli.emplace_back("OLD.1", "", "Old", 1, "F9", 2);
    settings.LanguageID = 1;
    const JobRecompute recompute = RecomputeJob(job, Program());
    ASSERT_EQ(recompute.changes[0].size(), 1u);
    EXPECT_EQ(recompute.changes[0][0].codice, "OLD.1");
    EXPECT_FALSE(recompute.descriptions[0].empty()); // shown, but the window counts as changed
    EXPECT_EQ(recompute.DescriptionOnlyCount(), 1u); // the second window only
    EXPECT_EQ(recompute.UnchangedCount(), 3u);
}

TEST_F(JobRecomputeTest, StoppingTheRecomputeOrTheImportChangesNothing)
{
    const std::string before = JobFileBytes(job);
    {
        ProgressRecorder recorder;
        const JobRecompute full = RecomputeJob(job, Program());
        EXPECT_FALSE(full.cancelled);
        EXPECT_EQ(full.windows.size(), 5u);
        ASSERT_EQ(recorder.Reports().size(), 1u);
        EXPECT_TRUE(recorder.Reports()[0].cancellable);
        EXPECT_EQ(recorder.Reports()[0].total, 5u);
        EXPECT_EQ(recorder.Reports()[0].updates, (std::vector<std::uint64_t>{1, 2, 3, 4, 5}));
    }
    {
        ProgressRecorder recorder;
        recorder.CancelAt(2);
        const JobRecompute stopped = RecomputeJob(job, Program());
        EXPECT_TRUE(stopped.cancelled);
        EXPECT_EQ(stopped.windows.size(), 2u); // no window computed after the stop
        EXPECT_EQ(recorder.Reports()[0].updates, (std::vector<std::uint64_t>{1, 2}));
        EXPECT_TRUE(recorder.Reports()[0].ended);
    }
    const std::vector<CSerramento> list = {job.Serramenti[1], job.Serramenti[0], job.Serramenti[1]};
    {
        ProgressRecorder recorder;
        const auto computed = ComputeNewWindows(list, ForJob());
        ASSERT_TRUE(computed.has_value());
        ASSERT_EQ(computed->size(), 3u);
        EXPECT_EQ(JobFileBytesOf((*computed)[1].window), JobFileBytesOf(RecomputeWindow(list[1], ForJob()).window));
        EXPECT_FALSE((*computed)[1].window.Articoli.empty());
        EXPECT_EQ(recorder.Reports()[0].total, 3u);
    }
    {
        ProgressRecorder recorder;
        recorder.CancelAt(1);
        EXPECT_FALSE(ComputeNewWindows(list, ForJob()).has_value());
        EXPECT_EQ(recorder.Reports()[0].updates, (std::vector<std::uint64_t>{1}));
    }
    EXPECT_EQ(JobFileBytes(job), before);
    EXPECT_EQ(messages.Transcript(), "");
}
