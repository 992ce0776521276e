#include <gtest/gtest.h>

#include <sstream>

#include "window/BillChanges.h"

namespace {

CArticolo Line(const char* code, const char* finish, int quantity, const char* description = "")
{
    return CArticolo(code, wxString(), description, 1, finish, quantity);
}

// "code|finish|before|after|description", one change each.
std::string Changes(const std::vector<ArticleChange>& changes)
{
    std::ostringstream out;
    for (const ArticleChange& c : changes)
        out << c.codice.utf8_str() << "|" << c.finitura.utf8_str() << "|" << c.before << "|" << c.after << "|"
            << c.descrizione.utf8_str() << "\n";
    return out.str();
}

} // namespace

TEST(CompareBills, ListsEachArticleWhoseQuantityChanges)
{
    const struct {
        const char* name;
        std::vector<CArticolo> before;
        std::vector<CArticolo> after;
        const char* expected;
    } cases[] = {
        {"unchanged", {Line("A", "", 1), Line("B", "F9", 2)}, {Line("A", "", 1), Line("B", "F9", 2)}, ""},
        {"added", {Line("A", "", 1)}, {Line("A", "", 1), Line("B", "F9", 2, "new")}, "B|F9|0|2|new\n"},
        {"removed", {Line("A", "", 1), Line("B", "F9", 2, "old")}, {Line("A", "", 1)}, "B|F9|2|0|old\n"},
        {"quantity", {Line("A", "", 1, "old")}, {Line("A", "", 3, "new")}, "A||1|3|new\n"},
        {"finish", {Line("A", "F1", 1)}, {Line("A", "F2", 1)}, "A|F1|1|0|\nA|F2|0|1|\n"},
        // Lines of one article are summed before comparing: moving a piece
        // between two lines of the same article is no change.
        {"summed", {Line("A", "", 1), Line("A", "", 2)}, {Line("A", "", 3)}, ""},
        {"summed and changed", {Line("A", "", 1), Line("A", "", 2)}, {Line("A", "", 2)}, "A||3|2|\n"},
        // Headings and separators have no code.
        {"headings", {Line("", "", 0, "ANTA RIBALTA")}, {Line("", "", 0, "ANTA AFFIANCATA")}, ""},
        // Order of the order totals: code, "!F!", finish as text.
        {"order", {}, {Line("b", "", 1), Line("B", "", 1), Line("A", "Z", 1), Line("A", "", 1)},
            "A||0|1|\nA|Z|0|1|\nB||0|1|\nb||0|1|\n"},
        {"empty bills", {}, {}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Changes(CompareBills(c.before, c.after)), c.expected) << c.name;
}
