#include "app/Geometry.h"

#include <algorithm>

namespace {

// Room kept for a title bar below its top edge, and the piece of it a user needs to grab.
const int TITLE_BAR_HEIGHT = 30;
const int TITLE_BAR_GRIP = 100;

} // namespace

bool GeometryIsValidOn(int x, int y, int w, int h, int displayWidth, int displayHeight)
{
    return x >= 0 && x <= displayWidth - 200 && y >= 50 && y <= displayHeight - 200 && w >= 100 && h >= 100;
}

int AreaHoldingTitleBar(int x, int y, int width, const std::vector<ScreenArea>& areas)
{
    const int grip = std::min(width, TITLE_BAR_GRIP);
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const ScreenArea& a = areas[i];
        if (y < a.y || y > a.y + a.height - TITLE_BAR_HEIGHT)
            continue;
        // Widen before adding: positions may be anywhere an old store put them.
        const long long left = std::max<long long>(x, a.x);
        const long long right
            = std::min<long long>(static_cast<long long>(x) + width, static_cast<long long>(a.x) + a.width);
        if (grip > 0 && right - left >= grip)
            return static_cast<int>(i);
    }
    return -1;
}

bool SizeIsUsable(int w, int h) { return w >= 100 && h >= 100; }
