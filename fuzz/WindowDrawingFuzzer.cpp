// Window drawing. Any window record, sizes of any value included, is drawn
// without a crash: every point of the drawing is a finite number, the laid
// out scene stays inside its box (a line's half width aside), and the SVG
// holds no "nan" or "inf".

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "FuzzSetUp.h"
#include "document/JobFileFields.h"
#include "drawing/DrawingScene.h"
#include "drawing/SvgDrawingWriter.h"
#include "drawing/WindowDrawing.h"

namespace {

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "window drawing: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

// Takes the bytes in order; zeros once they run out.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) { }
    std::int32_t Int()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value = (value << 8) | Byte();
        std::int32_t signedValue;
        std::memcpy(&signedValue, &value, sizeof value);
        return signedValue;
    }
    std::uint8_t Byte() { return m_used < m_size ? m_data[m_used++] : 0; }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_used = 0;
};

void CheckFinite(const DrawingPoint& point, const char* what)
{
    if (!std::isfinite(point.x) || !std::isfinite(point.y))
        Fail(std::string("a point of ") + what + " is not finite");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSetUp::Get();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Bytes bytes(data, size);
    CSerramento window;
    for (const WindowField& field : WindowFieldList()) {
        switch (field.kind) {
        case WindowField::Kind::Text: window.*field.text = wxString::Format("W%d", bytes.Byte()); break;
        case WindowField::Kind::Int: window.*field.number = bytes.Int(); break;
        case WindowField::Kind::Bool: window.*field.flag = (bytes.Byte() & 1) != 0; break;
        }
    }
    const WindowDrawing drawing(window);
    if (!(drawing.Width() > 0) || !(drawing.Height() > 0) || !std::isfinite(drawing.Width())
        || !std::isfinite(drawing.Height()))
        Fail("the drawing has no finite size");
    for (const DrawingShape& shape : drawing.Shapes())
        for (const DrawingPoint& point : shape.points)
            CheckFinite(point, "a shape");
    for (const DrawingDimension& dimension : drawing.Dimensions()) {
        CheckFinite(dimension.from, "a dimension");
        CheckFinite(dimension.to, "a dimension");
    }

    // A box from a stamp to a poster, in any unit.
    const double width = 1 + bytes.Byte() * 8.0;
    const double fontSize = 1 + bytes.Byte() / 8.0;
    const double height = DrawingScene::PreferredHeight(drawing, width, fontSize);
    if (!std::isfinite(height) || height < 0)
        Fail("the preferred height is not a size");
    const DrawingScene scene(drawing, {0, 0, width, height}, fontSize);
    for (const ScenePath& path : scene.Paths()) {
        const double slack = path.style.lineWidth + 1e-6 * (width + height);
        for (const DrawingPoint& point : path.points) {
            CheckFinite(point, "the scene");
            if (point.x < -slack || point.y < -slack || point.x > width + slack || point.y > height + slack)
                Fail("a point of the scene lies outside its box");
        }
    }
    const std::string svg = SvgDrawingWriter::Write(scene, width, height, "Liberation Sans");
    if (svg.find("nan") != std::string::npos || svg.find("inf") != std::string::npos)
        Fail("the SVG holds a number that is not finite");
    return 0;
}
