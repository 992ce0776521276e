#pragma once

#include <cstddef>
#include <vector>

#include "BillChanges.h"
#include "WindowRecompute.h"

class CCommessa;

// Every window of a job computed again from the open catalogue, with what
// changes in each bill. Nothing in the job changes until the caller applies it.
struct JobRecompute {
    std::vector<RecomputedWindow> windows;           // in job order
    std::vector<std::vector<ArticleChange>> changes; // per window, same order

    std::vector<CSerramento> NewWindows() const;
    // Windows whose bill is the same article for article.
    std::size_t UnchangedCount() const;
};

// The job must be the current one (AppContext), whose header the rules read.
JobRecompute RecomputeJob(const CCommessa& job);
