// How long an autosave keeps the interface thread, at 10,000 and 100,000
// windows of 14 articles (about 4.7 KB of file each, as computed jobs have:
// 46.5 MB at 10,000 windows).
//
//   cmake -S . -B build -DCORVANE_BUILD_BENCH=ON && cmake --build build --target autosave_bench
//   build/bin/autosave_bench
//
// BM_AutosaveBlocking is the autosave as the interface thread used to write
// it: the whole job serialised and written, flushed to disk, before the
// program could go on. BM_AutosaveTick is the tick that replaced it, after
// one window changed: what it takes on the interface thread (the changed
// window serialised, the job's parts handed to a worker), the writing itself
// waited for outside the timing. BM_AutosaveTickUnchanged is a tick with
// nothing new since the last write: writes counts the writes it started
// (none is right). BM_AutosaveFirstTick is a tick after the
// job was opened, when no window is serialised yet: it works in slices of
// its budget, and max_ms is the longest slice, ticks the slices taken.
// BM_SaveWithCache is a save of the job when the autosave has serialised it.
//
// A job file of your own (say one of 10,000 windows that corvane-cli
// recompute computed) is measured the same way when named in
// CORVANE_BENCH_JOB:
//
//   CORVANE_BENCH_JOB=computed10000.zvt build/bin/autosave_bench --benchmark_filter=File

#include <benchmark/benchmark.h>
#include <wx/filename.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "RatioReporter.h"
#include "SampleWindows.h"
#include "document/Autosave.h"
#include "document/Commessa.h"
#include "document/JobHistory.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto SLICE = std::chrono::milliseconds(8); // the main frame's budget per tick

// A job opened from a file: unmodified, nothing of it serialised yet.
struct OpenedJob {
    CCommessa job;
    JobHistory history;

    explicit OpenedJob(const wxString& path)
    {
        if (!job.Load(path))
            std::fprintf(stderr, "cannot open %s\n", static_cast<const char*>(path.utf8_str()));
        history.Clear();
    }
    explicit OpenedJob(int windows)
    {
        job.Cliente = "Serramenti Rossi & Figli";
        job.Estrusore = 2;
        job.Profilo = 201;
        job.Serramenti.reserve(static_cast<std::size_t>(windows));
        for (int i = 0; i < windows; ++i)
            job.Serramenti.push_back(NumberedWindow(i, 14));
        history.Clear();
    }
    // What the user does between two ticks.
    void Edit(int round)
    {
        const std::size_t index = static_cast<std::size_t>(round * 7919) % job.Serramenti.size();
        CSerramento window = job.Serramenti[index];
        window.Quantita = 1 + round % 9;
        history.ModifyWindow(job, index, window);
        job.Modificata = history.IsModified(); // as the job's session keeps it
    }
};

wxString StateFolder()
{
    static const wxString folder = [] {
        const wxString file = wxFileName::CreateTempFileName("corvane-autosave-bench");
        std::remove(file.fn_str());
        return file;
    }();
    return folder;
}

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

std::unique_ptr<OpenedJob> Job(benchmark::State& state, const wxString& path)
{
    return path.empty() ? std::make_unique<OpenedJob>(static_cast<int>(state.range(0)))
                        : std::make_unique<OpenedJob>(path);
}

void BM_AutosaveBlocking(benchmark::State& state, const wxString& path)
{
    const auto job = Job(state, path);
    OpenedJob& opened = *job;
    Autosave autosave(StateFolder());
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        opened.Edit(++round);
        state.ResumeTiming();
        if (!autosave.Write(opened.job))
            state.SkipWithError("the autosave was not written");
    }
    state.counters["file_MB"] = static_cast<double>(wxFileName::GetSize(autosave.JobPath()).GetValue()) / 1e6;
    autosave.Remove();
}

void BM_AutosaveTick(benchmark::State& state, const wxString& path)
{
    const auto job = Job(state, path);
    OpenedJob& opened = *job;
    Autosave autosave(StateFolder());
    opened.Edit(0);
    // The first tick after opening serialises every window, in slices.
    while (autosave.Tick(opened.job, opened.history, SLICE) == AutosaveTick::Preparing) { }
    autosave.WaitForWrite();
    double longest = 0;
    int round = 0;
    for (auto _ : state) {
        opened.Edit(++round);
        const auto start = Clock::now();
        const AutosaveTick tick = autosave.Tick(opened.job, opened.history, SLICE);
        const double took = Milliseconds(Clock::now() - start);
        state.SetIterationTime(took / 1000);
        longest = std::max(longest, took);
        if (tick != AutosaveTick::Started)
            state.SkipWithError("no write started");
        if (!autosave.WaitForWrite())
            state.SkipWithError("the autosave was not written");
    }
    state.counters["max_ms"] = longest;
    autosave.Remove();
}

// A tick with nothing new since the last one wrote the job: what the timer
// costs while the user reads, and no write may start.
void BM_AutosaveTickUnchanged(benchmark::State& state, const wxString& path)
{
    const auto job = Job(state, path);
    OpenedJob& opened = *job;
    Autosave autosave(StateFolder());
    opened.Edit(0);
    while (autosave.Tick(opened.job, opened.history, SLICE) == AutosaveTick::Preparing) { }
    autosave.WaitForWrite();
    int writes = 0;
    for (auto _ : state) {
        if (autosave.Tick(opened.job, opened.history, SLICE) != AutosaveTick::Unchanged)
            ++writes;
        autosave.WaitForWrite();
    }
    state.counters["writes"] = writes;
    autosave.Remove();
}

void BM_AutosaveFirstTick(benchmark::State& state, const wxString& path)
{
    Autosave autosave(StateFolder());
    double longest = 0;
    int slices = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto job = Job(state, path);
        OpenedJob& opened = *job;
        opened.Edit(1);
        state.ResumeTiming();
        for (;;) {
            const auto start = Clock::now();
            const AutosaveTick tick = autosave.Tick(opened.job, opened.history, SLICE);
            longest = std::max(longest, Milliseconds(Clock::now() - start));
            ++slices;
            if (tick != AutosaveTick::Preparing)
                break;
        }
        state.PauseTiming();
        autosave.WaitForWrite();
        state.ResumeTiming();
    }
    state.counters["max_ms"] = longest;
    state.counters["ticks"] = benchmark::Counter(slices, benchmark::Counter::kAvgIterations);
    autosave.Remove();
}

void BM_SaveWithCache(benchmark::State& state, const wxString& path)
{
    const auto job = Job(state, path);
    OpenedJob& opened = *job;
    const wxString saved = wxFileName::CreateTempFileName("corvane-autosave-bench-save");
    opened.history.FileCache().Fill(opened.job);
    int round = 0;
    for (auto _ : state) {
        opened.Edit(++round);
        if (!opened.job.Save(saved, opened.history.FileCache()))
            state.SkipWithError("not saved");
    }
    std::remove(saved.fn_str());
}

const bool g_registered = [] {
    using Benchmark = void (*)(benchmark::State&, const wxString&);
    const struct {
        const char* name;
        Benchmark run;
        int iterations;
        bool manualTime;
    } benchmarks[] = {
        {"BM_AutosaveBlocking", BM_AutosaveBlocking, 5, false},
        {"BM_AutosaveTick", BM_AutosaveTick, 20, true},
        {"BM_AutosaveTickUnchanged", BM_AutosaveTickUnchanged, 20, false},
        {"BM_AutosaveFirstTick", BM_AutosaveFirstTick, 2, false},
        {"BM_SaveWithCache", BM_SaveWithCache, 3, false},
    };
    const char* file = std::getenv("CORVANE_BENCH_JOB");
    for (const auto& b : benchmarks) {
        auto* generated = benchmark::RegisterBenchmark(b.name, b.run, wxString());
        generated->Arg(10000)->Arg(100000);
        auto* fromFile = file ? benchmark::RegisterBenchmark(
                             (std::string(b.name) + "File/" + file).c_str(), b.run, wxString::FromUTF8(file))
                              : nullptr;
        for (auto* registered : {generated, fromFile}) {
            if (!registered)
                continue;
            registered->Iterations(b.iterations)->Unit(benchmark::kMillisecond);
            if (b.manualTime)
                registered->UseManualTime();
        }
    }
    return true;
}();

} // namespace

std::vector<RatioReporter::Pair> RatioPairs() { return {}; }
