#include <gtest/gtest.h>

#include "app/BlankText.h"

TEST(BlankText, OnlyWhiteSpaceIsBlank)
{
    const struct {
        const char* text; // UTF-8
        bool blank;
    } cases[] = {
        {"", true}, {" ", true}, {"   ", true}, {"\t\r\n", true},
        {"\xC2\xA0", true},                 // no-break space, as pasted from a web page
        {"\xE2\x80\xAF ", true},            // narrow no-break space
        {"\xE3\x80\x80", true},             // ideographic space
        {"\xE2\x80\x83\xE2\x80\x8A", true}, // em and hair spaces
        {"a", false}, {"  Rossi  ", false}, {"\xC2\xA0.", false}, {"0", false},
        {"\xE2\x80\x8B", false}, // a zero-width space is no white space of its own
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsBlankText(wxString::FromUTF8(c.text)), c.blank) << c.text;
}
