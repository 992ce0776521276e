// GoogleTest entry point for the GUI suites: owns a wxApp on a real
// (virtual) display, with the log on stderr and asserts turned into failures.

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/log.h>

#include <cstdio>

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

} // namespace

int main(int argc, char** argv)
{
    UseUtf8CharacterSet();
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS(); // test discovery needs no display
    wxApp::SetInstance(new TestApp);
    if (!wxEntryStart(argc, argv)) {
        std::fputs("cannot open the display (run under xvfb-run)\n", stderr);
        return 2;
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
