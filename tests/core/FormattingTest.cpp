/*
 * Pins down three text helpers by exact comparison: integers to text, text to integers by the C
 * rules, and the SQL of the article lookup.
 */
#include <gtest/gtest.h>

#include <climits>

#include "catalogue/CatalogueQueries.h"
#include "catalogue/Formatting.h"
#include "document/IntegerText.h"

TEST(Formatting, IntegersAsPlainDecimal)
{
    // Zero is the one value here on which the two functions differ. INT_MIN is included because
    // its magnitude does not fit in an int.
    const struct {
        int value;
        const char* text;
        const char* orEmpty;
    } cases[] = {
        {0, "0", ""},
        {7, "7", "7"},
        {-100, "-100", "-100"},
        {1234567, "1234567", "1234567"},
        {INT_MIN, "-2147483648", "-2147483648"},
        {INT_MAX, "2147483647", "2147483647"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatInt(c.value), c.text);
        EXPECT_EQ(FormatIntOrEmpty(c.value), c.orEmpty);
    }
}

TEST(IntegerText, FollowsTheCLibraryRules)
{
    // Leading blanks and one sign are accepted, then digits up to the first other character: "1.9"
    // gives 1 and "0x1A" gives 0. Without digits the result is 0, and values out of range stop at
    // INT_MAX or INT_MIN.
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"0", 0},
        {"42", 42},
        {"-17", -17},
        {"+5", 5},
        {"  \t\n 8", 8},
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {"+-3", 0},
        {"3 4", 3},
        {"007", 7},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-2147483649", INT_MIN},
        {"999999999999999999999999", INT_MAX},
        {"1.9", 1},
        {"0x1A", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseCInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(CatalogueQueries, ArticleLookupQueryText)
{
    // The article comes first in the call but last in the WHERE clause, so swapped arguments would
    // show.
    EXPECT_EQ(ArticleLookupQuery(1813, 2),
        "SELECT T_ARTICLES.CODE_COMPLETE, T_ARTICLES.NUM_PIECES, T_ARTICLE_SHORT_DESCS.DESCRIPTION "
        "FROM T_ARTICLES INNER JOIN T_ARTICLE_SHORT_DESCS "
        "ON T_ARTICLES.ID = T_ARTICLE_SHORT_DESCS.ARTICLE_ID "
        "WHERE T_ARTICLE_SHORT_DESCS.LANGUAGE_ID = 2 AND T_ARTICLES.ID = 1813");
}
