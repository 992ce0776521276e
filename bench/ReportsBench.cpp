// Order totals, the text export and the two HTML reports of a job of 1,000
// windows with 30 article lines each.
//
//   cmake -S . -B build -DCORVANE_BUILD_BENCH=ON && cmake --build build --target reports_bench
//   build/bin/reports_bench

#include <benchmark/benchmark.h>

#include <memory>

#include "RatioReporter.h"
#include "document/Commessa.h"
#include "report/JobReports.h"
#include "report/OrderTotals.h"
#include "report/TextExport.h"

namespace {

std::unique_ptr<CCommessa> MakeJob(int windows)
{
    auto job = std::make_unique<CCommessa>();
    job->Cliente = "Serramenti Rossi & Figli";
    job->Descrizione = "Condominio via Roma 12\nSecondo lotto";
    for (int i = 0; i < windows; ++i) {
        CSerramento w;
        w.Nome = wxString::Format("Finestra %d", i);
        w.Quantita = 1 + i % 4;
        w.LarghezzaAnta = 500 + i % 900;
        w.AltezzaAnta = 800 + i % 1500;
        w.Tipologia = i % 2;
        // Codes repeat over the windows (as kits do), so the totals both insert and merge.
        for (int k = 0; k < 30; ++k)
            w.Articoli.emplace_back(wxString::Format("7150.%d", (i * 7 + k) % 400), "", "Kit anta ribalta \"base\"", 10,
                k % 3 ? "RAL9010" : "", 1 + k % 3);
        job->AddSerramento(w);
    }
    return job;
}

const ReportHeader HEADER{"Arvenna Profili", "AV 45 sormonto", "Serramenti Alfa"};

void BM_OrderTotals(benchmark::State& state)
{
    const auto job = MakeJob(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        OrderTotals totals;
        BuildOrderTotals(*job, totals);
        benchmark::DoNotOptimize(totals);
    }
}

void BM_OrderTextBytes(benchmark::State& state)
{
    const auto job = MakeJob(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        OrderTotals totals;
        BuildOrderTotals(*job, totals);
        benchmark::DoNotOptimize(OrderTextBytes(totals));
    }
}

void BM_WorkshopReport(benchmark::State& state)
{
    const auto job = MakeJob(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildWorkshopReport(*job, HEADER));
}

void BM_OrderReport(benchmark::State& state)
{
    const auto job = MakeJob(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        OrderTotals totals;
        BuildOrderTotals(*job, totals);
        benchmark::DoNotOptimize(BuildOrderReport(*job, totals, HEADER));
    }
}

} // namespace

BENCHMARK(BM_OrderTotals)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrderTextBytes)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorkshopReport)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrderReport)->Arg(1000)->Unit(benchmark::kMillisecond);

// No bare-library anchor here: the times stand alone.
std::vector<RatioReporter::Pair> RatioPairs() { return {}; }
