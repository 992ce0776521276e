/*
 * Recomputes a list of windows one after another and, for a job, records what changed in each
 * bill. Progress is reported after every window, and a stop by the user ends the loop:
 * RecomputeJob then returns the finished part marked as cancelled, while ComputeNewWindows returns
 * no list. The result vectors grow in step, so one index means the same window in all of them, and
 * the counts rely on that.
 */
#include "JobRecompute.h"

#include <wx/intl.h>

#include "app/Progress.h"
#include "catalogue/Catalogue.h"
#include "document/Commessa.h"

std::vector<CSerramento> JobRecompute::NewWindows() const
{
    std::vector<CSerramento> result;
    result.reserve(windows.size());
    for (const RecomputedWindow& window : windows)
        result.push_back(window.window);
    return result;
}

std::size_t JobRecompute::UnchangedCount() const
{
    std::size_t count = 0;
    // A window with no entry in descriptions counts as having no description change.
    for (std::size_t i = 0; i < changes.size(); ++i)
        if (changes[i].empty() && (i >= descriptions.size() || descriptions[i].empty()))
            ++count;
    return count;
}

std::size_t JobRecompute::DescriptionOnlyCount() const
{
    std::size_t count = 0;
    // No window is in both counts: of 10 windows with 6 unchanged and 3 here, the remaining 1 has
    // different quantities.
    for (std::size_t i = 0; i < changes.size() && i < descriptions.size(); ++i)
        if (changes[i].empty() && !descriptions[i].empty())
            ++count;
    return count;
}

JobRecompute RecomputeJob(const CCommessa& job, const ProgramContext& program)
{
    const WindowContext context = WindowContext::For(program, job);
    JobRecompute result;
    const std::size_t count = job.Serramenti.size();
    result.windows.reserve(count);
    result.changes.reserve(count);
    result.descriptions.reserve(count);
    Progress progress(_("Ricalcolo dei serramenti in corso..."), count, true);
    // One read of the catalogue for the whole job: the file is locked and checked once.
    const Catalogue::ReadScope reading(context.catalogue);
    for (const CSerramento& window : job.Serramenti) {
        result.windows.push_back(RecomputeWindow(window, context));
        // This reference points into the last element of result.windows, so it must not be used
        // after the next push_back.
        const std::vector<CArticolo>& bill = result.windows.back().window.Articoli;
        result.changes.push_back(CompareBills(window.Articoli, bill));
        result.descriptions.push_back(CompareDescriptions(window.Articoli, bill));
        // Asked only after all three vectors have their entry, so a stop leaves them equally long.
        if (!progress.Update(result.windows.size())) {
            result.cancelled = true;
            break;
        }
    }
    return result;
}

std::optional<std::vector<RecomputedWindow>> ComputeNewWindows(
    const std::vector<CSerramento>& windows, const WindowContext& context)
{
    std::vector<RecomputedWindow> computed;
    computed.reserve(windows.size());
    Progress progress(_("Calcolo dei serramenti importati in corso..."), windows.size(), true);
    // One read of the catalogue for the whole list: the file is locked and checked once.
    const Catalogue::ReadScope reading(context.catalogue);
    for (const CSerramento& window : windows) {
        computed.push_back(RecomputeWindow(window, context));
        if (!progress.Update(computed.size()))
            return std::nullopt;
    }
    return computed;
}
