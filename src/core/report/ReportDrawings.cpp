/*
 * Draws windows for two outputs by the same path: a WindowDrawing is made from the window, laid
 * out in a rectangle by DrawingScene and painted by CairoDrawingRenderer. The workshop print gets
 * pixels, encoded as PNG in memory; the order PDF is painted straight onto its pages, in
 * millimetres.
 */
#include "report/ReportDrawings.h"

#include <wx/intl.h>

#include <cairo.h>

#include <algorithm>
#include <string>

#include "document/Commessa.h"
#include "drawing/CairoDrawingRenderer.h"
#include "drawing/DrawingScene.h"
#include "drawing/WindowDrawing.h"
#include "report/DataUriFSHandler.h"
#include "report/PdfDocument.h"

namespace {

// The HTML printout maps a pixel to 1/96 inch: three image pixels to each
// give the picture (about 53 mm wide on paper) close to 300 dpi.
constexpr int ImagePixelsPerHtmlPixel = 3;
// The figures about as high as the print's small table text.
constexpr double HtmlFontSize = 10;

// The PDF section, mm: the drawings as wide as the order table, at most
// two to a page.
constexpr double DrawingLeft = 15;
constexpr double DrawingWidth = 178;
constexpr double MaxDrawingHeight = 105;
constexpr double DrawingFontSize = 3.5; // about 10 points
constexpr double NameHeight = 7;
constexpr double DrawingGap = 6;

// Cairo hands over the PNG in pieces, so each is appended to the string passed as closure.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

wxString WorkshopDrawingAddress(const CSerramento& window)
{
    // 200 x 188 HTML pixels become an image of 600 x 564; the font size below grows by the same
    // factor, from 10 to 30.
    const int width = WorkshopPictureWidth * ImagePixelsPerHtmlPixel;
    const int height = WorkshopPictureHeight * ImagePixelsPerHtmlPixel;
    // The surface has no alpha and starts black, hence the white paint before drawing.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    CairoDrawingRenderer::Draw(cr,
        DrawingScene(
            WindowDrawing(window), {0, 0, double(width), double(height)}, HtmlFontSize * ImagePixelsPerHtmlPixel));
    // An error stays with a cairo context, so this one query covers all calls since cairo_create;
    // it must come before cairo_destroy.
    cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    std::string bytes;
    if (status == CAIRO_STATUS_SUCCESS)
        status = cairo_surface_write_to_png_stream(surface, AppendBytes, &bytes);
    cairo_surface_destroy(surface);
    return status == CAIRO_STATUS_SUCCESS ? DataUriFSHandler::PngAddress(bytes) : wxString();
}

void AddDrawingSection(PdfDocument& pdf, const CCommessa& job)
{
    if (job.Serramenti.empty())
        return;
    pdf.AddPage();
    pdf.SetFont(12);
    pdf.Cell(5, 0);
    pdf.Cell(180, 8, _("Disegni dei serramenti"));
    pdf.Ln();
    pdf.Ln(4);
    pdf.SetFont(10);
    const wxString family = pdf.FontFamily();
    for (const CSerramento& window : job.Serramenti) {
        const WindowDrawing drawing(window);
        const double height
            = std::min(DrawingScene::PreferredHeight(drawing, DrawingWidth, DrawingFontSize), MaxDrawingHeight);
        // Name and drawing are measured together, so a page break cannot part them; the gap below
        // may run past the limit.
        if (pdf.GetY() + NameHeight + height > PdfDocument::PageHeight - PdfDocument::BreakMargin)
            pdf.AddPage();
        pdf.Cell(5, 0);
        pdf.Cell(180, NameHeight, window.Nome);
        pdf.Ln();
        const double top = pdf.GetY();
        const DrawingScene scene(drawing, {DrawingLeft, top, DrawingWidth, height}, DrawingFontSize);
        // Scene and family are captured by reference, so the callback must run before this pass of
        // the loop ends.
        pdf.Paint([&scene, &family](cairo_t* cr) { CairoDrawingRenderer::Draw(cr, scene, family); });
        // The next pass measures its room from here: top 50 and height 80 give 136.
        pdf.SetY(top + height + DrawingGap);
    }
}
