// PDF order print of a job of 100 and 1,000 windows of 30 lines, every line
// a code of its own so the table runs to hundreds of pages; reports the
// time per page.
//
//   cmake -S . -B build -DCORVANE_BUILD_BENCH=ON && cmake --build build --target pdf_bench
//   build/bin/pdf_bench

#include <benchmark/benchmark.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>

#include <cstdio>
#include <memory>

#include "document/Commessa.h"
#include "report/OrderTotals.h"
#include "report/PdfExport.h"

namespace {

std::unique_ptr<CCommessa> MakeJob(int windows)
{
    auto job = std::make_unique<CCommessa>();
    job->Cliente = "Serramenti Rossi & Figli";
    job->Descrizione = "Condominio via Roma 12\nScala B";
    for (int i = 0; i < windows; ++i) {
        CSerramento w;
        w.Nome = wxString::Format("Finestra %d", i);
        w.Quantita = 1 + i % 4;
        for (int k = 0; k < 30; ++k)
            w.Articoli.emplace_back(wxString::Format("7150.%05d", i * 30 + k), "",
                k % 5 ? wxString("Kit anta ribalta base con forbice") : wxString("Комплект петель"), 10,
                k % 3 ? "RAL9010" : "", 1 + k % 3);
        job->AddSerramento(w);
    }
    return job;
}

wxString LogoPath()
{
    return wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPathWithSep() + "images/LogoCorvaneStampe.png";
}

// Page objects of the written file.
int PageCount(const wxString& path)
{
    wxFile file(path);
    wxString bytes;
    if (!file.IsOpened() || !file.ReadAll(&bytes, wxConvISO8859_1))
        return 0;
    int pages = 0;
    for (size_t at = bytes.find("/Type /Page"); at != wxString::npos; at = bytes.find("/Type /Page", at + 1))
        if (bytes.Mid(at + 11, 1) != "s")
            ++pages;
    return pages;
}

void BM_WriteOrderPdf(benchmark::State& state)
{
    const auto job = MakeJob(static_cast<int>(state.range(0)));
    OrderTotals totals;
    BuildOrderTotals(*job, totals);
    const wxString path = wxFileName::CreateTempFileName("corvane-bench-pdf");
    const wxString logo = LogoPath();
    for (auto _ : state) {
        wxString error;
        if (!WriteOrderPdf(*job, totals, "Ferramenta Bianchi\nVia Po 3", logo, path, error))
            state.SkipWithError(error.utf8_str());
    }
    const double pages = PageCount(path);
    state.counters["pages"] = pages;
    // Seconds per page, shown with its SI prefix (ms).
    state.counters["time_per_page"]
        = benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    std::remove(path.fn_str());
}

} // namespace

BENCHMARK(BM_WriteOrderPdf)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
