#pragma once

#include <wx/graphics.h>

#include "drawing/DrawingScene.h"

// Draws a laid-out window drawing through the toolkit's graphics context:
// the same paths and texts the cairo renderer puts into PNG and PDF files,
// the texts in the interface's font.
class WxDrawingRenderer {
public:
    // The texts in the family of font (the interface's, on screen), at the
    // scene's sizes.
    static void Draw(wxGraphicsContext& gc, const DrawingScene& scene, const wxFont& font);
    // font at a size (em height) in the context's units.
    static wxFont TextFont(const wxFont& font, double size);
    // Measures texts as Draw draws them in this context; for laying a scene out.
    static DrawingScene::TextWidth TextWidthIn(wxGraphicsContext& gc, const wxFont& font);
    // The em height, in pixels, of the window's font as the window draws its
    // texts: figures drawn at least that large read like the interface's.
    static double EmSize(wxGraphicsContext& gc, const wxWindow& window);
};
