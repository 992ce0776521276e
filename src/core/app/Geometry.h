#pragma once

// A stored window position and size is used only when it lies on a display
// of the given size: 0 <= x <= W-200, 50 <= y <= H-200, w and h at least 100.
bool GeometryIsValidOn(int x, int y, int w, int h, int displayWidth, int displayHeight);
