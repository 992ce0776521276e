/*
 * Writes a scene as SVG in one pass: a white background, the paths in scene order, then the texts,
 * so that later elements paint over earlier ones. The viewBox equals the stated size, which lets
 * scene coordinates go out unchanged; the scene must therefore have been laid out for the same
 * width and height.
 */
#include "drawing/SvgDrawingWriter.h"

#include <iomanip>
#include <locale>
#include <sstream>

namespace {

// Working byte by byte does not split UTF-8 characters, because the bytes of a multi-byte
// character are all 0x80 or above and match none of these cases. Quotes are escaped as well, since
// the font family goes into an attribute.
std::string Escaped(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += c;
        }
    }
    return out;
}

// Writes the high four bits and then the low four of each part, so 0xf2 becomes "f2" and leading
// zeros are kept.
std::string Hex(const SceneColour& colour)
{
    static const char digits[] = "0123456789abcdef";
    std::string out = "#";
    for (const unsigned char part : {colour.r, colour.g, colour.b}) {
        out += digits[part >> 4];
        out += digits[part & 15];
    }
    return out;
}

} // namespace

std::string SvgDrawingWriter::Write(const DrawingScene& scene, double width, double height, const wxString& fontFamily)
{
    // Numbers with a dot whatever the interface language.
    std::ostringstream svg;
    svg.imbue(std::locale::classic());
    // Fixed notation keeps exponents out of the coordinates; 12.3456 is written as 12.35.
    svg << std::fixed << std::setprecision(2);
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
        << "\" viewBox=\"0 0 " << width << ' ' << height << "\">\n"
        << "<rect x=\"0\" y=\"0\" width=\"" << width << "\" height=\"" << height << "\" fill=\"#ffffff\"/>\n";
    for (const ScenePath& path : scene.Paths()) {
        const std::vector<DrawingPoint>& p = path.points;
        switch (path.kind) {
        case DrawingShapeKind::Segment:
            // The size is tested before the tag is opened; continue leaves the switch and goes on
            // to the next path, so no half-written element remains.
            if (p.size() < 2)
                continue;
            svg << "<line x1=\"" << p[0].x << "\" y1=\"" << p[0].y << "\" x2=\"" << p[1].x << "\" y2=\"" << p[1].y
                << '"';
            break;
        case DrawingShapeKind::Polyline:
            svg << "<polyline points=\"";
            for (std::size_t i = 0; i < p.size(); ++i)
                svg << (i ? " " : "") << p[i].x << ',' << p[i].y;
            svg << '"';
            break;
        case DrawingShapeKind::Rectangle:
            if (p.size() < 2)
                continue;
            // SVG takes a size instead of a second corner and does not allow it to be negative,
            // hence the need for the top-left corner first.
            svg << "<rect x=\"" << p[0].x << "\" y=\"" << p[0].y << "\" width=\"" << p[1].x - p[0].x << "\" height=\""
                << p[1].y - p[0].y << '"';
            break;
        }
        const SceneStyle& style = path.style;
        // The fill is written even when there is none, because SVG would otherwise fill the shape
        // with black.
        svg << " fill=\"" << (style.filled ? Hex(style.fill) : std::string("none")) << "\" stroke=\""
            << Hex(style.stroke) << "\" stroke-width=\"" << style.lineWidth << '"';
        if (!style.dashes.empty()) {
            svg << " stroke-dasharray=\"";
            for (std::size_t i = 0; i < style.dashes.size(); ++i)
                svg << (i ? " " : "") << style.dashes[i];
            svg << '"';
        }
        svg << "/>\n";
    }
    const std::string family = Escaped(fontFamily.utf8_string());
    for (const SceneText& text : scene.Texts()) {
        svg << "<text x=\"" << text.anchor.x << "\" y=\"" << text.anchor.y << "\" font-family=\"" << family
            << ", sans-serif\" font-size=\"" << text.size << "\" text-anchor=\"middle\" fill=\"" << Hex(text.colour)
            << '"';
        // Turning about the text's own anchor leaves the anchor where the scene put it.
        if (text.vertical)
            svg << " transform=\"rotate(-90 " << text.anchor.x << ' ' << text.anchor.y << ")\"";
        svg << '>' << Escaped(text.text.utf8_string()) << "</text>\n";
    }
    svg << "</svg>\n";
    return svg.str();
}
