#pragma once

#include <wx/string.h>

#include <cairo.h>

#include "drawing/DrawingScene.h"

// Draws a laid-out window drawing on any cairo surface (image, PDF) in the
// context's user units. Texts go through pango, so in a PDF they are real,
// selectable text.
class CairoDrawingRenderer {
public:
    static void Draw(cairo_t* cr, const DrawingScene& scene, const wxString& fontFamily = DefaultFontFamily());
    static wxString DefaultFontFamily() { return "Liberation Sans"; }
};
