#pragma once

#include <wx/string.h>

// Base-10 text to int with the C library's rules: leading white space and a
// sign allowed, conversion stops at the first non-digit, no digits gives 0,
// values beyond the 32-bit range give the nearest limit.
int ParseCInt(const wxString& text);
