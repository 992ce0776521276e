/*
 * Checks the pictures built into the program against their source files and XPM data. Look-up
 * functions return a bitmap, icon or bundle for a name, and the tests compare its pixels with a
 * picture decoded on the spot. For scale 2 a further check counts the pixels that plain
 * enlargement would not give, and one test feeds it enlarged pictures to show that it rejects
 * them. Unknown names must give empty results. The last test follows the life of a GTK object
 * through GLib, so this code needs a GTK build.
 */
#include <glib-object.h>
#include <gtest/gtest.h>
#include <wx/image.h>

#include <cstring>
#include <functional>
#include <iterator>

#include "PictureChecks.h"
#include "resources/AntaDestra.xpm"
#include "resources/AntaSinistra.xpm"
#include "resources/DoppiaAntaDestra.xpm"
#include "resources/DoppiaAntaSinistra.xpm"
#include "resources/EmbeddedImages.h"
#include "resources/Kalvex_icon.xpm"
#include "resources/WindowPictures.h"
#include "resources/Zorvath_icon48.xpm"

namespace {

// The picture files the program embeds, in the source tree (not found from
// __FILE__, which a compiler cache may make relative to the build folder).
wxString SourcePicture(const wxString& file) { return CORVANE_SOURCE_DIR "/src/ui/resources/" + file; }

// Same size, same colours and, where the file has one, the same alpha channel.
void ExpectSamePixels(const wxBitmap& bitmap, const wxString& file)
{
    // Needs the toolkit's PNG handler to be registered; otherwise the load fails and the next line
    // stops the comparison.
    const wxImage expected(SourcePicture(file), wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(expected.IsOk()) << file;
    const wxImage actual = bitmap.ConvertToImage();
    // The sizes must agree before the bytes are compared, or memcmp would read past the end of the
    // smaller picture. A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(actual.GetSize(), expected.GetSize()) << file;
    const size_t pixels = size_t(expected.GetWidth()) * expected.GetHeight();
    // Colour is three bytes a pixel, with alpha kept apart at one byte each: a 16 by 16 picture
    // compares 768 colour bytes and then 256 alpha bytes.
    EXPECT_EQ(0, memcmp(actual.GetData(), expected.GetData(), pixels * 3)) << file;
    // Both must have alpha or both lack it, because GetAlpha returns null for an image without it.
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
        // The look-up key has a folder prefix that the source file's name lacks, so the prefix is
        // added here and left out below.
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

    // This picture comes from an XPM, so there is no PNG of normal size to compare; its pixels are
    // checked against the XPM data in the last test.
    const wxBitmap makerIcon = AboutPicture("graphics/Zorvath_icon48.xpm");
    ASSERT_TRUE(makerIcon.IsOk());
    EXPECT_EQ(makerIcon.GetSize(), wxSize(48, 48));

    const wxIcon frameIcon = FrameIcon("graphics/Kalvex_icon.xpm");
    ASSERT_TRUE(frameIcon.IsOk());
    EXPECT_EQ(frameIcon.GetSize(), wxSize(32, 32));
}

// Every bundle gives the picture as before at scale 1 and, at scale 2, the
// drawing made at double size for it.
TEST(EmbeddedImages, BundlesHoldThePictureAndItsDoubleSizeDrawing)
{
    const wxString maker = "graphics/Zorvath_icon48.xpm";
    const wxString logo = "graphics/logo-corvane-trasparente.png";
    // Each row pairs a bundle with the single bitmap of the same picture, its size at scale 1 and
    // the file of its double-size drawing.
    const struct {
        const char* name;
        wxBitmapBundle bundle;
        wxBitmap normal;
        wxSize size;
        const char* doubledFile;
    } cases[] = {
        {"new", ToolbarBitmapBundle("graphics/tlb_NewDocumentHS.png"), ToolbarBitmap("graphics/tlb_NewDocumentHS.png"),
            {16, 16}, "tlb_NewDocumentHS_2x.png"},
        {"open", ToolbarBitmapBundle("graphics/tlb_openHS.png"), ToolbarBitmap("graphics/tlb_openHS.png"), {16, 16},
            "tlb_openHS_2x.png"},
        {"save", ToolbarBitmapBundle("graphics/tlb_saveHS.png"), ToolbarBitmap("graphics/tlb_saveHS.png"), {16, 16},
            "tlb_saveHS_2x.png"},
        {"print", ToolbarBitmapBundle("graphics/tlb_PrintHS.png"), ToolbarBitmap("graphics/tlb_PrintHS.png"), {16, 16},
            "tlb_PrintHS_2x.png"},
        {"maker icon", AboutPictureBundle(maker), AboutPicture(maker), {48, 48}, "Zorvath_icon48_2x.png"},
        {"logo", AboutPictureBundle(logo), AboutPicture(logo), {322, 62}, "logo-corvane-trasparente_2x.png"},
        {"AntaSinistra", DecodeWindowPicture(WindowPicture::SingleLeft), AntaSinistraPicture(), {166, 157},
            "AntaSinistra_2x.png"},
        {"DoppiaAntaSinistra", DecodeWindowPicture(WindowPicture::DoubleLeft), DoppiaAntaSinistraPicture(), {166, 157},
            "DoppiaAntaSinistra_2x.png"},
        {"AntaDestra", DecodeWindowPicture(WindowPicture::SingleRight), AntaDestraPicture(), {166, 157},
            "AntaDestra_2x.png"},
        {"DoppiaAntaDestra", DecodeWindowPicture(WindowPicture::DoubleRight), DoppiaAntaDestraPicture(), {166, 157},
            "DoppiaAntaDestra_2x.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectSharpAtScale2(c.bundle, c.size);
        EXPECT_TRUE(SamePixels(c.bundle.GetBitmap(c.size).ConvertToImage(), c.normal.ConvertToImage()));
        // Asking for twice the size must return the stored drawing byte for byte: the 16 by 16
        // toolbar pictures give 32 by 32, equal to the file ending in _2x.
        ExpectSamePixels(c.bundle.GetBitmap(c.size * 2), c.doubledFile);
    }
}

// The check above tells a blow-up from a drawing: a bundle made of the normal
// picture alone, which the toolkit enlarges at scale 2, fails it.
TEST(EmbeddedImages, ABlownUpPictureFailsTheSharpnessCheck)
{
    const wxBitmap pictures[] = {ToolbarBitmap("graphics/tlb_saveHS.png"), AntaDestraPicture(),
        AboutPicture("graphics/Zorvath_icon48.xpm"), AboutPicture("graphics/logo-corvane-trasparente.png")};
    for (const wxBitmap& normal : pictures) {
        // A bundle holding one bitmap has nothing larger to offer, so the toolkit scales it up:
        // the 322 by 62 logo becomes 644 by 124.
        const wxBitmap blownUp = wxBitmapBundle::FromBitmap(normal).GetBitmap(normal.GetSize() * 2);
        ASSERT_EQ(blownUp.GetSize(), normal.GetSize() * 2);
        EXPECT_LT(
            PixelsUnlikeBlowUps(normal.ConvertToImage(), blownUp.ConvertToImage()), RedrawnMinimum(blownUp.GetSize()));
        // A second way of enlarging, with smooth blending. It creates colours that the normal
        // picture lacks, and these must not pass for a new drawing either.
        const wxImage smooth
            = normal.ConvertToImage().Scale(blownUp.GetWidth(), blownUp.GetHeight(), wxIMAGE_QUALITY_BILINEAR);
        EXPECT_LT(PixelsUnlikeBlowUps(normal.ConvertToImage(), smooth), RedrawnMinimum(smooth.GetSize()));
    }
}

// The frame's icons: one for each size a window manager or task switcher
// asks for, the 32 pixel one being the frame icon, each drawn for its size.
TEST(EmbeddedImages, FrameIconBundleHasAnIconDrawnForEachSize)
{
    const wxIconBundle icons = FrameIconBundle("graphics/Kalvex_icon.xpm");
    const int sizes[] = {16, 32, 48, 64, 128, 256};
    // The exact count also catches an extra icon, which the loop over the expected sizes would not
    // notice.
    EXPECT_EQ(icons.GetIconCount(), std::size(sizes));
    for (const int size : sizes) {
        // Without FALLBACK_NONE the bundle could answer with an icon of another size, and a
        // missing one would be harder to spot.
        const wxIcon icon = icons.GetIcon(wxSize(size, size), wxIconBundle::FALLBACK_NONE);
        ASSERT_TRUE(icon.IsOk()) << size;
        EXPECT_EQ(icon.GetSize(), wxSize(size, size));
        EXPECT_TRUE(wxBitmap(icon).HasAlpha()) << size;
    }
    const auto image = [&icons](int size) {
        return wxBitmap(icons.GetIcon(wxSize(size, size), wxIconBundle::FALLBACK_NONE)).ConvertToImage();
    };
    EXPECT_TRUE(SamePixels(image(32), wxBitmap(FrameIcon("graphics/Kalvex_icon.xpm")).ConvertToImage()));
    // Compares each icon with the one twice its size: 16 with 32, 32 with 64, 64 with 128 and 128
    // with 256. The 48 pixel icon has no partner in the list, so only its size and alpha are
    // checked.
    for (const int size : {16, 32, 64, 128})
        EXPECT_GE(PixelsUnlikeBlowUps(image(size), image(2 * size)), RedrawnMinimum(wxSize(2 * size, 2 * size)))
            << 2 * size;
}

TEST(EmbeddedImages, OtherNamesGiveEmptyPictures)
{
    // Names are exact keys: no folder-less, case-folded or cross-family look-ups.
    const char* const toolbarMisses[] = {"", "tlb_openHS.png", "graphics/tlb_openhs.png", "graphics/tlb_openHS.PNG",
        "graphics/logo-corvane-trasparente.png", "graphics/Kalvex_icon.xpm"};
    // The bitmap and bundle look-ups must refuse the same names, so both are tried with each. The
    // last two names are valid, but only for the other families.
    for (const char* name : toolbarMisses) {
        EXPECT_FALSE(ToolbarBitmap(name).IsOk()) << name;
        EXPECT_FALSE(ToolbarBitmapBundle(name).IsOk()) << name;
    }

    const char* const aboutMisses[] = {
        "", "Zorvath_icon48.xpm", "graphics/tlb_PrintHS.png", "graphics/Kalvex_icon.xpm", "graphics/logo-corvane.png"};
    for (const char* name : aboutMisses) {
        EXPECT_FALSE(AboutPicture(name).IsOk()) << name;
        EXPECT_FALSE(AboutPictureBundle(name).IsOk()) << name;
    }

    const char* const iconMisses[] = {"", "Kalvex_icon.xpm", "graphics/Zorvath_icon48.xpm", "graphics/kalvex_icon.xpm"};
    for (const char* name : iconMisses) {
        EXPECT_FALSE(FrameIcon(name).IsOk()) << name;
        // An icon bundle with no icons in it is the empty answer here, where the single look-up
        // gives an invalid icon.
        EXPECT_TRUE(FrameIconBundle(name).IsEmpty()) << name;
    }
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
        // Loading the XPM data directly gives an image whose transparent pixels are marked by a
        // mask. It serves as the reference for both the colours and the transparency.
        const wxImage source(picture.xpm);
        ASSERT_TRUE(source.HasMask()) << picture.name;
        // Declared outside the inner block so that it outlives the bitmap and can be read after
        // the bitmap is destroyed.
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
                    // A transparent pixel needs only zero alpha, since its colour is never seen.
                    // Any other pixel must be fully opaque and keep its exact colour, so partial
                    // alpha counts as wrong.
                    wrong += clear ? image.GetAlpha(x, y) != wxIMAGE_ALPHA_TRANSPARENT
                                   : image.GetAlpha(x, y) != wxIMAGE_ALPHA_OPAQUE || !sameColour;
                }
            // A picture without transparent pixels would pass the comparison while proving nothing
            // about transparency.
            EXPECT_GT(transparent, 0) << picture.name;
            EXPECT_EQ(wrong, 0) << picture.name;

            screenPicture = bitmap.GetPixbuf();
            ASSERT_NE(screenPicture, nullptr) << picture.name;
            // GLib sets the variable to null when the object is destroyed. A weak pointer adds no
            // reference, so watching the picture does not keep it alive.
            g_object_add_weak_pointer(G_OBJECT(screenPicture), &screenPicture);
        }
        EXPECT_EQ(screenPicture, nullptr) << picture.name << ": the toolkit's picture outlived the bitmap";
        // If the picture is still alive, GLib still holds the address of this local variable and
        // would write to it later, after it has gone out of scope, so the link is removed.
        if (screenPicture)
            g_object_remove_weak_pointer(G_OBJECT(screenPicture), &screenPicture);
    }
}
