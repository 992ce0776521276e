/*
 * Checks the totals in the article list, which multiply the quantity of a line by the number of
 * windows. The static multiplication is tested first, then an editor filled with three known
 * lines. Those tests change the quantity field or the record, trigger the update and read the
 * totals back from the displayed rows.
 */
#include <gtest/gtest.h>

#include <climits>

#include "EditorContext.h"
#include "window/WindowEditor.h"

// The product must not wrap around. 46341 x 46341 is 2147488281, which exceeds INT_MAX, and
// INT_MIN x -1 is one more than INT_MAX, so both stop at INT_MAX.
TEST(LineTotal, WidensAndSaturates)
{
    const struct {
        int article, windows, total;
    } cases[] = {
        {2, 3, 6},
        {0, 7, 0},
        {46340, 46340, 2147395600}, // the largest square that still fits
        {46341, 46341, INT_MAX},
        {65536, 65536, INT_MAX},
        {INT_MAX, INT_MAX, INT_MAX},
        {-65536, 65536, INT_MIN},
        {INT_MIN, -1, INT_MAX},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WindowEditor::LineTotal(c.article, c.windows), c.total) << c.article << " x " << c.windows;
}

namespace {

// An editor showing a header line and two article lines for 2 windows.
class TotalsTest : public ::testing::Test {
protected:
    TotalsTest()
    {
        // The starting totals are 1 x 2 = 2 and 3 x 2 = 6. The header has quantity 0 and shows an
        // empty total.
        editor.m_serramento.Quantita = 2;
        editor.m_serramento.Articoli = {
            CArticolo("", "", "ANTA RIBALTA", 0, "", 0),
            CArticolo("K.1", "", "kit", 1, "", 1),
            CArticolo("C.7", "", "hinge", 5, "F9", 3),
        };
        editor.ShowArticles();
    }

    std::vector<std::string> Totals() const
    {
        std::vector<std::string> totals;
        for (const ArticleRow& row : editor.m_rows)
            totals.push_back(row.totale.ToStdString());
        return totals;
    }

    // Must stay declared before the editor, since members are initialised in declaration order and
    // the editor is built from this context.
    EditorContext context{wxString()};
    WindowEditor editor{context.Context()};
};

} // namespace

TEST_F(TotalsTest, ShownTotalsSaturate)
{
    // 65536 x 65536 is 2 to the power of 32, which no int can hold. The kit line stays exact at 1
    // x 65536.
    editor.m_serramento.Quantita = 65536;
    editor.m_serramento.Articoli[2].Quantita = 65536;
    editor.ShowArticles();
    EXPECT_EQ(Totals(), (std::vector<std::string>{"", "65536", "2147483647"}));
}

TEST_F(TotalsTest, TypingTheQuantityUpdatesEveryTotal)
{
    EXPECT_EQ(Totals(), (std::vector<std::string>{"", "2", "6"}));
    const struct {
        const char* typed;
        int quantity;
        std::vector<std::string> totals;
    } steps[] = {
        {"1", 1, {"", "1", "3"}},
        {"12", 12, {"", "12", "36"}},
        {"", 0, {"", "", ""}}, // an empty field counts as 0
        {"65536", 65536, {"", "65536", "196608"}},
    };
    // The steps run on one editor, so each total must be computed from the line's own quantity and
    // not from the total before. After "12" the hinge line shows 3 x 12 = 36. A total of 0 is
    // shown as an empty text.
    for (const auto& step : steps) {
        editor.m_txtQuantita.text = step.typed;
        editor.m_txtQuantita.modified = true;
        editor.OnQuantitaText();
        EXPECT_EQ(Totals(), step.totals) << step.typed;
        EXPECT_EQ(editor.m_serramento.Quantita, step.quantity);
    }
    EXPECT_EQ(editor.m_rows[2].codice, "C.7") << "the articles are not recomputed";
    EXPECT_EQ(editor.m_rows[2].pezzi, "3");
}

// Rows and article lines may differ in number, so the update must not assume that each row has a
// line behind it, or each line a row.
TEST_F(TotalsTest, AMessageRowOrAnEmptiedListStaysAsItIs)
{
    editor.m_serramento.Articoli.clear();
    editor.m_rows.clear();
    editor.AddMessageRow("Non eseguibile");
    editor.m_txtQuantita.text = "4";
    editor.OnQuantitaText();
    ASSERT_EQ(editor.m_rows.size(), 1u);
    EXPECT_TRUE(editor.m_rows[0].message);
    EXPECT_EQ(editor.m_rows[0].totale, "");

    // A refill empties the list but keeps the record's lines until the next computation.
    editor.m_serramento.Articoli.emplace_back("K.1", "", "kit", 1, "", 1);
    editor.m_rows.clear();
    editor.OnQuantitaText();
    EXPECT_TRUE(editor.m_rows.empty());
}

TEST_F(TotalsTest, NothingHappensWhileTheDialogFillsItsControls)
{
    // While this flag is set, the handler leaves both the record and the rows unchanged, although
    // the text already says 9.
    editor.m_filling = true;
    editor.m_txtQuantita.text = "9";
    editor.OnQuantitaText();
    EXPECT_EQ(Totals(), (std::vector<std::string>{"", "2", "6"}));
    EXPECT_EQ(editor.m_serramento.Quantita, 2);
}
