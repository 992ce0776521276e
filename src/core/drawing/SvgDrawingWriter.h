#pragma once

#include <wx/string.h>

#include <string>

#include "drawing/DrawingScene.h"

// Writes a laid-out window drawing as an SVG document (UTF-8). The texts are
// <text> elements, so the dimension figures stay text that can be searched,
// copied and read back, unlike the glyph outlines of cairo's SVG surface.
class SvgDrawingWriter {
public:
    static std::string Write(const DrawingScene& scene, double width, double height, const wxString& fontFamily);
};
