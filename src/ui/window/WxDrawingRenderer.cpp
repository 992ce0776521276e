#include "window/WxDrawingRenderer.h"

#include <wx/brush.h>
#include <wx/font.h>
#include <wx/window.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

wxColour Colour(const SceneColour& colour) { return wxColour(colour.r, colour.g, colour.b); }

wxGraphicsPen PenFor(wxGraphicsContext& gc, const SceneStyle& style, std::vector<wxDash>& dashes)
{
    wxGraphicsPenInfo info(Colour(style.stroke));
    info.Width(style.lineWidth);
    if (!style.dashes.empty()) {
        // The toolkit counts dashes in line widths.
        dashes.clear();
        for (const double dash : style.dashes)
            dashes.push_back(static_cast<wxDash>(std::clamp(std::lround(dash / style.lineWidth), 1L, 100L)));
        info.Style(wxPENSTYLE_USER_DASH).Dashes(static_cast<int>(dashes.size()), dashes.data());
    }
    return gc.CreatePen(info);
}

// Figures and the caption's letters, with the tallest ascent and descent.
const wxString SAMPLE = "0123456789 Vq'";

// The resolution at which the context turns points into pixels (pango's
// default for cairo).
constexpr double ContextDpi = 96.0;

} // namespace

wxFont WxDrawingRenderer::TextFont(const wxFont& font, double size)
{
    // The toolkit's sizes in pixels are line heights, not the em the scene
    // means: a size in points is exact.
    wxFont sized = font;
    sized.SetFractionalPointSize(std::max(1.0, size) * 72.0 / ContextDpi);
    return sized;
}

DrawingScene::TextWidth WxDrawingRenderer::TextWidthIn(wxGraphicsContext& gc, const wxFont& font)
{
    return [&gc, font](const wxString& text, double size) {
        gc.SetFont(gc.CreateFont(TextFont(font, size), *wxBLACK));
        double width = 0, height = 0;
        gc.GetTextExtent(text, &width, &height);
        return width;
    };
}

double WxDrawingRenderer::EmSize(wxGraphicsContext& gc, const wxWindow& window)
{
    const wxFont font = window.GetFont();
    if (!(font.GetFractionalPointSize() > 0))
        return window.FromDIP(13);
    double em = font.GetFractionalPointSize() * ContextDpi / 72.0;
    // Where the toolkit draws its own texts at a higher resolution than the
    // context, the window measures the font taller: follow the toolkit.
    double width = 0, contextHeight = 0;
    gc.SetFont(gc.CreateFont(font, *wxBLACK));
    gc.GetTextExtent(SAMPLE, &width, &contextHeight);
    const double windowHeight = window.GetTextExtent(SAMPLE).y;
    if (contextHeight > 0 && windowHeight > contextHeight)
        em *= windowHeight / contextHeight;
    return em;
}

void WxDrawingRenderer::Draw(wxGraphicsContext& gc, const DrawingScene& scene, const wxFont& font)
{
    std::vector<wxDash> dashes;
    for (const ScenePath& path : scene.Paths()) {
        const std::vector<DrawingPoint>& p = path.points;
        wxGraphicsPath shape = gc.CreatePath();
        switch (path.kind) {
        case DrawingShapeKind::Segment:
        case DrawingShapeKind::Polyline:
            for (std::size_t i = 0; i < p.size(); ++i)
                if (i == 0)
                    shape.MoveToPoint(p[i].x, p[i].y);
                else
                    shape.AddLineToPoint(p[i].x, p[i].y);
            break;
        case DrawingShapeKind::Rectangle:
            if (p.size() == 2)
                shape.AddRectangle(p[0].x, p[0].y, p[1].x - p[0].x, p[1].y - p[0].y);
            break;
        }
        if (path.style.filled) {
            gc.SetBrush(gc.CreateBrush(wxBrush(Colour(path.style.fill))));
            gc.FillPath(shape);
        }
        gc.SetPen(PenFor(gc, path.style, dashes));
        gc.StrokePath(shape);
    }

    for (const SceneText& text : scene.Texts()) {
        gc.SetFont(gc.CreateFont(TextFont(font, text.size), Colour(text.colour)));
        double width = 0, height = 0, descent = 0, leading = 0;
        gc.GetTextExtent(text.text, &width, &height, &descent, &leading);
        gc.PushState();
        gc.Translate(text.anchor.x, text.anchor.y);
        if (text.vertical)
            gc.Rotate(-M_PI / 2);
        gc.DrawText(text.text, -width / 2, -(height - descent));
        gc.PopState();
    }
}
