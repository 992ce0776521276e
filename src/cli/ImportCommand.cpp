// corvane-cli import: a CSV window list appended to a job.

#include <cstdio>
#include <memory>

#include "Arguments.h"
#include "CliSession.h"
#include "Commands.h"
#include "RecomputeCommand.h"
#include "catalogue/MessageBoxes.h"
#include "document/Commessa.h"
#include "mainframe/JobSession.h"

namespace {

int RunImport(CliSession& session, const Arguments& args)
{
    const wxString listPath = wxString::FromUTF8(args.positional[1]);
    const wxString jobPath = wxString::FromUTF8(args.options.at("job"));
    const wxString outputPath = wxString::FromUTF8(args.options.at("output"));

    // Loaded into a pointer of its own, so a job that cannot be read ends the command before the
    // editing session holds anything.
    auto loaded = std::make_unique<CCommessa>();
    if (!loaded->Load(jobPath))
        return EXIT_ERROR;
    std::unique_ptr<CCommessa> job;
    // The session works on job by reference: job is null until Adopt hands over the loaded
    // document, and the Save at the end reads the result through it.
    JobSession editing(job, session.Settings());
    editing.Adopt(std::move(loaded));
    // The job's own windows are written back as read; only the new ones are
    // computed, as the desktop program's import computes them.
    const WindowListAppend imported = editing.ImportWindowList(listPath, session.RulesContext());
    // Leaving here comes before the only step that writes outputPath, so a refused list changes no
    // file.
    if (!imported.error.empty()) {
        ShowErrorBox(imported.error);
        return EXIT_ERROR;
    }
    // imported.first is the index of the first new window in the whole job: if it is 4 and two
    // windows came in, the lines are numbered 4 and 5.
    for (std::size_t i = 0; i < imported.windows.size(); ++i)
        PrintRecomputeLine(imported.first + i, imported.windows[i]);
    // Pushes the lines out before Save, which may still fail.
    std::fflush(stdout);
    return job->Save(outputPath) ? EXIT_OK : EXIT_ERROR;
}

const CommandRegistration registration({"import", 1, {"job", "output"},
    "  import LIST.csv --job BASE --output OUT\n"
    "                        append the windows of a CSV list (header row of window element names,\n"
    "                        comma or semicolon separated, UTF-8) to the job BASE and write it to\n"
    "                        OUT; each new window is computed as recompute does and printed as\n"
    "                        recompute prints it, with its index in OUT. A list with a bad value,\n"
    "                        column or field count is refused whole and OUT is left alone\n",
    RunImport});

} // namespace
