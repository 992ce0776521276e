#include <gtest/gtest.h>

#include <wx/arrstr.h>

#include <climits>
#include <string>
#include <vector>

#include "document/Commessa.h"
#include "report/OrderTotals.h"

namespace {

CArticolo Line(
    const wxString& code, const wxString& finish, int quantity, const wxString& description = "d", int pack = 5)
{
    return CArticolo(code, "", description, pack, finish, quantity);
}

void AddWindow(CCommessa& job, int quantity, const std::vector<CArticolo>& lines)
{
    CSerramento window;
    window.Quantita = quantity;
    window.Articoli = lines;
    job.AddSerramento(window);
}

// Code, finish and total of every entry, in walking order.
std::string Walk(const OrderTotals& totals)
{
    std::string text;
    for (const auto& entry : totals)
        text += std::string((entry.second.Codice + "/" + entry.second.Finitura).utf8_str()) + "="
            + std::to_string(entry.second.Totale) + " ";
    return text;
}

} // namespace

TEST(OrderTotals, MergesTheSameCodeAndFinishOverAllWindows)
{
    CCommessa job;
    AddWindow(job, 2, {Line("X", "F", 3, "first", 10)});
    AddWindow(job, 1, {Line("X", "F", 4, "second", 20), Line("X", "G", 1)});
    OrderTotals totals;
    BuildOrderTotals(job, totals);
    EXPECT_EQ(Walk(totals), "X/F=10 X/G=1 ");
    const OrderLine& xf = totals.at("X!F!F");
    EXPECT_EQ(xf.DescrCorta, "first"); // the first line's texts and pack stay
    EXPECT_EQ(xf.NPezzi, 10);
}

TEST(OrderTotals, KeysAreOrderedAsTexts)
{
    CCommessa job;
    AddWindow(job, 1,
        {Line("A2", "", 1), Line("A10", "", 1), Line("B", "b", 1), Line("A", "", 1), Line("AB", "", 1),
            Line("A", "Z", 1), Line("a", "", 1)});
    OrderTotals totals;
    BuildOrderTotals(job, totals);
    EXPECT_EQ(Walk(totals), "A/=1 A/Z=1 A10/=1 A2/=1 AB/=1 B/b=1 a/=1 ");
}

TEST(OrderTotals, SkipsLinesWithoutCodeOrPieces)
{
    CCommessa job;
    AddWindow(job, 1,
        {Line("", "", 0, "ANTA RIBALTA"), Line("", "F", 3), Line("Z0", "", 0), Line("N", "", -2), CArticolo(),
            Line("K", "", 1)});
    AddWindow(job, 0, {Line("W0", "", 5)});
    AddWindow(job, -1, {Line("WN", "", 5), Line("NN", "", -5)}); // only the product counts
    OrderTotals totals;
    BuildOrderTotals(job, totals);
    EXPECT_EQ(Walk(totals), "K/=1 NN/=5 ");
}

TEST(OrderTotals, EmptiesTheMapFirst)
{
    OrderTotals totals;
    totals["old"] = OrderLine{"old", "", "", 1, 1};
    CCommessa job;
    BuildOrderTotals(job, totals);
    EXPECT_TRUE(totals.empty());
}

TEST(OrderTotals, SaturatesAtIntMax)
{
    CCommessa job;
    AddWindow(job, INT_MAX, {Line("BIG", "", 2)});
    AddWindow(job, INT_MAX - 5, {Line("SUM", "", 1)});
    AddWindow(job, 10, {Line("SUM", "", 1)});
    OrderTotals totals;
    BuildOrderTotals(job, totals);
    EXPECT_EQ(totals.at("BIG!F!").Totale, INT_MAX);
    EXPECT_EQ(totals.at("SUM!F!").Totale, INT_MAX);
}

TEST(OrderTotals, PacksToOrderRoundTheTotalUpToWholePacks)
{
    const struct {
        int total;
        int pack;
        int packs;
    } cases[] = {
        {20, 5, 4}, // exact multiple
        {21, 5, 5}, // a remainder takes one more pack
        {4, 5, 1},  // fewer pieces than a pack
        {1, 1, 1},
        {7, 0, 0},  // no pack size: nothing to show
        {7, -3, 0}, // a negative pack size from a file, the same
        {0, 5, 0},  // nothing to order
        {-4, 5, 0},
        {INT_MAX, 1, INT_MAX}, // a saturated total does not overflow on rounding
        {INT_MAX, 2, INT_MAX / 2 + 1},
        {INT_MAX, INT_MAX, 1},
        {INT_MAX - 1, INT_MAX, 1},
        {1, INT_MAX, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PacksToOrder(OrderLine{"X", "d", "", c.pack, c.total}), c.packs)
            << c.total << " pieces, packs of " << c.pack;
}

TEST(OrderTotals, PacksFollowThePackSizeOfTheFirstLine)
{
    CCommessa job;
    AddWindow(job, 2, {Line("X", "F", 3, "first", 4)});   // 6 pieces in packs of 4
    AddWindow(job, 1, {Line("X", "F", 4, "second", 20)}); // 4 more; its pack size is not used
    OrderTotals totals;
    BuildOrderTotals(job, totals);
    EXPECT_EQ(PacksToOrder(totals.at("X!F!F")), 3);
}

namespace {

// The order description of the one entry the descriptions make, each a line
// of code R in a window of its own.
wxString DescriptionOfMerged(const std::vector<wxString>& descriptions)
{
    CCommessa job;
    for (const wxString& description : descriptions)
        AddWindow(job, 1, {Line("R", "", 1, description)});
    OrderTotals totals;
    BuildOrderTotals(job, totals);
    EXPECT_EQ(totals.size(), 1u);
    const OrderLine& line = totals.begin()->second;
    EXPECT_EQ(line.DescrCorta, descriptions.front()) << "the first line's description stays";
    return OrderDescription(line);
}

} // namespace

TEST(OrderTotals, TheOrderDescriptionClaimsNoSinglePositionForMergedLines)
{
    const struct {
        std::vector<wxString> descriptions;
        const char* shown;
    } cases[] = {
        {{"ASTA C: Asta 1200"}, "ASTA C: Asta 1200"},
        {{"ASTA C: Asta 1200", "ASTA C: Asta 1200"}, "ASTA C: Asta 1200"},
        // Positions of the same rod, in any order, each named once.
        {{"ASTA C: Asta 1200", "ASTA A: Asta 1200"}, "ASTA A, C: Asta 1200"},
        {{"ASTA D: Asta 900", "ASTA B: Asta 900", "ASTA D: Asta 900", "ASTA A: Asta 900"}, "ASTA A, B, D: Asta 900"},
        // Translated prefixes of several words keep their shared words once.
        {{"TIGE DE C: Tige", "TIGE DE A: Tige"}, "TIGE DE A, C: Tige"},
        // Positions sharing no word are listed whole.
        {{"SOPRA: Asta", "SOTTO: Asta"}, "SOPRA, SOTTO: Asta"},
        // Only some lines name a position: the text alone.
        {{"ASTA A: Asta 1200", "Asta 1200"}, "Asta 1200"},
        // Otherwise different descriptions are all shown.
        {{"Kit base", "Kit standard"}, "Kit base / Kit standard"},
        {{"ASTA A: Asta 1200", "ROD C: Rod 1200"}, "ASTA A: Asta 1200 / ROD C: Rod 1200"},
        // An empty description says nothing.
        {{"", "Kit base"}, "Kit base"},
        {{"ASTA B: Asta", "", "ASTA A: Asta"}, "ASTA A, B: Asta"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(DescriptionOfMerged(c.descriptions), c.shown);
    }
    // An entry made without its lines shows its own description.
    EXPECT_EQ(OrderDescription(OrderLine{"X", "Kit", "", 1, 1}), "Kit");
}

TEST(OrderTotals, WindowsThatGiveTheOrderNothingAreFoundAndNamed)
{
    CCommessa job;
    AddWindow(job, 1, {Line("K", "", 1)});
    AddWindow(job, 1, {Line("", "", 0, "ANTA RIBALTA"), Line("", "", 0)}); // not feasible: header lines only
    AddWindow(job, 1, {});                                                 // incomplete: no lines at all
    AddWindow(job, 0, {Line("K", "", 1)});                                 // none of it wanted
    AddWindow(job, 2, {Line("Z", "", 0), Line("K", "", 1)});               // one line is enough
    job.Serramenti[1].Nome = "Cucina";
    job.Serramenti[2].Nome = "  "; // spaces are no name
    job.Serramenti[3].Nome = "Bagno";
    EXPECT_EQ(WindowsOutsideOrder(job), (std::vector<std::size_t>{1, 2, 3}));
    EXPECT_EQ(WindowsOutsideOrderNotice(job),
        "3 serramenti senza articoli non sono nell'ordine:\nCucina\n(senza nome)\nBagno");

    job.Serramenti.erase(job.Serramenti.begin() + 2, job.Serramenti.end());
    EXPECT_EQ(WindowsOutsideOrderNotice(job), "1 serramento senza articoli non e' nell'ordine:\nCucina");
    job.Serramenti.erase(job.Serramenti.begin() + 1);
    EXPECT_EQ(WindowsOutsideOrder(job), std::vector<std::size_t>());
    EXPECT_EQ(WindowsOutsideOrderNotice(job), "");
    EXPECT_EQ(WindowsOutsideOrderNotice(CCommessa()), "");
}

TEST(OrderTotals, ALongListOfLeftOutWindowsNamesTheFirstAndCountsTheRest)
{
    const struct {
        int windows;
        int named;
        const char* last;
    } cases[] = {
        {10, 10, "F10"},
        {11, 9, "... e altri 2"},
        {250, 9, "... e altri 241"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.windows);
        CCommessa job;
        for (int i = 1; i <= c.windows; ++i) {
            AddWindow(job, 1, {});
            job.Serramenti.back().Nome = wxString::Format("F%d", i);
        }
        const wxArrayString lines = wxSplit(WindowsOutsideOrderNotice(job), '\n', '\0');
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(1 + c.named + (c.named < c.windows ? 1 : 0)));
        EXPECT_EQ(lines[0], wxString::Format("%d serramenti senza articoli non sono nell'ordine:", c.windows));
        for (int i = 1; i <= c.named; ++i)
            EXPECT_EQ(lines[i], wxString::Format("F%d", i));
        EXPECT_EQ(lines.Last(), c.last);
    }
}
