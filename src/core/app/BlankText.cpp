/*
 * Tests a text character by character against a fixed list of Unicode spaces, stopping at the
 * first other character.
 */
#include "app/BlankText.h"

namespace {

bool IsSpace(wxUniChar c)
{
    const wxUint32 code = c.GetValue();
    switch (code) {
    case 0x09: // tab, line feed, vertical tab, form feed, carriage return
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x20:
    case 0x85:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000: return true;
    default: return code >= 0x2000 && code <= 0x200A;
    }
}

} // namespace

bool IsBlankText(const wxString& text)
{
    // An empty text never enters the loop and so counts as blank.
    for (const wxUniChar c : text)
        if (!IsSpace(c))
            return false;
    return true;
}
