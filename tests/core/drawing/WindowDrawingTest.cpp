// The drawing of a window as data: sashes, opening symbols, hinges, handle,
// dimensions and caption, for the shapes of windows the job can hold.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "SampleWindows.h"
#include "app/Constants.h"
#include "document/Serramento.h"
#include "drawing/WindowDrawing.h"

namespace {

CSerramento Window(int width, int height, int type = 0, int side = 0, int second = 0)
{
    CSerramento w = SashWindow(width, height, 3);
    w.Tipologia = type;
    w.Apertura = side;
    w.LarghezzaAntaAffiancata = second;
    return w;
}

std::vector<const DrawingShape*> ShapesOf(const WindowDrawing& drawing, DrawingRole role)
{
    std::vector<const DrawingShape*> found;
    for (const DrawingShape& shape : drawing.Shapes())
        if (shape.role == role)
            found.push_back(&shape);
    return found;
}

// The sash edge each hinge is fixed to: hinges sit just outside the
// sashes, left of the left edge or right of the right edge.
std::vector<double> HingeEdges(const WindowDrawing& drawing)
{
    std::vector<double> edges;
    for (const DrawingShape* hinge : ShapesOf(drawing, DrawingRole::Hinge)) {
        EXPECT_EQ(hinge->kind, DrawingShapeKind::Rectangle);
        const double a = hinge->points[0].x, b = hinge->points[1].x;
        EXPECT_LT(a, b);
        EXPECT_TRUE(b <= 0 || a >= drawing.Width()) << a << " " << b;
        edges.push_back(b <= 0 ? b : a);
    }
    std::sort(edges.begin(), edges.end());
    return edges;
}

// The tips of the turn symbols: the middle point of the opening polylines
// that meet at mid-height.
std::vector<double> TurnTips(const WindowDrawing& drawing)
{
    std::vector<double> tips;
    for (const DrawingShape* line : ShapesOf(drawing, DrawingRole::OpeningLine))
        if (line->points.size() == 3 && line->points[1].y == drawing.Height() / 2)
            tips.push_back(line->points[1].x);
    std::sort(tips.begin(), tips.end());
    return tips;
}

// Tips of the tilt symbols: polylines from the top meeting at the bottom.
int TiltSymbols(const WindowDrawing& drawing)
{
    int count = 0;
    for (const DrawingShape* line : ShapesOf(drawing, DrawingRole::OpeningLine))
        if (line->points.size() == 3 && line->points[0].y == line->points[2].y && line->points[1].y > line->points[0].y)
            ++count;
    return count;
}

struct Box {
    double left, top, right, bottom;
};

Box HandleBox(const WindowDrawing& drawing)
{
    Box box{1e300, 1e300, -1e300, -1e300};
    for (const DrawingShape* part : ShapesOf(drawing, DrawingRole::Handle))
        for (const DrawingPoint& p : part->points) {
            box.left = std::min(box.left, p.x);
            box.right = std::max(box.right, p.x);
            box.top = std::min(box.top, p.y);
            box.bottom = std::max(box.bottom, p.y);
        }
    return box;
}

struct DimensionRow {
    std::string text;
    double x1, y1, x2, y2;
    bool vertical;
    bool known;
};

struct GeometryCase {
    const char* name;
    CSerramento window;
    double width, height;           // drawn extent of the sashes
    std::vector<double> sashLefts;  // in drawing order
    std::vector<double> hingeEdges; // sorted
    std::vector<double> turnTips;   // sorted
    int tilts;                      // tilt symbols drawn
    double handleEdge;              // the sash edge the handle sits on
    double handleFromBottom;        // handle's middle above the bottom edge (top of the lever)
    std::vector<DimensionRow> dimensions;
};

CSerramento With(CSerramento w, const std::function<void(CSerramento&)>& change)
{
    change(w);
    return w;
}

const std::vector<GeometryCase>& Cases()
{
    static const std::vector<GeometryCase> cases = {
        // Left-hand: hinges on the left, the handle on the right, the turn
        // lines meeting on the hinge side.
        {"single left", Window(800, 1200), 800, 1200, {0}, {0, 0}, {37.5}, 1, 800, 600,
            {{"800", 0, 1200, 800, 1200, false, true}, {"1200", 800, 0, 800, 1200, true, true}}},
        {"single right", Window(800, 1200, 0, 1), 800, 1200, {0}, {800, 800}, {762.5}, 1, 0, 600,
            {{"800", 0, 1200, 800, 1200, false, true}, {"1200", 800, 0, 800, 1200, true, true}}},
        // Double: the main sash on the opening side with the handle where it
        // meets the adjoining sash, which turns about the other outer edge.
        {"double left", Window(700, 1400, 1, 0, 500), 1200, 1400, {0, 700}, {0, 0, 1200, 1200}, {37.5, 1162.5}, 1, 700,
            700,
            {{"700", 0, 1400, 700, 1400, false, true}, {"500", 700, 1400, 1200, 1400, false, true},
                {"1400", 1200, 0, 1200, 1400, true, true}}},
        {"double right", Window(700, 1400, 1, 1, 500), 1200, 1400, {0, 500}, {0, 0, 1200, 1200}, {37.5, 1162.5}, 1, 500,
            700,
            {{"500", 0, 1400, 500, 1400, false, true}, {"700", 500, 1400, 1200, 1400, false, true},
                {"1400", 1200, 0, 1200, 1400, true, true}}},
        {"low handle", With(Window(800, 1200), [](CSerramento& w) { w.AltCremMartInf350 = true; }), 800, 1200, {0},
            {0, 0}, {37.5}, 1, 800, 300,
            {{"800", 0, 1200, 800, 1200, false, true}, {"1200", 800, 0, 800, 1200, true, true}}},
        {"low handle on a short sash", With(Window(500, 600), [](CSerramento& w) { w.AltCremMartInf350 = true; }), 500,
            600, {0}, {0, 0}, {37.5}, 1, 500, 200,
            {{"500", 0, 600, 500, 600, false, true}, {"600", 500, 0, 500, 600, true, true}}},
        {"tiny", Window(10, 20), 10, 20, {0}, {0, 0}, {0.75}, 1, 10, 10,
            {{"10", 0, 20, 10, 20, false, true}, {"20", 10, 0, 10, 20, true, true}}},
        // The horizontal fulcrum is the kit's tilt mechanism: the sash still
        // turns on its side hinges and tilts, the handle on the other side.
        {"horizontal fulcrum, right", With(Window(1000, 800, 0, 1), [](CSerramento& w) { w.Fulcro = 1; }), 1000, 800,
            {0}, {1000, 1000}, {962.5}, 1, 0, 400,
            {{"1000", 0, 800, 1000, 800, false, true}, {"800", 1000, 0, 1000, 800, true, true}}},
        {"horizontal fulcrum, double left", With(Window(700, 1400, 1, 0, 500), [](CSerramento& w) { w.Fulcro = 1; }),
            1200, 1400, {0, 700}, {0, 0, 1200, 1200}, {37.5, 1162.5}, 1, 700, 700,
            {{"700", 0, 1400, 700, 1400, false, true}, {"500", 700, 1400, 1200, 1400, false, true},
                {"1400", 1200, 0, 1200, 1400, true, true}}},
        {"big but real", Window(3000, 2500, 0, 1), 3000, 2500, {0}, {3000, 3000}, {2962.5}, 1, 0, 1250,
            {{"3000", 0, 2500, 3000, 2500, false, true}, {"2500", 3000, 0, 3000, 2500, true, true}}},
        // Sizes that cannot be drawn: a stand-in of 2 : 3, the figure marked.
        {"huge width", Window(INT_MAX, 1200), 800, 1200, {0}, {0, 0}, {37.5}, 1, 800, 600,
            {{"2147483647 ?", 0, 1200, 800, 1200, false, false}, {"1200", 800, 0, 800, 1200, true, true}}},
        {"missing sizes", Window(0, 0), 800, 1200, {0}, {0, 0}, {37.5}, 1, 800, 600,
            {{"?", 0, 1200, 800, 1200, false, false}, {"?", 800, 0, 800, 1200, true, false}}},
        {"missing width", Window(-5, 900), 600, 900, {0}, {0, 0}, {37.5}, 1, 600, 450,
            {{"?", 0, 900, 600, 900, false, false}, {"900", 600, 0, 600, 900, true, true}}},
        {"missing height", Window(600, 0, 0, 1), 600, 900, {0}, {600, 600}, {562.5}, 1, 0, 450,
            {{"600", 0, 900, 600, 900, false, true}, {"?", 600, 0, 600, 900, true, false}}},
        // The adjoining sash without a width takes the main sash's.
        {"double without second width", Window(600, 1200, 1, 0, 0), 1200, 1200, {0, 600}, {0, 0, 1200, 1200},
            {37.5, 1162.5}, 1, 600, 600,
            {{"600", 0, 1200, 600, 1200, false, true}, {"?", 600, 1200, 1200, 1200, false, false},
                {"1200", 1200, 0, 1200, 1200, true, true}}},
    };
    return cases;
}

TEST(WindowDrawing, GeometryFollowsTheRecord)
{
    for (const GeometryCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const WindowDrawing drawing(c.window);
        EXPECT_DOUBLE_EQ(drawing.Width(), c.width);
        EXPECT_DOUBLE_EQ(drawing.Height(), c.height);

        std::vector<double> lefts;
        for (const DrawnSash& sash : drawing.Sashes())
            lefts.push_back(sash.left);
        EXPECT_EQ(lefts, c.sashLefts);
        const auto outlines = ShapesOf(drawing, DrawingRole::SashOutline);
        ASSERT_EQ(outlines.size(), c.sashLefts.size());
        for (std::size_t i = 0; i < outlines.size(); ++i) {
            const DrawnSash& sash = drawing.Sashes()[i];
            EXPECT_DOUBLE_EQ(outlines[i]->points[0].x, sash.left);
            EXPECT_DOUBLE_EQ(outlines[i]->points[0].y, 0);
            EXPECT_DOUBLE_EQ(outlines[i]->points[1].x, sash.left + sash.width);
            EXPECT_DOUBLE_EQ(outlines[i]->points[1].y, c.height);
        }

        EXPECT_EQ(HingeEdges(drawing), c.hingeEdges);
        EXPECT_EQ(TurnTips(drawing), c.turnTips);
        EXPECT_EQ(TiltSymbols(drawing), c.tilts);

        // The handle sits inside the main sash next to the given edge.
        const Box handle = HandleBox(drawing);
        const DrawnSash& main = *std::find_if(
            drawing.Sashes().begin(), drawing.Sashes().end(), [](const DrawnSash& s) { return s.main; });
        EXPECT_GE(handle.left, main.left);
        EXPECT_LE(handle.right, main.left + main.width);
        EXPECT_LT(
            std::min(std::abs(handle.left - c.handleEdge), std::abs(handle.right - c.handleEdge)), main.width / 10);
        EXPECT_LE(handle.bottom, c.height);
        // The lever hangs from the rosette's middle.
        const auto parts = ShapesOf(drawing, DrawingRole::Handle);
        ASSERT_EQ(parts.size(), 2u);
        EXPECT_DOUBLE_EQ(c.height - parts[1]->points[0].y, c.handleFromBottom);

        ASSERT_EQ(drawing.Dimensions().size(), c.dimensions.size());
        for (std::size_t i = 0; i < c.dimensions.size(); ++i) {
            const DrawingDimension& got = drawing.Dimensions()[i];
            const DimensionRow& want = c.dimensions[i];
            SCOPED_TRACE(want.text);
            EXPECT_EQ(got.text.utf8_string(), want.text);
            EXPECT_DOUBLE_EQ(got.from.x, want.x1);
            EXPECT_DOUBLE_EQ(got.from.y, want.y1);
            EXPECT_DOUBLE_EQ(got.to.x, want.x2);
            EXPECT_DOUBLE_EQ(got.to.y, want.y2);
            EXPECT_EQ(got.vertical, want.vertical);
            EXPECT_EQ(got.known, want.known);
        }
    }
}

// Either fulcrum draws the same sash: one tilt-and-turn symbol, nothing
// that turns about a horizontal axis.
TEST(WindowDrawing, TheFulcrumLeavesTheDrawingAsItIs)
{
    for (const CSerramento& window : {Window(1450, 800), Window(800, 1200, 0, 1), Window(700, 1400, 1, 1, 500),
             With(Window(900, 1300), [](CSerramento& w) { w.AltCremMartInf350 = true; })}) {
        CSerramento vertical = window;
        vertical.Fulcro = 0;
        CSerramento horizontal = window;
        horizontal.Fulcro = 1;
        const WindowDrawing a(vertical), b(horizontal);
        SCOPED_TRACE(window.LarghezzaAnta);
        ASSERT_EQ(a.Shapes().size(), b.Shapes().size());
        for (std::size_t i = 0; i < a.Shapes().size(); ++i) {
            EXPECT_EQ(a.Shapes()[i].kind, b.Shapes()[i].kind) << i;
            EXPECT_EQ(a.Shapes()[i].role, b.Shapes()[i].role) << i;
            ASSERT_EQ(a.Shapes()[i].points.size(), b.Shapes()[i].points.size()) << i;
            for (std::size_t j = 0; j < a.Shapes()[i].points.size(); ++j) {
                EXPECT_DOUBLE_EQ(a.Shapes()[i].points[j].x, b.Shapes()[i].points[j].x) << i;
                EXPECT_DOUBLE_EQ(a.Shapes()[i].points[j].y, b.Shapes()[i].points[j].y) << i;
            }
        }
        for (const DrawnSash& sash : b.Sashes())
            EXPECT_EQ(sash.opening, sash.main ? SashOpening::TiltAndTurn : SashOpening::Turn);
        EXPECT_EQ(TiltSymbols(b), 1);
        EXPECT_EQ(ShapesOf(b, DrawingRole::Hinge).size(), 2 * b.Sashes().size());
    }
}

TEST(WindowDrawing, NoHandleDrawnForTheEntryNessuna)
{
    CSerramento window = Window(800, 1200);
    window.TipoComando = 1;
    window.CodiceComandoID = NO_HANDLE;
    EXPECT_TRUE(ShapesOf(WindowDrawing(window), DrawingRole::Handle).empty());
}

TEST(WindowDrawing, CaptionGivesGlassAndQuantity)
{
    EXPECT_EQ(WindowDrawing(Window(800, 1200)).Caption().utf8_string(), "Vetro 24 mm, quantita' 3");
    CSerramento unknown = Window(800, 1200);
    unknown.SpessoreVetro = 0;
    unknown.Quantita = -2;
    EXPECT_EQ(WindowDrawing(unknown).Caption().utf8_string(), "Vetro ? mm, quantita' ?");
}

TEST(WindowDrawing, EveryShapeStaysNearTheSashes)
{
    // Hinges stick out a little; nothing else leaves the sashes, whatever
    // the proportions.
    for (const CSerramento& window : {Window(1, 1), Window(5, 3000), Window(3000, 5), Window(INT_MAX, INT_MAX),
             Window(INT_MIN, 40, 1, 1, INT_MAX), Window(100000, 100000)}) {
        const WindowDrawing drawing(window);
        const DrawingPoint low = drawing.ExtentMin(), high = drawing.ExtentMax();
        const double margin = std::min(drawing.Width(), drawing.Height()) / 10;
        EXPECT_GE(low.x, -margin);
        EXPECT_GE(low.y, -margin);
        EXPECT_LE(high.x, drawing.Width() + margin);
        EXPECT_LE(high.y, drawing.Height() + margin);
        EXPECT_GT(drawing.Width(), 0);
        EXPECT_GT(drawing.Height(), 0);
    }
}

} // namespace
