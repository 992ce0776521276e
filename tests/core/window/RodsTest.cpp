/*
 * Checks which rods the window editor yields for a sash of a given width and height, with and
 * without the 6- and 8-point kits. The band table calls ComputeRods with sizes on both sides of
 * the limits, a second test goes through AddRods with a filled record, and a third breaks one
 * description look-up to see which rods survive. Each test starts on the fixture's standard
 * catalogue, whose descriptions contain the article code, so comparing descriptions also checks
 * which article was chosen.
 */
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "window/WindowEditor.h"

namespace {

class RodsTest : public WindowFixture {
protected:
    // OpenCatalogue uses ASSERT_EQ, and a fatal failure during SetUp keeps GoogleTest from running
    // the test body, so no test goes on with a catalogue that failed its check.
    void SetUp() override { OpenCatalogue(); }
};

// The descriptions, comma separated: they name the rod and the article.
std::string Descriptions(const std::vector<CArticolo>& rods)
{
    std::string out;
    // An empty list gives "", which is what the band table expects for sizes without rods.
    for (const CArticolo& a : rods)
        out += (out.empty() ? "" : ", ") + std::string(a.DescrCorta.utf8_str());
    return out;
}

} // namespace

TEST_F(RodsTest, Bands)
{
    // A side of 0 yields no rods for that side, so every row but the last tests one side alone.
    // Article numbers do not rise steadily with height: 2100 to 2299 takes 1734, then 2300 to 2499
    // takes 1733.
    const struct {
        int width, height;
        bool kit6, kit8;
        const char* rods;
    } cases[] = {
        // rod A by height (no width: no rod B)
        {0, 699, false, false, ""},
        {0, 700, false, false, "ASTA A: it ASTA.1726"},
        {0, 899, false, false, "ASTA A: it ASTA.1726"},
        {0, 900, false, false, "ASTA A: it ASTA.1727"},
        {0, 1299, false, false, "ASTA A: it ASTA.1728"},
        {0, 1300, false, false, "ASTA A: it ASTA.1729"},
        {0, 1500, false, false, "ASTA A: it ASTA.1730"},
        {0, 1899, false, false, "ASTA A: it ASTA.1731"},
        {0, 2099, false, false, "ASTA A: it ASTA.1732"},
        {0, 2100, false, false, "ASTA A: it ASTA.1734"},
        {0, 2299, false, false, "ASTA A: it ASTA.1734"},
        {0, 2300, false, false, "ASTA A: it ASTA.1733"},
        {0, 2499, false, false, "ASTA A: it ASTA.1733"},
        {0, 2500, false, false, "ASTA A: it ASTA.1735"},
        {0, 2700, false, false, "ASTA A: it ASTA.1735"},
        {0, 2701, false, false, ""},
        // rod B by width (no height: no rod A)
        {359, 0, false, false, ""},
        {360, 0, false, false, "ASTA B: in dotazione"},
        {794, 0, false, false, "ASTA B: in dotazione"},
        {795, 0, false, false, "ASTA B: it ASTA.1725"},
        {944, 0, false, false, "ASTA B: it ASTA.1725"},
        {945, 0, false, false, "ASTA B: it ASTA.1726"},
        {1145, 0, false, false, "ASTA B: it ASTA.1727"},
        {1344, 0, false, false, "ASTA B: it ASTA.1727"},
        {1345, 0, false, false, "ASTA B: it ASTA.1728"},
        {1545, 0, false, false, "ASTA B: it ASTA.1729"},
        {1700, 0, false, false, "ASTA B: it ASTA.1729"},
        {1701, 0, false, false, ""},
        // rod C by height, with the 6-point kit only
        {0, 1300, false, false, "ASTA A: it ASTA.1729"},
        {0, 699, true, false, ""},
        {0, 1299, true, false, "ASTA A: it ASTA.1728, ASTA C: it ASTA.1726"},
        {0, 1300, true, false, "ASTA A: it ASTA.1729, ASTA C: it ASTA.1727"},
        {0, 2099, true, false, "ASTA A: it ASTA.1732, ASTA C: it ASTA.1728"},
        {0, 2100, true, false, "ASTA A: it ASTA.1734, ASTA C: it ASTA.1729"},
        {0, 2700, true, false, "ASTA A: it ASTA.1735, ASTA C: it ASTA.1730"},
        // rod D by width, with the 8-point kit only
        {509, 0, false, true, "ASTA B: in dotazione"},
        {510, 0, false, true, "ASTA B: in dotazione, ASTA D: it ASTA.1725"},
        {1199, 0, false, true, "ASTA B: it ASTA.1727, ASTA D: it ASTA.1725"},
        {1200, 0, false, true, "ASTA B: it ASTA.1727, ASTA D: it ASTA.1726"},
        {1700, 0, false, true, "ASTA B: it ASTA.1729, ASTA D: it ASTA.1726"},
        {1701, 0, false, true, ""},
        {1200, 0, true, false, "ASTA B: it ASTA.1727"},
        // the same article on four lines
        {1000, 1000, true, true,
            "ASTA A: it ASTA.1727, ASTA B: it ASTA.1726, ASTA C: it ASTA.1726, ASTA D: it ASTA.1725"},
    };
    // EXPECT_EQ carries on after a mismatch, so the trace has to say which row failed.
    for (const auto& c : cases) {
        SCOPED_TRACE(
            testing::Message() << c.width << " x " << c.height << (c.kit6 ? " kit 6" : "") << (c.kit8 ? " kit 8" : ""));
        WindowEditor editor(Context());
        EXPECT_EQ(Descriptions(editor.ComputeRods(c.width, c.height, c.kit6, c.kit8)), c.rods);
    }
    // Sizes outside the bands, such as a height of 2701, give no rod and no message either.
    EXPECT_EQ(messages.Transcript(), "");
}

TEST_F(RodsTest, LinesAreAppendedAfterWhatIsThere)
{
    WindowEditor editor(Context());
    CSerramento& s = editor.m_serramento;
    s.LarghezzaAnta = 700;
    s.AltezzaAnta = 1000;
    s.Kit8PuntiChiusura = true;
    std::vector<CArticolo> articles = {{"X", "", "before", 1, "", 1}};
    editor.AddRods(articles);
    // Height 1000 takes 1727. Width 700 lies in 360 to 794, so rod B is a line of text with no
    // code and 0 pieces. The 8-point kit adds rod D; without the 6-point kit there is no rod C.
    EXPECT_EQ(Lines(articles),
        "X||1|1|before\n"
        "ASTA.1727||1|1|ASTA A: it ASTA.1727\n"
        "||0|0|ASTA B: in dotazione\n"
        "ASTA.1725||1|1|ASTA D: it ASTA.1725\n");
}

TEST_F(RodsTest, AnErrorEndsTheRodsAndKeepsThoseBefore)
{
    // Replaces the catalogue that SetUp opened. At 1000 x 1000 rod A needs 1727 and rod B 1726, so
    // B is the first look-up to fail.
    OpenCatalogue("INSERT INTO FAIL_IDS VALUES (1726);");
    WindowEditor editor(Context());
    EXPECT_EQ(Descriptions(editor.ComputeRods(1000, 1000, true, true)), "ASTA A: it ASTA.1727");
    // Rod C needs 1726 as well, yet only one message is expected, and rod D is absent although its
    // article 1725 can be read: the work stops at rod B.
    EXPECT_EQ(messages.Transcript(), FailedLookUp());
}
