/*
 * Gathers the commands that static registration objects add before main() runs, and holds the
 * option names that commands share.
 */
#include "Commands.h"

#include <algorithm>
#include <cstring>

namespace {

std::vector<Command>& Registry()
{
    // Built on first use, so a registration in another file finds it ready whatever order the
    // static objects are constructed in.
    static std::vector<Command> commands;
    return commands;
}

} // namespace

CommandRegistration::CommandRegistration(Command command) { Registry().push_back(std::move(command)); }

std::vector<Command> RegisteredCommands()
{
    std::vector<Command> commands = Registry();
    std::sort(commands.begin(), commands.end(),
        [](const Command& a, const Command& b) { return std::strcmp(a.name, b.name) < 0; });
    return commands;
}

const std::vector<std::string>& KnownOptions()
{
    static const std::vector<std::string> options
        = {"catalogue", "lang", "output", "format", "company", "program-file", "key", "job", "window", "width"};
    return options;
}

const std::vector<std::string>& KnownFlags()
{
    static const std::vector<std::string> flags = {"packs", "changes", "drawings"};
    return flags;
}
