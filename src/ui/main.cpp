/*
 * Answers terminal options first, then checks for a display, ending with code 1 and the reason on
 * stderr if there is none, before handing control to wxWidgets.
 */
#include <wx/app.h>

#include <cstdio>
#include <string>

#include "app/CharacterSet.h"
#include "app/KalvexApp.h"
#include "app/TerminalStart.h"

// The program's entry point.
int main(int argc, char** argv)
{
    int exitCode = 0;
    if (AnswerTerminalOptions(argc, argv, exitCode))
        return exitCode;
    std::string reason;
    DisplayCheck display;
    if (!display.Available(reason)) {
        std::fprintf(stderr, "corvane: %s\n", reason.c_str());
        return 1;
    }
    UseUtf8CharacterSet();
    // Must precede wxEntry, which runs the instance set here.
    wxApp::SetInstance(new KalvexApp);
    return wxEntry(argc, argv);
}
