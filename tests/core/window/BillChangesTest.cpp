/*
 * Checks two comparisons between an old and a new bill of materials, one for quantities and one
 * for descriptions. Small builders create article lines with just the fields that matter, and
 * formatters turn the returned changes into text with one change per line. The table cases then
 * compare whole results, so the order of the changes is checked along with their content.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "window/BillChanges.h"

namespace {

// The piece count is fixed at 1, because the cases vary only code, finish, quantity and
// description.
CArticolo Line(const char* code, const char* finish, int quantity, const char* description = "")
{
    return CArticolo(code, wxString(), description, 1, finish, quantity);
}

// "code|finish|before|after|description", one change each.
std::string Changes(const std::vector<ArticleChange>& changes)
{
    // No changes give an empty string, which the cases use to express equal bills.
    std::ostringstream out;
    for (const ArticleChange& c : changes)
        out << c.codice.utf8_str() << "|" << c.finitura.utf8_str() << "|" << c.before << "|" << c.after << "|"
            << c.descrizione.utf8_str() << "\n";
    return out.str();
}

} // namespace

// An article is identified by code and finish together, so a new finish shows up as one article
// removed and another added. An article missing on one side counts as 0 there. The description
// comes from the new bill when the article is still in it, and from the old bill otherwise. In the
// order case "B" sorts before "b", and an empty finish before "Z".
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

namespace {

// Pieces and quantity are both 1, so lines differ only in what identifies or describes them. The
// long text comes last here but is the second argument of CArticolo.
CArticolo Described(const char* code, const char* finish, const char* shortText, const char* longText = "")
{
    return CArticolo(code, longText, shortText, 1, finish, 1);
}

// "code|finish|before|after", one change each.
std::string Descriptions(const std::vector<DescriptionChange>& changes)
{
    std::ostringstream out;
    for (const DescriptionChange& c : changes)
        out << c.codice.utf8_str() << "|" << c.finitura.utf8_str() << "|" << c.before.utf8_str() << "|"
            << c.after.utf8_str() << "\n";
    return out.str();
}

} // namespace

// Lines are paired by code and finish, then by their position among equal ones. In the repeated
// case the first R line pairs with "ROD A: Asta" and is reported, the second is unchanged, and the
// third finds no partner and is left out. A line with a changed finish finds no partner either, so
// its new text is not reported. The long text is compared as well: losing "lunga" is a change
// although the short text stays "Kit".
TEST(CompareDescriptions, ListsTheLinesDescribedOtherwise)
{
    const struct {
        const char* name;
        std::vector<CArticolo> before;
        std::vector<CArticolo> after;
        const char* expected;
    } cases[] = {
        {"same", {Described("A", "", "Kit")}, {Described("A", "", "Kit")}, ""},
        {"language", {Described("A", "F9", "Kit"), Described("B", "", "Braccio")},
            {Described("A", "F9", "Kit (fr)"), Described("B", "", "Bras")}, "A|F9|Kit|Kit (fr)\nB||Braccio|Bras\n"},
        // Headings are paired among themselves in order; separators stay empty.
        {"headings",
            {Described("", "", "ANTA RIBALTA"), Described("A", "", "Kit"), Described("", "", ""),
                Described("", "", "ANTA AFFIANCATA")},
            {Described("", "", "TILT SASH"), Described("A", "", "Kit"), Described("", "", ""),
                Described("", "", "SIDE SASH")},
            "||ANTA RIBALTA|TILT SASH\n||ANTA AFFIANCATA|SIDE SASH\n"},
        // Lines of one article pair up first with first; one without a pair is no description change.
        {"repeated", {Described("R", "", "ASTA A: Asta"), Described("R", "", "ASTA B: Asta")},
            {Described("R", "", "ROD A: Asta"), Described("R", "", "ASTA B: Asta"), Described("R", "", "extra")},
            "R||ASTA A: Asta|ROD A: Asta\n"},
        {"another finish is another article", {Described("A", "F1", "Kit")}, {Described("A", "F2", "Kit nuovo")}, ""},
        {"long description", {Described("A", "", "Kit", "lunga")}, {Described("A", "", "Kit", "")}, "A||lunga|\n"},
        {"in the new bill's order", {Described("B", "", "b"), Described("A", "", "a")},
            {Described("A", "", "a2"), Described("B", "", "b2")}, "A||a|a2\nB||b|b2\n"},
    };
    // The case name is printed on failure, since the expected text alone is empty in several
    // cases.
    for (const auto& c : cases)
        EXPECT_EQ(Descriptions(CompareDescriptions(c.before, c.after)), c.expected) << c.name;
}
