#pragma once

#include <wx/string.h>

#include <cstddef>

// The toolkit's decoders let code points above U+10FFFF through (UTF-8 and
// UTF-32), and its encoder then fails with an assertion and drops them; texts
// from outside are checked with these first.

// True when the bytes are well-formed UTF-8: no overlong forms, no
// surrogates, nothing above U+10FFFF.
bool IsUtf8(const char* data, std::size_t size);

// True when every character is a Unicode scalar value (no surrogate, nothing
// above U+10FFFF), so the text can be written as UTF-8.
bool IsUnicodeText(const wxString& text);
