/*
 * Compares pictures pixel by pixel, so that tests can tell a drawing made at double size from the
 * normal one scaled up. ExpectSharpAtScale2 checks the sizes a bundle offers, then counts the
 * pixels that set its double-size bitmap apart from the closest of three blow-ups and requires a
 * minimum. That count looks at colours as seen on white, while SamePixels compares the raw bytes.
 */
#include "PictureChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// The toolkit keeps the bundle in a protected member and has no getter for
// it; a pointer to that member, taken in a derived class, reads it.
struct BundleReader : wxStaticBitmap {
    // The member pointer has the type of the base class that declares the member, so it can be
    // applied to a control that is no BundleReader.
    static const wxBitmapBundle& Of(const wxStaticBitmap& control) { return control.*(&BundleReader::m_bitmapBundle); }
};

// One colour channel as seen on a white background.
int OnWhite(const wxImage& image, int channel, int x, int y)
{
    const unsigned char* rgb = image.GetData() + 3 * (size_t(y) * image.GetWidth() + x);
    const int alpha = image.HasAlpha() ? image.GetAlpha(x, y) : 255;
    // A black channel with alpha 128 gives 255 * 127 / 255 = 127; with alpha 0 the result is 255
    // whatever the stored colour.
    return (rgb[channel] * alpha + 255 * (255 - alpha)) / 255;
}

// Pixels whose colour, seen on white, differs by more than 48 of 255 in a channel.
int PixelsDiffering(const wxImage& a, const wxImage& b)
{
    // The loops run over the size of a, so b must be at least as large.
    int differing = 0;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            for (int channel = 0; channel < 3; ++channel)
                if (std::abs(OnWhite(a, channel, x, y) - OnWhite(b, channel, x, y)) > 48) {
                    ++differing;
                    // A pixel counts once, however many of its channels differ.
                    break;
                }
    return differing;
}

} // namespace

const wxBitmapBundle& ShownBundle(const wxStaticBitmap& control) { return BundleReader::Of(control); }

bool SamePixels(const wxImage& a, const wxImage& b)
{
    // The sizes must be known to match before memcmp, which reads the same length from both.
    if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize() || a.HasAlpha() != b.HasAlpha())
        return false;
    const size_t pixels = size_t(a.GetWidth()) * a.GetHeight();
    return memcmp(a.GetData(), b.GetData(), 3 * pixels) == 0
        && (!a.HasAlpha() || memcmp(a.GetAlpha(), b.GetAlpha(), pixels) == 0);
}

int PixelsUnlikeBlowUps(const wxImage& normal, const wxImage& doubled)
{
    // The highest possible count, so the first blow-up can only lower it or equal it.
    int least = doubled.GetWidth() * doubled.GetHeight();
    for (const wxImageResizeQuality quality :
        {wxIMAGE_QUALITY_NEAREST, wxIMAGE_QUALITY_BILINEAR, wxIMAGE_QUALITY_BICUBIC})
        least
            = std::min(least, PixelsDiffering(normal.Scale(doubled.GetWidth(), doubled.GetHeight(), quality), doubled));
    return least;
}

// For a 32 by 32 picture this asks for (32 + 32) / 2 = 32 of its 1024 pixels.
int RedrawnMinimum(const wxSize& doubled) { return (doubled.x + doubled.y) / 2; }

void ExpectSharpAtScale2(const wxBitmapBundle& bundle, const wxSize& size)
{
    ASSERT_TRUE(bundle.IsOk());
    EXPECT_EQ(bundle.GetDefaultSize(), size);
    EXPECT_EQ(bundle.GetPreferredBitmapSizeAtScale(1), size);
    EXPECT_EQ(bundle.GetPreferredBitmapSizeAtScale(2), size * 2);
    const wxBitmap normal = bundle.GetBitmap(size);
    const wxBitmap doubled = bundle.GetBitmap(size * 2);
    ASSERT_TRUE(normal.IsOk() && doubled.IsOk());
    EXPECT_EQ(normal.GetSize(), size);
    ASSERT_EQ(doubled.GetSize(), size * 2);
    EXPECT_GE(PixelsUnlikeBlowUps(normal.ConvertToImage(), doubled.ConvertToImage()), RedrawnMinimum(size * 2))
        << "the double-size picture is the normal one blown up";
}
