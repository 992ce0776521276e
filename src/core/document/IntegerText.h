#pragma once

#include <wx/string.h>

#include <cstddef>

// Base-10 text to int with the C library's rules: leading white space and a
// sign allowed, conversion stops at the first non-digit, no digits gives 0,
// values beyond the 32-bit range give the nearest limit.
int ParseCInt(const wxString& text);
// The same over UTF-8 bytes: only ASCII characters take part in the rules.
int ParseCInt(const char* text, std::size_t length);
