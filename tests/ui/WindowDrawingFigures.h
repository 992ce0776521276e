#pragma once

#include <wx/image.h>
#include <wx/string.h>

class wxFont;
class WindowDrawingPanel;

// The height in pixels of the ink of a text drawn in a font, as a
// graphics context draws it on a white bitmap.
int InkHeight(const wxString& text, const wxFont& font);

// The height in pixels of the figure of the bottom dimension as the panel
// paints it: from the bottom of its picture, under the glass, the caption
// comes first, then the thin dimension line, then the figure. 0 when the
// picture has no such rows.
int BottomFigureHeight(const WindowDrawingPanel& panel);
