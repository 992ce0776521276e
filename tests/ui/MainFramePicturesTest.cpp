#include <gtest/gtest.h>
#include <wx/iconbndl.h>
#include <wx/toolbar.h>

#include "AppFixture.h"
#include "MainFrameFixture.h"
#include "PictureChecks.h"
#include "mainframe/MainFrame.h"
#include "resources/EmbeddedImages.h"

// The toolbar's tools carry their double-size drawings and the frame hands
// the window manager an icon for every common size, so both stay sharp on a
// screen with a scale factor of 2.
TEST(MainFramePictures, ToolsAndFrameIconsAreSharpAtScale2)
{
    AppFixture app;
    auto* frame = NewMainFrame();
    const struct {
        int id;
        const char* image;
    } tools[] = {{wxID_NEW, "graphics/tlb_NewDocumentHS.png"}, {wxID_OPEN, "graphics/tlb_openHS.png"},
        {wxID_SAVE, "graphics/tlb_saveHS.png"}, {wxID_PRINT, "graphics/tlb_PrintHS.png"}};
    for (const auto& t : tools) {
        SCOPED_TRACE(t.image);
        const wxToolBarToolBase* tool = frame->GetToolBar()->FindById(t.id);
        ASSERT_NE(tool, nullptr);
        const wxBitmapBundle bundle = tool->GetNormalBitmapBundle();
        ExpectSharpAtScale2(bundle, wxSize(16, 16));
        const wxBitmapBundle expected = ToolbarBitmapBundle(t.image);
        EXPECT_TRUE(SamePixels(
            bundle.GetBitmap(wxSize(32, 32)).ConvertToImage(), expected.GetBitmap(wxSize(32, 32)).ConvertToImage()))
            << "another tool's image";
        EXPECT_FALSE(tool->GetDisabledBitmapBundle().IsOk()) << "the toolkit greys the normal image";
    }

    const wxIconBundle& icons = frame->GetIcons();
    EXPECT_EQ(icons.GetIconCount(), 6u);
    for (const int size : {16, 32, 48, 64, 128, 256})
        EXPECT_TRUE(icons.GetIcon(wxSize(size, size), wxIconBundle::FALLBACK_NONE).IsOk()) << size;
    CloseMainFrame(frame);
}
