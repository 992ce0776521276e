#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/fileconf.h>

#include "UiHelpers.h"
#include "app/Geometry.h"
#include "app/WindowLayout.h"

TEST(WindowLayout, SavesUnderTheDialogIdAndRestoresAValidPlace)
{
    ScopedStore store;
    {
        wxDialog dialog(nullptr, 10035, "Opzioni", wxPoint(120, 140), wxSize(300, 200));
        dialog.SetClientSize(320, 210);
        CWindowLayout(&dialog).SaveLayout();
    }
    EXPECT_EQ(store.Store().ReadLong("/WindowsLayout/10035/w", -1), 320);
    EXPECT_EQ(store.Store().ReadLong("/WindowsLayout/10035/h", -1), 210);

    store.Store().Write("/WindowsLayout/10035/x", 200);
    store.Store().Write("/WindowsLayout/10035/y", 150);
    wxDialog dialog(nullptr, 10035, "Opzioni", wxDefaultPosition, wxSize(300, 200));
    CWindowLayout(&dialog).RestoreLayout();
    EXPECT_EQ(dialog.GetPosition(), wxPoint(200, 150));
    EXPECT_EQ(dialog.GetClientSize(), wxSize(320, 210));
}

TEST(WindowLayout, APlaceComesBackWhileTheTitleBarIsOnTheScreenAndAUsableSizeAlways)
{
    ScopedStore store;
    const wxRect screen = wxDisplay(0u).GetClientArea();
    const wxPoint created(screen.x + 30, screen.y + 60);
    const wxSize createdSize(400, 300);
    const struct {
        const char* what;
        long x, y, w, h;
        bool placeBack, sizeBack;
    } cases[] = {
        {"near the top", screen.x + 100, screen.y + 10, 320, 210, true, true},
        {"at the very top", screen.x + 100, screen.y, 320, 210, true, true},
        {"half past the right edge", screen.GetRight() - 150, screen.y + 100, 320, 210, true, true},
        {"half past the left edge", screen.x - 150, screen.y + 100, 320, 210, true, true},
        {"title bar above the screen", screen.x + 100, screen.y - 5, 320, 210, false, true},
        {"title bar below the screen", screen.x + 100, screen.GetBottom() - 10, 320, 210, false, true},
        {"only a sliver on the right", screen.GetRight() - 40, screen.y + 100, 320, 210, false, true},
        {"too narrow", screen.x + 100, screen.y + 100, 50, 210, true, false},
        {"never stored", -1, -1, -1, -1, false, false},
    };
    for (const auto& c : cases) {
        store.Store().DeleteGroup("/WindowsLayout/10026");
        if (c.x != -1) {
            store.Store().SetPath("/WindowsLayout/10026");
            store.Store().Write("x", c.x);
            store.Store().Write("y", c.y);
            store.Store().Write("w", c.w);
            store.Store().Write("h", c.h);
            store.Store().SetPath("/");
        }
        wxDialog dialog(nullptr, 10026, "Stampa", created, createdSize);
        const wxRect before = dialog.GetRect();
        CWindowLayout(&dialog).RestoreLayout();
        if (c.sizeBack)
            EXPECT_EQ(dialog.GetClientSize(), wxSize(c.w, c.h)) << c.what;
        else
            EXPECT_EQ(dialog.GetSize(), before.GetSize()) << c.what;
        if (c.placeBack)
            EXPECT_EQ(dialog.GetPosition(), wxPoint(c.x, c.y)) << c.what;
        else // resized where it was created: the same centre
            EXPECT_EQ(
                dialog.GetRect().GetPosition() + dialog.GetSize() / 2, before.GetPosition() + before.GetSize() / 2)
                << c.what;
    }
}

TEST(WindowLayout, ATitleBarCountsOnAnyDisplay)
{
    // Two screens side by side, the second one lower and with a top panel.
    const std::vector<ScreenArea> areas = {{0, 0, 1280, 1024}, {1280, 200, 1920, 1000}};
    const struct {
        int x, y, width, area;
    } cases[] = {
        {100, 0, 500, 0},      // at the top of the first screen
        {1180, 500, 500, 0},   // 100 pixels on the first screen
        {1181, 100, 500, -1},  // 99 on the first, and the second starts lower down
        {1181, 300, 500, 1},   // 401 on the second
        {1400, 150, 500, -1},  // under the second screen's panel
        {1400, 1170, 500, 1},  // room for the bar at the bottom
        {1400, 1171, 500, -1}, // no room
        {-40, 100, 60, -1},    // a narrow window needs all of its bar
        {0, 100, 60, 0},       // and has it
        {3150, 300, 500, -1},  // 50 pixels left on the second screen
    };
    for (const auto& c : cases)
        EXPECT_EQ(AreaHoldingTitleBar(c.x, c.y, c.width, areas), c.area) << c.x << "," << c.y << " w " << c.width;
    EXPECT_EQ(AreaHoldingTitleBar(100, 100, 500, {}), -1);
}
