/*
 * Fits a drawing measured in millimetres into a box of any unit. The constructor first sets aside
 * room in font sizes for the dimension lines and the caption, takes the largest single scale that
 * fits what is left, centres the result and then places shapes, dimensions and caption in that
 * order. Input it cannot lay out leaves both lists empty and the scale at 0. PreferredHeight adds
 * up the same reserves without building a scene, so a change to a distance here reaches both.
 */
#include "drawing/DrawingScene.h"

#include <algorithm>
#include <cmath>

namespace {

// Distances in font sizes.
constexpr double Padding = 0.6;
constexpr double DimensionOffset = 1.6; // from the drawing to a dimension line
constexpr double TextLift = 0.3;        // from a dimension line to its text's baseline
constexpr double CaptionOffset = 1.9;   // from the dimension line to the caption's baseline
constexpr double CaptionLineStep = 1.2; // between the baselines of a caption on two lines
// 1.6 + 1.9 + 0.4 = 3.9 font sizes below the drawing; the last 0.4 leaves room under the caption's
// baseline.
constexpr double BottomReserve = DimensionOffset + CaptionOffset + 0.4;
// The 0.5 beyond the dimension line has to cover the 0.4 by which the extension lines overshoot
// it.
constexpr double RightReserve = DimensionOffset + 0.5;

constexpr SceneColour Ink{0x30, 0x30, 0x30};
constexpr SceneColour Black{0, 0, 0};
constexpr SceneColour Missing{0xc0, 0x10, 0x10};

// Widths and dashes follow the font size, not the drawing's scale, so a large window gets the same
// lines as a small one. With f = 10 the sash outline is 1.2 wide and the opening symbol is dashed
// 6 on, 4 off.
SceneStyle StyleFor(DrawingRole role, double f)
{
    SceneStyle style;
    switch (role) {
    case DrawingRole::SashOutline: style = {0.12 * f, Ink, true, {0xf2, 0xf2, 0xf2}, {}}; break;
    case DrawingRole::Glass: style = {0.06 * f, {0x60, 0x70, 0x80}, true, {0xdc, 0xeb, 0xf7}, {}}; break;
    case DrawingRole::OpeningLine: style = {0.08 * f, {0x40, 0x40, 0x40}, false, {}, {0.6 * f, 0.4 * f}}; break;
    case DrawingRole::Hinge: style = {0.04 * f, {0x40, 0x40, 0x40}, true, {0x40, 0x40, 0x40}, {}}; break;
    case DrawingRole::Handle: style = {0.04 * f, Ink, true, {0x58, 0x58, 0x58}, {}}; break;
    }
    return style;
}

// The caption as it fits the width: one line, or two split after its comma.
std::vector<wxString> CaptionLines(
    const wxString& caption, double width, double f, const DrawingScene::TextWidth& textWidth)
{
    if (caption.empty())
        return {};
    // The caption is translated, so a text without a comma and space is possible; it stays on one
    // line however wide it is.
    const int comma = caption.Find(", ");
    if (!textWidth || comma == wxNOT_FOUND || textWidth(caption, f) <= width)
        return {caption};
    // The comma stays on the first line and the space after it is dropped: "Vetro 4 mm, quantita'
    // 2" becomes "Vetro 4 mm," and "quantita' 2".
    return {caption.Left(comma + 1), caption.Mid(comma + 2)};
}

} // namespace

DrawingScene::DrawingScene(const WindowDrawing& drawing, const Box& box, double f, const TextWidth& textWidth)
{
    const DrawingPoint low = drawing.ExtentMin();
    const DrawingPoint high = drawing.ExtentMax();
    const double extentWidth = high.x - low.x;
    const double extentHeight = high.y - low.y;
    // The split comes before the scale because a second line takes another 1.2 font sizes of
    // height away from the drawing.
    const std::vector<wxString> caption = CaptionLines(drawing.Caption(), box.width - 2 * Padding * f, f, textWidth);
    const double bottomReserve = BottomReserve + (caption.size() > 1 ? CaptionLineStep : 0.0);
    const double availableWidth = box.width - 2 * Padding * f - RightReserve * f;
    const double availableHeight = box.height - 2 * Padding * f - bottomReserve * f;
    // Written as negated comparisons so that a NaN is turned away too; a test such as f <= 0 would
    // let it through.
    if (!(f > 0) || !(extentWidth > 0) || !(extentHeight > 0) || !(availableWidth > 0) || !(availableHeight > 0))
        return;
    // The tighter direction scales both axes, which keeps the proportions: 800 x 1200 mm in 400 x
    // 300 units gives min(0.5, 0.25) = 0.25.
    const double s = std::min(availableWidth / extentWidth, availableHeight / extentHeight);
    if (!std::isfinite(s) || !(s > 0))
        return;
    m_scale = s;

    const double contentWidth = extentWidth * s + RightReserve * f;
    const double contentHeight = extentHeight * s + bottomReserve * f;
    // The extent can start left of zero where hinges stick out, so its scaled start is subtracted:
    // low.x = -20 at scale 0.25 shifts the origin 5 units to the right.
    const double ox = box.x + (box.width - contentWidth) / 2 - low.x * s;
    const double oy = box.y + (box.height - contentHeight) / 2 - low.y * s;
    const auto place = [&](const DrawingPoint& p) { return DrawingPoint{ox + p.x * s, oy + p.y * s}; };

    for (const DrawingShape& shape : drawing.Shapes()) {
        ScenePath path{shape.kind, {}, StyleFor(shape.role, f)};
        for (const DrawingPoint& p : shape.points)
            path.points.push_back(place(p));
        m_paths.push_back(std::move(path));
    }

    const SceneStyle line{0.05 * f, Black, false, {}, {}};
    const SceneStyle tick{0.1 * f, Black, false, {}, {}};
    const auto segment = [&](DrawingPoint a, DrawingPoint b, const SceneStyle& style) {
        m_paths.push_back({DrawingShapeKind::Segment, {a, b}, style});
    };
    // Both dimension lines are measured from the extent rather than the sashes, so they also clear
    // hinges that stick out.
    const double bottomLine = oy + high.y * s + DimensionOffset * f;
    const double rightLine = ox + high.x * s + DimensionOffset * f;
    const double gap = 0.3 * f, over = 0.4 * f, t = 0.3 * f;
    for (const DrawingDimension& dimension : drawing.Dimensions()) {
        const DrawingPoint a = place(dimension.from);
        const DrawingPoint b = place(dimension.to);
        SceneText text;
        text.text = dimension.text;
        text.size = f;
        text.colour = dimension.known ? Black : Missing;
        if (dimension.vertical) {
            // Each extension line starts 0.3 font sizes away from the measured corner and ends 0.4
            // past the dimension line.
            segment({a.x + gap, a.y}, {rightLine + over, a.y}, line);
            segment({b.x + gap, b.y}, {rightLine + over, b.y}, line);
            segment({rightLine, a.y}, {rightLine, b.y}, line);
            // Since y grows downwards, this tick rises to the right at 45 degrees, centred on the
            // end of the dimension line.
            segment({rightLine - t, a.y + t}, {rightLine + t, a.y - t}, tick);
            segment({rightLine - t, b.y + t}, {rightLine + t, b.y - t}, tick);
            // A text read from bottom to top has its upper side to the left, so moving the
            // baseline left keeps the figure off the line.
            text.anchor = {rightLine - TextLift * f, (a.y + b.y) / 2};
            text.vertical = true;
        } else {
            segment({a.x, a.y + gap}, {a.x, bottomLine + over}, line);
            segment({b.x, b.y + gap}, {b.x, bottomLine + over}, line);
            segment({a.x, bottomLine}, {b.x, bottomLine}, line);
            segment({a.x - t, bottomLine + t}, {a.x + t, bottomLine - t}, tick);
            segment({b.x - t, bottomLine + t}, {b.x + t, bottomLine - t}, tick);
            text.anchor = {(a.x + b.x) / 2, bottomLine - TextLift * f};
        }
        m_texts.push_back(text);
    }
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // Under the drawing's middle, but never past the box's edges.
        double x = ox + (low.x + high.x) / 2 * s;
        if (textWidth) {
            const double half = textWidth(caption[i], f) / 2;
            const double leftmost = box.x + Padding * f + half;
            const double rightmost = box.x + box.width - Padding * f - half;
            // std::clamp requires its bounds in order; a line wider than the padded box reverses
            // them, and it is then centred on the box instead.
            x = leftmost <= rightmost ? std::clamp(x, leftmost, rightmost) : box.x + box.width / 2;
        }
        m_texts.push_back(
            {{x, bottomLine + (CaptionOffset + double(i) * CaptionLineStep) * f}, false, caption[i], f, Black});
    }
}

// The width sets the scale and the height follows. An extent of 800 x 1200 at width 400 and font
// size 10 leaves 400 - 12 - 21 = 367 across, so the height is 550.5 + 12 + 39 = 601.5. The caption
// counts as one line here; if it needs two, the constructor shrinks the drawing instead.
double DrawingScene::PreferredHeight(const WindowDrawing& drawing, double width, double f)
{
    const DrawingPoint low = drawing.ExtentMin();
    const DrawingPoint high = drawing.ExtentMax();
    const double availableWidth = width - 2 * Padding * f - RightReserve * f;
    double height = width;
    if (availableWidth > 0 && high.x > low.x)
        height = (high.y - low.y) * availableWidth / (high.x - low.x) + 2 * Padding * f + BottomReserve * f;
    // std::clamp does not correct a NaN, so a result that is not finite becomes a square box
    // first.
    if (!std::isfinite(height))
        height = width;
    return std::clamp(height, 0.4 * width, 2.0 * width);
}
