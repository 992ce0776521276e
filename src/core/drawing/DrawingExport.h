#pragma once

#include <wx/string.h>

#include <string>

#include "drawing/WindowDrawing.h"

enum class DrawingFormat { Svg, Png, Pdf };

// The format a file name asks for by its extension (any case); false for
// any other extension.
bool DrawingFormatForPath(const wxString& path, DrawingFormat& format);

// PNG widths accepted, in pixels.
constexpr int MinDrawingPngWidth = 100;
constexpr int MaxDrawingPngWidth = 8000;

// A window drawing as the bytes of an SVG, PNG (pngWidth pixels wide, as
// high as the drawing needs within two widths) or A4 PDF file. False with a
// reason when the drawing library fails.
bool RenderDrawing(
    const WindowDrawing& drawing, DrawingFormat format, int pngWidth, std::string& bytes, wxString& error);
