#pragma once

class wxWindow;

// Checks a stored geometry against the current display.
bool GeometryIsValid(int x, int y, int w, int h);

// Keeps a dialog's position and client size in the settings store, in the
// group "/WindowsLayout/<window id>".
class CWindowLayout {
public:
    explicit CWindowLayout(wxWindow* window) : m_window(window) { }

    void RestoreLayout();
    void SaveLayout();

private:
    wxWindow* m_window;
};
