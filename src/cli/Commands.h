#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

struct Arguments;
class CliSession;

// One command of corvane-cli. Each command's file registers itself with a
// static CommandRegistration, so commands are added without touching main().
struct Command {
    const char* name;
    std::size_t positionalCount; // words after the command name
    std::vector<std::string> requiredOptions;
    const char* help; // lines for --help, each starting with two blanks
    std::function<int(CliSession&, const Arguments&)> run;
    bool needsCatalogue = true; // opened (and checked) before run
};

class CommandRegistration {
public:
    explicit CommandRegistration(Command command);
};

// In name order.
std::vector<Command> RegisteredCommands();

// Options any command may take (with a value).
const std::vector<std::string>& KnownOptions();

// Options any command may take without a value (present or not).
const std::vector<std::string>& KnownFlags();

constexpr int EXIT_OK = 0;
constexpr int EXIT_ERROR = 1; // catalogue, input or output failure
constexpr int EXIT_USAGE = 2;
