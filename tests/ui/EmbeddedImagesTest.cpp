#include <glib-object.h>
#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/image.h>

#include <cstring>
#include <functional>

#include "resources/AntaDestra.xpm"
#include "resources/AntaSinistra.xpm"
#include "resources/DoppiaAntaDestra.xpm"
#include "resources/DoppiaAntaSinistra.xpm"
#include "resources/EmbeddedImages.h"
#include "resources/Kalvex_icon.xpm"
#include "resources/WindowPictures.h"
#include "resources/Zorvath_icon48.xpm"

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

// The XPM pictures keep their colours and their transparent pixels, as alpha
// rather than a mask: GTK builds of the toolkit never release the picture
// they draw from a bitmap with a mask (the about box leaked one per showing).
TEST(EmbeddedImages, XpmPicturesAreTransparentByAlphaAndTheirScreenPictureIsReleased)
{
    const struct {
        const char* name;
        const char* const* xpm;
        std::function<wxBitmap()> make;
    } pictures[] = {
        {"maker icon", Zorvath_icon48_xpm, [] { return AboutPicture("graphics/Zorvath_icon48.xpm"); }},
        {"frame icon", Kalvex_icon_xpm, [] { return FrameIcon("graphics/Kalvex_icon.xpm"); }},
        {"AntaDestra", AntaDestra_xpm, AntaDestraPicture},
        {"AntaSinistra", AntaSinistra_xpm, AntaSinistraPicture},
        {"DoppiaAntaDestra", DoppiaAntaDestra_xpm, DoppiaAntaDestraPicture},
        {"DoppiaAntaSinistra", DoppiaAntaSinistra_xpm, DoppiaAntaSinistraPicture},
    };
    for (const auto& picture : pictures) {
        const wxImage source(picture.xpm);
        ASSERT_TRUE(source.HasMask()) << picture.name;
        gpointer screenPicture = nullptr;
        {
            const wxBitmap bitmap = picture.make();
            ASSERT_TRUE(bitmap.IsOk()) << picture.name;
            EXPECT_EQ(bitmap.GetMask(), nullptr) << picture.name;
            const wxImage image = bitmap.ConvertToImage();
            ASSERT_EQ(image.GetSize(), source.GetSize()) << picture.name;
            ASSERT_TRUE(image.HasAlpha()) << picture.name;
            int transparent = 0;
            int wrong = 0;
            for (int y = 0; y < source.GetHeight(); ++y)
                for (int x = 0; x < source.GetWidth(); ++x) {
                    const bool clear = source.IsTransparent(x, y);
                    transparent += clear;
                    const bool sameColour = image.GetRed(x, y) == source.GetRed(x, y)
                        && image.GetGreen(x, y) == source.GetGreen(x, y) && image.GetBlue(x, y) == source.GetBlue(x, y);
                    wrong += clear ? image.GetAlpha(x, y) != wxIMAGE_ALPHA_TRANSPARENT
                                   : image.GetAlpha(x, y) != wxIMAGE_ALPHA_OPAQUE || !sameColour;
                }
            EXPECT_GT(transparent, 0) << picture.name;
            EXPECT_EQ(wrong, 0) << picture.name;

            screenPicture = bitmap.GetPixbuf();
            ASSERT_NE(screenPicture, nullptr) << picture.name;
            g_object_add_weak_pointer(G_OBJECT(screenPicture), &screenPicture);
        }
        EXPECT_EQ(screenPicture, nullptr) << picture.name << ": the toolkit's picture outlived the bitmap";
        if (screenPicture)
            g_object_remove_weak_pointer(G_OBJECT(screenPicture), &screenPicture);
    }
}
