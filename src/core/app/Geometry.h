#pragma once

#include <vector>

// A stored window position and size is used only when it lies on a display
// of the given size: 0 <= x <= W-200, 50 <= y <= H-200, w and h at least 100.
bool GeometryIsValidOn(int x, int y, int w, int h, int displayWidth, int displayHeight);

// A rectangle of the screen, in pixels.
struct ScreenArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The area on which a window whose outer frame starts at (x, y) and is
// width pixels wide can still be taken by its title bar, or -1: the bar's
// top edge lies in the area with room for the bar below it, and at least
// 100 pixels of the bar (all of a narrower window) lie across the area.
int AreaHoldingTitleBar(int x, int y, int width, const std::vector<ScreenArea>& areas);

// A stored client size worth restoring: at least 100 x 100.
bool SizeIsUsable(int w, int h);
