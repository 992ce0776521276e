// Job file save and load at 100, 1,000 and 10,000 windows of 30 articles,
// beside the XML library's own load of the same file.
//
//   cmake -S . -B build -DCORVANE_BUILD_BENCH=ON && cmake --build build --target job_file_bench
//   build/bin/job_file_bench

#include <benchmark/benchmark.h>
#include <wx/filename.h>
#include <wx/xml/xml.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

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
    for (int i = 0; i < windows; ++i) {
        CSerramento w;
        w.Nome = wxString::Format("Finestra %d", i);
        w.Quantita = 1 + i % 4;
        w.LarghezzaAnta = 500 + i % 900;
        w.AltezzaAnta = 800 + i % 1500;
        w.SpessoreVetro = 24;
        w.TipoCerniera = 1 + i % 6;
        w.CodiceComandoID = 1117;
        for (int k = 0; k < 30; ++k)
            w.Articoli.emplace_back(
                wxString::Format("7150.%d", k), "", "Kit anta ribalta base", 10, k % 3 ? "RAL9010" : "", 1 + k % 3);
        job->AddSerramento(w);
    }
    return job;
}

// One file per size, written once and shared by the load benchmarks.
const wxString& JobFile(int windows)
{
    static std::map<int, wxString> files;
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

} // namespace

BENCHMARK(BM_Save)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JobFileBytes)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XmlLibraryLoad)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
