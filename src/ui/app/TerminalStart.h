#pragma once

#include <string>

// What the desktop program answers on the terminal before the toolkit starts:
// --help and --version work without a display, and without one the program
// says so in one line instead of failing inside the toolkit.

// True when argv holds --help (-h) or --version: the answer is printed on
// standard output and exitCode set.
bool AnswerTerminalOptions(int argc, char** argv, int& exitCode);

// A connection to the display, held while the program runs. X servers reset
// themselves when their last client leaves: closing the check's connection
// just before the toolkit opens its own could find the server resetting (a
// virtual server without a window manager has no other client).
class DisplayCheck {
public:
    DisplayCheck() = default;
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    // True when a window can be opened; otherwise reason says why, in one line.
    bool Available(std::string& reason);

private:
    void* m_display = nullptr;
};
