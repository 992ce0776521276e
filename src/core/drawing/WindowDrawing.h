#pragma once

#include <wx/string.h>

#include <vector>

class CSerramento;

// A point of a window drawing: millimetres from the top-left corner of the
// sashes, y growing downwards as on screen and paper.
struct DrawingPoint {
    double x = 0;
    double y = 0;
};

// What a shape stands for; the renderers give each role its line style.
enum class DrawingRole {
    SashOutline, // a sash, to scale
    Glass,       // the glass edge inside the sash
    OpeningLine, // dashed opening symbol
    Hinge,
    Handle,
};

enum class DrawingShapeKind {
    Segment,   // points: start, end
    Rectangle, // points: top-left, bottom-right corner
    Polyline,  // points in order
};

struct DrawingShape {
    DrawingShapeKind kind = DrawingShapeKind::Segment;
    DrawingRole role = DrawingRole::SashOutline;
    std::vector<DrawingPoint> points;
};

// A measured size: the edge it measures (in millimetres) and its figure.
// Horizontal dimensions go below the sashes, vertical ones on the right;
// the renderers place the dimension line at a fixed distance in print or
// screen units, so the figures stay readable at any scale.
struct DrawingDimension {
    DrawingPoint from;
    DrawingPoint to;
    bool vertical = false;
    wxString text; // the size in mm; "?" when missing
    bool known = true;
};

// The fulcrum, vertical or horizontal, is the tilt mechanism of the kit:
// either way the main sash turns on its hinges and tilts.
enum class SashOpening {
    TiltAndTurn, // turn about the hinge side and tilt about the bottom edge
    Turn,        // turn only (the adjoining sash of a double window)
};

enum class DrawingSide { Left, Right };

// One sash as drawn.
struct DrawnSash {
    double left = 0; // mm from the left of the drawing
    double width = 0;
    bool main = true; // the sash that carries the handle
    SashOpening opening = SashOpening::TiltAndTurn;
    DrawingSide hingeSide = DrawingSide::Left;
    bool widthKnown = true;
};

// The drawing of one window type as data: the sash outline(s) to scale with
// the glass line, the opening symbol, hinges and handle, the dimensions and
// a caption. Built from the record alone, so every output (screen, PNG,
// PDF, SVG) draws the same thing. Sizes that are missing (0 or negative) or
// beyond MaxDrawableSize are drawn with a stand-in proportion and marked.
class WindowDrawing {
public:
    // 100 m: larger is a typing error, never a window.
    static constexpr int MaxDrawableSize = 100000;

    explicit WindowDrawing(const CSerramento& window);

    // Extent of the sashes, mm (stand-ins included).
    double Width() const { return m_width; }
    double Height() const { return m_height; }
    bool HeightKnown() const { return m_heightKnown; }

    const std::vector<DrawnSash>& Sashes() const { return m_sashes; }
    const std::vector<DrawingShape>& Shapes() const { return m_shapes; }
    const std::vector<DrawingDimension>& Dimensions() const { return m_dimensions; }
    const wxString& Caption() const { return m_caption; }

    // Bounding box of every shape, mm (hinges stick out of the sash).
    DrawingPoint ExtentMin() const;
    DrawingPoint ExtentMax() const;

private:
    void AddSash(const DrawnSash& sash, bool lowHandle, bool withHandle);
    void AddShape(DrawingShapeKind kind, DrawingRole role, std::vector<DrawingPoint> points);

    double m_width = 0;
    double m_height = 0;
    bool m_heightKnown = true;
    double m_unit = 0; // size of hinges, handle and margins, from the smaller side
    std::vector<DrawnSash> m_sashes;
    std::vector<DrawingShape> m_shapes;
    std::vector<DrawingDimension> m_dimensions;
    wxString m_caption;
};
