// The drawing of a window: the geometry, its layout in a box, the SVG text,
// and the 600 x 564 PNG the workshop print embeds (drawn with cairo and
// pango, then compressed), beside cairo alone making and compressing an
// empty picture of that size. The dialog builds the geometry and the layout
// on every keystroke, so those two must stay far below a millisecond.
//
//   cmake -S . -B build -DCORVANE_BUILD_BENCH=ON && cmake --build build --target drawing_bench
//   build/bin/drawing_bench

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <string>

#include "RatioReporter.h"
#include "SampleWindows.h"
#include "document/Serramento.h"
#include "drawing/DrawingScene.h"
#include "drawing/SvgDrawingWriter.h"
#include "drawing/WindowDrawing.h"
#include "report/ReportDrawings.h"

namespace {

CSerramento DoubleWindow()
{
    CSerramento window = SashWindow(800, 1300, 2);
    window.Nome = "Sala";
    window.Tipologia = 1;
    window.LarghezzaAntaAffiancata = 700;
    window.Apertura = 1;
    window.CodiceComandoID = 1117;
    return window;
}

void BM_WindowDrawing(benchmark::State& state)
{
    const CSerramento window = DoubleWindow();
    for (auto _ : state)
        benchmark::DoNotOptimize(WindowDrawing(window));
}

void BM_DrawingScene(benchmark::State& state)
{
    const WindowDrawing drawing(DoubleWindow());
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawingScene(drawing, {0, 0, 300, 280}, 9));
}

void BM_DrawingSvg(benchmark::State& state)
{
    const WindowDrawing drawing(DoubleWindow());
    const DrawingScene scene(drawing, {0, 0, 800, 750}, 14);
    for (auto _ : state)
        benchmark::DoNotOptimize(SvgDrawingWriter::Write(scene, 800, 750, "Liberation Sans"));
}

void BM_WorkshopDrawingPng(benchmark::State& state)
{
    const CSerramento window = DoubleWindow();
    for (auto _ : state)
        benchmark::DoNotOptimize(WorkshopDrawingAddress(window));
}

cairo_status_t Discard(void*, const unsigned char*, unsigned int) { return CAIRO_STATUS_SUCCESS; }

void BM_BareCairoPng(benchmark::State& state)
{
    for (auto _ : state) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 600, 564);
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_write_to_png_stream(surface, Discard, nullptr);
        cairo_surface_destroy(surface);
    }
}

} // namespace

BENCHMARK(BM_WindowDrawing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawingScene)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawingSvg)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorkshopDrawingPng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareCairoPng)->Unit(benchmark::kMillisecond);

std::vector<RatioReporter::Pair> RatioPairs() { return {{"BM_WorkshopDrawingPng", "BM_BareCairoPng"}}; }
