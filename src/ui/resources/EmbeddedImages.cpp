/*
 * Turns pictures compiled into the program into wxWidgets bitmaps, icons and bundles. A requested
 * name is compared with a small table or with the name constants, and the matching data goes
 * through PngBitmap or XpmBitmap. PictureBundle then pairs the normal drawing with the double-size
 * one. Nothing is cached here: each call decodes again, so a caller that needs a picture often
 * should keep it.
 */
#include "resources/EmbeddedImages.h"

#include <wx/image.h>
#include <wx/mstream.h>

#include "resources/EmbeddedPngData.h" // generated from the PNG files at build time
#include "resources/Kalvex_icon.xpm"
#include "resources/Zorvath_icon48.xpm"

namespace {

struct EmbeddedPng {
    const unsigned char* data;
    std::size_t size;
};

struct ToolbarImage {
    const char* name;
    EmbeddedPng normal;
    EmbeddedPng doubled;
};

// sizeof gives the byte count only while the generated data are arrays with a known bound; on a
// pointer it would give the pointer's size.
const ToolbarImage TOOLBAR_IMAGES[] = {
    {"graphics/tlb_NewDocumentHS.png", {tlb_NewDocumentHS_png, sizeof tlb_NewDocumentHS_png},
        {tlb_NewDocumentHS_2x_png, sizeof tlb_NewDocumentHS_2x_png}},
    {"graphics/tlb_openHS.png", {tlb_openHS_png, sizeof tlb_openHS_png}, {tlb_openHS_2x_png, sizeof tlb_openHS_2x_png}},
    {"graphics/tlb_saveHS.png", {tlb_saveHS_png, sizeof tlb_saveHS_png}, {tlb_saveHS_2x_png, sizeof tlb_saveHS_2x_png}},
    {"graphics/tlb_PrintHS.png", {tlb_PrintHS_png, sizeof tlb_PrintHS_png},
        {tlb_PrintHS_2x_png, sizeof tlb_PrintHS_2x_png}},
};

// The frame's icon sizes other than the 32 pixel XPM one.
const EmbeddedPng FRAME_ICONS[] = {
    {corvane_16_png, sizeof corvane_16_png},
    {corvane_48_png, sizeof corvane_48_png},
    {corvane_64_png, sizeof corvane_64_png},
    {corvane_128_png, sizeof corvane_128_png},
    {corvane_png, sizeof corvane_png},
};

// Keys compared whole and with regard to case; none of them is opened as a path.
const char FRAME_ICON_NAME[] = "graphics/Kalvex_icon.xpm";
const char MAKER_ICON_NAME[] = "graphics/Zorvath_icon48.xpm";
const char LOGO_NAME[] = "graphics/logo-corvane-trasparente.png";

const ToolbarImage* FindToolbarImage(const wxString& name)
{
    for (const ToolbarImage& image : TOOLBAR_IMAGES)
        if (name == image.name)
            return &image;
    return nullptr;
}

wxBitmap Decode(const EmbeddedPng& png) { return PngBitmap(png.data, png.size); }

// An invalid bitmap gives an empty icon, which FrameIconBundle then leaves out.
wxIcon IconOf(const wxBitmap& bitmap)
{
    wxIcon icon;
    if (bitmap.IsOk())
        icon.CopyFromBitmap(bitmap);
    return icon;
}

} // namespace

wxBitmap ToolbarBitmap(const wxString& name)
{
    const ToolbarImage* image = FindToolbarImage(name);
    return image ? Decode(image->normal) : wxBitmap();
}

wxBitmapBundle ToolbarBitmapBundle(const wxString& name)
{
    const ToolbarImage* image = FindToolbarImage(name);
    return image ? PictureBundle(Decode(image->normal), Decode(image->doubled)) : wxBitmapBundle();
}

wxIcon FrameIcon(const wxString& name)
{
    return name == FRAME_ICON_NAME ? IconOf(XpmBitmap(Kalvex_icon_xpm)) : wxIcon();
}

wxIconBundle FrameIconBundle(const wxString& name)
{
    wxIconBundle icons;
    if (name != FRAME_ICON_NAME)
        return icons;
    icons.AddIcon(FrameIcon(name));
    // A size that cannot be decoded is skipped, so the bundle still offers the others.
    for (const EmbeddedPng& png : FRAME_ICONS) {
        const wxIcon icon = IconOf(Decode(png));
        if (icon.IsOk())
            icons.AddIcon(icon);
    }
    return icons;
}

wxBitmap AboutPicture(const wxString& name)
{
    if (name == MAKER_ICON_NAME)
        return XpmBitmap(Zorvath_icon48_xpm);
    if (name == LOGO_NAME)
        return PngBitmap(logo_corvane_trasparente_png, sizeof logo_corvane_trasparente_png);
    return wxBitmap();
}

wxBitmapBundle AboutPictureBundle(const wxString& name)
{
    if (name == MAKER_ICON_NAME)
        return PictureBundle(AboutPicture(name), PngBitmap(Zorvath_icon48_2x_png, sizeof Zorvath_icon48_2x_png));
    if (name == LOGO_NAME) {
        return PictureBundle(
            AboutPicture(name), PngBitmap(logo_corvane_trasparente_2x_png, sizeof logo_corvane_trasparente_2x_png));
    }
    return wxBitmapBundle();
}

wxBitmap XpmBitmap(const char* const* xpm)
{
    wxImage image(xpm);
    // InitAlpha must not run on an image that already has alpha, and without a mask it would only
    // add an opaque channel, hence the test for a mask.
    if (image.IsOk() && image.HasMask())
        image.InitAlpha(); // the mask colour becomes fully transparent
    return image.IsOk() ? wxBitmap(image) : wxBitmap();
}

wxBitmap PngBitmap(const unsigned char* data, std::size_t size)
{
    // The stream reads the caller's bytes in place; the image is complete before the stream goes
    // out of scope.
    wxMemoryInputStream stream(data, size);
    const wxImage image(stream, wxBITMAP_TYPE_ANY);
    return image.IsOk() ? wxBitmap(image) : wxBitmap();
}

wxBitmapBundle PictureBundle(const wxBitmap& normal, const wxBitmap& doubled)
{
    // One half alone gives an empty bundle, so a failed decode of either drawing shows up in the
    // result.
    if (!normal.IsOk() || !doubled.IsOk())
        return wxBitmapBundle();
    return wxBitmapBundle::FromBitmaps(normal, doubled);
}
