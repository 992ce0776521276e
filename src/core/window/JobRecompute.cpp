#include "JobRecompute.h"

#include "app/AppContext.h"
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
    for (const auto& windowChanges : changes)
        if (windowChanges.empty())
            ++count;
    return count;
}

JobRecompute RecomputeJob(const CCommessa& job)
{
    JobRecompute result;
    result.windows.reserve(job.Serramenti.size());
    result.changes.reserve(job.Serramenti.size());
    // One read of the catalogue for the whole job: the file is locked and checked once.
    const Catalogue::ReadScope reading(*CurrentApp().catalogue);
    for (const CSerramento& window : job.Serramenti) {
        result.windows.push_back(RecomputeWindow(window));
        result.changes.push_back(CompareBills(window.Articoli, result.windows.back().window.Articoli));
    }
    return result;
}
