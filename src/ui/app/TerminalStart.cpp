/*
 * Settles from the command line and the environment whether the program should go on to open a
 * window. Options that only need text are answered first, with the exit code handed back to the
 * caller. The display check then looks for a Wayland socket and falls back to an X connection,
 * which it keeps open until the object is destroyed.
 */
#include "app/TerminalStart.h"

#include <X11/Xlib.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/Constants.h"

namespace {

// Terminal texts are English, as corvane-cli's are.
const char* const USAGE = "Usage: corvane [JOB.zvt]\n"
                          "\n"
                          "Opens the job file given, or a new job, in the Corvane window.\n"
                          "\n"
                          "Options:\n"
                          "  --help     show this text\n"
                          "  --version  show the program version\n"
                          "\n"
                          "corvane-cli checks the catalogue, recomputes and exports jobs without a window.\n";

// A variable set to nothing counts as not set.
bool Set(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

} // namespace

// The first option found wins, also after a file name. "--" ends the search, so a job file called
// --help can still be named after it. exitCode is untouched when the result is false.
bool AnswerTerminalOptions(int argc, char** argv, int& exitCode)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            break;
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(USAGE, stdout);
            exitCode = 0;
            return true;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("corvane %s\n", static_cast<const char*>(PROGRAM_VERSION.utf8_str()));
            exitCode = 0;
            return true;
        }
    }
    return false;
}

DisplayCheck::~DisplayCheck()
{
    if (m_display)
        XCloseDisplay(static_cast<Display*>(m_display));
}

bool DisplayCheck::Available(std::string& reason)
{
    const char* backend = std::getenv("GDK_BACKEND");
    // Only the exact value counts: a list such as "x11,wayland" still tries Wayland.
    const bool x11Only = backend && std::strcmp(backend, "x11") == 0;
    // A Wayland session: its socket in the runtime folder.
    if (!x11Only && Set("WAYLAND_DISPLAY")) {
        const std::string name = std::getenv("WAYLAND_DISPLAY");
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        // "wayland-0" with the folder /run/user/1000 gives /run/user/1000/wayland-0; an absolute
        // name is used as it is. If nothing exists there, the X display is tried.
        const std::string socket = name[0] == '/' ? name : std::string(runtime ? runtime : "") + "/" + name;
        struct stat st;
        if (stat(socket.c_str(), &st) == 0)
            return true;
    }
    if (!Set("DISPLAY")) {
        reason = "no display to open the window on (DISPLAY is not set); corvane-cli works without one";
        return false;
    }
    m_display = XOpenDisplay(nullptr);
    if (m_display)
        return true;
    reason = std::string("cannot open the display ") + std::getenv("DISPLAY") + "; corvane-cli works without one";
    return false;
}
