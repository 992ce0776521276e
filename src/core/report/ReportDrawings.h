#pragma once

#include <wx/string.h>

class CCommessa;
class CSerramento;
class PdfDocument;

// The window drawings of the printed reports.

// Size of a window's picture in the workshop print, in HTML pixels: the
// place of the fixed picture the print showed before drawings.
constexpr int WorkshopPictureWidth = 200;
constexpr int WorkshopPictureHeight = 188;

// The window's drawing for the workshop print: a PNG at print resolution
// filling the picture's place, as a "data:" address (see DataUriFSHandler);
// empty when the drawing library fails.
wxString WorkshopDrawingAddress(const CSerramento& window);

// The last section of the order PDF: from a new page, a heading, then each
// window type's name above its drawing, drawn as vectors with real text;
// a drawing that does not fit below the last one starts a page. Nothing
// for a job without windows.
void AddDrawingSection(PdfDocument& pdf, const CCommessa& job);
