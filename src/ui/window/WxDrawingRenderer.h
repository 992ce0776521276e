#pragma once

#include <wx/graphics.h>

#include "drawing/DrawingScene.h"

// Draws a laid-out window drawing through the toolkit's graphics context:
// the same paths and texts the cairo renderer puts into PNG and PDF files.
class WxDrawingRenderer {
public:
    static void Draw(wxGraphicsContext& gc, const DrawingScene& scene);
};
