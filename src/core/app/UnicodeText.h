#pragma once

#include <wx/string.h>

// True when every character is a Unicode scalar value (no surrogate, nothing
// above U+10FFFF), so the text can be written as UTF-8. The toolkit's UTF-8
// and UTF-32 decoders let code points above U+10FFFF through, and its encoder
// then fails with an assertion and drops them: texts decoded from outside
// bytes are checked with this.
bool IsUnicodeText(const wxString& text);
