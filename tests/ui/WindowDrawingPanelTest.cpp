// The window drawing on screen: the panel draws the window's sashes to
// scale and follows a new window and a new size.

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/settings.h>

#include <memory>

#include "SampleWindows.h"
#include "WindowDrawingFigures.h"
#include "document/Serramento.h"
#include "window/WindowDrawingPanel.h"

namespace {

CSerramento Window(int width, int height)
{
    CSerramento w = SashWindow(width, height);
    w.SpessoreVetro = 20;
    return w;
}

struct Rect {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
};

// Where the glass colour is: the glass of the sash, drawn to scale.
Rect GlassBounds(const wxImage& image)
{
    Rect r;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (std::abs(image.GetRed(x, y) - 0xdc) < 4 && std::abs(image.GetGreen(x, y) - 0xeb) < 4
                && std::abs(image.GetBlue(x, y) - 0xf7) < 4) {
                r.left = std::min(r.left, x);
                r.right = std::max(r.right, x);
                r.top = std::min(r.top, y);
                r.bottom = std::max(r.bottom, y);
            }
    return r;
}

class WindowDrawingPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "drawing");
        panel = new WindowDrawingPanel(frame);
        frame->SetClientSize(400, 400);
        frame->Show();
        wxYield();
    }
    void TearDown() override { frame->Destroy(); }

    wxFrame* frame = nullptr;
    WindowDrawingPanel* panel = nullptr;
};

TEST_F(WindowDrawingPanelTest, DrawsTheSashToScale)
{
    for (const auto& [width, height] : {std::pair{600, 1500}, std::pair{1500, 600}, std::pair{900, 900}}) {
        panel->SetWindow(Window(width, height));
        const Rect glass = GlassBounds(panel->Snapshot().ConvertToImage());
        ASSERT_GT(glass.Width(), 20) << width << "x" << height;
        // The glass sits 37.5 mm inside the sash on each side.
        const double expected = (height - 75.0) / (width - 75.0);
        EXPECT_NEAR(double(glass.Height()) / glass.Width(), expected, expected * 0.05) << width << "x" << height;
    }
}

TEST_F(WindowDrawingPanelTest, FollowsANewWidthAndANewSize)
{
    panel->SetWindow(Window(800, 1200));
    const Rect narrow = GlassBounds(panel->Snapshot().ConvertToImage());
    panel->SetWindow(Window(1600, 1200));
    EXPECT_EQ(panel->Drawing().Dimensions().front().text, "1600");
    const Rect wide = GlassBounds(panel->Snapshot().ConvertToImage());
    EXPECT_GT(double(wide.Width()) / wide.Height(), 1.5 * narrow.Width() / narrow.Height());

    frame->SetClientSize(700, 700);
    wxYield();
    const wxBitmap bigger = panel->Snapshot();
    EXPECT_EQ(bigger.GetSize(), panel->GetClientSize());
    EXPECT_GE(bigger.GetWidth(), 650);
    EXPECT_GT(GlassBounds(bigger.ConvertToImage()).Width(), wide.Width() * 3 / 2);
}

TEST_F(WindowDrawingPanelTest, MissingSizesStillDraw)
{
    panel->SetWindow(Window(0, -4));
    EXPECT_GT(GlassBounds(panel->Snapshot().ConvertToImage()).Width(), 20);
    EXPECT_EQ(panel->Drawing().Dimensions().back().text, "?");
}

// The figures are at least as tall as the same figures in the interface's
// font, from the panel's smallest size to a large one: the drawing shrinks
// to leave them room. Large panels give them a little more.
TEST_F(WindowDrawingPanelTest, FiguresAreNeverSmallerThanTheInterfaceFont)
{
    const wxFont interfaceFont = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    const int interfaceHeight = InkHeight("800", interfaceFont);
    ASSERT_GT(interfaceHeight, 5);
    panel->SetWindow(Window(800, 1200));
    int smallest = 0;
    for (const wxSize& size : {panel->GetMinSize(), wxSize(200, 180), wxSize(400, 400), wxSize(1000, 800)}) {
        SCOPED_TRACE(size.x);
        frame->SetClientSize(size);
        for (int i = 0; i < 50 && panel->GetClientSize() != size; ++i) {
            wxMilliSleep(10);
            wxYield();
        }
        ASSERT_EQ(panel->GetClientSize(), size);
        const int figure = BottomFigureHeight(*panel);
        EXPECT_GE(figure, interfaceHeight);
        EXPECT_GE(figure, smallest) << "never smaller on a bigger panel";
        smallest = figure;
    }
    EXPECT_GT(smallest, interfaceHeight) << "a large panel gives the figures more";
}

} // namespace
