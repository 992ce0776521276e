#pragma once

#include <wx/string.h>

class wxWindow;

// Checks a stored geometry against the current display (the main frame's rule).
bool GeometryIsValid(int x, int y, int w, int h);

// Keeps a dialog's position and client size in the settings store, in the
// group of its window identifier, or in a group of its own.
class CWindowLayout {
public:
    explicit CWindowLayout(wxWindow* window) : m_window(window) { }
    CWindowLayout(wxWindow* window, const wxString& group) : m_window(window), m_group(group) { }

    // Brings back the stored size when it is usable and the stored place
    // when the title bar would be on a screen; what fails stays as created.
    void RestoreLayout();
    void SaveLayout();

private:
    wxString Group() const;

    wxWindow* m_window;
    wxString m_group;
};
