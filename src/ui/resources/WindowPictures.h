#pragma once

#include <wx/bitmap.h>
#include <wx/bmpbndl.h>

#include "window/WindowPicture.h"

// The four window-type pictures, 166 x 157 pixels, built into the program
// as XPM data; their transparent background is an alpha channel.
wxBitmap AntaDestraPicture();
wxBitmap AntaSinistraPicture();
wxBitmap DoppiaAntaDestraPicture();
wxBitmap DoppiaAntaSinistraPicture();

// The picture of that window type and opening side, decoded anew, together
// with its 332 x 314 drawing for screens with a scale factor of 2.
wxBitmapBundle DecodeWindowPicture(WindowPicture picture);
