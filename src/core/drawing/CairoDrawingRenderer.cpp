/*
 * Paints a scene on a cairo context in two passes: the paths in list order, each filled and then
 * stroked, and after them the texts, so lettering lies over the shapes. One pango layout and one
 * font description serve all the texts and are updated for each. The outer save and restore hand
 * the caller back its own matrix, colour, line width, join and dashes.
 */
#include "drawing/CairoDrawingRenderer.h"

#include <pango/pangocairo.h>

#include <cmath>

namespace {

void SetColour(cairo_t* cr, const SceneColour& colour)
{
    // Cairo takes channels from 0 to 1: 255 becomes 1.0 and 51 becomes 0.2.
    cairo_set_source_rgb(cr, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0);
}

void AddPath(cairo_t* cr, const ScenePath& path)
{
    const std::vector<DrawingPoint>& p = path.points;
    switch (path.kind) {
    case DrawingShapeKind::Segment:
    case DrawingShapeKind::Polyline:
        // The first point starts the path and the rest extend it. It is not closed, so a stroke
        // leaves the ends apart.
        for (std::size_t i = 0; i < p.size(); ++i)
            (i == 0 ? cairo_move_to : cairo_line_to)(cr, p[i].x, p[i].y);
        break;
    case DrawingShapeKind::Rectangle:
        // The points are opposite corners: (10, 20) and (110, 70) give a rectangle 100 wide and 50
        // high. Any other number of points adds nothing to the path.
        if (p.size() == 2)
            cairo_rectangle(cr, p[0].x, p[0].y, p[1].x - p[0].x, p[1].y - p[0].y);
        break;
    }
}

} // namespace

void CairoDrawingRenderer::Draw(cairo_t* cr, const DrawingScene& scene, const wxString& fontFamily)
{
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    for (const ScenePath& path : scene.Paths()) {
        cairo_new_path(cr);
        AddPath(cr, path);
        const SceneStyle& style = path.style;
        if (style.filled) {
            SetColour(cr, style.fill);
            // Keeps the path for the stroke below; a plain fill would clear it and the outline
            // would be lost.
            cairo_fill_preserve(cr);
        }
        // Set for each path, so that no dashes carry over from the one before; a count of 0 gives
        // a solid line.
        cairo_set_dash(
            cr, style.dashes.empty() ? nullptr : style.dashes.data(), static_cast<int>(style.dashes.size()), 0);
        cairo_set_line_width(cr, style.lineWidth);
        SetColour(cr, style.stroke);
        cairo_stroke(cr);
    }
    cairo_set_dash(cr, nullptr, 0, 0);

    if (!scene.Texts().empty()) {
        // Glyph positions rounded to whole user units (millimetres in a PDF)
        // would wreck the spacing; hinting would bend the widths.
        PangoContext* context = pango_cairo_create_context(cr);
        pango_context_set_round_glyph_positions(context, FALSE);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        pango_cairo_context_set_font_options(context, options);
        cairo_font_options_destroy(options);
        PangoLayout* layout = pango_layout_new(context);
        pango_layout_set_single_paragraph_mode(layout, TRUE);
        PangoFontDescription* font = pango_font_description_new();
        pango_font_description_set_family(font, fontFamily.utf8_str());
        for (const SceneText& text : scene.Texts()) {
            pango_font_description_set_absolute_size(font, text.size * PANGO_SCALE);
            pango_layout_set_font_description(layout, font);
            pango_layout_set_text(layout, text.text.utf8_str(), -1);
            PangoRectangle logical;
            pango_layout_get_extents(layout, nullptr, &logical);
            const double width = static_cast<double>(logical.width) / PANGO_SCALE;
            const double baseline = static_cast<double>(pango_layout_get_baseline(layout)) / PANGO_SCALE;
            cairo_save(cr);
            cairo_translate(cr, text.anchor.x, text.anchor.y);
            if (text.vertical)
                cairo_rotate(cr, -M_PI / 2);
            // The rotation changes the context's matrix: the layout must follow.
            pango_cairo_update_context(cr, context);
            pango_layout_context_changed(layout);
            SetColour(cr, text.colour);
            // The origin is now the anchor and a layout is drawn from its top left corner, so this
            // centres the text on the anchor with its baseline through it. A layout 40 wide with
            // its baseline 9 down starts at (-20, -9).
            cairo_move_to(cr, -width / 2, -baseline);
            pango_cairo_show_layout(cr, layout);
            cairo_restore(cr);
        }
        pango_font_description_free(font);
        g_object_unref(layout);
        g_object_unref(context);
    }
    cairo_restore(cr);
}
