/*
 * Checks the steps that add accessories to a window's article list: closing kits, second sash,
 * handle and arms. Tests fill an editor's record or its choice controls, call one step directly
 * and compare the resulting lines as text. Expected codes come from the catalogue the fixture
 * opens, and some tests open it again with extra rows or with identifiers whose look-up fails. The
 * message transcript shows whether a step reported an error, so tests that read it check both the
 * lines and the silence or failure around them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "WindowFixture.h"
#include "app/Constants.h"
#include "window/WindowEditor.h"

namespace {

class AccessoriesTest : public WindowFixture {
protected:
    void SetUp() override { OpenCatalogue(); }
};

// "code quantity" of each line, comma separated.
std::string Compact(const std::vector<CArticolo>& articles)
{
    // An empty list gives an empty string, which is how the cases below express that nothing was
    // added.
    std::string out;
    for (const CArticolo& a : articles)
        out += (out.empty() ? "" : ", ") + std::string(a.Codice.utf8_str()) + " " + std::to_string(a.Quantita);
    return out;
}

} // namespace

// Kits come first, 6-point before 8-point, and the cams last. Apertura picks the .D or .S code of
// a kit, while the cams have one code for both hands and take their count as the quantity, so 3
// gives "ROSTRO 3" and 0 gives no line.
TEST_F(AccessoriesTest, ClosingKitsAndCams)
{
    const struct {
        int apertura;
        bool kit6, kit8;
        int cams;
        const char* lines;
    } cases[] = {
        {0, true, true, 3, "K6.S 1, K8.S 1, ROSTRO 3"}, {1, true, true, 1, "K6.D 1, K8.D 1, ROSTRO 1"},
        {1, true, false, 0, "K6.D 1"}, {0, false, true, 0, "K8.S 1"}, {0, false, false, 0, ""},
        {2, true, false, -2, "K6.S 1, ROSTRO -2"}, // anything but 1 is left-hand; any count but 0 is looked up
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        // A new editor for each case keeps the record of one case from leaking into the next.
        WindowEditor editor(Context());
        CSerramento& s = editor.m_serramento;
        s.Apertura = c.apertura;
        s.Kit6PuntiChiusura = c.kit6;
        s.Kit8PuntiChiusura = c.kit8;
        s.NRostriAntiEffrazione = c.cams;
        std::vector<CArticolo> articles;
        editor.AddClosingKits(articles);
        EXPECT_EQ(Compact(articles), c.lines);
    }
    EXPECT_EQ(messages.Transcript(), "");
}

// The lines come in a fixed order: AA.1767, bolts, nose, keeper. AA.1767 appears above a height of
// 1400 (1400 gives none, 1401 gives one) or whenever the 6-point kit is chosen. With a nose there
// is one bolt instead of two, and Apertura picks NAS.D or NAS.S. Keeper 1796 gives one QXM4471, or
// two with Fulcro 1, keeper 359 gives two QXM4418, and -1 gives no keeper line.
TEST_F(AccessoriesTest, SecondSashBoltsNoseAndKeeper)
{
    const struct {
        int chiusura; // 0 two bolts, 1 bolt and nose
        int apertura;
        int fulcro;
        int height;
        bool kit6;
        int keeper;
        const char* lines;
    } cases[] = {
        {0, 0, 0, 1200, false, 1796, "PAL.1760 2, QXM4471 1"},
        {0, 0, 1, 1200, false, 1796, "PAL.1760 2, QXM4471 2"},
        {0, 0, 0, 1200, false, 359, "PAL.1760 2, QXM4418 2"},
        {1, 1, 0, 1200, false, 1796, "PAL.1760 1, NAS.D 1, QXM4471 1"},
        {1, 0, 0, 1200, false, 359, "PAL.1760 1, NAS.S 1, QXM4418 2"},
        {0, 0, 0, 1400, false, 1796, "PAL.1760 2, QXM4471 1"},
        {0, 0, 0, 1401, false, 1796, "AA.1767 1, PAL.1760 2, QXM4471 1"},
        {0, 0, 0, 1200, true, 1796, "AA.1767 1, PAL.1760 2, QXM4471 1"},
        {1, 1, 1, 2000, false, -1, "AA.1767 1, PAL.1760 1, NAS.D 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        WindowEditor editor(Context());
        CSerramento& s = editor.m_serramento;
        // Set to a double window, the type that has a second sash.
        s.Tipologia = 1;
        s.ChiusuraAntaAffiancata = c.chiusura;
        s.Apertura = c.apertura;
        s.Fulcro = c.fulcro;
        s.AltezzaAnta = c.height;
        s.Kit6PuntiChiusura = c.kit6;
        s.FerrogliereID = c.keeper;
        s.PalettoID = 1760;
        std::vector<CArticolo> articles;
        editor.AddSecondSashAccessories(articles);
        EXPECT_EQ(Compact(articles), c.lines);
    }
    EXPECT_EQ(messages.Transcript(), "");
}

// A lever handle (TipoComando 1) adds MART.ACC after the handle itself. With NO_HANDLE only
// MART.ACC remains, but with nothing selected neither line is added.
TEST_F(AccessoriesTest, HandleComesFromTheChoices)
{
    const struct {
        const char* name;
        int tipoComando;
        int handle; // 0: nothing selected
        bool finish;
        const char* lines;
    } cases[] = {
        {"espagnolette", 0, 1117, true, "CR.1117|F9|1|1|it CR.1117\n"},
        {"espagnolette without finish", 0, 1117, false, "CR.1117||1|1|it CR.1117\n"},
        {"lever handle", 1, 1117, true, "CR.1117|F9|1|1|it CR.1117\nMART.ACC||1|1|it MART.ACC\n"},
        {"lever handle \"Nessuna\"", 1, NO_HANDLE, false, "MART.ACC||1|1|it MART.ACC\n"},
        {"lever handle, nothing selected", 1, 0, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WindowEditor editor(Context());
        editor.m_serramento.TipoComando = c.tipoComando;
        // The record's identifier is stale on purpose: the step reads the choice.
        editor.m_serramento.CodiceComandoID = 1796;
        // The mock choice gets its entry in every case, and only the selection is left out for 0.
        // The step therefore has to look at the selection and not at whether the list has entries.
        editor.m_choCodiceComando.Append("a handle", ClientDataCodiciComando{c.handle});
        if (c.handle != 0)
            editor.m_choCodiceComando.Select(0);
        // The line carries the visible text "F9", not the identifier 7 stored with it.
        editor.m_choFinituraComando.Append("F9", ClientDataFiniture{7});
        if (c.finish)
            editor.m_choFinituraComando.Select(0);
        std::vector<CArticolo> articles;
        editor.AddHandle(articles);
        EXPECT_EQ(Lines(articles), c.lines);
    }
    EXPECT_EQ(messages.Transcript(), "");
}

// NO_HANDLE gets no special treatment in the look-up. It usually adds no line because the
// catalogue has no such article, so once a row with that identifier exists, its line appears in
// front of MART.ACC.
TEST_F(AccessoriesTest, NoHandleIsLookedUpLikeAnyArticle)
{
    OpenCatalogue("INSERT INTO T_ARTICLES (ID, CODE_COMPLETE, NUM_PIECES) VALUES (-100, 'NONE', 1);"
                  "INSERT INTO DESCS VALUES (-100, 1, 'it NONE');");
    WindowEditor editor(Context());
    editor.m_serramento.TipoComando = 1;
    editor.m_choCodiceComando.Append("Nessuna", ClientDataCodiciComando{NO_HANDLE});
    editor.m_choCodiceComando.Select(0);
    std::vector<CArticolo> articles;
    editor.AddHandle(articles);
    EXPECT_EQ(Compact(articles), "NONE 1, MART.ACC 1");
}

// BR.PN replaces BR only when both conditions hold. A leftover ChiusuraAntaAffiancata of 1 on a
// single window must not change the arms.
TEST_F(AccessoriesTest, ArmsForBoltAndNoseOnlyOnADoubleWindow)
{
    const struct {
        int tipologia, chiusura;
        const char* lines;
    } cases[] = {
        {0, 0, "BR 1"},
        {0, 1, "BR 1"},
        {1, 0, "BR 1"},
        {1, 1, "BR.PN 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        WindowEditor editor(Context());
        editor.m_serramento.Tipologia = c.tipologia;
        editor.m_serramento.ChiusuraAntaAffiancata = c.chiusura;
        // The same sash size is used throughout, so a different code can only come from the two
        // flags.
        editor.m_serramento.LarghezzaAnta = 800;
        editor.m_serramento.AltezzaAnta = 1200;
        std::vector<CArticolo> articles;
        editor.AddArms(articles);
        EXPECT_EQ(Compact(articles), c.lines);
    }
}

// NULL code and description become empty strings and NULL pieces become 0, while finish and
// quantity come from the caller. That gives "|F|0|4|" for the first call.
TEST_F(AccessoriesTest, AddArticleByIdReadsNullsAsDefaultsAndReportsFailure)
{
    OpenCatalogue("INSERT INTO T_ARTICLES (ID, CODE_COMPLETE, NUM_PIECES) VALUES (1999, NULL, NULL);"
                  "INSERT INTO DESCS VALUES (1999, 1, NULL);"
                  "INSERT INTO FAIL_IDS VALUES (1743);");
    WindowEditor editor(Context());
    std::vector<CArticolo> articles;
    EXPECT_TRUE(editor.AddArticleById(articles, 1999, "F", 4));
    EXPECT_TRUE(editor.AddArticleById(articles, 4242, "F", 1)); // no such article: nothing, no error
    EXPECT_EQ(Lines(articles), "|F|0|4|\n");
    EXPECT_EQ(messages.Transcript(), "");

    // Unlike a missing article, a failing look-up returns false and is reported. The list keeps
    // its one earlier line.
    EXPECT_FALSE(editor.AddArticleById(articles, 1743, "", 1));
    EXPECT_EQ(articles.size(), 1u);
    EXPECT_EQ(messages.Transcript(), FailedLookUp());
}

// A failing look-up ends its step: the rules after it are skipped.
TEST_F(AccessoriesTest, EachStepStopsAtItsFailingRule)
{
    // Lines added before the failing identifier stay. With 1746 failing, K6.S is already in the
    // list, K8.S is missing and the two cams are never reached. With 1741 failing, the nose is
    // missing and so is the keeper after it.
    const struct {
        int failing;
        std::function<void(WindowEditor&, std::vector<CArticolo>&)> step;
        const char* lines;
    } cases[] = {
        {1117, [](WindowEditor& e, std::vector<CArticolo>& a) { e.AddHandle(a); }, ""},
        {1746, [](WindowEditor& e, std::vector<CArticolo>& a) { e.AddClosingKits(a); }, "K6.S 1"},
        {1767, [](WindowEditor& e, std::vector<CArticolo>& a) { e.AddSecondSashAccessories(a); }, ""},
        {1741, [](WindowEditor& e, std::vector<CArticolo>& a) { e.AddSecondSashAccessories(a); },
            "AA.1767 1, PAL.1760 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failing);
        // The catalogue is opened again for each case so that only one identifier fails, and the
        // messages are cleared so that exactly one failure is expected.
        OpenCatalogue(wxString::Format("INSERT INTO FAIL_IDS VALUES (%d);", c.failing));
        messages.Clear();
        WindowEditor editor(Context());
        // One record serves all four steps. It turns on every rule they contain, so a line that is
        // absent from the result was skipped because of the failure and not for lack of a choice.
        // The 6-point kit is what calls for article 1767 here.
        CSerramento& s = editor.m_serramento;
        s.TipoComando = 1;
        s.Kit6PuntiChiusura = true;
        s.Kit8PuntiChiusura = true;
        s.NRostriAntiEffrazione = 2;
        s.Tipologia = 1;
        s.ChiusuraAntaAffiancata = 1;
        s.PalettoID = 1760;
        s.FerrogliereID = 1796;
        editor.m_choCodiceComando.Append("CR.1117", ClientDataCodiciComando{1117});
        editor.m_choCodiceComando.Select(0);
        std::vector<CArticolo> articles;
        c.step(editor, articles);
        EXPECT_EQ(Compact(articles), c.lines);
        EXPECT_EQ(messages.Transcript(), FailedLookUp());
    }
}
