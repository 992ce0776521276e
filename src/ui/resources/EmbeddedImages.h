#pragma once

#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/string.h>

// Pictures built into the program, looked up by their resource name; no file
// is read. An unknown name gives an empty (invalid) picture.
//
// The PNG pictures are decoded from memory through the toolkit's image
// handlers: they work once the PNG handler is registered, which the program
// does at start-up before any window exists.

// The four toolbar images, 16 x 16: "graphics/tlb_NewDocumentHS.png",
// "graphics/tlb_openHS.png", "graphics/tlb_saveHS.png", "graphics/tlb_PrintHS.png".
wxBitmap ToolbarBitmap(const wxString& name);

// The main frame's icon, 32 x 32: "graphics/Kalvex_icon.xpm".
wxIcon FrameIcon(const wxString& name);

// The about box's pictures: the maker's icon "graphics/Zorvath_icon48.xpm"
// (48 x 48) and the product logo with transparency
// "graphics/logo-corvane-trasparente.png" (322 x 62).
wxBitmap AboutPicture(const wxString& name);

// A built-in XPM picture whose transparent colour becomes an alpha channel.
// GTK builds of the toolkit never release the picture they make for a bitmap
// with a mask, so every XPM picture is made through here.
wxBitmap XpmBitmap(const char* const* xpm);
