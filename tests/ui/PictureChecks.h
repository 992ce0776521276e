#pragma once

#include <wx/bmpbndl.h>
#include <wx/image.h>
#include <wx/statbmp.h>

// Checks shared by the tests of the pictures drawn twice: once for a scale
// factor of 1 and once, at double size, for high-density screens.

// The bundle a picture control was given; the control itself only hands out
// the bitmap for its current scale factor.
const wxBitmapBundle& ShownBundle(const wxStaticBitmap& control);

// Same size, colours and alpha.
bool SamePixels(const wxImage& a, const wxImage& b);

// How many pixels of `doubled` differ clearly from `normal` blown up to the
// same size, for the closest of the toolkit's nearest, bilinear and bicubic
// scaling (none for a blown-up copy).
int PixelsUnlikeBlowUps(const wxImage& normal, const wxImage& doubled);

// A drawing made anew at double size differs from every blow-up along its
// edges, where it is finer: in at least one pixel for every two of its width
// and height together.
int RedrawnMinimum(const wxSize& doubled);

// The bundle gives `size` at scale 1, double that at scale 2, and its double
// size bitmap is a drawing of its own, not the normal one blown up.
void ExpectSharpAtScale2(const wxBitmapBundle& bundle, const wxSize& size);
