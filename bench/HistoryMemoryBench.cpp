// What one undo step costs in memory on a large job: a one-window import
// and a recompute of every window, on 10,000 and 100,000 windows of 14
// articles (as computed jobs have).
//
//   cmake -S . -B build -DCORVANE_BUILD_BENCH=ON && cmake --build build --target history_memory_bench
//   build/bin/history_memory_bench
//
// Each benchmark makes four steps of its kind, as the user would one after
// the other, and reports per step the heap the program holds more
// (heap_MB, from the allocator) and the resident memory it grew by
// (rss_MB). BM_RecomputeChanged recomputes a job whose every bill changes
// (another catalogue); BM_RecomputeSame one whose bills stay as they were.
// The recomputed list is a copy of the job, as a recompute makes one: its
// pages stay resident once (rss_MB), not in the heap.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "SampleWindows.h"
#include "document/Commessa.h"
#include "document/JobHistory.h"

namespace {

constexpr int STEPS = 4;

double HeapMB()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / 1e6;
}

double ResidentMB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * 4096 / 1e6;
}

void FillJob(CCommessa& job, int windows)
{
    job.Estrusore = 2;
    job.Profilo = 201;
    job.Serramenti.reserve(static_cast<std::size_t>(windows));
    for (int i = 0; i < windows; ++i)
        job.Serramenti.push_back(NumberedWindow(i, 14));
}

// The job's windows as a recompute hands them back: the same, or each with
// its bill changed.
std::vector<CSerramento> Recomputed(const CCommessa& job, bool changed, int round)
{
    std::vector<CSerramento> windows = job.Serramenti;
    if (changed)
        for (CSerramento& window : windows)
            window.Articoli.front().Quantita = 100 + round;
    return windows;
}

template <typename Step> void MeasureSteps(benchmark::State& state, Step step)
{
    for (auto _ : state) {
        state.PauseTiming();
        CCommessa job;
        FillJob(job, static_cast<int>(state.range(0)));
        JobHistory history;
        history.Clear();
        malloc_trim(0);
        const double heap = HeapMB(), rss = ResidentMB();
        state.ResumeTiming();
        for (int round = 0; round < STEPS; ++round)
            step(job, history, round);
        state.PauseTiming();
        state.counters["heap_MB"] = (HeapMB() - heap) / STEPS;
        state.counters["rss_MB"] = (ResidentMB() - rss) / STEPS;
        state.counters["steps"] = static_cast<double>(history.UndoSteps());
        state.ResumeTiming();
    }
}

void BM_ImportOneWindow(benchmark::State& state)
{
    MeasureSteps(state, [](CCommessa& job, JobHistory& history, int round) {
        history.AppendWindows(job, {NumberedWindow(1000000 + round, 14)}, "importazione di 1 serramenti");
    });
}

void BM_RecomputeChanged(benchmark::State& state)
{
    MeasureSteps(state, [](CCommessa& job, JobHistory& history, int round) {
        history.ReplaceAllWindows(job, Recomputed(job, true, round), "ricalcolo dei serramenti");
    });
}

void BM_RecomputeSame(benchmark::State& state)
{
    MeasureSteps(state, [](CCommessa& job, JobHistory& history, int round) {
        history.ReplaceAllWindows(job, Recomputed(job, false, round), "ricalcolo dei serramenti");
    });
}

} // namespace

BENCHMARK(BM_ImportOneWindow)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecomputeChanged)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecomputeSame)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

std::vector<RatioReporter::Pair> RatioPairs() { return {}; }
