/*
 * Finds the height of text by reading pixels rather than by asking a font for its metrics. Both
 * public functions turn a drawing into a wxImage and scan its rows for dark ink. One draws its own
 * text on a blank bitmap, so it knows where to look; the other takes the panel's snapshot, finds
 * the glass by its colour and reads the rows beneath it. As both use the same ink test, their
 * results can be compared pixel for pixel.
 */
#include "WindowDrawingFigures.h"

#include <wx/dcmemory.h>
#include <wx/graphics.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "window/WindowDrawingPanel.h"

namespace {

bool Inked(const wxImage& image, int x, int y)
{
    // All three channels must be dark, so the pale glass (220, 235, 247) and faint smoothed edges
    // do not count.
    return image.GetRed(x, y) < 160 && image.GetGreen(x, y) < 160 && image.GetBlue(x, y) < 160;
}

bool RowInked(const wxImage& image, int y, int left, int right)
{
    for (int x = std::max(0, left); x < std::min(image.GetWidth(), right); ++x)
        if (Inked(image, x, y))
            return true;
    return false;
}

// Runs of inked rows in the columns [left, right), from the bottom up.
std::vector<int> InkRunsFromBottom(const wxImage& image, int left, int right, int top)
{
    std::vector<int> runs;
    int run = 0;
    for (int y = image.GetHeight() - 1; y >= top; --y) {
        if (RowInked(image, y, left, right)) {
            ++run;
        } else if (run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    if (run > 0)
        runs.push_back(run);
    return runs;
}

bool IsGlass(const wxImage& image, int x, int y)
{
    return std::abs(image.GetRed(x, y) - 0xdc) < 4 && std::abs(image.GetGreen(x, y) - 0xeb) < 4
        && std::abs(image.GetBlue(x, y) - 0xf7) < 4;
}

} // namespace

int InkHeight(const wxString& text, const wxFont& font)
{
    wxBitmap bitmap(400, 200, 24);
    {
        // The block destroys the graphics context, then the DC, so the drawing is finished and the
        // bitmap released before it is converted.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
        gc->SetFont(font, *wxBLACK);
        gc->DrawText(text, 20, 20);
    }
    const wxImage image = bitmap.ConvertToImage();
    int top = -1, bottom = -1;
    for (int y = 0; y < image.GetHeight(); ++y)
        if (RowInked(image, y, 0, image.GetWidth())) {
            top = top < 0 ? y : top;
            bottom = y;
        }
    return top < 0 ? 0 : bottom - top + 1;
}

int BottomFigureHeight(const WindowDrawingPanel& panel)
{
    const wxImage image = panel.Snapshot().ConvertToImage();
    int left = image.GetWidth(), right = -1, bottom = -1;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (IsGlass(image, x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
    if (right < left)
        return 0;
    // The middle third of the glass: the figure, the dimension line and the
    // caption pass there; the extension lines and ticks do not.
    const int third = (right - left + 1) / 3;
    // Glass in columns 100 to 399 gives a third of 100 and scans columns 200 to 299.
    const std::vector<int> runs = InkRunsFromBottom(image, left + third, right - third + 1, bottom + 1);
    // Runs of 9, 1 and 11 rows give 11: the caption is skipped at index 0.
    for (std::size_t i = 0; i + 1 < runs.size(); ++i)
        if (runs[i] <= 3 && i > 0) // the dimension line, above the caption
            return runs[i + 1];
    return 0;
}
