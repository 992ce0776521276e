/*
 * Prints the usual console report while keeping each benchmark's time by name, then, once all runs
 * are over, divides the times of the given pairs.
 */
#include "RatioReporter.h"

#include <cstdio>

void RatioReporter::ReportRuns(const std::vector<Run>& reports)
{
    ConsoleReporter::ReportRuns(reports);
    // Aggregates such as means are left out; with repetitions, the last one's time stays.
    for (const Run& run : reports)
        if (!run.error_occurred && run.aggregate_name.empty())
            m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
}

void RatioReporter::Finalize()
{
    ConsoleReporter::Finalize();
    bool header = false;
    for (const Pair& pair : m_pairs) {
        const auto subject = m_times.find(pair.subject);
        const auto anchor = m_times.find(pair.anchor);
        // A pair is skipped when a filter or an error left either side without a time.
        if (subject == m_times.end() || anchor == m_times.end() || anchor->second <= 0)
            continue;
        if (!header) {
            std::printf("\nRatio to the bare libraries (lower is faster):\n");
            header = true;
        }
        std::printf(
            "  %-45s / %-45s %6.2fx\n", pair.subject.c_str(), pair.anchor.c_str(), subject->second / anchor->second);
    }
    std::fflush(stdout);
}

void RunWithRatios(std::vector<RatioReporter::Pair> pairs)
{
    RatioReporter reporter(std::move(pairs));
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
