#pragma once

#include <wx/string.h>

// Decimal text of an integer, minus sign when negative, no padding or grouping.
wxString FormatInt(int value);

// Empty text for 0, otherwise FormatInt.
wxString FormatIntOrEmpty(int value);
