#include "app/Geometry.h"

bool GeometryIsValidOn(int x, int y, int w, int h, int displayWidth, int displayHeight)
{
    return x >= 0 && x <= displayWidth - 200 && y >= 50 && y <= displayHeight - 200 && w >= 100 && h >= 100;
}
