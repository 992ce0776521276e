#pragma once

#include <wx/bitmap.h>
#include <wx/window.h>

#include <memory>

#include "drawing/WindowDrawing.h"

class CSerramento;
class wxGraphicsContext;

// Shows the drawing of one window type, scaled to the panel's size and
// drawn again whenever the window or the size changes. Without a window it
// shows its background alone.
class WindowDrawingPanel : public wxWindow {
public:
    WindowDrawingPanel(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
        const wxSize& size = wxDefaultSize);

    // Repaints only when the drawing differs from the one shown: callers may
    // pass the same window on every change of a form.
    void SetWindow(const CSerramento& window);
    // Nothing to draw: the background alone.
    void ClearWindow();
    bool HasWindow() const { return m_hasWindow; }
    // The drawing shown, or the last one shown before ClearWindow.
    const WindowDrawing& Drawing() const { return *m_drawing; }

    // The panel's picture at its current client size, as it paints it.
    wxBitmap Snapshot() const;

private:
    // The size (em height, pixels) of the figures on a panel of this size.
    double TextSize(wxGraphicsContext& gc, const wxSize& size) const;
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void Paint(wxDC& dc, const wxSize& size) const;

    std::unique_ptr<WindowDrawing> m_drawing;
    bool m_hasWindow = true;
};
