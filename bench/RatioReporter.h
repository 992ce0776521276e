#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

// The console report, followed by the time of each benchmark divided by the
// time of its anchor (the bare libraries doing the same work) in the same
// run: the ratio is what the benchmark is for, and it holds from one
// machine to the next where the times do not.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Pair {
        std::string subject; // a run name, as the console report prints it
        std::string anchor;
    };
    explicit RatioReporter(std::vector<Pair> pairs) : m_pairs(std::move(pairs)) { }

    void ReportRuns(const std::vector<Run>& reports) override;
    void Finalize() override;

private:
    std::vector<Pair> m_pairs;
    std::map<std::string, double> m_times; // adjusted real time by run name
};

// Runs the benchmarks selected on the command line with a RatioReporter.
void RunWithRatios(std::vector<RatioReporter::Pair> pairs);

// The pairs of a benchmark program that uses the shared entry point
// (BenchMain.cpp); each such program defines it.
std::vector<RatioReporter::Pair> RatioPairs();
