/*
 * Checks the computation of the whole bill of materials, from the dialog's controls to the article
 * lines and the displayed rows. Most tests start from a complete window, change a few controls,
 * call UpdateArticles and compare the lines as text. The result is either a list of articles, a
 * single row saying why the window can't be made, or nothing when data is missing. Other tests
 * call the code exchange and the query helper directly. Catalogues with extra rows, failing
 * identifiers or a missing table show how far an error reaches.
 */
#include <gtest/gtest.h>

#include <functional>

#include "WindowFixture.h"
#include "app/Constants.h"
#include "window/WindowEditor.h"

namespace {

class BillOfMaterialsTest : public WindowFixture {
protected:
    // The catalogue is opened first, then the controls of the shared editor are filled with a
    // complete window. Tests that need another editor make their own and fill it the same way.
    void SetUp() override
    {
        OpenCatalogue();
        MakeCompleteWindow(editor);
    }

    // The message rows, one per line.
    std::string MessageRows() const
    {
        // Message rows are told apart from article rows by their flag. An empty result means that
        // the list holds no message.
        std::string out;
        for (const ArticleRow& row : editor.m_rows)
            if (row.message)
                out += std::string(row.descrizione.utf8_str()) + "\n";
        return out;
    }

    WindowEditor editor{Context()};
};

// The reference bill of a left-hand single window, as code, finish, pieces, quantity and
// description. Only the hinge and the handle carry a finish, and the rods get a prefix such as
// "ASTA A: " in front of the catalogue description.
const char* const SINGLE_WINDOW = "||0|0|ANTA RIBALTA\n"
                                  "7150.L||10|1|it 7150.L\n"
                                  "BR||1|1|it BR\n"
                                  "QXC110|RAL9010|5|1|it QXC110\n"
                                  "CR.1117|F9|1|1|it CR.1117\n"
                                  "ASTA.1728||1|1|ASTA A: it ASTA.1728\n"
                                  "ASTA.1725||1|1|ASTA B: it ASTA.1725\n";

} // namespace

TEST_F(BillOfMaterialsTest, SingleWindowInOrder)
{
    // Three windows must not change the lines themselves, which hold the quantities for one
    // window. Only the displayed total is multiplied, so the gearbox row shows 1 x 3 = 3.
    editor.m_txtQuantita.text = "3";
    editor.UpdateArticles();
    EXPECT_EQ(Lines(editor.m_serramento.Articoli), SINGLE_WINDOW);
    for (const CArticolo& a : editor.m_serramento.Articoli)
        EXPECT_EQ(a.DescrLunga, "");
    // The list shows the lines, with the totals of three windows.
    ASSERT_EQ(editor.m_rows.size(), editor.m_serramento.Articoli.size());
    EXPECT_EQ(editor.m_rows[0].descrizione, "ANTA RIBALTA");
    EXPECT_EQ(editor.m_rows[1].totale, "3");
    EXPECT_EQ(MessageRows(), "");
    EXPECT_EQ(messages.Transcript(), "");
}

TEST_F(BillOfMaterialsTest, DoubleWindowAddsTheSecondSashAfterASeparator)
{
    // The single-window lines must stay as they are, with an empty separator, a heading and the
    // second-sash articles after them.
    editor.m_radTipologia.selection = 1;
    editor.UpdateArticles();
    EXPECT_EQ(Lines(editor.m_serramento.Articoli),
        std::string(SINGLE_WINDOW)
            + "||0|0|\n"
              "||0|0|ANTA AFFIANCATA\n"
              "AA.D|RAL9010|2|1|it AA.D\n"
              "PAL.1760||1|2|it PAL.1760\n"
              "QXM4471||1|1|it QXM4471\n");
    EXPECT_EQ(messages.Transcript(), "");

    // A right-hand main sash takes the left-hand second-sash part, which has
    // no finish.
    editor.m_radApertura.selection = 1;
    // Choosing bolt and nose changes two places: the arms become BR.PN, and the second sash gets
    // one bolt and NAS.D instead of two bolts. The nose follows the hand of the main sash, unlike
    // the second-sash part.
    editor.m_radPalettoNasello.selection = 1;
    editor.UpdateArticles();
    EXPECT_EQ(Lines(editor.m_serramento.Articoli),
        "||0|0|ANTA RIBALTA\n"
        "7150.R||10|1|it 7150.R\n"
        "BR.PN||1|1|it BR.PN\n"
        "QXC110|RAL9010|5|1|it QXC110\n"
        "CR.1117|F9|1|1|it CR.1117\n"
        "ASTA.1728||1|1|ASTA A: it ASTA.1728\n"
        "ASTA.1725||1|1|ASTA B: it ASTA.1725\n"
        "||0|0|\n"
        "||0|0|ANTA AFFIANCATA\n"
        "AA.S||2|1|it AA.S\n"
        "PAL.1760||1|1|it PAL.1760\n"
        "NAS.D||1|1|it NAS.D\n"
        "QXM4471||1|1|it QXM4471\n");
}

// The checks run in the order width, height, glass, pivot, and the first failure gives the only
// message. The upper width limit is 1500 for hinge types 4 and 6 and 1700 for types 1 and 3. A
// double window with bolt and nose narrows the range to 430 to 849, and both conditions are needed
// for that: 850 passes when either one is missing. Above 1400 the horizontal pivot is required, so
// 1400 passes without it and 1401 does not.
TEST_F(BillOfMaterialsTest, SizeChecksInOrderWithInclusiveBounds)
{
    const char* const W1500 = "La larghezza anta deve essere compresa tra 360 e 1500";
    const char* const W1700 = "La larghezza anta deve essere compresa tra 360 e 1700";
    const char* const W849 = "La larghezza anta deve essere compresa tra 430 e 849";
    const char* const H2700 = "L'altezza anta deve essere compresa tra 700 e 2700";
    const char* const G50 = "Lo spessore del vetro deve essere compreso tra 4 e 50";
    const char* const PIVOT = "NON ESEGUIBILE: per larghezze superiori a 1400 mm e' obbligatorio il fulcro orizzontale";
    const struct {
        int width, height, glass;
        int tipoCerniera;
        int tipologia, chiusura; // second sash: type, closing
        int fulcro;
        const char* message; // nullptr: the list is computed
    } cases[] = {
        {1500, 1200, 24, 4, 0, 0, 1, nullptr},
        {1501, 1200, 24, 4, 0, 0, 1, W1500},
        {359, 1200, 24, 6, 0, 0, 0, W1500},
        {1501, 1200, 24, 1, 0, 0, 1, nullptr},
        {1700, 1200, 24, 3, 0, 0, 1, nullptr},
        {1701, 1200, 24, 3, 0, 0, 1, W1700},
        {360, 1200, 24, 1, 0, 0, 0, nullptr},
        {359, 1200, 24, 1, 0, 0, 0, W1700},
        {850, 1200, 24, 1, 1, 1, 0, W849},
        {849, 1200, 24, 1, 1, 1, 0, nullptr},
        {430, 1200, 24, 1, 1, 1, 0, nullptr},
        {429, 1200, 24, 1, 1, 1, 0, W849},
        {850, 1200, 24, 1, 1, 0, 0, nullptr},
        {850, 1200, 24, 1, 0, 1, 0, nullptr},
        {800, 700, 24, 1, 0, 0, 0, nullptr},
        {800, 699, 24, 1, 0, 0, 0, H2700},
        {800, 2700, 24, 1, 0, 0, 0, nullptr},
        {800, 2701, 24, 1, 0, 0, 0, H2700},
        {800, 1200, 4, 1, 0, 0, 0, nullptr},
        {800, 1200, 3, 1, 0, 0, 0, G50},
        {800, 1200, 50, 1, 0, 0, 0, nullptr},
        {800, 1200, 51, 1, 0, 0, 0, G50},
        {1400, 1200, 24, 1, 0, 0, 0, nullptr},
        {1401, 1200, 24, 1, 0, 0, 0, PIVOT},
        // the first failing check wins
        {300, 300, 60, 1, 0, 0, 0, W1700},
        {800, 300, 60, 1, 0, 0, 0, H2700},
        {1401, 1200, 60, 1, 0, 0, 0, G50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " glass " << c.glass << " type "
                                        << c.tipoCerniera << " double " << c.tipologia << " nose " << c.chiusura
                                        << " pivot " << c.fulcro);
        // The editor is shared by all cases, so each one sets every control that the table varies.
        // Leaving one out would carry over the value of the case before.
        editor.m_txtLarghezzaAnta.text = wxString::Format("%d", c.width);
        editor.m_txtAltezzaAnta.text = wxString::Format("%d", c.height);
        editor.m_txtSpessoreVetro.text = wxString::Format("%d", c.glass);
        SelectHingeType(editor, c.tipoCerniera);
        editor.m_radTipologia.selection = c.tipologia;
        editor.m_radPalettoNasello.selection = c.chiusura;
        editor.m_radFulcro.selection = c.fulcro;
        editor.UpdateArticles();
        // A failed check leaves exactly one message row and no article lines, even though the case
        // before may have filled the list.
        if (c.message) {
            EXPECT_EQ(MessageRows(), std::string(c.message) + "\n");
            EXPECT_EQ(editor.m_rows.size(), 1u);
            EXPECT_TRUE(editor.m_serramento.Articoli.empty());
        } else {
            EXPECT_EQ(MessageRows(), "");
            ASSERT_FALSE(editor.m_serramento.Articoli.empty());
            EXPECT_EQ(editor.m_serramento.Articoli[0].DescrCorta, "ANTA RIBALTA");
        }
    }
    EXPECT_EQ(messages.Transcript(), "");
}

// Missing data gives an empty list without a message or an error, because the user is still
// filling in the dialog. Fields of the second sash count only for a double window: without keeper
// and bolt a single window is still computed.
TEST_F(BillOfMaterialsTest, IncompleteDataStopsSilently)
{
    const struct {
        const char* name;
        std::function<void(WindowEditor&)> change;
        bool computed;
    } cases[] = {
        {"complete", [](WindowEditor&) {}, true},
        {"no width", [](WindowEditor& e) { e.m_txtLarghezzaAnta.text = ""; }, false},
        {"no height", [](WindowEditor& e) { e.m_txtAltezzaAnta.text = "0"; }, false},
        {"no glass", [](WindowEditor& e) { e.m_txtSpessoreVetro.text = ""; }, false},
        {"no hinge finish", [](WindowEditor& e) { e.m_choFinituraCerniera.Select(-1); }, false},
        {"no handle code", [](WindowEditor& e) { e.m_choCodiceComando.Select(-1); }, false},
        {"handle finish 0",
            [](WindowEditor& e) {
                // A selected finish with identifier 0 counts as no finish. The entry is appended
                // behind the existing one, hence index 1.
                e.m_choFinituraComando.Append("Z", ClientDataFiniture{0});
                e.m_choFinituraComando.Select(1);
            },
            false},
        {"no hinge type", [](WindowEditor& e) { e.m_choTipoCerniera.Select(-1); }, false},
        {"espagnolette without handle finish", [](WindowEditor& e) { e.m_choFinituraComando.Select(-1); }, false},
        {"double window, complete", [](WindowEditor& e) { e.m_radTipologia.selection = 1; }, true},
        {"double window without second-sash width",
            [](WindowEditor& e) {
                e.m_radTipologia.selection = 1;
                e.m_txtLarghezzaAntaAffiancata.text = "";
            },
            false},
        {"double window without keeper",
            [](WindowEditor& e) {
                e.m_radTipologia.selection = 1;
                e.m_choFerrogliere.Select(-1);
            },
            false},
        {"double window without bolt",
            [](WindowEditor& e) {
                e.m_radTipologia.selection = 1;
                e.m_choPaletto.Select(-1);
            },
            false},
        {"single window without keeper or bolt",
            [](WindowEditor& e) {
                e.m_choFerrogliere.Select(-1);
                e.m_choPaletto.Select(-1);
            },
            true},
        {"lever handle \"Nessuna\" without finish",
            [](WindowEditor& e) {
                e.m_radTipoComando.selection = 1;
                // With a lever handle and the no-handle entry, no finish is needed, so even an
                // emptied finish list lets the bill be computed.
                e.m_choCodiceComando.Append("Nessuna", ClientDataCodiciComando{NO_HANDLE});
                e.m_choCodiceComando.Select(1);
                e.m_choFinituraComando.Clear();
            },
            true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case changes a fresh, complete window, so the one change is the only possible
        // reason for a missing list.
        WindowEditor e(Context());
        MakeCompleteWindow(e);
        c.change(e);
        e.UpdateArticles();
        // Rows and article lines must agree: both filled or both empty.
        EXPECT_EQ(e.m_rows.empty(), !c.computed);
        for (const ArticleRow& row : e.m_rows)
            EXPECT_FALSE(row.message);
        EXPECT_EQ(e.m_serramento.Articoli.empty(), !c.computed);
    }
    EXPECT_EQ(messages.Transcript(), "");
}

TEST_F(BillOfMaterialsTest, AnUnfeasibleHingeTypeSaysWhy)
{
    // The selected type and a second one, both too weak for the 24 mm glass
    // unless the second is feasible: with none feasible the row gives the
    // thickest glass any type allows, or says no type carries the sash.
    const struct {
        // The selected type's limit is shown when it is at least 4, as for 24 and 4. Below that,
        // the answer depends on the other type. If that one is feasible, the message blames the
        // selected hinge. If not, the larger of the two limits is given when it reaches 4, so 3
        // and 20 give 20, while 3 and 2 mean that no hinge will do. The lowest int is written as a
        // subtraction because its positive part does not fit into an int.
        int maxGlass;
        bool anotherTypeFeasible;
        int anotherMaxGlass;
        const char* message;
    } cases[] = {
        {24, false, 20, "NON ESEGUIBILE: spessore massimo del vetro (mm): 24"},
        {4, true, 60, "NON ESEGUIBILE: spessore massimo del vetro (mm): 4"},
        {3, false, 20, "Non eseguibile: vetro massimo 20 mm con ogni cerniera"},
        {-2147483647 - 1, false, 4, "Non eseguibile: vetro massimo 4 mm con ogni cerniera"},
        {3, false, 2, "Non eseguibile: nessuna cerniera per queste misure"},
        {-2147483647 - 1, false, -2147483647 - 1, "Non eseguibile: nessuna cerniera per queste misure"},
        {3, true, 60, "Non eseguibile con la cerniera selezionata"},
        {0, true, 60, "Non eseguibile con la cerniera selezionata"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // The selected type is never feasible here. Its glass limit and the data of the second
        // type are all that varies.
        SelectHingeType(editor, 1, false, c.maxGlass);
        editor.m_choTipoCerniera.Append(
            "type 2", ClientDataTipoCerniera{2, c.anotherTypeFeasible, c.anotherMaxGlass, false});
        editor.UpdateArticles();
        EXPECT_EQ(MessageRows(), std::string(c.message) + "\n");
        EXPECT_EQ(editor.m_rows.size(), 1u);
        EXPECT_TRUE(editor.m_serramento.Articoli.empty());
    }
}

// The window's hinge finish goes to a line only if the catalogue marks the article with exactly
// 'T'. The added QXC300 is marked 'F', and the second-sash part is changed to a lower-case 't', so
// neither gets RAL9010.
TEST_F(BillOfMaterialsTest, HingeFinishOnlyOnLinesSuppliedInIt)
{
    OpenCatalogue("INSERT INTO T_ARTICLES (ID, CODE_COMPLETE, NUM_PIECES) VALUES (1405, 'QXC300', 5);"
                  "INSERT INTO DESCS VALUES (1405, 1, 'it QXC300');"
                  "INSERT INTO KVX_CERNIERE VALUES (1405, 'F', 'T', 'T', 'T', 'T', 'T', 'T');"
                  "UPDATE KVX_ANTA_AFFIANCATA SET FINITURA = 't';");
    editor.m_radTipologia.selection = 1;
    editor.UpdateArticles();
    // Counts the two hinge lines, since the checks in the loop would pass unnoticed if one of them
    // were absent.
    int hingeLines = 0;
    for (const CArticolo& a : editor.m_serramento.Articoli) {
        SCOPED_TRACE(a.Codice);
        if (a.Codice == "QXC110") {
            EXPECT_EQ(a.Finitura, "RAL9010");
            ++hingeLines;
        } else if (a.Codice == "QXC300") {
            EXPECT_EQ(a.Finitura, "");
            // The handle is left out because it has a finish of its own, chosen separately from
            // the hinge finish.
            ++hingeLines;
        } else if (a.Codice != "CR.1117") {
            EXPECT_EQ(a.Finitura, ""); // only 'T' counts, not 't'
        }
    }
    EXPECT_EQ(hingeLines, 2);
}

// The plain gearbox 7150.L or 7150.R is exchanged for another article in two situations. The
// French interface with the 300 mm option gives 7150.3, but not with a lever handle. Hinge types 3
// to 6 give 7150.4 with a vertical pivot and 7150.5 with a horizontal one, while types 1 and 2
// change nothing. The letter for the hand is kept, and the pieces go from 10 to 20 with the new
// article.
TEST_F(BillOfMaterialsTest, GearboxExchanges)
{
    const struct {
        const char* name;
        bool french;
        int tipoComando;
        bool height300;
        int tipoCerniera;
        int fulcro;
        int apertura;
        const char* gearbox; // code, pieces and description of the gearbox line
    } cases[] = {
        {"plain", false, 0, false, 1, 0, 0, "7150.L||10|1|it 7150.L"},
        {"300 mm outside the French interface", false, 0, true, 1, 0, 0, "7150.L||10|1|it 7150.L"},
        {"French 300 mm", true, 0, true, 1, 0, 0, "7150.3L||20|1|it 7150.3L"},
        {"French 300 mm, right", true, 0, true, 2, 0, 1, "7150.3R||20|1|it 7150.3R"},
        {"French 300 mm, horizontal", true, 0, true, 1, 1, 0, "7150.3L||20|1|it 7150.3L"},
        {"French 300 mm, horizontal right", true, 0, true, 2, 1, 1, "7150.3R||20|1|it 7150.3R"},
        {"French 300 mm, lever handle", true, 1, true, 1, 0, 0, "7150.L||10|1|it 7150.L"},
        {"French without 300 mm", true, 0, false, 1, 0, 0, "7150.L||10|1|it 7150.L"},
        {"type 2 keeps the gearbox", false, 0, false, 2, 0, 0, "7150.L||10|1|it 7150.L"},
        {"type 3 vertical", false, 0, false, 3, 0, 0, "7150.4L||20|1|it 7150.4L"},
        {"type 6 vertical right", false, 0, false, 6, 0, 1, "7150.4R||20|1|it 7150.4R"},
        {"type 3 horizontal", false, 0, false, 3, 1, 0, "7150.5L||20|1|it 7150.5L"},
        {"type 5 horizontal right", false, 0, false, 5, 1, 1, "7150.5R||20|1|it 7150.5R"},
        // the 300 mm exchange comes first and hides the gearbox from the second
        {"French 300 mm, type 4 vertical", true, 0, true, 4, 0, 0, "7150.3L||20|1|it 7150.3L"},
        {"French 300 mm, type 3 horizontal right", true, 0, true, 3, 1, 1, "7150.3R||20|1|it 7150.3R"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Belongs to the fixture and would keep its value from the case before, so it is set for
        // every case, ahead of the new editor.
        french = c.french;
        WindowEditor e(Context());
        MakeCompleteWindow(e);
        // The lever handle cases pick the no-handle entry so that the window still counts as
        // complete.
        if (c.tipoComando == 1) {
            e.m_radTipoComando.selection = 1;
            e.m_choCodiceComando.Append("Nessuna", ClientDataCodiciComando{NO_HANDLE});
            e.m_choCodiceComando.Select(1);
        }
        e.m_chkAltCremonese300.checked = c.height300;
        SelectHingeType(e, c.tipoCerniera);
        e.m_radFulcro.selection = c.fulcro;
        e.m_radApertura.selection = c.apertura;
        e.UpdateArticles();
        ASSERT_GE(e.m_serramento.Articoli.size(), 2u);
        EXPECT_EQ(Lines({e.m_serramento.Articoli[1]}), std::string(c.gearbox) + "\n");
    }
    EXPECT_EQ(messages.Transcript(), "");
}

// The exchange runs over the complete list and for both hands, not only over the main gearbox. The
// second-sash line becomes 7150.4R with the pieces and description of the new article, but keeps
// its finish RAL9010 and its quantity.
TEST_F(BillOfMaterialsTest, ExchangesReachSecondSashLinesAndKeepFinishAndQuantity)
{
    // The second-sash part is a vertical-pivot gearbox of the other hand here.
    OpenCatalogue("UPDATE T_ARTICLES SET CODE_COMPLETE = '7150.R' WHERE ID = 1701;");
    editor.m_radTipologia.selection = 1;
    SelectHingeType(editor, 4);
    editor.UpdateArticles();
    const auto& articles = editor.m_serramento.Articoli;
    // Seven lines for the main sash, a separator and a heading put the second-sash part at index
    // 9.
    ASSERT_GE(articles.size(), 10u);
    EXPECT_EQ(Lines({articles[1]}), "7150.4L||20|1|it 7150.4L\n");
    EXPECT_EQ(Lines({articles[9]}), "7150.4R|RAL9010|20|1|it 7150.4R\n");
}

// Case and trailing blanks count, so "7150.l" and "7150.L " stay. Both exact matches are replaced.
// Code, pieces and description come from article 1815, while finish "F1" and quantity 3 belong to
// the line and are kept.
TEST_F(BillOfMaterialsTest, ReplaceArticleCodeMatchesTheWholeCodeExactly)
{
    std::vector<CArticolo> articles = {
        {"7150.L", "", "old", 10, "F1", 3},
        {"7150.l", "", "lower case", 10, "", 1},
        {"7150.L ", "", "trailing blank", 10, "", 1},
        {"7150.L", "", "again", 10, "", 2},
    };
    WindowEditor e(Context());
    e.ReplaceArticleCode(articles, "7150.L", 1815);
    EXPECT_EQ(Lines(articles),
        "7150.4L|F1|20|3|it 7150.4L\n"
        "7150.l||10|1|lower case\n"
        "7150.L ||10|1|trailing blank\n"
        "7150.4L||20|2|it 7150.4L\n");

    // An article without a description in the language leaves the lines alone.
    settings.LanguageID = 6;
    WindowEditor russian(Context());
    russian.ReplaceArticleCode(articles, "7150.4L", 1813);
    EXPECT_EQ(articles[0].Codice, "7150.4L");
    EXPECT_EQ(messages.Transcript(), "");
}

// A failed look-up leaves the line unchanged and does not stop the loop. Both lines match, so the
// look-up is tried twice and two messages are expected.
TEST_F(BillOfMaterialsTest, AFailedExchangeLooksUpTheNextLineAgain)
{
    OpenCatalogue("INSERT INTO FAIL_IDS VALUES (1815);");
    std::vector<CArticolo> articles = {{"7150.L", "", "first", 10, "", 1}, {"7150.L", "", "second", 10, "", 1}};
    WindowEditor e(Context());
    e.ReplaceArticleCode(articles, "7150.L", 1815);
    EXPECT_EQ(Lines(articles), "7150.L||10|1|first\n7150.L||10|1|second\n");
    EXPECT_EQ(messages.Transcript(), FailedLookUp() + FailedLookUp());
}

// Rows read before the error stay in the list. The rows for 1725 and 1726 are kept, 1727 fails,
// and 1728 and 1729 are never read. The error is reported once.
TEST_F(BillOfMaterialsTest, AnErrorEndsTheQueryAndKeepsTheRowsBefore)
{
    OpenCatalogue("INSERT INTO FAIL_IDS VALUES (1727);");
    WindowEditor e(Context());
    std::vector<CArticolo> articles;
    // One table scanned in identifier order, so the failing row comes third.
    e.AddArticlesFromQuery("SELECT 'C' || ARTICLE_ID AS CODE_COMPLETE, 1 AS NUM_PIECES, DESCRIPTION "
                           "FROM T_ARTICLE_SHORT_DESCS WHERE LANGUAGE_ID = 1 AND ARTICLE_ID BETWEEN 1725 AND 1729",
        articles, wxString());
    EXPECT_EQ(Lines(articles), "C1725||1|1|it ASTA.1725\nC1726||1|1|it ASTA.1726\n");
    EXPECT_EQ(messages.Transcript(), FailedLookUp());
}

// Only the line for the arms is missing from the bill. The steps before and after it add their
// articles as usual, and the one error is reported with the database's own text.
TEST_F(BillOfMaterialsTest, AMissingTableStopsOnlyTheStepThatNeedsIt)
{
    OpenCatalogue(wxString(), "KVX_BRACCI");
    editor.UpdateArticles();
    EXPECT_EQ(Lines(editor.m_serramento.Articoli),
        "||0|0|ANTA RIBALTA\n"
        "7150.L||10|1|it 7150.L\n"
        "QXC110|RAL9010|5|1|it QXC110\n"
        "CR.1117|F9|1|1|it CR.1117\n"
        "ASTA.1728||1|1|ASTA A: it ASTA.1728\n"
        "ASTA.1725||1|1|ASTA B: it ASTA.1725\n");
    EXPECT_EQ(messages.Transcript(), DataError("SQL logic error[1]: no such table: KVX_BRACCI"));
    // Autocommit is on only while no transaction is open, so this shows that the failed step left
    // none behind.
    EXPECT_TRUE(catalogue.Database().GetAutoCommit()) << "the catalogue is left in a transaction";
}

// Each step fails on its own query and the next one still runs, so there is one message per step
// and not just one for the whole computation. The heading needs no query and is the only line
// left.
TEST_F(BillOfMaterialsTest, AClosedCatalogueReportsEveryQueryThatFails)
{
    catalogue.Close();
    editor.UpdateArticles();
    // Base kit, arms, hinges, handle, rod A (which ends the rods).
    EXPECT_EQ(Lines(editor.m_serramento.Articoli), "||0|0|ANTA RIBALTA\n");
    // Stops the test with the full transcript if the number differs, before the texts are checked
    // one by one.
    ASSERT_EQ(messages.Messages().size(), 5u) << messages.Transcript();
    for (const auto& message : messages.Messages())
        EXPECT_TRUE(message.text.StartsWith("Si e' verificato un errore di accesso ai dati: ")) << message.text;
}

TEST_F(BillOfMaterialsTest, AFailingLookUpEndsItsStepOnly)
{
    // The left 6-point kit fails: the 8-point kit and the cams are skipped,
    // the rods, the second sash and the exchanges still come.
    OpenCatalogue("INSERT INTO FAIL_IDS VALUES (1744), (1760);");
    // A double window with both kits, cams and hinge type 3 gives the failures something to skip.
    // Identifier 1744 ends the closing kits. Identifier 1760, the bolt, ends the second sash after
    // AA.1767, so its keeper is missing. The gearbox still turns into 7150.4L, because the
    // exchange follows these steps.
    editor.m_radTipologia.selection = 1;
    editor.m_chkKit6.checked = true;
    editor.m_chkKit8.checked = true;
    editor.m_txtNRostri.text = "2";
    SelectHingeType(editor, 3);
    editor.UpdateArticles();
    EXPECT_EQ(Lines(editor.m_serramento.Articoli),
        "||0|0|ANTA RIBALTA\n"
        "7150.4L||20|1|it 7150.4L\n"
        "BR||1|1|it BR\n"
        "QXC110|RAL9010|5|1|it QXC110\n"
        "CR.1117|F9|1|1|it CR.1117\n"
        "ASTA.1728||1|1|ASTA A: it ASTA.1728\n"
        "ASTA.1725||1|1|ASTA B: it ASTA.1725\n"
        "ASTA.1726||1|1|ASTA C: it ASTA.1726\n"
        "ASTA.1725||1|1|ASTA D: it ASTA.1725\n"
        "||0|0|\n"
        "||0|0|ANTA AFFIANCATA\n"
        "AA.D|RAL9010|2|1|it AA.D\n"
        "AA.1767||1|1|it AA.1767\n");
    // One message for the kit and one for the bolt; the skipped look-ups report nothing.
    EXPECT_EQ(messages.Transcript(), FailedLookUp() + FailedLookUp());
}
