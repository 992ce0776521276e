#pragma once

class wxWindow;

// Checks a stored geometry against the current display (the main frame's rule).
bool GeometryIsValid(int x, int y, int w, int h);

// Keeps a dialog's position and client size in the settings store, in the
// group "/WindowsLayout/<window id>".
class CWindowLayout {
public:
    explicit CWindowLayout(wxWindow* window) : m_window(window) { }

    // Brings back the stored size when it is usable and the stored place
    // when the title bar would be on a screen; what fails stays as created.
    void RestoreLayout();
    void SaveLayout();

private:
    wxWindow* m_window;
};
