/*
 * Moves sash width, height and glass thickness one step either side of each limit and compares two
 * answers about the same controls: the validation message and the article list rebuilt from them.
 * The fixture supplies a complete window in a WindowEditor; a test writes the controls, asks for
 * the first failure, then rebuilds the bill. The kit test also runs the enabling rules and checks
 * what they do to the tick boxes. The last two tests need no editor and check the limit constants
 * and the hinge type lookup directly.
 */
#include <gtest/gtest.h>

#include <climits>

#include "WindowFixture.h"
#include "catalogue/Formatting.h"
#include "document/Serramento.h"
#include "window/WindowEditor.h"
#include "window/WindowLimits.h"

namespace {

// GoogleTest builds a new fixture for each test but not for each table row, so the one editor
// carries its control values from row to row. A loop must therefore write every control its rows
// depend on.
class WindowLimitsTest : public WindowFixture {
protected:
    void SetUp() override
    {
        // The editor member already exists when SetUp runs; the catalogue is opened before
        // MakeCompleteWindow starts to fill it.
        OpenCatalogue();
        MakeCompleteWindow(editor);
        editor.m_txtNome.text = "Cucina";
    }

    // Writes the three texts and calls no handler, so a test that needs a rule to react has to
    // call it afterwards.
    void Set(int width, int height, int glass)
    {
        editor.m_txtLarghezzaAnta.text = FormatInt(width);
        editor.m_txtAltezzaAnta.text = FormatInt(height);
        editor.m_txtSpessoreVetro.text = FormatInt(glass);
    }

    // The message row of the bill, or "" when it lists the articles.
    std::string BillMessage()
    {
        // The rows are rebuilt first, so the answer belongs to the controls as they stand now and
        // not to an earlier table row.
        editor.UpdateArticles();
        for (const ArticleRow& row : editor.m_rows)
            if (row.message)
                return std::string(row.descrizione.utf8_str());
        // Without a message there must be real articles, otherwise an empty bill would pass for a
        // valid window. EXPECT is used because a fatal ASSERT cannot stand in a function that
        // returns a value.
        EXPECT_FALSE(editor.m_serramento.Articoli.empty());
        return "";
    }

    // Rebuilds the bill on each call and searches the record's articles, not the displayed rows,
    // for an exact code.
    bool BillLists(const char* code)
    {
        editor.UpdateArticles();
        for (const CArticolo& line : editor.m_serramento.Articoli)
            if (line.Codice == code)
                return true;
        return false;
    }

    WindowEditor editor{Context()};
};

// The bounds are written out instead of being built from the constants, so changing a limit fails
// these tests until the expected text is changed too.
const char* const W1700 = "La larghezza anta deve essere compresa tra 360 e 1700";
const char* const W1500 = "La larghezza anta deve essere compresa tra 360 e 1500";
const char* const W849 = "La larghezza anta deve essere compresa tra 430 e 849";
const char* const H2700 = "L'altezza anta deve essere compresa tra 700 e 2700";
const char* const G50 = "Lo spessore del vetro deve essere compreso tra 4 e 50";
const char* const PIVOT = "NON ESEGUIBILE: per larghezze superiori a 1400 mm e' obbligatorio il fulcro orizzontale";
const char* const KIT8 = "Non e' possibile selezionare il Kit 8 punti di chiusura per larghezze inferiori a 510";

} // namespace

// At each limit, one below or above and exactly at it, OK and the article
// list say the same; only the bill checks the bolt-and-nose width and only
// OK the eight-point kit.
TEST_F(WindowLimitsTest, TheRuleAndTheBillAgreeAtEveryLimit)
{
    // Tells who must give the row's message. BILL expects an empty validation result and RULE an
    // empty bill message; rows that pass use BOTH with a null message.
    enum Says { BOTH, RULE, BILL };
    const struct {
        int width, height, glass;
        int hinge;
        // Rows wider than 1400 set fulcro to 1 to keep the pivot rule out of the result, except
        // the one at 1401 that expects PIVOT. The 849 limit needs both tipologia and chiusura at
        // 1: width 850 with chiusura 0 passes.
        int tipologia, chiusura, fulcro;
        bool kit8;
        const char* message; // nullptr: the window passes both
        Says who;
    } cases[] = {
        {359, 1200, 24, 1, 0, 0, 0, false, W1700, BOTH},
        {360, 1200, 24, 1, 0, 0, 0, false, nullptr, BOTH},
        {1700, 1200, 24, 1, 0, 0, 1, false, nullptr, BOTH},
        {1701, 1200, 24, 1, 0, 0, 1, false, W1700, BOTH},
        {359, 1200, 24, 4, 0, 0, 0, false, W1500, BOTH},
        {360, 1200, 24, 5, 0, 0, 0, false, nullptr, BOTH},
        {1500, 1200, 24, 6, 0, 0, 1, false, nullptr, BOTH},
        {1501, 1200, 24, 4, 0, 0, 1, false, W1500, BOTH},
        {429, 1200, 24, 1, 1, 1, 0, false, W849, BILL},
        {430, 1200, 24, 1, 1, 1, 0, false, nullptr, BOTH},
        {849, 1200, 24, 1, 1, 1, 0, false, nullptr, BOTH},
        {850, 1200, 24, 1, 1, 1, 0, false, W849, BILL},
        {850, 1200, 24, 1, 1, 0, 0, false, nullptr, BOTH},
        {800, 699, 24, 1, 0, 0, 0, false, H2700, BOTH},
        {800, 700, 24, 1, 0, 0, 0, false, nullptr, BOTH},
        {800, 2700, 24, 1, 0, 0, 0, false, nullptr, BOTH},
        {800, 2701, 24, 1, 0, 0, 0, false, H2700, BOTH},
        {800, 1200, 3, 1, 0, 0, 0, false, G50, BOTH},
        {800, 1200, 4, 1, 0, 0, 0, false, nullptr, BOTH},
        {800, 1200, 50, 1, 0, 0, 0, false, nullptr, BOTH},
        {800, 1200, 51, 1, 0, 0, 0, false, G50, BOTH},
        {1400, 1200, 24, 1, 0, 0, 0, false, nullptr, BOTH},
        {1401, 1200, 24, 1, 0, 0, 0, false, PIVOT, BOTH},
        {1401, 1200, 24, 1, 0, 0, 1, false, nullptr, BOTH},
        {509, 1200, 24, 1, 0, 0, 0, true, KIT8, RULE},
        {510, 1200, 24, 1, 0, 0, 0, true, nullptr, BOTH},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " glass " << c.glass << " type " << c.hinge
                                        << " double " << c.tipologia << " nose " << c.chiusura << " pivot " << c.fulcro
                                        << " kit8 " << c.kit8);
        Set(c.width, c.height, c.glass);
        SelectHingeType(editor, c.hinge);
        editor.m_radTipologia.selection = c.tipologia;
        editor.m_radPalettoNasello.selection = c.chiusura;
        editor.m_radFulcro.selection = c.fulcro;
        editor.m_chkKit8.checked = c.kit8;
        const std::string message = c.message ? c.message : "";
        // For width 429 with the bolt and nose, validation must return an empty text and the bill
        // W849. For width 509 with the eight-point kit it is the reverse: KIT8 here and an empty
        // text from the bill.
        EXPECT_EQ(editor.FirstValidationFailure(), c.who == BILL ? "" : message);
        EXPECT_EQ(BillMessage(), c.who == RULE ? "" : message);
    }
    EXPECT_EQ(messages.Transcript(), "");
}

// The kits are forced, refused and supplied at the same sizes: the rule that
// ticks the six-point kit and the second sash's extra part, the rule that
// ticks or refuses the eight-point kit and its rod D.
TEST_F(WindowLimitsTest, TheKitsFollowTheSameLimitsInTheRulesAndTheBill)
{
    editor.m_radTipologia.selection = 1;
    // Stays at 1 for the whole test, so that the 1401 wide sash further down validates without the
    // pivot message.
    editor.m_radFulcro.selection = 1;
    const struct {
        int width, height;
        bool kit6Forced, secondSashPart;
    } heights[] = {
        {800, 1400, false, false},
        {800, 1401, true, true},
    };
    for (const auto& c : heights) {
        SCOPED_TRACE(c.height);
        Set(c.width, c.height, 10);
        // Unticked before the bill is read, so the extra part at 1401 can only come from the
        // height. The rule runs after that and ticks the box.
        editor.m_chkKit6.checked = false;
        EXPECT_EQ(BillLists("AA.1767"), c.secondSashPart) << "without the kit ticked";
        editor.OnUpdateKit6();
        EXPECT_EQ(editor.m_chkKit6.checked, c.kit6Forced);
        EXPECT_EQ(editor.m_chkKit6.enabled, !c.kit6Forced);
    }

    editor.m_radTipologia.selection = 0;
    const struct {
        int width;
        // The two flags together give three states: at 509 the kit is cleared and locked, from 510
        // to 1400 the user decides, and at 1401 it is ticked and locked.
        bool kit8Kept, kit8Enabled;
        const char* rodD; // the rod D line of the bill, nullptr for none
    } widths[] = {
        {509, false, false, nullptr},
        {510, true, true, "ASTA.1725"},
        {1400, true, true, "ASTA.1726"},
        {1401, true, false, "ASTA.1726"},
    };
    for (const auto& c : widths) {
        SCOPED_TRACE(c.width);
        Set(c.width, 1200, 10);
        editor.m_chkKit8.checked = true;
        // Validation has to come before OnUpdateKit8, which clears the tick at 509 and with it the
        // reason for the message.
        EXPECT_EQ(editor.FirstValidationFailure(), c.kit8Kept ? "" : KIT8);
        editor.UpdateArticles();
        std::string rodD;
        // The rod is found by the start of its short description, because its code changes with
        // the width. An empty result means no such line.
        for (const CArticolo& line : editor.m_serramento.Articoli)
            if (line.DescrCorta.StartsWith("ASTA D: "))
                rodD = std::string(line.Codice.utf8_str());
        EXPECT_EQ(rodD, c.rodD ? c.rodD : "");
        editor.OnUpdateKit8();
        EXPECT_EQ(editor.m_chkKit8.checked, c.kit8Kept);
        EXPECT_EQ(editor.m_chkKit8.enabled, c.kit8Enabled);
    }
    // Taken off a wide sash: the rule ticks it again.
    Set(1401, 1200, 10);
    editor.m_chkKit8.checked = false;
    editor.OnUpdateKit8();
    EXPECT_TRUE(editor.m_chkKit8.checked);
    EXPECT_EQ(messages.Transcript(), "");
}

// A limit changed without its message would tell the user the old bounds.
TEST(WindowLimits, EveryMessageNamesItsBounds)
{
    for (const SizeRange* range :
        {&SASH_WIDTH_OVERLAPPING, &SASH_WIDTH_FLUSH, &SASH_WIDTH_BOLT_AND_NOSE, &SASH_HEIGHT, &GLASS_THICKNESS}) {
        const wxString message = range->message;
        // The ending is built from the range itself: bounds of 360 and 1700 require a message that
        // ends in " tra 360 e 1700".
        EXPECT_TRUE(message.EndsWith(" tra " + FormatInt(range->min) + " e " + FormatInt(range->max))) << message;
    }

    CSerramento wide;
    wide.LarghezzaAnta = WIDE_SASH_WIDTH + 1;
    // Height and glass sit on their lower bounds, which are still allowed, so the width is what
    // the message is about.
    wide.AltezzaAnta = SASH_HEIGHT.min;
    wide.SpessoreVetro = GLASS_THICKNESS.min;
    wide.TipoCerniera = 1;
    EXPECT_TRUE(SizeCheckMessage(wide).Contains(" " + FormatInt(WIDE_SASH_WIDTH) + " mm ")) << SizeCheckMessage(wide);

    // The copy keeps the valid height, glass and hinge type; the width drops one below the kit's
    // minimum.
    CSerramento narrow = wide;
    narrow.LarghezzaAnta = KIT8_MIN_WIDTH - 1;
    narrow.Kit8PuntiChiusura = true;
    const wxString kit8 = SizeValidationFailure(narrow, {true, true, true}).message;
    EXPECT_TRUE(kit8.EndsWith(" " + FormatInt(KIT8_MIN_WIDTH))) << kit8;
}

TEST(WindowLimits, ACodeOutsideTheHingeTypesHasNoneOfTheirParts)
{
    // Takes the nearest codes on both sides of the valid range, then the extreme integers, where
    // arithmetic on the code could overflow.
    for (const int code : {0, HINGE_TYPE_COUNT + 1, -1, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(code);
        const HingeType& type = HingeClass(code);
        EXPECT_EQ(type.code, 0);
        // An unknown code yields an entry with null pointers, so a caller must test text and
        // loadColumn before using them.
        EXPECT_EQ(type.text, nullptr);
        EXPECT_FALSE(type.flush);
        EXPECT_FALSE(type.reinforcedGearboxes);
        EXPECT_EQ(type.loadColumn, nullptr);
        EXPECT_EQ(type.finishArticle[0], 0);
        EXPECT_EQ(type.finishArticle[1], 0);
        // Compares addresses: the very same range object is expected, not one with equal bounds.
        EXPECT_EQ(&SashWidthRange(code), &SASH_WIDTH_OVERLAPPING);
    }
    for (int code = 1; code <= HINGE_TYPE_COUNT; ++code)
        EXPECT_EQ(HingeClass(code).code, code);
}
