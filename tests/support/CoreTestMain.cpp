// GoogleTest entry point for the headless suites: the toolkit's base
// library initialised, its log on stderr, its asserts turned into failures
// and every test failed that leaves process-wide state behind.

#include <gtest/gtest.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>

#include "ProcessStateWatch.h"
#include "app/CharacterSet.h"

int main(int argc, char** argv)
{
    UseUtf8CharacterSet();
    ::testing::InitGoogleTest(&argc, argv);
    WatchProcessState();
    wxInitializer initializer;
    if (!initializer.IsOk()) {
        std::fputs("cannot initialise the toolkit\n", stderr);
        return 2;
    }
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxSetAssertHandler(
        [](const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg) {
            ADD_FAILURE() << "toolkit assert " << file << ":" << line << " " << func << " " << cond << " " << msg;
        });
    return RUN_ALL_TESTS();
}
