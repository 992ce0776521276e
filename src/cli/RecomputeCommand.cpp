#include "RecomputeCommand.h"

#include <cstdio>

#include "Arguments.h"
#include "CliSession.h"
#include "Commands.h"
#include "app/AppContext.h"
#include "catalogue/Catalogue.h"
#include "catalogue/Formatting.h"
#include "document/Commessa.h"
#include "window/WindowRecompute.h"

void PrintRecomputeLine(std::size_t index, const RecomputedWindow& recomputed)
{
    const CSerramento& window = recomputed.window;
    const wxString line = FormatInt(static_cast<int>(index)) + "\t" + window.Nome + "\t"
        + FormatInt(static_cast<int>(window.Articoli.size())) + "\t" + recomputed.messageRow + "\t"
        + (recomputed.failure.empty() ? wxString("OK") : recomputed.failure) + "\n";
    const wxScopedCharBuffer utf8 = line.utf8_str();
    std::fwrite(utf8.data(), 1, utf8.length(), stdout);
}

int RunRecompute(CliSession& session, const Arguments& args)
{
    const auto output = args.options.find("output");
    const wxString jobPath = wxString::FromUTF8(args.positional[1]);
    const wxString outputPath = wxString::FromUTF8(output->second);

    CCommessa job;
    if (!job.Load(jobPath))
        return 1;
    AppContext& context = CurrentApp();
    context.commessa = &job;
    {
        // One read of the catalogue for the whole job: the file is locked and checked once.
        const Catalogue::ReadScope reading(session.GetCatalogue());
        for (std::size_t i = 0; i < job.Serramenti.size(); ++i) {
            const RecomputedWindow recomputed = RecomputeWindow(job.Serramenti[i]);
            PrintRecomputeLine(i, recomputed);
            job.Serramenti[i] = recomputed.window;
        }
    }
    std::fflush(stdout);
    const bool saved = job.Save(outputPath);
    context.commessa = nullptr;
    return saved ? 0 : 1;
}

namespace {

const CommandRegistration registration({"recompute", 1, {"output"},
    "  recompute JOB --output OUT\n"
    "                        open every window of JOB as the window dialog does, compute its\n"
    "                        hardware again and write the job to OUT; prints per window:\n"
    "                        index, name, article lines, message row, validation (TAB separated)\n",
    RunRecompute});

} // namespace
