/*
 * Turns a window drawing into the bytes of a PNG, PDF or SVG, held in a string. Each format
 * settles a width and a font size, asks the scene for the height it prefers at that width, and
 * lays the scene out in the resulting rectangle. PNG and PDF are then painted by the cairo
 * renderer, while SVG goes to its own writer. Cairo remembers the first error of a context or
 * surface, so the drawing calls go unchecked and the status is read at the end.
 */
#include "drawing/DrawingExport.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "drawing/CairoDrawingRenderer.h"
#include "drawing/DrawingScene.h"
#include "drawing/SvgDrawingWriter.h"

namespace {

// A point is 1/72 inch and an inch 25.4 mm, so the 210 mm page width becomes about 595 points.
constexpr double PointsPerMm = 72.0 / 25.4;
constexpr double PageWidth = 210.0; // A4, mm
constexpr double PageHeight = 297.0;
constexpr double PageMargin = 15.0;
constexpr double PdfFontSize = 3.5; // mm, about 10 points

// Screen-like outputs: the figures about a fifty-fifth of the width.
double PixelFontSize(double width) { return std::clamp(width / 55.0, 9.0, 28.0); }

// Cairo delivers its output in pieces, in order; closure is the string that collects them.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// Reads the context's status before destroying it, then the surface's if the context had no error.
// The surface stays with the caller, who still has to write or finish it and then destroy it.
bool Finish(cairo_t* cr, cairo_surface_t* surface, wxString& error)
{
    cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    if (status == CAIRO_STATUS_SUCCESS)
        status = cairo_surface_status(surface);
    if (status != CAIRO_STATUS_SUCCESS)
        error = _("il disegno non si puo' comporre:") + " " + wxString::FromUTF8(cairo_status_to_string(status));
    return status == CAIRO_STATUS_SUCCESS;
}

bool RenderPng(const WindowDrawing& drawing, int pngWidth, std::string& bytes, wxString& error)
{
    const int width = std::clamp(pngWidth, MinDrawingPngWidth, MaxDrawingPngWidth);
    const double font = PixelFontSize(width);
    // Rounded to whole pixels first, so that the surface and the scene's rectangle have the same
    // height.
    const int height = static_cast<int>(std::lround(DrawingScene::PreferredHeight(drawing, width, font)));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    // A new RGB24 surface is black, so the background has to be painted.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    CairoDrawingRenderer::Draw(cr, DrawingScene(drawing, {0, 0, double(width), double(height)}, font));
    bool ok = Finish(cr, surface, error);
    if (ok) {
        const cairo_status_t status = cairo_surface_write_to_png_stream(surface, AppendBytes, &bytes);
        ok = status == CAIRO_STATUS_SUCCESS;
        if (!ok)
            error = _("il disegno non si puo' comporre:") + " " + wxString::FromUTF8(cairo_status_to_string(status));
    }
    cairo_surface_destroy(surface);
    return ok;
}

bool RenderPdf(const WindowDrawing& drawing, std::string& bytes, wxString& error)
{
    cairo_surface_t* surface
        = cairo_pdf_surface_create_for_stream(AppendBytes, &bytes, PageWidth * PointsPerMm, PageHeight * PointsPerMm);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "Corvane");
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, PointsPerMm, PointsPerMm); // user units are millimetres
    const double width = PageWidth - 2 * PageMargin;
    // With 15 mm margins the drawing gets a width of 180 mm and at most 267 mm of height, which
    // keeps it on one page.
    const double height
        = std::min(DrawingScene::PreferredHeight(drawing, width, PdfFontSize), PageHeight - 2 * PageMargin);
    CairoDrawingRenderer::Draw(cr, DrawingScene(drawing, {PageMargin, PageMargin, width, height}, PdfFontSize));
    cairo_show_page(cr);
    bool ok = Finish(cr, surface, error);
    // Finishing writes out the rest of the PDF through AppendBytes, so bytes is complete only
    // after this call and the surface's status must be read once more.
    cairo_surface_finish(surface);
    if (ok && cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        error = _("il disegno non si puo' comporre:") + " "
            + wxString::FromUTF8(cairo_status_to_string(cairo_surface_status(surface)));
        ok = false;
    }
    cairo_surface_destroy(surface);
    return ok;
}

} // namespace

// The case of the extension does not matter; with an unknown or absent one, format is left
// untouched.
bool DrawingFormatForPath(const wxString& path, DrawingFormat& format)
{
    const wxString extension = wxFileName(path).GetExt().Lower();
    if (extension == "svg")
        format = DrawingFormat::Svg;
    else if (extension == "png")
        format = DrawingFormat::Png;
    else if (extension == "pdf")
        format = DrawingFormat::Pdf;
    else
        return false;
    return true;
}

bool RenderDrawing(
    const WindowDrawing& drawing, DrawingFormat format, int pngWidth, std::string& bytes, wxString& error)
{
    bytes.clear();
    switch (format) {
    case DrawingFormat::Png: return RenderPng(drawing, pngWidth, bytes, error);
    case DrawingFormat::Pdf: return RenderPdf(drawing, bytes, error);
    case DrawingFormat::Svg: break;
    }
    // The width is fixed, so pngWidth has no effect here; 800 gives a font size of about 14.5.
    const double width = 800;
    const double font = PixelFontSize(width);
    const double height = std::round(DrawingScene::PreferredHeight(drawing, width, font));
    bytes = SvgDrawingWriter::Write(
        DrawingScene(drawing, {0, 0, width, height}, font), width, height, CairoDrawingRenderer::DefaultFontFamily());
    return true;
}
