// corvane-cli: the batch face of Corvane.

#include <wx/init.h>
#include <wx/string.h>

#include <cstdio>
#include <string>

#include "Arguments.h"
#include "CliSession.h"
#include "Commands.h"
#include "app/CharacterSet.h"
#include "app/Constants.h"

namespace {

std::string Usage()
{
    std::string usage = "Usage: corvane-cli [OPTIONS] COMMAND [ARGS]\n\nCommands:\n";
    // Each command brings its own help lines, so a newly registered one appears here without a
    // change to this text.
    for (const Command& command : RegisteredCommands())
        usage += command.help;
    usage += "\n"
             "Options:\n"
             "  --catalogue FILE      catalogue database (default: the one the desktop program uses,\n"
             "                        Zorvath.zvtdata beside the program or in its share folder,\n"
             "                        or the updated copy in the user's data folder)\n"
             "  --lang CODE           interface and catalogue language: it_IT fr_FR de_DE en_GB es_ES ru_RU\n"
             "                        (default: the language the desktop program uses)\n"
             "  --help                show this text\n"
             "  --version             show the program version\n";
    return usage;
}

int UsageError(const std::string& message)
{
    // The message and the full usage go to stderr, keeping standard output free for results that
    // scripts read.
    std::fprintf(stderr, "corvane-cli: %s\n\n%s", message.c_str(), Usage().c_str());
    return EXIT_USAGE;
}

wxString OptionText(const Arguments& args, const char* name)
{
    // An option not given yields an empty text, the same as one given with an empty value.
    const auto it = args.options.find(name);
    return it == args.options.end() ? wxString() : wxString::FromUTF8(it->second);
}

} // namespace

int main(int argc, char** argv)
{
    // Has to precede the parsing and every text conversion, which depend on the character set.
    UseUtf8CharacterSet();
    Arguments args;
    std::string error;
    if (!ParseArguments(argc, argv, KnownOptions(), KnownFlags(), args, error))
        return UsageError(error);
    // Help and version are answered before the command checks, so they work without a command and
    // without starting the toolkit.
    if (args.help) {
        std::fputs(Usage().c_str(), stdout);
        return EXIT_OK;
    }
    if (args.version) {
        std::printf("corvane-cli %s\n", static_cast<const char*>(PROGRAM_VERSION.utf8_str()));
        return EXIT_OK;
    }
    if (args.positional.empty())
        return UsageError("no command given");

    // This local copy must outlive the pointer taken into it below.
    const std::vector<Command> commands = RegisteredCommands();
    const Command* command = nullptr;
    for (const Command& candidate : commands)
        if (args.positional[0] == candidate.name)
            command = &candidate;
    if (!command)
        return UsageError("unknown command " + args.positional[0]);
    // The first positional is the command itself and isn't counted: "recompute a.zvt" has two, and
    // 2 - 1 matches the 1 registered. The empty case was refused above, so the subtraction can't
    // wrap.
    if (args.positional.size() - 1 != command->positionalCount)
        return UsageError(std::string("wrong number of arguments for ") + command->name);
    // Commands rely on this check and read their required options without looking again.
    for (const std::string& option : command->requiredOptions)
        if (args.options.find(option) == args.options.end())
            return UsageError(std::string(command->name) + " needs --" + option);

    // Declared before the session, so it is destroyed after it and the toolkit outlasts everything
    // the session holds.
    wxInitializer initializer;
    if (!initializer.IsOk()) {
        std::fputs("corvane-cli: cannot initialise the toolkit\n", stderr);
        return EXIT_ERROR;
    }
    CliSession session;
    // The language is settled before the catalogue is opened; an unknown code is a usage error,
    // not a runtime one.
    if (!session.SetUpLanguage(OptionText(args, "lang")))
        return UsageError("unknown language " + args.options["lang"]);
    // Commands that need no catalogue run even where none can be opened.
    if (command->needsCatalogue && !session.OpenCatalogue(OptionText(args, "catalogue")))
        return EXIT_ERROR;
    return command->run(session, args);
}
