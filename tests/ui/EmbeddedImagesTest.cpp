#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/image.h>

#include <cstring>

#include "resources/EmbeddedImages.h"

namespace {

// The picture files the program embeds, found from this test's own source path.
wxString SourcePicture(const wxString& file)
{
    wxFileName path(__FILE__);
    path.RemoveLastDir();
    path.RemoveLastDir();
    path.AppendDir("src");
    path.AppendDir("ui");
    path.AppendDir("resources");
    path.SetFullName(file);
    return path.GetFullPath();
}

// Same size, same colours and, where the file has one, the same alpha channel.
void ExpectSamePixels(const wxBitmap& bitmap, const wxString& file)
{
    const wxImage expected(SourcePicture(file), wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(expected.IsOk()) << file;
    const wxImage actual = bitmap.ConvertToImage();
    ASSERT_EQ(actual.GetSize(), expected.GetSize()) << file;
    const size_t pixels = size_t(expected.GetWidth()) * expected.GetHeight();
    EXPECT_EQ(0, memcmp(actual.GetData(), expected.GetData(), pixels * 3)) << file;
    ASSERT_EQ(actual.HasAlpha(), expected.HasAlpha()) << file;
    if (expected.HasAlpha()) {
        EXPECT_EQ(0, memcmp(actual.GetAlpha(), expected.GetAlpha(), pixels)) << file;
    }
}

} // namespace

TEST(EmbeddedImages, ToolbarImagesAreTheDecodedPictureFiles)
{
    const char* const names[] = {"tlb_NewDocumentHS.png", "tlb_openHS.png", "tlb_saveHS.png", "tlb_PrintHS.png"};
    for (const char* name : names) {
        const wxBitmap bitmap = ToolbarBitmap(wxString("graphics/") + name);
        ASSERT_TRUE(bitmap.IsOk()) << name;
        EXPECT_EQ(bitmap.GetSize(), wxSize(16, 16)) << name;
        ExpectSamePixels(bitmap, name);
    }
}

TEST(EmbeddedImages, AboutPicturesAndFrameIconHaveTheirSizes)
{
    const wxBitmap logo = AboutPicture("graphics/logo-corvane-trasparente.png");
    ASSERT_TRUE(logo.IsOk());
    EXPECT_EQ(logo.GetSize(), wxSize(322, 62));
    EXPECT_TRUE(logo.HasAlpha());
    ExpectSamePixels(logo, "logo-corvane-trasparente.png");

    const wxBitmap makerIcon = AboutPicture("graphics/Zorvath_icon48.xpm");
    ASSERT_TRUE(makerIcon.IsOk());
    EXPECT_EQ(makerIcon.GetSize(), wxSize(48, 48));

    const wxIcon frameIcon = FrameIcon("graphics/Kalvex_icon.xpm");
    ASSERT_TRUE(frameIcon.IsOk());
    EXPECT_EQ(frameIcon.GetSize(), wxSize(32, 32));
}

TEST(EmbeddedImages, OtherNamesGiveEmptyPictures)
{
    // Names are exact keys: no folder-less, case-folded or cross-family look-ups.
    const char* const toolbarMisses[] = {"", "tlb_openHS.png", "graphics/tlb_openhs.png", "graphics/tlb_openHS.PNG",
        "graphics/logo-corvane-trasparente.png", "graphics/Kalvex_icon.xpm"};
    for (const char* name : toolbarMisses)
        EXPECT_FALSE(ToolbarBitmap(name).IsOk()) << name;

    const char* const aboutMisses[] = {
        "", "Zorvath_icon48.xpm", "graphics/tlb_PrintHS.png", "graphics/Kalvex_icon.xpm", "graphics/logo-corvane.png"};
    for (const char* name : aboutMisses)
        EXPECT_FALSE(AboutPicture(name).IsOk()) << name;

    const char* const iconMisses[] = {"", "Kalvex_icon.xpm", "graphics/Zorvath_icon48.xpm", "graphics/kalvex_icon.xpm"};
    for (const char* name : iconMisses)
        EXPECT_FALSE(FrameIcon(name).IsOk()) << name;
}
