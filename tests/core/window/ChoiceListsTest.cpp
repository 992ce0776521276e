/*
 * Tests how WindowEditor derives its choice lists from the window record, the extruder and profile
 * it was opened with, and the catalogue. The usual path is to build an EditorContext from SQL
 * text, open an editor on it, set fields of m_serramento, call a Fill method and read back the
 * items, the selection and the record. The fields have to be set before the call, because the fill
 * works from them. Refills also depend on what was selected before, so some tests fill, select and
 * fill again on one editor. The recorded messages tell whether a catalogue access failed.
 */
#include <gtest/gtest.h>

#include <climits>

#include "EditorContext.h"
#include "app/Constants.h"
#include "window/WindowEditor.h"

namespace {

std::vector<int> HingeCodes(const WindowEditor& editor)
{
    std::vector<int> codes;
    for (const auto& item : editor.m_choTipoCerniera.items)
        codes.push_back(item.client.code);
    return codes;
}

// A template because the choices carry different client data; only items and text are needed here.
template <typename Choice> std::vector<wxString> Texts(const Choice& choice)
{
    std::vector<wxString> texts;
    for (const auto& item : choice.items)
        texts.push_back(item.text);
    return texts;
}

// Takes width before height, whereas MaxGlassThickness takes H before L: SetSizes(editor, 1700,
// 2700, 10) belongs to the limits listed for H 2700, L 1700.
void SetSizes(WindowEditor& editor, int width, int height, int glass)
{
    editor.m_serramento.LarghezzaAnta = width;
    editor.m_serramento.AltezzaAnta = height;
    editor.m_serramento.SpessoreVetro = glass;
}

} // namespace

// Pins exact integers, including results that are no usable thickness. A side of exactly 100 or of
// 0 gives INVALID, yet 99 x 500 gives a large negative number and 50 x 50 a large positive one, so
// callers cannot take INVALID as the only sign of a size that is too small.
TEST(MaxGlassThickness, FromTheLoadParameters)
{
    const int INVALID = INT_MIN;
    const struct {
        int H, L;
        int expected[4]; // types 1, 2, 3 and the flush types
    } cases[] = {
        {1200, 800, {53, 69, 84, 36}},
        {2700, 1700, {9, 11, 14, 6}},
        {700, 360, {272, 349, 426, 240}},
        {50, 50, {12741, 19141, 19141, 6341}}, // below 100: the formulas as they stand
        {99, 500, {-107784, -137784, -167784, -107784}},
        {100, 800, {INVALID, INVALID, INVALID, INVALID}},
        {1200, 100, {INVALID, INVALID, INVALID, INVALID}},
        {1200, 0, {INVALID, INVALID, INVALID, INVALID}},
        {0, 0, {INVALID, INVALID, INVALID, INVALID}},
    };
    // Row t belongs to column t of expected; the last row serves hinge types 4, 5 and 6 together.
    const int params[4][3] = {{110, 40, 100}, {140, 60, 130}, {170, 60, 130}, {110, 25, 70}};
    for (const auto& c : cases)
        for (int t = 0; t < 4; ++t)
            EXPECT_EQ(
                WindowEditor::MaxGlassThickness(c.H, c.L, params[t][0], params[t][1], params[t][2]), c.expected[t])
                << "H " << c.H << " L " << c.L << " type " << t + 1;
}

// Runs the fill twice per case, with a selection and a dummy article row in between, so that the
// second fill must rebuild the list, settle the selection and empty the rows.
TEST(FillHingeTypes, TheProfileDecidesTheTypes)
{
    const struct {
        const char* name;
        int estrusore;
        const char* links; // article ids linked to profile 30
        // The cases fix a precedence among the links: 1719 gives type 4 even when 1899 and 1720
        // are linked too, 1899 gives type 6 even with 1720, and 1720 alone gives type 5. Without
        // any of the three the list is types 1 to 3.
        std::vector<int> codes;
        int selection; // after a refill with type 2 (index 1) selected before
    } cases[] = {
        {"no extruder: all six", NO_EXTRUDER, "", {1, 2, 3, 4, 5, 6}, 1},
        {"linked to 1719", 3, "1719,1899,1720", {4}, 0},
        {"linked to 1899 and 1720", 3, "1899,1720", {6}, 0},
        {"linked to 1720", 3, "1720", {5}, 0},
        {"overlapping profile keeps the selection", 3, "359", {1, 2, 3}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        wxString sql = Articles({{359, "QXM4418"}, {1719, "H1719"}, {1720, "H1720"}, {1899, "H1899"}});
        // The empty case has no ids, and the check below keeps an empty piece from becoming an
        // INSERT with a missing value.
        for (const wxString& id : wxSplit(c.links, ','))
            if (!id.empty())
                sql += "INSERT INTO t_profiles_to_articles VALUES (30, " + id + ");";
        EditorContext context(sql, c.estrusore, 30);
        WindowEditor editor(context.Context());
        SetSizes(editor, 800, 1200, 24);
        editor.FillHingeTypes();
        editor.m_choTipoCerniera.Select(1);
        editor.m_rows.push_back(ArticleRow{});
        editor.FillHingeTypes();
        EXPECT_EQ(HingeCodes(editor), c.codes);
        // With several items type 2 stays selected at index 1; a list of one item ends with that
        // item selected, at index 0.
        EXPECT_EQ(editor.m_choTipoCerniera.selection, c.selection);
        EXPECT_TRUE(editor.m_rows.empty()) << "the article list is emptied";
        EXPECT_EQ(context.messages.Transcript(), "");
    }
}

TEST(FillHingeTypes, FeasibilityAndItsLabel)
{
    EditorContext context("", NO_EXTRUDER);
    WindowEditor editor(context.Context());
    SetSizes(editor, 800, 1200, 40);
    editor.FillHingeTypes();
    // A reference to the editor's own vector, so after each later refill it shows the new items
    // without being fetched again.
    const auto& items = editor.m_choTipoCerniera.items;
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items[0].text, "Portata max 110 Kg sormonto");
    EXPECT_TRUE(items[0].client.feasible);
    // At 800 x 1200 the limits are 53 for type 1 and 36 for type 4, so a glass of 40 fits the
    // first and not the second.
    EXPECT_EQ(items[0].client.maxGlass, 53);
    EXPECT_FALSE(items[0].client.flush);
    EXPECT_TRUE(items[2].client.feasible);
    EXPECT_EQ(items[3].text, "Portata max 70 Kg compl. int. - NON ESEGUIBILE");
    EXPECT_FALSE(items[3].client.feasible);
    EXPECT_EQ(items[3].client.maxGlass, 36);
    EXPECT_TRUE(items[3].client.flush);
    EXPECT_EQ(items[5].text, "Portata max 70 Kg compl. int. H battuta 10 mm - NON ESEGUIBILE");
    EXPECT_FALSE(editor.NoHingeTypeFeasible());
    EXPECT_TRUE(editor.IsHingeTypeUnfeasible(4));
    EXPECT_FALSE(editor.IsHingeTypeUnfeasible(1));

    // A glass of 10 at 1700 x 2700: types 2 and 3 only.
    SetSizes(editor, 1700, 2700, 10);
    editor.FillHingeTypes();
    std::vector<bool> feasible;
    for (const auto& item : items)
        feasible.push_back(item.client.feasible);
    // The limits at this size are 9, 11 and 14 for types 1 to 3 and 6 for the flush types; only 11
    // and 14 admit a glass of 10.
    EXPECT_EQ(feasible, (std::vector<bool>{false, true, true, false, false, false}));

    // No width yet: nothing feasible, but no item says so.
    SetSizes(editor, 0, 1200, 24);
    // A width of 0 makes the limit invalid. The flag and the label part ways here: feasible is
    // false, but the text gets no suffix, so code must read the flag and not the text.
    editor.FillHingeTypes();
    EXPECT_TRUE(editor.NoHingeTypeFeasible());
    for (const auto& item : items)
        EXPECT_FALSE(item.text.Contains("NON ESEGUIBILE")) << item.text;

    // A glass of 0 is feasible whenever the type has a positive limit.
    SetSizes(editor, 800, 1200, 0);
    editor.FillHingeTypes();
    EXPECT_TRUE(items[3].client.feasible);

    editor.m_choTipoCerniera.Clear();
    EXPECT_TRUE(editor.NoHingeTypeFeasible()) << "an empty choice has nothing feasible";
}

// Type and pack together pick the article whose linked finishes are listed. Type 1 with pack 0
// must come from 1717, the one article linked to both 3 and 1; ARGENTO comes first although the
// link to 3 was inserted first. Type 0 has no article and gives an empty list.
TEST(FillFinishes, HingeFinishesByTypeAndPack)
{
    const wxString sql = Articles({{1717, "a"}, {1718, "b"}, {1719, "c"}, {1720, "d"}, {1722, "e"}, {1723, "f"},
                             {1724, "g"}, {1899, "h"}})
        + "INSERT INTO T_FINISHINGS VALUES (1, 'ARGENTO'), (2, 'BRONZO'), (3, 'ORO'), (4, 'ZINCATO');"
          "INSERT INTO t_finishings_to_articles VALUES (1717, 3), (1717, 1), (1718, 4), (1719, 2), (1720, 1), "
          "(1722, 2), (1723, 3), (1724, 1), (1899, 4);";
    // One catalogue serves all cases, while each case opens its own editor so that no selection
    // carries over.
    EditorContext context(sql);
    const struct {
        int type, pack;
        std::vector<wxString> finishes;
    } cases[] = {
        {1, 0, {"ARGENTO", "ORO"}},
        {1, 1, {"ZINCATO"}},
        {2, 0, {"BRONZO"}},
        {2, 1, {"ZINCATO"}},
        {3, 0, {"ORO"}},
        {3, 1, {"ARGENTO"}},
        {4, 1, {"BRONZO"}},
        {5, 0, {"ARGENTO"}},
        {6, 1, {"ZINCATO"}},
        {0, 0, {}},
    };
    for (const auto& c : cases) {
        WindowEditor editor(context.Context());
        editor.m_serramento.TipoCerniera = c.type;
        editor.m_serramento.Confezionamento = c.pack;
        editor.FillHingeFinishes();
        EXPECT_EQ(Texts(editor.m_choFinituraCerniera), c.finishes) << c.type << "/" << c.pack;
        EXPECT_FALSE(editor.m_choFinituraCerniera.HasSelection());
    }
    WindowEditor editor(context.Context());
    editor.m_serramento.TipoCerniera = 1;
    editor.FillHingeFinishes();
    // The item carries the finish id beside its text: index 1 is ORO, whose id is 3, so index and
    // id must not be mixed up.
    EXPECT_EQ(editor.m_choFinituraCerniera.items[1].client.id, 3);
}

namespace {

// Codes tell which filter an article passes: 1117 and 1151 are left-hand only, 1118 and 1150
// right-hand only, 1130 and 1131 fit both sides. In KVX_CREMONESI the values are ID, MAN_LOGICA,
// MAN_TRADIZIONALE and ORDINAMENTO, by position, so a change in the schema's column order would
// alter their meaning.
const wxString HANDLES_SQL
    = "INSERT INTO T_ARTICLES (ID, CODE_COMPLETE, NUM_PIECES, DESTRO, SINISTRO) VALUES "
      "(1117, 'CR.1117', 1, 'F', 'T'), (1118, 'CR.1118', 1, 'T', 'F'), (1130, 'CR.LOG', 1, 'T', 'T'), "
      "(1131, 'CR.BOTH', 1, 'T', 'T'), (1150, 'MA.DX', 1, 'T', 'F'), (1151, 'MA.SX', 1, 'F', 'T');"
      "INSERT INTO KVX_CREMONESI VALUES (1117, 'F', 'T', 2), (1118, 'F', 'T', 2), (1130, 'T', 'F', 1), "
      "(1131, 'T', 'T', 1);"
      "INSERT INTO KVX_MARTELLINE VALUES (1150), (1151);"
      "INSERT INTO T_FINISHINGS VALUES (1, 'ARGENTO'), (2, 'BRONZO'), (3, 'ORO');"
      "INSERT INTO t_finishings_to_articles VALUES (1117, 1), (1117, 2), (1118, 2), (1118, 3);";

} // namespace

// For TipoComando 0 both side and Manovra filter, and ORDINAMENTO sorts: CR.BOTH with 1 precedes
// CR.1117 with 2. For a tie the expected order is 1130 before 1131, which is not alphabetical. For
// TipoComando 1 only the side decides, and "Nessuna" closes the list.
TEST(FillHandleCodes, ByHandleTypeOperationAndSide)
{
    EditorContext context(HANDLES_SQL);
    const struct {
        int comando, manovra, apertura;
        std::vector<wxString> codes;
    } cases[] = {
        {0, 0, 0, {"CR.BOTH", "CR.1117"}},
        {0, 0, 1, {"CR.BOTH", "CR.1118"}},
        {0, 1, 1, {"CR.LOG", "CR.BOTH"}},
        {1, 0, 1, {"MA.DX", "Nessuna"}},
        {1, 1, 0, {"MA.SX", "Nessuna"}},
    };
    for (const auto& c : cases) {
        WindowEditor editor(context.Context());
        editor.m_serramento.TipoComando = c.comando;
        editor.m_serramento.Manovra = c.manovra;
        editor.m_serramento.Apertura = c.apertura;
        editor.FillHandleCodes();
        EXPECT_EQ(Texts(editor.m_choCodiceComando), c.codes) << c.comando << c.manovra << c.apertura;
        if (c.comando == 1) {
            EXPECT_EQ(editor.m_choCodiceComando.items.back().client.id, NO_HANDLE);
        }
    }
    EXPECT_EQ(context.messages.Transcript(), "");
}

// Follows one editor through three refills. Each step builds on the selection and record left by
// the one before, so the steps cannot be reordered.
TEST(FillHandleCodes, SwitchingSideKeepsThePartnerHandleAndItsFinish)
{
    EditorContext context(HANDLES_SQL);
    WindowEditor editor(context.Context());
    editor.FillHandleCodes(); // left-hand espagnolettes
    editor.m_choCodiceComando.Select(1);
    ASSERT_EQ(editor.m_choCodiceComando.Selected()->id, 1117);
    // The record is set by hand to match the selection, because FillHandleFinishes lists the
    // finishes of the handle in the record.
    editor.m_serramento.CodiceComandoID = 1117;
    editor.FillHandleFinishes();
    editor.m_choFinituraComando.Select(1); // BRONZO, which 1118 also has
    ASSERT_EQ(editor.m_choFinituraComando.Selected()->id, 2);

    editor.m_serramento.Apertura = 1;
    editor.FillHandleCodes();
    ASSERT_TRUE(editor.m_choCodiceComando.HasSelection());
    EXPECT_EQ(editor.m_choCodiceComando.Selected()->id, 1118);
    EXPECT_EQ(editor.m_serramento.CodiceComandoID, 1118);
    EXPECT_EQ(Texts(editor.m_choFinituraComando), (std::vector<wxString>{"BRONZO", "ORO"}));
    // BRONZO was at index 1 for 1117 and is at index 0 for 1118, so the finish is kept by what it
    // is and not by its position.
    EXPECT_EQ(editor.m_choFinituraComando.SelectedText(), "BRONZO");
    EXPECT_EQ(editor.m_serramento.FinituraComandoID, 2);

    // A lever handle of another shape: no match, the finish list follows the record's old handle.
    editor.m_serramento.TipoComando = 1;
    editor.FillHandleCodes();
    EXPECT_FALSE(editor.m_choCodiceComando.HasSelection());
    // With nothing selected the record keeps 1118, which is why the finish list still holds two
    // entries, though none is selected.
    EXPECT_EQ(editor.m_serramento.CodiceComandoID, 1118);
    EXPECT_EQ(editor.m_choFinituraComando.GetCount(), 2u);
    EXPECT_FALSE(editor.m_choFinituraComando.HasSelection());

    // "Nessuna" is kept across refills and has no finishes.
    editor.m_choCodiceComando.Select(static_cast<int>(editor.m_choCodiceComando.GetCount()) - 1);
    editor.m_serramento.Apertura = 0;
    editor.FillHandleCodes();
    EXPECT_EQ(editor.m_choCodiceComando.SelectedText(), "Nessuna");
    EXPECT_EQ(editor.m_serramento.CodiceComandoID, NO_HANDLE);
    EXPECT_EQ(editor.m_choFinituraComando.GetCount(), 0u);
}

// Keepers depend on the profile's links unless there is no extruder, when both are offered even
// for profile 32, which has no links. QXM4471 precedes QXM4418 although its article was inserted
// later.
TEST(FillKeepersAndBolts, FromTheProfileLinks)
{
    const wxString sql = Articles({{359, "QXM4418"}, {1796, "QXM4471"}, {1760, "P.60"}, {1761, "P.61"}, {1762, "P.62"},
                             {1765, "P.65"}, {1766, "NOT.A.BOLT"}})
        + "INSERT INTO t_profiles_to_articles VALUES (30, 359), (30, 1765), (30, 1762), "
          "(31, 1796), (31, 359);";
    const struct {
        int estrusore, profile;
        std::vector<wxString> keepers;
        int bolt;
    } cases[] = {
        {3, 30, {"QXM4418"}, 1762},
        {3, 31, {"QXM4471", "QXM4418"}, -1},
        {3, 32, {}, -1},
        {NO_EXTRUDER, 32, {"QXM4471", "QXM4418"}, -1},
    };
    for (const auto& c : cases) {
        EditorContext context(sql, c.estrusore, c.profile);
        WindowEditor editor(context.Context());
        editor.FillKeepers(c.profile);
        EXPECT_EQ(Texts(editor.m_choFerrogliere), c.keepers) << c.profile;
        // Profile 30 is linked to 1765 and 1762, in that order, and the default is 1762. A result
        // of -1 means that no bolt is linked.
        EXPECT_EQ(editor.DefaultBoltForProfile(c.profile), c.bolt) << c.profile;
        editor.FillBolts();
        // The bolt list is the same for every profile and leaves out 1766; the extruder affects
        // only whether the control is visible.
        EXPECT_EQ(Texts(editor.m_choPaletto), (std::vector<wxString>{"P.60", "P.61", "P.62", "P.65"}));
        EXPECT_EQ(editor.m_choPaletto.visible, c.estrusore == NO_EXTRUDER);
    }
}

TEST(ChoiceLists, ACatalogueErrorIsReportedAndTheFillGoesOn)
{
    // The DROPs run after the schema, so the catalogue still opens and the failures come later,
    // from the single queries.
    EditorContext context("DROP TABLE t_profiles_to_articles; DROP TABLE T_FINISHINGS;");
    WindowEditor editor(context.Context());
    SetSizes(editor, 800, 1200, 24);
    editor.FillHingeTypes(); // three profile tests fail, the overlapping types stay
    // A link test that fails counts as not linked, so none of 1719, 1899 and 1720 takes effect.
    EXPECT_EQ(HingeCodes(editor), (std::vector<int>{1, 2, 3}));
    editor.m_serramento.TipoCerniera = 1;
    editor.FillHingeFinishes();
    EXPECT_EQ(editor.m_choFinituraCerniera.GetCount(), 0u);
    const auto& messages = context.messages.Messages();
    // Three messages come from the profile tests and one from the finishes query, which needs the
    // dropped T_FINISHINGS.
    ASSERT_EQ(messages.size(), 4u);
    // The comparison stops before the table name, since the messages concern two different tables.
    for (const auto& m : messages)
        EXPECT_TRUE(
            m.text.StartsWith("Si e' verificato un errore di accesso ai dati: SQL logic error[1]: no such table"))
            << m.text;
}
