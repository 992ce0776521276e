#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/fileconf.h>

#include "UiHelpers.h"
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

TEST(WindowLayout, AStoredPlaceOffTheScreenOrMissingLeavesTheDialogAlone)
{
    ScopedStore store;
    const wxSize display = wxGetDisplaySize();
    const struct {
        long x, y, w, h;
    } cases[] = {
        {display.GetWidth() - 199, 100, 300, 200}, // partly off the right edge
        {100, 10, 300, 200},                       // above the top band
        {100, 100, 50, 200},                       // too narrow
        {-1, 100, 300, 200},                       // never stored
    };
    for (const auto& c : cases) {
        store.Store().SetPath("/WindowsLayout/10026");
        store.Store().Write("x", c.x);
        store.Store().Write("y", c.y);
        store.Store().Write("w", c.w);
        store.Store().Write("h", c.h);
        store.Store().SetPath("/");
        wxDialog dialog(nullptr, 10026, "Stampa", wxPoint(30, 60), wxSize(400, 300));
        const wxRect before = dialog.GetRect();
        CWindowLayout(&dialog).RestoreLayout();
        EXPECT_EQ(dialog.GetRect(), before) << c.x << "," << c.y << " " << c.w << "x" << c.h;
    }
}
