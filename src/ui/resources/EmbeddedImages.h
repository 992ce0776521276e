#pragma once

#include <wx/bitmap.h>
#include <wx/bmpbndl.h>
#include <wx/icon.h>
#include <wx/iconbndl.h>
#include <wx/string.h>

#include <cstddef>

// Pictures built into the program, looked up by their resource name; no file
// is read. An unknown name gives an empty (invalid) picture.
//
// The PNG pictures are decoded from memory through the toolkit's image
// handlers: they work once the PNG handler is registered, which the program
// does at start-up before any window exists.
//
// The bundles hold each picture twice: as drawn for a scale factor of 1 and
// drawn anew at twice the size for high-density screens (scale factor 2),
// where a blown-up copy would be blurred. Controls given a bundle pick the
// one that fits the screen.

// The four toolbar images, 16 x 16: "graphics/tlb_NewDocumentHS.png",
// "graphics/tlb_openHS.png", "graphics/tlb_saveHS.png", "graphics/tlb_PrintHS.png".
wxBitmap ToolbarBitmap(const wxString& name);
// The same images with their 32 x 32 drawings.
wxBitmapBundle ToolbarBitmapBundle(const wxString& name);

// The main frame's icon, 32 x 32: "graphics/Kalvex_icon.xpm".
wxIcon FrameIcon(const wxString& name);
// The same icon in the sizes window managers and task switchers ask for:
// 16, 32 (the icon above), 48, 64, 128 and 256 pixels.
wxIconBundle FrameIconBundle(const wxString& name);

// The about box's pictures: the maker's icon "graphics/Zorvath_icon48.xpm"
// (48 x 48) and the product logo with transparency
// "graphics/logo-corvane-trasparente.png" (322 x 62).
wxBitmap AboutPicture(const wxString& name);
// The same pictures with their 96 x 96 and 644 x 124 drawings.
wxBitmapBundle AboutPictureBundle(const wxString& name);

// A built-in XPM picture whose transparent colour becomes an alpha channel.
// GTK builds of the toolkit never release the picture they make for a bitmap
// with a mask, so every XPM picture is made through here.
wxBitmap XpmBitmap(const char* const* xpm);

// A built-in PNG picture (the type is recognised from the data).
wxBitmap PngBitmap(const unsigned char* data, std::size_t size);

// A picture and its double-size drawing; empty when either is missing.
wxBitmapBundle PictureBundle(const wxBitmap& normal, const wxBitmap& doubled);
