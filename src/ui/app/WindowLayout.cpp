#include "app/WindowLayout.h"

#include <wx/config.h>
#include <wx/gdicmn.h>
#include <wx/window.h>

#include "app/Geometry.h"

namespace {

wxString GroupOf(const wxWindow* window) { return wxString::Format("/WindowsLayout/%d", window->GetId()); }

} // namespace

bool GeometryIsValid(int x, int y, int w, int h)
{
    const wxSize display = wxGetDisplaySize();
    return GeometryIsValidOn(x, y, w, h, display.GetWidth(), display.GetHeight());
}

void CWindowLayout::SaveLayout()
{
    wxConfigBase* config = wxConfigBase::Get(false);
    if (!config)
        return;
    const wxPoint position = m_window->GetPosition();
    const wxSize size = m_window->GetClientSize();
    config->SetPath(GroupOf(m_window));
    config->Write("x", position.x);
    config->Write("y", position.y);
    config->Write("w", size.GetWidth());
    config->Write("h", size.GetHeight());
    config->SetPath("/");
}

void CWindowLayout::RestoreLayout()
{
    wxConfigBase* config = wxConfigBase::Get(false);
    if (!config)
        return;
    config->SetPath(GroupOf(m_window));
    const int x = config->ReadLong("x", -1);
    const int y = config->ReadLong("y", -1);
    const int w = config->ReadLong("w", -1);
    const int h = config->ReadLong("h", -1);
    config->SetPath("/");
    if (x == -1 || y == -1 || w == -1 || h == -1 || !GeometryIsValid(x, y, w, h))
        return;
    m_window->Move(x, y);
    m_window->SetClientSize(w, h);
}
