#include "resources/EmbeddedImages.h"

#include <wx/image.h>
#include <wx/mstream.h>

#include <cstddef>

#include "resources/EmbeddedPngData.h" // generated from the PNG files at build time
#include "resources/Kalvex_icon.xpm"
#include "resources/Zorvath_icon48.xpm"

namespace {

struct EmbeddedPng {
    const char* name;
    const unsigned char* data;
    std::size_t size;
};

const EmbeddedPng TOOLBAR_IMAGES[] = {
    {"graphics/tlb_NewDocumentHS.png", tlb_NewDocumentHS_png, sizeof tlb_NewDocumentHS_png},
    {"graphics/tlb_openHS.png", tlb_openHS_png, sizeof tlb_openHS_png},
    {"graphics/tlb_saveHS.png", tlb_saveHS_png, sizeof tlb_saveHS_png},
    {"graphics/tlb_PrintHS.png", tlb_PrintHS_png, sizeof tlb_PrintHS_png},
};

// The type is left to the registered handlers to recognise from the data.
wxBitmap DecodeFromMemory(const unsigned char* data, std::size_t size)
{
    wxMemoryInputStream stream(data, size);
    const wxImage image(stream, wxBITMAP_TYPE_ANY);
    return image.IsOk() ? wxBitmap(image) : wxBitmap();
}

} // namespace

wxBitmap ToolbarBitmap(const wxString& name)
{
    for (const EmbeddedPng& png : TOOLBAR_IMAGES)
        if (name == png.name)
            return DecodeFromMemory(png.data, png.size);
    return wxBitmap();
}

wxIcon FrameIcon(const wxString& name)
{
    wxIcon icon;
    if (name == "graphics/Kalvex_icon.xpm")
        icon.CopyFromBitmap(XpmBitmap(Kalvex_icon_xpm));
    return icon;
}

wxBitmap AboutPicture(const wxString& name)
{
    if (name == "graphics/Zorvath_icon48.xpm")
        return XpmBitmap(Zorvath_icon48_xpm);
    if (name == "graphics/logo-corvane-trasparente.png")
        return DecodeFromMemory(logo_corvane_trasparente_png, sizeof logo_corvane_trasparente_png);
    return wxBitmap();
}

wxBitmap XpmBitmap(const char* const* xpm)
{
    wxImage image(xpm);
    if (image.IsOk() && image.HasMask())
        image.InitAlpha(); // the mask colour becomes fully transparent
    return image.IsOk() ? wxBitmap(image) : wxBitmap();
}
