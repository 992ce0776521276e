#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "BillChanges.h"
#include "WindowRecompute.h"

class CCommessa;

// Every window of a job computed again from the open catalogue, with what
// changes in each bill. Nothing in the job changes until the caller applies it.
struct JobRecompute {
    std::vector<RecomputedWindow> windows;                    // in job order
    std::vector<std::vector<ArticleChange>> changes;          // per window, same order
    std::vector<std::vector<DescriptionChange>> descriptions; // per window, same order
    // The user stopped the work: the vectors hold only the windows done, and
    // nothing is to be applied.
    bool cancelled = false;

    std::vector<CSerramento> NewWindows() const;
    // Windows whose bill is the same article for article, descriptions too.
    std::size_t UnchangedCount() const;
    // Windows whose bill asks for the same articles, only described otherwise
    // (computed in another language, or by an older catalogue).
    std::size_t DescriptionOnlyCount() const;
};

// The rules read the job's own header. Reports progress, which the user may
// stop (Progress.h).
JobRecompute RecomputeJob(const CCommessa& job, const ProgramContext& program);

// Windows from elsewhere (an imported list) computed as RecomputeJob computes
// the job's, for a job with the context's header, with progress the user may
// stop: then none.
std::optional<std::vector<RecomputedWindow>> ComputeNewWindows(
    const std::vector<CSerramento>& windows, const WindowContext& context);
