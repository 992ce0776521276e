/*
 * Runs the recompute command: loads a job, has its windows recomputed, prints tab-separated lines,
 * then saves the job under another path. The static registration at the bottom hands RunRecompute
 * to the command table, so nothing here calls it directly. Results and quantity changes arrive as
 * parallel lists, and the option chosen decides which of the two is printed.
 */
#include "RecomputeCommand.h"

#include <cstdio>

#include "Arguments.h"
#include "CliSession.h"
#include "Commands.h"
#include "catalogue/Catalogue.h"
#include "catalogue/Formatting.h"
#include "document/Commessa.h"
#include "window/JobRecompute.h"

namespace {

void PrintUtf8(const wxString& text)
{
    // The buffer keeps its own byte count, so accented letters come out whole, and fwrite takes a
    // percent sign in a name as plain text.
    const wxScopedCharBuffer utf8 = text.utf8_str();
    std::fwrite(utf8.data(), 1, utf8.length(), stdout);
}

// One line per article whose quantity changes: index, name, code, finish,
// before, after.
void PrintChangeLines(std::size_t index, const wxString& name, const std::vector<ArticleChange>& changes)
{
    // A window without changes prints nothing, so its index is simply absent from the output.
    for (const ArticleChange& change : changes)
        PrintUtf8(FormatInt(static_cast<int>(index)) + "\t" + name + "\t" + change.codice + "\t" + change.finitura
            + "\t"
            + wxString::Format(
                "%lld\t%lld\n", static_cast<long long>(change.before), static_cast<long long>(change.after)));
}

} // namespace

void PrintRecomputeLine(std::size_t index, const RecomputedWindow& recomputed)
{
    const CSerramento& window = recomputed.window;
    // An empty failure text means the window passed validation and is shown as OK.
    const wxString line = FormatInt(static_cast<int>(index)) + "\t" + window.Nome + "\t"
        + FormatInt(static_cast<int>(window.Articoli.size())) + "\t" + recomputed.messageRow + "\t"
        + (recomputed.failure.empty() ? wxString("OK") : recomputed.failure) + "\n";
    PrintUtf8(line);
}

int RunRecompute(CliSession& session, const Arguments& args)
{
    // The result is used without a test because the registration lists output as required and main
    // refuses the command without it.
    const auto output = args.options.find("output");
    const wxString jobPath = wxString::FromUTF8(args.positional[1]);
    const wxString outputPath = wxString::FromUTF8(output->second);

    CCommessa job;
    if (!job.Load(jobPath))
        return 1;
    const JobRecompute recomputed = RecomputeJob(job, session.RulesContext());
    for (std::size_t i = 0; i < recomputed.windows.size(); ++i) {
        // Entry i of changes belongs to entry i of windows; both lists must keep the same length
        // and order.
        if (args.options.count("changes") != 0)
            PrintChangeLines(i, recomputed.windows[i].window.Nome, recomputed.changes[i]);
        else
            PrintRecomputeLine(i, recomputed.windows[i]);
    }
    // The job takes the new windows only after printing, and the loaded file is written only if
    // OUT names it.
    job.Serramenti = recomputed.NewWindows();
    std::fflush(stdout);
    // The lines are already out by now, so a failed save shows only in exit code 1.
    return job.Save(outputPath) ? 0 : 1;
}

namespace {

const CommandRegistration registration({"recompute", 1, {"output"},
    "  recompute JOB --output OUT [--changes]\n"
    "                        open every window of JOB as the window dialog does, compute its\n"
    "                        hardware again and write the job to OUT; prints per window:\n"
    "                        index, name, article lines, message row, validation (TAB separated);\n"
    "                        with --changes instead one line per article whose quantity changes:\n"
    "                        index, name, code, finish, before, after\n",
    RunRecompute});

} // namespace
