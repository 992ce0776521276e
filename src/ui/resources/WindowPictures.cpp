/*
 * Supplies the window-type pictures, using the XPM data for the normal size and the PNG data for
 * the double size. DecodeWindowPicture maps a type and opening side to such a pair, where Sinistra
 * is left and Destra is right, and joins them through PictureBundle.
 */
#include "resources/WindowPictures.h"

#include "resources/AntaDestra.xpm"
#include "resources/AntaSinistra.xpm"
#include "resources/DoppiaAntaDestra.xpm"
#include "resources/DoppiaAntaSinistra.xpm"
#include "resources/EmbeddedImages.h"
#include "resources/EmbeddedPngData.h" // generated from the PNG files at build time

wxBitmap AntaDestraPicture() { return XpmBitmap(AntaDestra_xpm); }
wxBitmap AntaSinistraPicture() { return XpmBitmap(AntaSinistra_xpm); }
wxBitmap DoppiaAntaDestraPicture() { return XpmBitmap(DoppiaAntaDestra_xpm); }
wxBitmap DoppiaAntaSinistraPicture() { return XpmBitmap(DoppiaAntaSinistra_xpm); }

wxBitmapBundle DecodeWindowPicture(WindowPicture picture)
{
    // Without a default label, compilers can warn when a new enumerator has no case; a value
    // outside the cases falls through to the empty bundle.
    switch (picture) {
    case WindowPicture::SingleLeft:
        return PictureBundle(AntaSinistraPicture(), PngBitmap(AntaSinistra_2x_png, sizeof AntaSinistra_2x_png));
    case WindowPicture::DoubleLeft:
        return PictureBundle(
            DoppiaAntaSinistraPicture(), PngBitmap(DoppiaAntaSinistra_2x_png, sizeof DoppiaAntaSinistra_2x_png));
    case WindowPicture::SingleRight:
        return PictureBundle(AntaDestraPicture(), PngBitmap(AntaDestra_2x_png, sizeof AntaDestra_2x_png));
    case WindowPicture::DoubleRight:
        return PictureBundle(
            DoppiaAntaDestraPicture(), PngBitmap(DoppiaAntaDestra_2x_png, sizeof DoppiaAntaDestra_2x_png));
    }
    return wxBitmapBundle();
}
