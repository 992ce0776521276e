/*
 * Draws one window record as a scaled picture on a white panel. A new record becomes a drawing,
 * which is compared with the one held, and a repaint is requested only when something visible
 * differs. Painting lays the scene out afresh for the current size, and the same routine serves
 * both the screen and the bitmap snapshot.
 */
#include "window/WindowDrawingPanel.h"

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>

#include <algorithm>

#include "document/Serramento.h"
#include "drawing/DrawingScene.h"
#include "window/WxDrawingRenderer.h"

namespace {

bool SamePoint(const DrawingPoint& a, const DrawingPoint& b) { return a.x == b.x && a.y == b.y; }

bool SamePoints(const std::vector<DrawingPoint>& a, const std::vector<DrawingPoint>& b)
{
    // The four-iterator form also compares lengths, so lists of different sizes are unequal and
    // neither is read past its end.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), SamePoint);
}

bool SameShapes(const std::vector<DrawingShape>& a, const std::vector<DrawingShape>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const DrawingShape& x, const DrawingShape& y) {
        return x.kind == y.kind && x.role == y.role && SamePoints(x.points, y.points);
    });
}

bool SameDimensions(const std::vector<DrawingDimension>& a, const std::vector<DrawingDimension>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const DrawingDimension& x, const DrawingDimension& y) {
        return SamePoint(x.from, y.from) && SamePoint(x.to, y.to) && x.vertical == y.vertical && x.text == y.text
            && x.known == y.known;
    });
}

// Everything a scene is laid out from.
bool SameDrawing(const WindowDrawing& a, const WindowDrawing& b)
{
    return a.Width() == b.Width() && a.Height() == b.Height() && a.Caption() == b.Caption()
        && SameShapes(a.Shapes(), b.Shapes()) && SameDimensions(a.Dimensions(), b.Dimensions());
}

} // namespace

WindowDrawingPanel::WindowDrawingPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : m_drawing(std::make_unique<WindowDrawing>(CSerramento()))
{
    // wxAutoBufferedPaintDC in OnPaint requires this background style.
    SetBackgroundStyle(wxBG_STYLE_PAINT); // the paint handler covers every pixel
    Create(parent, id, pos, size, wxFULL_REPAINT_ON_RESIZE);
    SetMinSize(FromDIP(wxSize(160, 150)));
    Bind(wxEVT_PAINT, &WindowDrawingPanel::OnPaint, this);
    Bind(wxEVT_SIZE, &WindowDrawingPanel::OnSize, this);
}

void WindowDrawingPanel::SetWindow(const CSerramento& window)
{
    auto drawing = std::make_unique<WindowDrawing>(window);
    // The flag is tested first because ClearWindow keeps the old drawing: showing the same window
    // again after a clear must still repaint.
    if (m_hasWindow && SameDrawing(*drawing, *m_drawing))
        return;
    m_drawing = std::move(drawing);
    m_hasWindow = true;
    Refresh();
}

void WindowDrawingPanel::ClearWindow()
{
    if (!m_hasWindow)
        return;
    m_hasWindow = false;
    Refresh();
}

void WindowDrawingPanel::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    Paint(dc, GetClientSize());
}

void WindowDrawingPanel::OnSize(wxSizeEvent& event)
{
    Refresh();
    event.Skip();
}

void WindowDrawingPanel::Paint(wxDC& dc, const wxSize& size) const
{
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    // Tested after the clear, so a panel without a window still turns white.
    if (!m_hasWindow || size.x <= 0 || size.y <= 0)
        return;
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::CreateFromUnknownDC(dc));
    if (!gc)
        return;
    gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
    // The figures in the interface's font, so that they read like its texts.
    const wxFont font = GetFont();
    // Text is measured with the context and font that draw it, so the layout matches the result.
    const DrawingScene scene(*m_drawing, {0, 0, double(size.x), double(size.y)}, TextSize(*gc, size),
        WxDrawingRenderer::TextWidthIn(*gc, font));
    WxDrawingRenderer::Draw(*gc, scene, font);
}

double WindowDrawingPanel::TextSize(wxGraphicsContext& gc, const wxSize& size) const
{
    // Never smaller than the interface's texts, whatever the panel's size:
    // the drawing gives way instead. Big panels get a little more.
    const double interfaceSize = WxDrawingRenderer::EmSize(gc, *this);
    // At 100% scaling with 12-unit interface text, a 600x480 panel gives 480/24 = 20, capped to
    // 16; a 240x240 one gives 10, so 12 wins.
    return std::max(interfaceSize, std::min(std::min(size.x, size.y) / 24.0, double(FromDIP(16))));
}

wxBitmap WindowDrawingPanel::Snapshot() const
{
    const wxSize size = GetClientSize();
    // A bitmap needs at least one pixel each way, even when the client area is empty.
    wxBitmap bitmap(std::max(1, size.x), std::max(1, size.y), 24);
    {
        // The inner block destroys the DC, which releases the bitmap before it is returned.
        wxMemoryDC dc(bitmap);
        Paint(dc, size);
    }
    return bitmap;
}
