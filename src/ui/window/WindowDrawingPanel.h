#pragma once

#include <wx/bitmap.h>
#include <wx/window.h>

#include <memory>

#include "drawing/WindowDrawing.h"

class CSerramento;

// Shows the drawing of one window type, scaled to the panel's size and
// drawn again whenever the window or the size changes.
class WindowDrawingPanel : public wxWindow {
public:
    WindowDrawingPanel(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
        const wxSize& size = wxDefaultSize);

    void SetWindow(const CSerramento& window);
    const WindowDrawing& Drawing() const { return *m_drawing; }

    // The panel's picture at its current client size, as it paints it.
    wxBitmap Snapshot() const;

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void Paint(wxDC& dc, const wxSize& size) const;

    std::unique_ptr<WindowDrawing> m_drawing;
};
