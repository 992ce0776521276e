#include "resources/WindowPictures.h"

#include "resources/AntaDestra.xpm"
#include "resources/AntaSinistra.xpm"
#include "resources/DoppiaAntaDestra.xpm"
#include "resources/DoppiaAntaSinistra.xpm"
#include "resources/EmbeddedImages.h"

wxBitmap AntaDestraPicture() { return XpmBitmap(AntaDestra_xpm); }
wxBitmap AntaSinistraPicture() { return XpmBitmap(AntaSinistra_xpm); }
wxBitmap DoppiaAntaDestraPicture() { return XpmBitmap(DoppiaAntaDestra_xpm); }
wxBitmap DoppiaAntaSinistraPicture() { return XpmBitmap(DoppiaAntaSinistra_xpm); }

wxBitmap DecodeWindowPicture(WindowPicture picture)
{
    switch (picture) {
    case WindowPicture::SingleLeft: return AntaSinistraPicture();
    case WindowPicture::DoubleLeft: return DoppiaAntaSinistraPicture();
    case WindowPicture::SingleRight: return AntaDestraPicture();
    case WindowPicture::DoubleRight: return DoppiaAntaDestraPicture();
    }
    return wxBitmap();
}
