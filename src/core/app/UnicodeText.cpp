/*
 * Scans the text up to its first unencodable character; an empty text passes.
 */
#include "app/UnicodeText.h"

bool IsUnicodeText(const wxString& text)
{
    for (const wxUniChar c : text) {
        const auto value = static_cast<wxUint32>(c.GetValue());
        if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            return false;
    }
    return true;
}
