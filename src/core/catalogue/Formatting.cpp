#include "catalogue/Formatting.h"

#include <cstdio>

wxString FormatInt(int value)
{
    // Plain snprintf: never affected by the interface locale's grouping.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d", value);
    return wxString::FromAscii(buffer);
}

wxString FormatIntOrEmpty(int value) { return value == 0 ? wxString() : FormatInt(value); }
