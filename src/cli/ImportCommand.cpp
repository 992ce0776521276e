// corvane-cli import: a CSV window list appended to a job.

#include <cstdio>

#include "Arguments.h"
#include "CliSession.h"
#include "Commands.h"
#include "RecomputeCommand.h"
#include "catalogue/Catalogue.h"
#include "catalogue/MessageBoxes.h"
#include "document/Commessa.h"
#include "document/WindowListImport.h"
#include "window/WindowRecompute.h"

namespace {

int RunImport(CliSession& session, const Arguments& args)
{
    const wxString listPath = wxString::FromUTF8(args.positional[1]);
    const wxString jobPath = wxString::FromUTF8(args.options.at("job"));
    const wxString outputPath = wxString::FromUTF8(args.options.at("output"));

    CCommessa job;
    if (!job.Load(jobPath))
        return EXIT_ERROR;
    const WindowListImport list = ImportWindowListFile(listPath);
    if (!list.problems.empty()) {
        ShowErrorBox(WindowListRefusal(listPath, list.problems));
        return EXIT_ERROR;
    }

    const WindowContext context = WindowContext::For(session.RulesContext(), job);
    {
        // The job's own windows are written back as read; only the new ones are computed.
        const Catalogue::ReadScope reading(session.GetCatalogue());
        for (const CSerramento& window : list.windows) {
            const RecomputedWindow recomputed = RecomputeWindow(window, context);
            PrintRecomputeLine(job.Serramenti.size(), recomputed);
            job.Serramenti.push_back(recomputed.window);
        }
    }
    std::fflush(stdout);
    return job.Save(outputPath) ? EXIT_OK : EXIT_ERROR;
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
