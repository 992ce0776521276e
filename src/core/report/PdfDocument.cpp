#include "report/PdfDocument.h"

#include <wx/intl.h>

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace {

constexpr double PointsPerMm = 72.0 / 25.4;

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// The family fontconfig really delivers for the given name: a missing family
// is substituted silently, and only the loaded font tells which one it was.
wxString ResolvedFamily(PangoContext* context, const wxString& family)
{
    PangoFontDescription* wanted = pango_font_description_new();
    pango_font_description_set_family(wanted, family.utf8_str());
    pango_font_description_set_absolute_size(wanted, 10 * PANGO_SCALE);
    wxString resolved;
    if (PangoFont* font = pango_font_map_load_font(pango_context_get_font_map(context), context, wanted)) {
        PangoFontDescription* got = pango_font_describe(font);
        if (const char* name = pango_font_description_get_family(got))
            resolved = wxString::FromUTF8(name);
        pango_font_description_free(got);
        g_object_unref(font);
    }
    pango_font_description_free(wanted);
    return resolved;
}

// What decides a cell's layout: its text, the font size and the width it
// is ellipsized or wrapped to.
struct LayoutKey {
    std::wstring text;
    int size = 0;  // pango units
    int width = 0; // pango units; -1 for neither ellipsis nor wrapping
    bool wrap = false;

    bool operator==(const LayoutKey& other) const
    {
        return size == other.size && width == other.width && wrap == other.wrap && text == other.text;
    }
};

struct LayoutKeyHash {
    std::size_t operator()(const LayoutKey& key) const
    {
        const std::size_t text = std::hash<std::wstring>()(key.text);
        return text ^ (std::hash<int>()(key.size) * 31 + std::hash<int>()(key.width) * 2 + (key.wrap ? 1 : 0));
    }
};

// A laid-out text kept for drawing again: shaping is most of what a cell
// costs, and a table repeats its finishes, quantities, descriptions and
// pack sizes on every page.
struct ShapedText {
    PangoLayout* layout = nullptr;
    double width = 0;    // logical width, mm
    double baseline = 0; // of the first line, from the layout's top, mm
    int lines = 1;
    double lineHeight = 0; // mm
};

// Layouts kept at most; past this the cache starts again.
constexpr std::size_t MAX_SHAPED_TEXTS = 4096;

} // namespace

struct PdfDocument::Impl {
    std::string bytes;
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    PangoContext* context = nullptr;
    PangoLayout* layout = nullptr;
    PangoFontDescription* font = nullptr;
    int fontSize = 0; // pango units
    // A text is laid out once for itself the second time it is drawn: most
    // texts seen once (article codes) are never seen again.
    std::unordered_set<LayoutKey, LayoutKeyHash> seenOnce;
    std::unordered_map<LayoutKey, ShapedText, LayoutKeyHash> shaped;

    void ForgetShapes()
    {
        for (auto& entry : shaped)
            g_object_unref(entry.second.layout);
        shaped.clear();
        seenOnce.clear();
    }

    // Sets a layout to the text and the current font, and to the width it
    // is ellipsized or wrapped to.
    void Prepare(PangoLayout* target, const char* utf8, int width, bool wrap) const
    {
        pango_layout_set_font_description(target, font);
        pango_layout_set_width(target, width);
        pango_layout_set_ellipsize(target, width >= 0 && !wrap ? PANGO_ELLIPSIZE_END : PANGO_ELLIPSIZE_NONE);
        // Words stay whole unless one alone is wider than the cell.
        pango_layout_set_wrap(target, PANGO_WRAP_WORD_CHAR);
        pango_layout_set_text(target, utf8, -1);
    }

    static ShapedText Measure(PangoLayout* target)
    {
        PangoRectangle logical;
        pango_layout_get_extents(target, nullptr, &logical);
        const int lines = std::max(1, pango_layout_get_line_count(target));
        return {target, static_cast<double>(logical.width) / PANGO_SCALE,
            static_cast<double>(pango_layout_get_baseline(target)) / PANGO_SCALE, lines,
            static_cast<double>(logical.height) / PANGO_SCALE / lines};
    }

    // The text laid out, from the cache when it has been drawn before.
    ShapedText Shape(const wxString& text, int width, bool wrap)
    {
        LayoutKey key{std::wstring(text.wc_str(), text.length()), fontSize, width, wrap};
        const auto found = shaped.find(key);
        if (found != shaped.end())
            return found->second;
        const wxScopedCharBuffer utf8 = text.utf8_str();
        if (seenOnce.find(key) == seenOnce.end()) {
            if (seenOnce.size() >= MAX_SHAPED_TEXTS)
                seenOnce.clear();
            seenOnce.insert(std::move(key));
            Prepare(layout, utf8, width, wrap);
            return Measure(layout);
        }
        if (shaped.size() >= MAX_SHAPED_TEXTS)
            ForgetShapes();
        PangoLayout* own = pango_layout_new(context);
        pango_layout_set_single_paragraph_mode(own, TRUE);
        Prepare(own, utf8, width, wrap);
        const ShapedText result = Measure(own);
        seenOnce.erase(key);
        shaped.emplace(std::move(key), result);
        return result;
    }

    ~Impl()
    {
        ForgetShapes();
        if (font)
            pango_font_description_free(font);
        if (layout)
            g_object_unref(layout);
        if (context)
            g_object_unref(context);
        if (cr)
            cairo_destroy(cr);
        if (surface)
            cairo_surface_destroy(surface);
    }
};

PdfDocument::PdfDocument(const wxString& fontFamily) : m_impl(new Impl)
{
    Impl& d = *m_impl;
    d.surface
        = cairo_pdf_surface_create_for_stream(AppendBytes, &d.bytes, PageWidth * PointsPerMm, PageHeight * PointsPerMm);
    cairo_pdf_surface_set_metadata(d.surface, CAIRO_PDF_METADATA_CREATOR, "Corvane");
    d.cr = cairo_create(d.surface);
    cairo_scale(d.cr, PointsPerMm, PointsPerMm); // user units are millimetres
    cairo_set_source_rgb(d.cr, 0, 0, 0);

    d.context = pango_cairo_create_context(d.cr);
    // Glyph positions rounded to whole user units (millimetres!) would wreck
    // the spacing; hinting would bend the widths away from the font's metrics.
    pango_context_set_round_glyph_positions(d.context, FALSE);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(d.context, options);
    cairo_font_options_destroy(options);
    pango_cairo_update_context(d.cr, d.context);

    const wxString resolved = ResolvedFamily(d.context, fontFamily);
    if (!resolved.empty() && resolved.CmpNoCase(fontFamily) == 0) {
        m_family = fontFamily;
    } else {
        m_family = resolved.empty() ? wxString("Sans") : resolved;
        m_fontNote
            = wxString::Format(_("Il carattere \"%s\" non e' installato: il PDF usa \"%s\""), fontFamily, m_family);
    }

    d.layout = pango_layout_new(d.context);
    pango_layout_set_single_paragraph_mode(d.layout, TRUE);
    SetFont(m_fontPoints);
}

PdfDocument::~PdfDocument() = default;

void PdfDocument::AddPage()
{
    if (m_finished)
        return;
    if (m_pages > 0)
        FinishPage();
    ++m_pages;
    m_x = Margin;
    m_y = Margin;
}

void PdfDocument::FinishPage()
{
    if (m_counting)
        return;
    DrawFooter();
    cairo_show_page(m_impl->cr);
}

void PdfDocument::DrawFooter()
{
    if (!m_footer)
        return;
    const double points = m_fontPoints;
    SetFont(8);
    DrawText(Margin, PageHeight - BreakMargin + 5, m_footerRight - Margin, 5, m_footer(m_pages, m_pageCount),
        Align::Right, Overflow::RunPast);
    SetFont(points);
}

void PdfDocument::BreakPage()
{
    AddPage();
    if (m_pageStart) {
        // The start may not break the page again.
        const std::function<void(PdfDocument&)> start = std::move(m_pageStart);
        start(*this);
        m_pageStart = start;
    }
}

void PdfDocument::Restart()
{
    m_pages = 0;
    m_x = Margin;
    m_y = Margin;
    m_lastHeight = 0;
    m_pageStart = nullptr;
    SetFont(10);
}

void PdfDocument::Compose(
    const std::function<void(PdfDocument&)>& content, const FooterText& footer, double footerRight)
{
    if (m_finished)
        return;
    m_counting = true;
    m_footer = nullptr;
    Restart();
    content(*this);
    const int pages = m_pages;

    m_counting = false;
    Restart();
    m_footer = footer;
    m_footerRight = footerRight;
    m_pageCount = pages;
    content(*this);
    m_pageStart = nullptr;
}

void PdfDocument::SetPageStart(std::function<void(PdfDocument&)> start) { m_pageStart = std::move(start); }

void PdfDocument::EnsureRoom(double h)
{
    if (m_finished)
        return;
    if (m_pages == 0)
        AddPage();
    if (m_y + h > PageHeight - BreakMargin)
        BreakPage();
}

void PdfDocument::SetFont(double points)
{
    Impl& d = *m_impl;
    m_fontPoints = points;
    if (d.font)
        pango_font_description_free(d.font);
    d.font = pango_font_description_new();
    pango_font_description_set_family(d.font, m_family.utf8_str());
    d.fontSize = static_cast<int>(points / PointsPerMm * PANGO_SCALE);
    pango_font_description_set_absolute_size(d.font, d.fontSize);
    pango_layout_set_font_description(d.layout, d.font);
}

void PdfDocument::Cell(double w, double h, const wxString& text, Align align, Overflow overflow)
{
    if (m_finished)
        return;
    if (m_pages == 0)
        AddPage();
    if (m_y + h > PageHeight - BreakMargin) {
        const double x = m_x;
        BreakPage();
        m_x = x;
    }
    if (w == 0)
        w = PageWidth - Margin - m_x;
    m_lastHeight = DrawText(m_x, m_y, w, h, text, align, overflow);
    m_x += w;
}

double PdfDocument::DrawText(
    double x, double y, double w, double h, const wxString& text, Align align, Overflow overflow)
{
    if (text.empty())
        return h;
    const bool fitted = overflow != Overflow::RunPast && w > 2 * CellMargin;
    const bool wrap = fitted && overflow == Overflow::Wrap;
    // Counting needs only what changes the layout: the lines of a wrapped text.
    if (m_counting && !wrap)
        return h;
    Impl& d = *m_impl;
    const ShapedText shape = d.Shape(text, fitted ? static_cast<int>((w - 2 * CellMargin) * PANGO_SCALE) : -1, wrap);
    const double height = h + (shape.lines - 1) * shape.lineHeight;
    if (m_counting)
        return height;
    double left = x + CellMargin;
    if (align == Align::Right && !wrap)
        left = x + w - CellMargin - shape.width;
    else if (align == Align::Center && !wrap)
        left = x + (w - shape.width) / 2;
    // The baseline sits where the cell-based libraries put it, so the
    // page matches their layout: 0.3 font sizes below the cell's middle.
    const double baseline = y + h / 2 + 0.3 * m_fontPoints / PointsPerMm;
    cairo_move_to(d.cr, left, baseline - shape.baseline);
    pango_cairo_show_layout(d.cr, shape.layout);
    return height;
}

double PdfDocument::WrappedHeight(double w, double h, const wxString& text)
{
    if (text.empty() || w <= 2 * CellMargin)
        return h;
    const ShapedText shape = m_impl->Shape(text, static_cast<int>((w - 2 * CellMargin) * PANGO_SCALE), true);
    return h + (shape.lines - 1) * shape.lineHeight;
}

void PdfDocument::Ln(double h)
{
    m_x = Margin;
    m_y += h < 0 ? m_lastHeight : h;
}

void PdfDocument::SetY(double y)
{
    m_x = Margin;
    m_y = y;
}

bool PdfDocument::Image(const wxString& pngPath, double x, double y, double w)
{
    if (m_finished)
        return false;
    if (m_pages == 0)
        AddPage();
    if (m_counting)
        return true;
    cairo_surface_t* image = cairo_image_surface_create_from_png(pngPath.fn_str());
    const bool ok = cairo_surface_status(image) == CAIRO_STATUS_SUCCESS && cairo_image_surface_get_width(image) > 0
        && cairo_image_surface_get_height(image) > 0;
    if (ok) {
        cairo_t* cr = m_impl->cr;
        const double scale = w / cairo_image_surface_get_width(image);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, image, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    cairo_surface_destroy(image);
    return ok;
}

void PdfDocument::Paint(const std::function<void(cairo_t*)>& paint)
{
    if (m_finished)
        return;
    if (m_pages == 0)
        AddPage();
    if (m_counting)
        return;
    cairo_t* cr = m_impl->cr;
    cairo_save(cr);
    paint(cr);
    cairo_restore(cr);
}

bool PdfDocument::SaveTo(std::string& bytes, wxString& error)
{
    if (m_finished) {
        error = _("il documento PDF e' gia' stato salvato");
        return false;
    }
    // The last page is shown by finishing the surface.
    if (m_pages > 0 && !m_counting)
        DrawFooter();
    m_finished = true;
    Impl& d = *m_impl;
    cairo_status_t status = cairo_status(d.cr);
    cairo_surface_finish(d.surface);
    if (status == CAIRO_STATUS_SUCCESS)
        status = cairo_surface_status(d.surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        // The drawing library's own words follow ours.
        error = _("il PDF non si puo' comporre:") + " " + wxString::FromUTF8(cairo_status_to_string(status));
        return false;
    }
    bytes.swap(d.bytes);
    d.bytes.clear();
    return true;
}
