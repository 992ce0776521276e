#include "drawing/WindowDrawing.h"

#include <wx/intl.h>

#include <algorithm>
#include <utility>

#include "app/Constants.h"
#include "document/Serramento.h"

namespace {

// Stand-in when both sizes are missing: an ordinary window, 2 : 3.
constexpr double StandInWidth = 800.0;
constexpr double StandInHeight = 1200.0;
constexpr double StandInHeightPerWidth = StandInHeight / StandInWidth;

// Hinges, handle and glass inset are symbols: a twentieth of the smaller
// side, at most 25 mm, so they stay inside tiny sashes and do not swell on
// big ones.
constexpr double UnitPerSide = 1.0 / 20.0;
constexpr double MaxUnit = 25.0;

// Handle height from the bottom edge: the middle, or for a handle below
// 350 mm at most 300 mm (and a third of the height on short sashes).
constexpr double LowHandleHeight = 300.0;

bool Drawable(int size) { return size > 0 && size <= WindowDrawing::MaxDrawableSize; }

wxString SizeText(int size)
{
    if (size <= 0)
        return "?";
    if (size > WindowDrawing::MaxDrawableSize)
        return wxString::Format("%d ?", size);
    return wxString::Format("%d", size);
}

} // namespace

WindowDrawing::WindowDrawing(const CSerramento& window)
{
    const bool twoSashes = window.Tipologia != 0;
    const bool right = window.Apertura == 1;
    const bool widthKnown = Drawable(window.LarghezzaAnta);
    m_heightKnown = Drawable(window.AltezzaAnta);

    double width = widthKnown ? window.LarghezzaAnta : 0.0;
    double height = m_heightKnown ? window.AltezzaAnta : 0.0;
    if (!widthKnown && !m_heightKnown) {
        width = StandInWidth;
        height = StandInHeight;
    } else if (!widthKnown) {
        width = height / StandInHeightPerWidth;
    } else if (!m_heightKnown) {
        height = width * StandInHeightPerWidth;
    }
    m_height = height;

    // The main sash carries the handle and sits on the opening side; its
    // hinges are on that side too. The adjoining sash turns about the other
    // outer edge and meets the main sash at the handle.
    DrawnSash main;
    main.width = width;
    main.widthKnown = widthKnown;
    main.opening = SashOpening::TiltAndTurn;
    main.hingeSide = right ? DrawingSide::Right : DrawingSide::Left;
    if (!twoSashes) {
        m_sashes.push_back(main);
    } else {
        DrawnSash second;
        second.main = false;
        second.widthKnown = Drawable(window.LarghezzaAntaAffiancata);
        second.width = second.widthKnown ? window.LarghezzaAntaAffiancata : width;
        second.opening = SashOpening::Turn;
        second.hingeSide = right ? DrawingSide::Left : DrawingSide::Right;
        if (right) {
            main.left = second.width;
            m_sashes = {second, main};
        } else {
            second.left = width;
            m_sashes = {main, second};
        }
    }

    double smallest = m_height;
    for (const DrawnSash& sash : m_sashes) {
        smallest = std::min(smallest, sash.width);
        m_width = std::max(m_width, sash.left + sash.width);
    }
    m_unit = std::min(smallest * UnitPerSide, MaxUnit);

    for (const DrawnSash& sash : m_sashes)
        AddSash(sash, window.AltCremMartInf350, window.CodiceComandoID != NO_HANDLE);

    for (const DrawnSash& sash : m_sashes) {
        const int size = sash.main ? window.LarghezzaAnta : window.LarghezzaAntaAffiancata;
        m_dimensions.push_back(
            {{sash.left, m_height}, {sash.left + sash.width, m_height}, false, SizeText(size), sash.widthKnown});
    }
    m_dimensions.push_back({{m_width, 0}, {m_width, m_height}, true, SizeText(window.AltezzaAnta), m_heightKnown});

    m_caption = wxString::Format(_("Vetro %s mm, quantita' %s"), SizeText(window.SpessoreVetro),
        window.Quantita > 0 ? wxString::Format("%d", window.Quantita) : wxString("?"));
}

void WindowDrawing::AddShape(DrawingShapeKind kind, DrawingRole role, std::vector<DrawingPoint> points)
{
    m_shapes.push_back({kind, role, std::move(points)});
}

void WindowDrawing::AddSash(const DrawnSash& sash, bool lowHandle, bool withHandle)
{
    const double u = m_unit;
    const double left = sash.left;
    const double right = sash.left + sash.width;
    const double h = m_height;
    AddShape(DrawingShapeKind::Rectangle, DrawingRole::SashOutline, {{left, 0}, {right, h}});

    const double inset = 1.5 * u;
    const double gl = left + inset, gr = right - inset, gt = inset, gb = h - inset;
    const double middle = h / 2;
    AddShape(DrawingShapeKind::Rectangle, DrawingRole::Glass, {{gl, gt}, {gr, gb}});

    const bool hingesLeft = sash.hingeSide == DrawingSide::Left;
    // Turn: from the handle side's corners to the middle of the hinge side.
    const double hingeX = hingesLeft ? gl : gr;
    const double handleX = hingesLeft ? gr : gl;
    AddShape(DrawingShapeKind::Polyline, DrawingRole::OpeningLine, {{handleX, gt}, {hingeX, middle}, {handleX, gb}});
    if (sash.opening == SashOpening::TiltAndTurn) // tilt: from the top corners to the bottom middle
        AddShape(DrawingShapeKind::Polyline, DrawingRole::OpeningLine, {{gl, gt}, {(gl + gr) / 2, gb}, {gr, gt}});
    // Two hinges just outside the hinge edge, near the top and the bottom.
    const double outer = hingesLeft ? left - 0.8 * u : right;
    const double inner = hingesLeft ? left : right + 0.8 * u;
    AddShape(DrawingShapeKind::Rectangle, DrawingRole::Hinge, {{outer, 2 * u}, {inner, 5 * u}});
    AddShape(DrawingShapeKind::Rectangle, DrawingRole::Hinge, {{outer, h - 5 * u}, {inner, h - 2 * u}});

    if (!sash.main || !withHandle)
        return;
    const double fromBottom = lowHandle ? std::min(LowHandleHeight, h / 3) : h / 2;
    const double cy = h - fromBottom;
    // Rosette on the handle side of the sash, the lever hanging down.
    const double edge = hingesLeft ? right : left;
    const double in = hingesLeft ? -1.0 : 1.0;
    const double rosetteA = edge + in * 0.7 * u, rosetteB = edge + in * 1.5 * u;
    const double leverA = edge + in * 0.9 * u, leverB = edge + in * 1.3 * u;
    AddShape(DrawingShapeKind::Rectangle, DrawingRole::Handle,
        {{std::min(rosetteA, rosetteB), cy - 1.2 * u}, {std::max(rosetteA, rosetteB), cy + 1.2 * u}});
    AddShape(DrawingShapeKind::Rectangle, DrawingRole::Handle,
        {{std::min(leverA, leverB), cy}, {std::max(leverA, leverB), cy + 4 * u}});
}

DrawingPoint WindowDrawing::ExtentMin() const
{
    DrawingPoint p{0, 0};
    for (const DrawingShape& shape : m_shapes)
        for (const DrawingPoint& q : shape.points) {
            p.x = std::min(p.x, q.x);
            p.y = std::min(p.y, q.y);
        }
    return p;
}

DrawingPoint WindowDrawing::ExtentMax() const
{
    DrawingPoint p{m_width, m_height};
    for (const DrawingShape& shape : m_shapes)
        for (const DrawingPoint& q : shape.points) {
            p.x = std::max(p.x, q.x);
            p.y = std::max(p.y, q.y);
        }
    return p;
}
