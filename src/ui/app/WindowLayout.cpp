#include "app/WindowLayout.h"

#include <wx/display.h>
#include <wx/gdicmn.h>
#include <wx/window.h>

#include <algorithm>

#include "app/Geometry.h"
#include "app/KalvexApp.h"
#include "app/SettingsStore.h"

namespace {

// The usable part of every display, panels left out.
std::vector<ScreenArea> DisplayAreas()
{
    std::vector<ScreenArea> areas;
    for (unsigned i = 0; i < wxDisplay::GetCount(); ++i) {
        const wxRect r = wxDisplay(i).GetClientArea();
        areas.push_back(ScreenArea{r.x, r.y, r.width, r.height});
    }
    return areas;
}

wxRect AreaOfWindow(const wxWindow* window)
{
    const int index = wxDisplay::GetFromWindow(window);
    return wxDisplay(index == wxNOT_FOUND ? 0 : static_cast<unsigned>(index)).GetClientArea();
}

} // namespace

wxString CWindowLayout::Group() const
{
    return m_group.empty() ? SettingsStore::DialogLayoutGroup(m_window->GetId()) : m_group;
}

bool GeometryIsValid(int x, int y, int w, int h)
{
    const wxSize display = wxGetDisplaySize();
    return GeometryIsValidOn(x, y, w, h, display.GetWidth(), display.GetHeight());
}

void CWindowLayout::SaveLayout()
{
    wxConfigBase* config = wxGetApp().SettingsConfigIfAny();
    if (!config)
        return;
    const wxPoint position = m_window->GetPosition();
    const wxSize size = m_window->GetClientSize();
    SettingsStore(*config).SetLayout(Group(), StoredLayout{position.x, position.y, size.GetWidth(), size.GetHeight()});
    wxGetApp().StoreSettings(); // to the file at once, with the rest of the settings
}

// The place and the size are brought back apart: a window manager may have
// put the dialog where a stricter check would refuse it (the top edge, part
// of it past a side), and a size is worth keeping even where the place is
// not. A place counts while the title bar can still be taken with the mouse.
void CWindowLayout::RestoreLayout()
{
    wxConfigBase* config = wxGetApp().SettingsConfigIfAny();
    if (!config)
        return;
    const auto [x, y, w, h] = SettingsStore(*config).Layout(Group());

    const wxRect before = m_window->GetRect();
    const wxSize frame = before.GetSize() - m_window->GetClientSize(); // decorations, if any
    const bool sizeStored = w != -1 && h != -1 && SizeIsUsable(w, h);
    const int outerWidth = sizeStored ? w + frame.x : before.width;

    const std::vector<ScreenArea> areas = DisplayAreas();
    const int area = x == -1 || y == -1 ? -1 : AreaHoldingTitleBar(x, y, outerWidth, areas);
    const wxRect screen = area >= 0 ? wxRect(areas[area].x, areas[area].y, areas[area].width, areas[area].height)
                                    : AreaOfWindow(m_window);

    if (sizeStored) {
        // A size stored on a larger screen is cut to this one.
        m_window->SetClientSize(std::min(w, screen.width - frame.x), std::min(h, screen.height - frame.y));
    }
    if (area >= 0) {
        m_window->Move(x, y);
        return;
    }
    const wxSize size = m_window->GetSize();
    if (size == before.GetSize())
        return;
    // Resized in place: keep the centre it was given, on the screen.
    const int left = before.x + (before.width - size.x) / 2;
    const int top = before.y + (before.height - size.y) / 2;
    m_window->Move(std::max(screen.x, std::min(left, screen.GetRight() + 1 - size.x)),
        std::max(screen.y, std::min(top, screen.GetBottom() + 1 - size.y)));
}
