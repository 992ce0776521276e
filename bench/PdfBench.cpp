// PDF order print of a job of 100 and 1,000 windows of 30 lines, every line
// a code of its own so the table runs to hundreds of pages; reports the
// time per page, beside a bare cairo + pango program drawing the same table
// (the same texts in the same cells, one layout set to each text in turn,
// the same logo and font) into a file.
//
//   cmake -S . -B build -DCORVANE_BUILD_BENCH=ON && cmake --build build --target pdf_bench
//   build/bin/pdf_bench

#include <benchmark/benchmark.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "RatioReporter.h"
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
    // Latin-1 turns each byte into one character, so the binary streams of a PDF cannot make the
    // conversion fail.
    if (!file.IsOpened() || !file.ReadAll(&bytes, wxConvISO8859_1))
        return 0;
    int pages = 0;
    // The search text is 11 characters long, and the character after it tells a page from a node
    // of the page tree: "/Type /Pages" has an s there and is not counted.
    for (size_t at = bytes.find("/Type /Page"); at != wxString::npos; at = bytes.find("/Type /Page", at + 1))
        if (bytes.Mid(at + 11, 1) != "s")
            ++pages;
    return pages;
}

void BM_WriteOrderPdf(benchmark::State& state)
{
    const auto job = MakeJob(static_cast<int>(state.range(0)));
    OrderTotals totals;
    // Built before the loop, so the timing holds the writing alone. Each iteration writes to the
    // same path, and the pages are counted in the last file.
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

// The texts of the table's rows, as the order print shows them.
struct BareRow {
    std::string code, finish, pieces, description, pack;
};

std::vector<BareRow> BareRows(const OrderTotals& totals)
{
    // The heading is an ordinary row, so it is drawn once and not repeated on later pages. The
    // texts become UTF-8 here, outside the timed loop of the bare benchmark.
    std::vector<BareRow> rows{{"Codice", "Finitura", "Pz", "Descrizione", "Conf"}};
    for (const auto& entry : totals) {
        const OrderLine& line = entry.second;
        rows.push_back({std::string(line.Codice.utf8_str()), std::string(line.Finitura.utf8_str()),
            std::to_string(line.Totale), std::string(line.DescrCorta.utf8_str()), std::to_string(line.NPezzi)});
    }
    return rows;
}

constexpr double PointsPerMm = 72.0 / 25.4;

// One cell: the layout set to the text, placed on the cell's baseline.
void BareCell(
    cairo_t* cr, PangoLayout* layout, double x, double y, double w, const std::string& text, bool right, bool ellipsis)
{
    if (text.empty())
        return;
    // One layout serves all cells, so width and ellipsis mode must be set again for each; -1 lifts
    // the limit a description left behind. A description gets its cell less 1 mm on either side:
    // 128 mm of 130.
    pango_layout_set_width(layout, ellipsis ? static_cast<int>((w - 2) * PANGO_SCALE) : -1);
    pango_layout_set_ellipsize(layout, ellipsis ? PANGO_ELLIPSIZE_END : PANGO_ELLIPSIZE_NONE);
    pango_layout_set_text(layout, text.c_str(), -1);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    const double left = right ? x + w - 1 - static_cast<double>(logical.width) / PANGO_SCALE : x + 1;
    // Half of the 5 mm row plus 0.3 of the 8 point font size (2.82 mm) puts the baseline about
    // 3.35 mm below y. Pango draws from the top of the layout, so the layout's own baseline is
    // subtracted from it.
    const double baseline = y + 2.5 + 0.3 * 8 / PointsPerMm;
    cairo_move_to(cr, left, baseline - static_cast<double>(pango_layout_get_baseline(layout)) / PANGO_SCALE);
    pango_cairo_show_layout(cr, layout);
}

void DrawBareTable(const char* path, const std::vector<BareRow>& rows, const std::string& logo)
{
    cairo_surface_t* surface = cairo_pdf_surface_create(path, 210 * PointsPerMm, 297 * PointsPerMm);
    cairo_t* cr = cairo_create(surface);
    // From here one user unit is a millimetre, for positions and font size alike; only the surface
    // size above is in points.
    cairo_scale(cr, PointsPerMm, PointsPerMm);
    PangoContext* context = pango_cairo_create_context(cr);
    // Rounding works in whole layout units, here millimetres, and would visibly shift the glyphs.
    pango_context_set_round_glyph_positions(context, FALSE);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    PangoLayout* layout = pango_layout_new(context);
    pango_layout_set_single_paragraph_mode(layout, TRUE);
    PangoFontDescription* font = pango_font_description_from_string("Liberation Sans");
    pango_font_description_set_absolute_size(font, 8 / PointsPerMm * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);

    cairo_surface_t* image = cairo_image_surface_create_from_png(logo.c_str());
    if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
        // The saved state includes the source as well as the scale: without the restore, the rows
        // would be painted with the logo instead of black, and misplaced.
        cairo_save(cr);
        cairo_translate(cr, 143, 25);
        const double scale = 49.0 / cairo_image_surface_get_width(image);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, image, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    cairo_surface_destroy(image);

    double y = 67;
    for (const BareRow& row : rows) {
        // The first page holds 42 rows, y from 67 to 272; later pages start at 10 and hold 53. So
        // 100 windows, 3,000 codes and the heading, take 57 pages.
        if (y + 5 > 277) {
            cairo_show_page(cr);
            y = 10;
        }
        BareCell(cr, layout, 15, y, 18, row.code, false, false);
        BareCell(cr, layout, 33, y, 14, row.finish, false, false);
        BareCell(cr, layout, 47, y, 6, row.pieces, true, false);
        BareCell(cr, layout, 53, y, 130, row.description, false, true);
        BareCell(cr, layout, 183, y, 10, row.pack, true, false);
        y += 5;
    }
    pango_font_description_free(font);
    g_object_unref(layout);
    g_object_unref(context);
    cairo_destroy(cr);
    // Finishing emits the last page, which no cairo_show_page ended, and completes the file that
    // PageCount reads later.
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
}

void BM_BareCairoPango(benchmark::State& state)
{
    const auto job = MakeJob(static_cast<int>(state.range(0)));
    OrderTotals totals;
    BuildOrderTotals(*job, totals);
    const std::vector<BareRow> rows = BareRows(totals);
    const wxString path = wxFileName::CreateTempFileName("corvane-bench-bare");
    const std::string logo(LogoPath().utf8_str());
    for (auto _ : state)
        DrawBareTable(path.fn_str(), rows, logo);
    const double pages = PageCount(path);
    state.counters["pages"] = pages;
    state.counters["time_per_page"]
        = benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    std::remove(path.fn_str());
}

} // namespace

BENCHMARK(BM_BareCairoPango)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteOrderPdf)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

std::vector<RatioReporter::Pair> RatioPairs()
{
    // The names must equal the reported ones, argument included, or Finalize finds no time and
    // leaves the pair out.
    return {{"BM_WriteOrderPdf/100", "BM_BareCairoPango/100"}, {"BM_WriteOrderPdf/1000", "BM_BareCairoPango/1000"}};
}
