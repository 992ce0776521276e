#include "window/WxDrawingRenderer.h"

#include <wx/brush.h>
#include <wx/font.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "drawing/CairoDrawingRenderer.h"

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

} // namespace

void WxDrawingRenderer::Draw(wxGraphicsContext& gc, const DrawingScene& scene)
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
        case DrawingShapeKind::Circle:
            if (!p.empty())
                shape.AddCircle(p[0].x, p[0].y, path.radius);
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
        const int pixels = std::max(1, static_cast<int>(std::lround(text.size)));
        const wxFont font(wxFontInfo(wxSize(0, pixels))
                              .Family(wxFONTFAMILY_SWISS)
                              .FaceName(CairoDrawingRenderer::DefaultFontFamily()));
        gc.SetFont(gc.CreateFont(font, Colour(text.colour)));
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
