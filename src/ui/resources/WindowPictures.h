#pragma once

#include <wx/bitmap.h>

// The four window-type pictures, 166 x 157 pixels, built into the program
// as XPM data; their transparent background is an alpha channel.
wxBitmap AntaDestraPicture();
wxBitmap AntaSinistraPicture();
wxBitmap DoppiaAntaDestraPicture();
wxBitmap DoppiaAntaSinistraPicture();
