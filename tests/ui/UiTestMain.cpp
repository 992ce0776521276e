// GoogleTest entry point for the GUI suites: owns a wxApp on a real
// (virtual) display, with the log on stderr and asserts turned into failures.
// Without a display every test is reported skipped, not failed.

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/log.h>

#include <cstdio>

#include "ProcessStateWatch.h"
#include "app/CharacterSet.h"
#include "app/KalvexApp.h"

namespace {

// The program's application object without its start-up: each test sets up
// the catalogue, settings and job it needs (see AppFixture).
class TestApp : public KalvexApp {
public:
    bool OnInit() override
    {
        wxInitAllImageHandlers();
        return true;
    }
    int OnExit() override { return 0; }
};

// A skip in the global set-up runs no test, yet this GoogleTest counts them
// all as passed; this report names each one skipped instead (ctest reads the
// same words to say "skipped").
class NoDisplay : public ::testing::Environment, public ::testing::EmptyTestEventListener {
public:
    void SetUp() override { GTEST_SKIP() << "no display to open windows on (run under xvfb-run)"; }

    void OnTestProgramEnd(const ::testing::UnitTest& unit) override
    {
        int skipped = 0;
        for (int s = 0; s < unit.total_test_suite_count(); ++s) {
            const ::testing::TestSuite& suite = *unit.GetTestSuite(s);
            for (int t = 0; t < suite.total_test_count(); ++t)
                if (const ::testing::TestInfo& test = *suite.GetTestInfo(t); test.should_run()) {
                    std::printf("[  SKIPPED ] %s.%s\n", suite.name(), test.name());
                    ++skipped;
                }
        }
        std::printf("[  SKIPPED ] %d tests, no display\n", skipped);
        std::fflush(stdout);
    }
};

} // namespace

int main(int argc, char** argv)
{
    UseUtf8CharacterSet();
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS(); // test discovery needs no display
    WatchProcessState();
    wxApp::SetInstance(new TestApp);
    if (!wxEntryStart(argc, argv)) {
        std::fputs("cannot open the display: the GUI tests are skipped (run them under xvfb-run)\n", stderr);
        auto* noDisplay = new NoDisplay;
        ::testing::TestEventListeners& listeners = ::testing::UnitTest::GetInstance()->listeners();
        delete listeners.Release(listeners.default_result_printer());
        listeners.Append(noDisplay);
        ::testing::AddGlobalTestEnvironment(noDisplay);
        return RUN_ALL_TESTS();
    }
    if (!wxTheApp->CallOnInit()) {
        wxEntryCleanup();
        return 3;
    }
    delete wxLog::SetActiveTarget(new wxLogStderr); // no log popups
    wxSetAssertHandler(
        [](const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg) {
            ADD_FAILURE() << "toolkit assert " << file << ":" << line << " " << func << " " << cond << " " << msg;
        });
    const int result = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
