// A window drawing laid out in a box and written as SVG, PNG and PDF; the
// files read back (XML parser, PNG header, poppler-utils).

#include <gtest/gtest.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include <climits>
#include <cstdio>
#include <locale>
#include <string>
#include <vector>

#include "SampleWindows.h"
#include "ScopedLocale.h"
#include "TempDir.h"
#include "document/Serramento.h"
#include "drawing/DrawingExport.h"
#include "drawing/DrawingScene.h"
#include "drawing/WindowDrawing.h"

namespace {

// The defaults give a single sash. Type 1 with a second width gives a double window, which has one
// more dimension text.
CSerramento Window(int width, int height, int type = 0, int second = 0)
{
    CSerramento w = SashWindow(width, height, 3);
    w.Tipologia = type;
    w.LarghezzaAntaAffiancata = second;
    return w;
}

// EXPECT rather than ASSERT, because gtest's ASSERT macros work only in functions returning void.
// After a failed render the caller goes on with whatever bytes were left.
std::string Render(const CSerramento& window, DrawingFormat format, int width = 800)
{
    std::string bytes;
    wxString error;
    EXPECT_TRUE(RenderDrawing(WindowDrawing(window), format, width, bytes, error)) << error;
    return bytes;
}

struct SvgText {
    std::string text;
    bool rotated;
};

// Collects the text elements in document order, which the tests rely on when they index the
// result. Only direct children of the root are visited, so a text nested in a group would not be
// found. Unparsable input fails the expectation and returns an empty list before the root is
// touched.
std::vector<SvgText> SvgTexts(const std::string& svg)
{
    wxMemoryInputStream stream(svg.data(), svg.size());
    wxXmlDocument document;
    EXPECT_TRUE(document.Load(stream));
    std::vector<SvgText> texts;
    if (!document.IsOk())
        return texts;
    EXPECT_EQ(document.GetRoot()->GetName(), "svg");
    for (wxXmlNode* node = document.GetRoot()->GetChildren(); node; node = node->GetNext())
        if (node->GetName() == "text")
            texts.push_back({node->GetNodeContent().utf8_string(), node->HasAttribute("transform")});
    return texts;
}

// Reads four bytes, most significant first, as PNG stores its numbers: 00 00 02 80 gives 2 * 256 +
// 128 = 640. The cast keeps bytes from 0x80 up from being sign-extended and overwriting the higher
// bits. The caller makes sure that at + 4 bytes exist.
unsigned Big32(const std::string& bytes, std::size_t at)
{
    unsigned value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::string PdfText(const std::string& pdf)
{
    TempDir dir;
    const wxString path = dir.File("drawing.pdf");
    WriteFileBytes(path, pdf);
    std::string out;
    // The "-" sends the extracted text to standard output, and 2>&1 adds error output, so a
    // missing or failing tool explains itself in the test's failure message.
    if (FILE* pipe = popen(("pdftotext '" + path.utf8_string() + "' - 2>&1").c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

TEST(DrawingScene, FitsTheDrawingAndItsTextsInTheBox)
{
    for (const CSerramento& window :
        {Window(800, 1200), Window(3000, 400, 1, 2500), Window(5, 3000), Window(INT_MAX, 0), Window(1, 1)}) {
        const WindowDrawing drawing(window);
        // The box starts away from the origin, so coordinates that forget its offset fall outside
        // the limits.
        const DrawingScene::Box box{10, 20, 300, 200};
        const DrawingScene scene(drawing, box, 8);
        ASSERT_GT(scene.Scale(), 0);
        // One text for each dimension plus the caption: three for a single sash, four for a double
        // window.
        EXPECT_EQ(scene.Texts().size(), drawing.Dimensions().size() + 1);
        for (const ScenePath& path : scene.Paths())
            for (const DrawingPoint& p : path.points) {
                EXPECT_GE(p.x, box.x);
                EXPECT_LE(p.x, box.x + box.width);
                EXPECT_GE(p.y, box.y);
                EXPECT_LE(p.y, box.y + box.height);
            }
        for (const SceneText& text : scene.Texts()) {
            // The anchor is treated as the baseline: a full text size is reserved above it and a
            // third below for descenders.
            EXPECT_GE(text.anchor.y - text.size, box.y);
            EXPECT_LE(text.anchor.y + text.size / 3, box.y + box.height);
        }
    }
}

TEST(DrawingScene, KeepsTheTrueProportion)
{
    const WindowDrawing drawing(Window(600, 1500));
    const DrawingScene scene(drawing, {0, 0, 400, 400}, 10);
    // The first path is the sash outline, whose first two points are opposite corners. Equal
    // scaling on both axes keeps 1500 / 600 = 2.5.
    const ScenePath& outline = scene.Paths().front();
    const double w = outline.points[1].x - outline.points[0].x;
    const double h = outline.points[1].y - outline.points[0].y;
    EXPECT_NEAR(h / w, 2.5, 1e-9);
}

TEST(DrawingScene, ABoxTooSmallForTheTextsDrawsNothing)
{
    const WindowDrawing drawing(Window(800, 1200));
    for (const DrawingScene::Box& box :
        {DrawingScene::Box{0, 0, 20, 20}, DrawingScene::Box{0, 0, 0, 0}, DrawingScene::Box{0, 0, -5, 100}}) {
        const DrawingScene scene(drawing, box, 10);
        // A scale of zero is how the scene says that nothing fits, and both lists are then empty.
        EXPECT_EQ(scene.Scale(), 0);
        EXPECT_TRUE(scene.Paths().empty());
        EXPECT_TRUE(scene.Texts().empty());
    }
    // A text size of zero also yields an empty scene, even in a roomy box.
    EXPECT_TRUE(DrawingScene(drawing, {0, 0, 500, 500}, 0).Paths().empty());
}

TEST(DrawingScene, PreferredHeightStaysWithinTwoWidths)
{
    // For a width of 800 the height is held between 2/5 and twice the width, 320 and 1600. The two
    // extreme windows land exactly on those limits, and the ordinary one falls strictly between
    // them.
    EXPECT_DOUBLE_EQ(DrawingScene::PreferredHeight(WindowDrawing(Window(2, 90000)), 800, 14), 1600);
    EXPECT_DOUBLE_EQ(DrawingScene::PreferredHeight(WindowDrawing(Window(90000, 2)), 800, 14), 320);
    const double ordinary = DrawingScene::PreferredHeight(WindowDrawing(Window(800, 1200)), 800, 14);
    EXPECT_GT(ordinary, 800);
    EXPECT_LT(ordinary, 1600);
}

TEST(DrawingExport, FormatFromTheExtension)
{
    DrawingFormat format = DrawingFormat::Svg;
    for (const auto& [path, expected] : std::vector<std::pair<const char*, DrawingFormat>>{
             {"a.svg", DrawingFormat::Svg}, {"/x/B.PNG", DrawingFormat::Png}, {"c.Pdf", DrawingFormat::Pdf}}) {
        ASSERT_TRUE(DrawingFormatForPath(path, format)) << path;
        EXPECT_EQ(format, expected) << path;
    }
    // Only the end of the file name counts: "svg" has no dot, "a.svg.txt" ends in something else,
    // and the dot in "dir.png/file" belongs to the directory.
    for (const char* path : {"a.jpg", "svg", "a.svg.txt", "", "dir.png/file"})
        EXPECT_FALSE(DrawingFormatForPath(path, format)) << path;
}

TEST(DrawingExport, SvgHoldsTheFiguresAsText)
{
    const std::vector<SvgText> texts = SvgTexts(Render(Window(700, 1400, 1, 500), DrawingFormat::Svg));
    // The order is main width, adjoining width, height, caption. The count is asserted because the
    // lines below index the list.
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].text, "700");
    EXPECT_EQ(texts[1].text, "500");
    EXPECT_EQ(texts[2].text, "1400");
    EXPECT_EQ(texts[3].text, "Vetro 24 mm, quantita' 3");
    EXPECT_FALSE(texts[0].rotated);
    EXPECT_TRUE(texts[2].rotated); // the height reads upwards

    const std::vector<SvgText> unknown = SvgTexts(Render(Window(0, INT_MAX), DrawingFormat::Svg));
    ASSERT_EQ(unknown.size(), 3u);
    // A missing size shows only the mark, while one too large to draw keeps its figure with the
    // mark after it.
    EXPECT_EQ(unknown[0].text, "?");
    EXPECT_EQ(unknown[1].text, "2147483647 ?");
}

TEST(DrawingExport, SvgNumbersUseADotInAnyLocale)
{
    // A comma for decimals would break every coordinate.
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    std::string svg;
    {
        // Must be declared before the global locale is replaced, so that leaving the block puts
        // the old one back before the SVG is parsed. The new locale owns the facet and deletes it.
        ScopedLocale restored;
        std::locale::global(std::locale(std::locale::classic(), new Comma));
        svg = Render(Window(777, 1333), DrawingFormat::Svg);
    }
    // Cut off before the first text, because the caption has a comma of its own. The next check
    // makes sure there are coordinates left for the loop to examine.
    const std::string shapes = svg.substr(0, svg.find("<text"));
    EXPECT_NE(shapes.find("points=\""), std::string::npos);
    // Polyline points are the only place a comma belongs: between x and y.
    for (std::size_t at = shapes.find(','); at != std::string::npos; at = shapes.find(',', at + 1)) {
        // The nearest quote before the comma opens the attribute value holding it, and the seven
        // characters before that quote must be the attribute's name and equals sign.
        const std::size_t quote = shapes.rfind('"', at);
        EXPECT_EQ(shapes.compare(quote - 7, 7, "points="), 0) << shapes.substr(quote - 20, 60);
    }
    EXPECT_EQ(SvgTexts(svg).size(), 3u);
}

TEST(DrawingExport, PngHasTheAskedWidthAndABoundedHeight)
{
    for (const auto& [window, width] : std::vector<std::pair<CSerramento, int>>{
             {Window(800, 1200), 640}, {Window(3, 100000), 300}, {Window(100000, 3), 1000}}) {
        const std::string png = Render(window, DrawingFormat::Png, width);
        // A PNG begins with an 8-byte signature, then the chunk length (4), the type IHDR (4), the
        // width at 16 and the height at 20. More than 24 bytes makes all these reads valid.
        ASSERT_GT(png.size(), 24u);
        EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
        EXPECT_EQ(png.substr(12, 4), "IHDR");
        EXPECT_EQ(Big32(png, 16), static_cast<unsigned>(width));
        const unsigned height = Big32(png, 20);
        // The same limits as the preferred height: a width of 300 allows 120 to 600, and 1000
        // allows 400 to 2000.
        EXPECT_GE(height, static_cast<unsigned>(width * 2 / 5));
        EXPECT_LE(height, static_cast<unsigned>(width * 2));
    }
}

TEST(DrawingExport, PdfTextIsSelectable)
{
    const std::string text = PdfText(Render(Window(700, 1400, 1, 500), DrawingFormat::Pdf));
    // Each figure is searched for on its own, since the order and spacing of extracted text depend
    // on the tool. Figures drawn as outlines would not be found.
    for (const char* figure : {"700", "500", "1400", "Vetro 24 mm, quantita' 3"})
        EXPECT_NE(text.find(figure), std::string::npos) << figure << " in:\n" << text;
    // A negative width counts as missing and shows the mark, while the valid height keeps its
    // figure.
    const std::string missing = PdfText(Render(Window(-1, 900), DrawingFormat::Pdf));
    EXPECT_NE(missing.find("?"), std::string::npos) << missing;
    EXPECT_NE(missing.find("900"), std::string::npos) << missing;
}

} // namespace
