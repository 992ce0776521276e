#pragma once

#include <wx/string.h>

#include <functional>
#include <vector>

#include "drawing/WindowDrawing.h"

struct SceneColour {
    unsigned char r = 0, g = 0, b = 0;
};

struct SceneStyle {
    double lineWidth = 0;
    SceneColour stroke;
    bool filled = false;
    SceneColour fill;
    std::vector<double> dashes; // on, off, ... in box units; empty for a solid line
};

// A shape placed in the box, in box units.
struct ScenePath {
    DrawingShapeKind kind = DrawingShapeKind::Segment;
    std::vector<DrawingPoint> points;
    SceneStyle style;
};

// A text placed in the box: anchor is the middle of its baseline; a vertical
// text reads from bottom to top.
struct SceneText {
    DrawingPoint anchor;
    bool vertical = false;
    wxString text;
    double size = 0; // font size (em height), box units
    SceneColour colour;
};

// A window drawing laid out in a box of any unit (pixels, points, mm): the
// shapes scaled to fit, the dimension lines and texts at fixed distances in
// box units, every line styled. The cairo, SVG and screen renderers only
// draw these paths and texts, so all outputs look the same.
class DrawingScene {
public:
    struct Box {
        double x = 0, y = 0, width = 0, height = 0;
    };
    // The width of a text at a font size, box units, as the renderer will draw it.
    using TextWidth = std::function<double(const wxString& text, double fontSize)>;

    // fontSize in box units; the line widths and distances follow it. A box
    // too small for the texts gives an empty scene. With textWidth, a caption
    // too wide for the box goes on two lines and every caption line is kept
    // inside the box; the drawing gives way.
    DrawingScene(const WindowDrawing& drawing, const Box& box, double fontSize, const TextWidth& textWidth = {});

    // The box height that fits the drawing at this width, kept between
    // 0.4 and 2 widths so that a sliver of a window gives no huge picture.
    static double PreferredHeight(const WindowDrawing& drawing, double width, double fontSize);

    const std::vector<ScenePath>& Paths() const { return m_paths; }
    const std::vector<SceneText>& Texts() const { return m_texts; }
    double Scale() const { return m_scale; } // box units per mm; 0 when nothing fits

private:
    std::vector<ScenePath> m_paths;
    std::vector<SceneText> m_texts;
    double m_scale = 0;
};
