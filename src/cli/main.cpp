// corvane-cli: the batch face of Corvane.

#include <wx/init.h>
#include <wx/string.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Arguments.h"
#include "CliSession.h"
#include "RecomputeCommand.h"
#include "app/CharacterSet.h"
#include "app/Constants.h"

namespace {

constexpr int EXIT_OK = 0;
constexpr int EXIT_ERROR = 1; // catalogue, input or output failure
constexpr int EXIT_USAGE = 2;

const char* const USAGE
    = "Usage: corvane-cli [OPTIONS] COMMAND [ARGS]\n"
      "\n"
      "Commands:\n"
      "  check                 open the catalogue, check its structure and print its date\n"
      "  recompute JOB --output OUT\n"
      "                        open every window of JOB as the window dialog does, compute its\n"
      "                        hardware again and write the job to OUT; prints per window:\n"
      "                        index, name, article lines, message row, validation (TAB separated)\n"
      "\n"
      "Options:\n"
      "  --catalogue FILE      catalogue database (default: Zorvath.zvtdata beside the program)\n"
      "  --lang CODE           interface and catalogue language: it_IT fr_FR de_DE en_GB es_ES ru_RU\n"
      "                        (default: the language the desktop program uses)\n"
      "  --help                show this text\n"
      "  --version             show the program version\n";

struct Command {
    const char* name;
    std::size_t positionalCount; // words after the command name
    std::vector<std::string> requiredOptions;
    std::function<int(CliSession&, const Arguments&)> run;
};

int RunCheck(CliSession& session, const Arguments&)
{
    std::printf("%s\t%s\n", static_cast<const char*>(session.CataloguePath().utf8_str()),
        static_cast<const char*>(session.ArchiveVersion().utf8_str()));
    return EXIT_OK;
}

const std::vector<Command>& Commands()
{
    static const std::vector<Command> commands = {
        {"check", 0, {}, RunCheck},
        {"recompute", 1, {"output"}, RunRecompute},
    };
    return commands;
}

int UsageError(const std::string& message)
{
    std::fprintf(stderr, "corvane-cli: %s\n\n%s", message.c_str(), USAGE);
    return EXIT_USAGE;
}

wxString OptionText(const Arguments& args, const char* name)
{
    const auto it = args.options.find(name);
    return it == args.options.end() ? wxString() : wxString::FromUTF8(it->second);
}

} // namespace

int main(int argc, char** argv)
{
    UseUtf8CharacterSet();
    Arguments args;
    std::string error;
    if (!ParseArguments(argc, argv, {"catalogue", "lang", "output", "format", "company"}, args, error))
        return UsageError(error);
    if (args.help) {
        std::fputs(USAGE, stdout);
        return EXIT_OK;
    }
    if (args.version) {
        std::printf("corvane-cli %s\n", static_cast<const char*>(PROGRAM_VERSION.utf8_str()));
        return EXIT_OK;
    }
    if (args.positional.empty())
        return UsageError("no command given");

    const Command* command = nullptr;
    for (const Command& candidate : Commands())
        if (args.positional[0] == candidate.name)
            command = &candidate;
    if (!command)
        return UsageError("unknown command " + args.positional[0]);
    if (args.positional.size() - 1 != command->positionalCount)
        return UsageError(std::string("wrong number of arguments for ") + command->name);
    for (const std::string& option : command->requiredOptions)
        if (args.options.find(option) == args.options.end())
            return UsageError(std::string(command->name) + " needs --" + option);

    wxInitializer initializer;
    if (!initializer.IsOk()) {
        std::fputs("corvane-cli: cannot initialise the toolkit\n", stderr);
        return EXIT_ERROR;
    }
    CliSession session;
    if (!session.SetUpLanguage(OptionText(args, "lang")))
        return UsageError("unknown language " + args.options["lang"]);
    if (!session.OpenCatalogue(OptionText(args, "catalogue")))
        return EXIT_ERROR;
    return command->run(session, args);
}
