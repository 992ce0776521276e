// Job file save and load at 100, 1,000 and 10,000 windows of 30 articles,
// beside the XML library's own load of the same file.
//
//   cmake -S . -B build -DCORVANE_BUILD_BENCH=ON && cmake --build build --target job_file_bench
//   build/bin/job_file_bench
//
// Job files of your own (for example jobs written by corvane-cli recompute,
// whose windows hold the articles the catalogue computes) are measured the
// same way when named in CORVANE_BENCH_JOBS, separated by colons:
//
//   CORVANE_BENCH_JOBS=computed1000.zvt:computed10000.zvt build/bin/job_file_bench --benchmark_filter=File

#include <benchmark/benchmark.h>
#include <wx/filename.h>
#include <wx/xml/xml.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "SampleWindows.h"
#include "document/Commessa.h"
#include "document/JobFileWriter.h"

namespace {

std::unique_ptr<CCommessa> MakeJob(int windows)
{
    auto job = std::make_unique<CCommessa>();
    job->Cliente = "Serramenti Rossi & Figli";
    job->Descrizione = "Condominio via Roma 12";
    job->Estrusore = 3;
    job->Profilo = 302;
    for (int i = 0; i < windows; ++i)
        job->AddSerramento(NumberedWindow(i, 30));
    return job;
}

// Files written by the benchmarks, removed when the program ends.
template <typename Key> struct TempFiles : std::map<Key, wxString> {
    ~TempFiles()
    {
        for (const auto& file : *this)
            std::remove(file.second.fn_str());
    }
};

// One file per size, written once and shared by the load benchmarks.
const wxString& JobFile(int windows)
{
    static TempFiles<int> files;
    auto it = files.find(windows);
    if (it == files.end()) {
        const wxString path = wxFileName::CreateTempFileName("corvane-bench");
        MakeJob(windows)->Save(path);
        it = files.emplace(windows, path).first;
    }
    return it->second;
}

void BM_Save(benchmark::State& state)
{
    const auto job = MakeJob(static_cast<int>(state.range(0)));
    const wxString path = wxFileName::CreateTempFileName("corvane-bench-save");
    for (auto _ : state)
        benchmark::DoNotOptimize(job->Save(path));
    std::remove(path.fn_str());
}

// The document alone, without the disk.
void BM_JobFileBytes(benchmark::State& state)
{
    const auto job = MakeJob(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(JobFileBytes(*job));
}

void BM_Load(benchmark::State& state)
{
    const wxString& path = JobFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CCommessa job;
        benchmark::DoNotOptimize(job.Load(path));
    }
}

void BM_XmlLibraryLoad(benchmark::State& state)
{
    const wxString& path = JobFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        wxXmlDocument doc;
        benchmark::DoNotOptimize(doc.Load(path, "UTF-8"));
    }
}

// A file of the given size in MB made of one text or of small elements the
// reader does not know, written once per size.
const wxString& OddFile(const char* kind, int megabytes, const std::string& unit)
{
    static TempFiles<std::string> files;
    const std::string key = std::string(kind) + std::to_string(megabytes);
    auto it = files.find(key);
    if (it == files.end()) {
        const std::size_t size = static_cast<std::size_t>(megabytes) << 20;
        std::string body;
        body.reserve(size + unit.size());
        while (body.size() < size)
            body += unit;
        const bool text = std::string(kind) == "text";
        const std::string bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvx_root>"
            + (text ? "<Cliente>" + body + "</Cliente>" : body)
            + "<Serramenti><Numero>0</Numero></Serramenti></kvx_root>\n";
        const wxString path = wxFileName::CreateTempFileName("corvane-bench-" + key);
        if (FILE* f = std::fopen(path.fn_str(), "wb")) {
            std::fwrite(bytes.data(), 1, bytes.size(), f);
            std::fclose(f);
        }
        it = files.emplace(key, path).first;
    }
    return it->second;
}

// One long text: the time should grow with its length, not its square.
void BM_LoadLongText(benchmark::State& state)
{
    const wxString& path = OddFile("text", static_cast<int>(state.range(0)), "Rossi &amp; Figli ");
    for (auto _ : state) {
        CCommessa job;
        benchmark::DoNotOptimize(job.Load(path));
    }
    state.SetBytesProcessed(state.iterations() * state.range(0) << 20);
}

// Many small elements under the root that no rule reads: they should cost only the parsing.
void BM_LoadUnknownElements(benchmark::State& state)
{
    const wxString& path = OddFile("unknown", static_cast<int>(state.range(0)), "<x>1</x>");
    for (auto _ : state) {
        CCommessa job;
        benchmark::DoNotOptimize(job.Load(path));
    }
    state.SetBytesProcessed(state.iterations() * state.range(0) << 20);
}

void BM_LoadFile(benchmark::State& state, const wxString& path)
{
    for (auto _ : state) {
        CCommessa job;
        if (!job.Load(path))
            state.SkipWithError("the job file does not load");
    }
}

void BM_XmlLibraryLoadFile(benchmark::State& state, const wxString& path)
{
    for (auto _ : state) {
        wxXmlDocument doc;
        benchmark::DoNotOptimize(doc.Load(path, "UTF-8"));
    }
}

std::vector<std::string> g_files;

const bool g_fileBenchmarks = [] {
    const char* jobs = std::getenv("CORVANE_BENCH_JOBS");
    std::istringstream list(jobs ? jobs : "");
    for (std::string file; std::getline(list, file, ':');) {
        if (file.empty())
            continue;
        const wxString path = wxString::FromUTF8(file);
        g_files.push_back(file);
        benchmark::RegisterBenchmark(("BM_LoadFile/" + file).c_str(), BM_LoadFile, path)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_XmlLibraryLoadFile/" + file).c_str(), BM_XmlLibraryLoadFile, path)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace

BENCHMARK(BM_Save)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JobFileBytes)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XmlLibraryLoad)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadLongText)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadUnknownElements)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

std::vector<RatioReporter::Pair> RatioPairs()
{
    std::vector<RatioReporter::Pair> pairs;
    for (const char* windows : {"100", "1000", "10000"})
        pairs.push_back({std::string("BM_Load/") + windows, std::string("BM_XmlLibraryLoad/") + windows});
    for (const std::string& file : g_files)
        pairs.push_back({"BM_LoadFile/" + file, "BM_XmlLibraryLoadFile/" + file});
    return pairs;
}
