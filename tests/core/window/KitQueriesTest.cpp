/*
 * Checks the SQL that WindowEditor builds to find the articles of a window, mostly as text and at
 * the end by running it. The five queries share a select list, two joins and the filters on
 * language, enabled flag, side and pack; each then adds the conditions of its own table. Expected
 * texts are put together from the same fragments, so spacing and the order of conditions are part
 * of what is checked. WindowFixture supplies the settings, the catalogue and the recorded
 * messages, and an editor is opened after these are set up.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "WindowFixture.h"
#include "window/WindowEditor.h"

namespace {

using KitQueriesTest = WindowFixture;

// A plain character pointer, so whatever is added to it must be a wxString; two literals could not
// be joined with +.
const char* const SELECT_LIST
    = "SELECT T_ARTICLES.CODE_COMPLETE, T_ARTICLES.NUM_PIECES, T_ARTICLE_SHORT_DESCS.DESCRIPTION";

// Begins and ends with a space so that the select list and the WHERE clause can be attached
// directly. Both joins are inner joins: an article without a row in T_ARTICLE_SHORT_DESCS drops
// out of the result.
wxString From(const char* table)
{
    return wxString(" FROM (") + table + " INNER JOIN T_ARTICLES ON " + table
        + ".ID = T_ARTICLES.ID) INNER JOIN T_ARTICLE_SHORT_DESCS ON T_ARTICLES.ID = T_ARTICLE_SHORT_DESCS.ARTICLE_ID ";
}

// Left-hand, industrial pack, "Logica", horizontal pivot, hinge type 5,
// 950 x 1500 mm: every option away from its default.
void MakeUnusualWindow(CSerramento& s)
{
    s.Apertura = 0;
    s.Confezionamento = 1;
    s.Manovra = 1;
    s.Fulcro = 1;
    // Type 5 acts in two places: it gives COMPLANARE in the base kit query and
    // PORTATA_70_CON_DENTE in the hinge and second sash queries.
    s.TipoCerniera = 5;
    s.LarghezzaAnta = 950;
    s.AltezzaAnta = 1500;
}

} // namespace

TEST_F(KitQueriesTest, BaseKitQueryOfTheWorkedExample)
{
    WindowEditor editor(Context());
    CSerramento& s = editor.m_serramento;
    s.Apertura = 1;
    s.Confezionamento = 0;
    s.TipoCerniera = 2;
    s.Manovra = 0;
    s.Fulcro = 0;
    s.LarghezzaAnta = 800;
    s.AltezzaAnta = 1200;

    // Written out in full, without SELECT_LIST and From, so this test does not depend on those
    // helpers being right.
    EXPECT_EQ(editor.GetKitBaseQuery(),
        "SELECT T_ARTICLES.CODE_COMPLETE, T_ARTICLES.NUM_PIECES, T_ARTICLE_SHORT_DESCS.DESCRIPTION"
        " FROM (KVX_KIT_BASE INNER JOIN T_ARTICLES ON KVX_KIT_BASE.ID = T_ARTICLES.ID) INNER JOIN "
        "T_ARTICLE_SHORT_DESCS ON T_ARTICLES.ID = T_ARTICLE_SHORT_DESCS.ARTICLE_ID "
        "WHERE T_ARTICLE_SHORT_DESCS.LANGUAGE_ID = 1 AND T_ARTICLES.ENABLED = 'T' "
        "AND T_ARTICLES.DESTRO = 'T' "
        "AND T_ARTICLES.CONF_STANDARD = 'T' "
        "AND KVX_KIT_BASE.SORMONTO = 'T' "
        "AND KVX_KIT_BASE.MAN_TRADIZIONALE = 'T' "
        "AND KVX_KIT_BASE.FULCRO_VERTICALE = 'T' "
        "AND KVX_KIT_BASE.L_MIN <= 800 AND KVX_KIT_BASE.L_MAX >= 800 "
        "AND KVX_KIT_BASE.H_MIN <= 1200 AND KVX_KIT_BASE.H_MAX >= 1200 ");
}

TEST_F(KitQueriesTest, EveryQueryWithEveryOptionAwayFromItsDefault)
{
    // Differs from the 1 in the test above, which proves that the language in the query comes from
    // the settings.
    settings.LanguageID = 3;
    WindowEditor editor(Context());
    MakeUnusualWindow(editor.m_serramento);
    const wxString where = "WHERE T_ARTICLE_SHORT_DESCS.LANGUAGE_ID = 3 AND T_ARTICLES.ENABLED = 'T' ";
    // Shared by four of the queries. The second sash cannot use it, because its side is reversed
    // while its pack is not.
    const wxString leftIndustrial = "AND T_ARTICLES.SINISTRO = 'T' AND T_ARTICLES.CONF_INDUSTRIALE = 'T' ";

    EXPECT_EQ(editor.GetKitBaseQuery(),
        SELECT_LIST + From("KVX_KIT_BASE") + where + leftIndustrial
            + "AND KVX_KIT_BASE.COMPLANARE = 'T' AND KVX_KIT_BASE.MAN_LOGICA = 'T' "
              "AND KVX_KIT_BASE.FULCRO_ORIZZONTALE = 'T' "
              "AND KVX_KIT_BASE.L_MIN <= 950 AND KVX_KIT_BASE.L_MAX >= 950 "
              "AND KVX_KIT_BASE.H_MIN <= 1500 AND KVX_KIT_BASE.H_MAX >= 1500 ");
    // This query and the next filter on operation and size only; the pivot and the hinge type set
    // above must leave no trace in them.
    EXPECT_EQ(editor.GetBracciQuery(),
        SELECT_LIST + From("KVX_BRACCI") + where + leftIndustrial
            + "AND KVX_BRACCI.MAN_LOGICA = 'T' "
              "AND KVX_BRACCI.L_MIN <= 950 AND KVX_BRACCI.L_MAX >= 950 "
              "AND KVX_BRACCI.H_MIN <= 1500 AND KVX_BRACCI.H_MAX >= 1500 ");
    EXPECT_EQ(editor.GetBracciPalettoNaselloQuery(),
        SELECT_LIST + From("KVX_BRACCI_PALETTO_NASELLO") + where + leftIndustrial
            + "AND KVX_BRACCI_PALETTO_NASELLO.MAN_LOGICA = 'T' "
              "AND KVX_BRACCI_PALETTO_NASELLO.L_MIN <= 950 AND KVX_BRACCI_PALETTO_NASELLO.L_MAX >= 950 "
              "AND KVX_BRACCI_PALETTO_NASELLO.H_MIN <= 1500 AND KVX_BRACCI_PALETTO_NASELLO.H_MAX >= 1500 ");
    // No size and no operation here: the load class is the one condition of its own this query
    // has.
    EXPECT_EQ(editor.GetCerniereQuery(),
        SELECT_LIST + wxString(", KVX_CERNIERE.FINITURA") + From("KVX_CERNIERE") + where + leftIndustrial
            + "AND KVX_CERNIERE.PORTATA_70_CON_DENTE = 'T' ");
    // The second sash opens on the other hand.
    EXPECT_EQ(editor.GetAntaAffiancataQuery(),
        SELECT_LIST + wxString(", KVX_ANTA_AFFIANCATA.FINITURA") + From("KVX_ANTA_AFFIANCATA") + where
            + "AND T_ARTICLES.DESTRO = 'T' AND T_ARTICLES.CONF_INDUSTRIALE = 'T' "
              "AND KVX_ANTA_AFFIANCATA.PORTATA_70_CON_DENTE = 'T' "
              "AND KVX_ANTA_AFFIANCATA.H_MIN <= 1500 AND KVX_ANTA_AFFIANCATA.H_MAX >= 1500 ");
}

// Looks for the expected side and also for the absence of the other, since a query with both
// conditions would pass the first check alone while selecting only articles that fit both hands.
TEST_F(KitQueriesTest, OnlyTheSecondSashMirrorsTheSide)
{
    const char* const RIGHT = "AND T_ARTICLES.DESTRO = 'T' ";
    const char* const LEFT = "AND T_ARTICLES.SINISTRO = 'T' ";
    const struct {
        int apertura;
        const char* mainSash;
        const char* secondSash;
    } cases[] = {
        {0, LEFT, RIGHT}, {1, RIGHT, LEFT}, {2, LEFT, RIGHT}, // anything but 1 is a left-hand sash
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.apertura);
        WindowEditor editor(Context());
        editor.m_serramento.Apertura = c.apertura;
        for (const wxString& query : {editor.GetKitBaseQuery(), editor.GetBracciQuery(),
                 editor.GetBracciPalettoNaselloQuery(), editor.GetCerniereQuery()}) {
            // Find returns a position, which may be 0, so the result is compared with wxNOT_FOUND
            // and not used as a truth value.
            EXPECT_NE(query.Find(c.mainSash), wxNOT_FOUND) << query;
            EXPECT_EQ(query.Find(c.secondSash), wxNOT_FOUND) << query;
        }
        EXPECT_NE(editor.GetAntaAffiancataQuery().Find(c.secondSash), wxNOT_FOUND);
        EXPECT_EQ(editor.GetAntaAffiancataQuery().Find(c.mainSash), wxNOT_FOUND);
    }
}

// Types 1 to 6 each have a load column. The values 0 and 7 lie just outside that range: they give
// no load filter, so hinges of every load class qualify, and the base kit falls back to SORMONTO.
TEST_F(KitQueriesTest, HingeTypeChoosesLoadClassAndFamily)
{
    const struct {
        int tipoCerniera;
        const char* loadColumn; // nullptr: no load-class filter
        const char* family;
    } cases[] = {
        {0, nullptr, "SORMONTO"},
        {1, "PORTATA_110", "SORMONTO"},
        {2, "PORTATA_140", "SORMONTO"},
        {3, "PORTATA_170", "SORMONTO"},
        {4, "PORTATA_70", "COMPLANARE"},
        {5, "PORTATA_70_CON_DENTE", "COMPLANARE"},
        {6, "PORTATA_70_BATTUTA_10", "COMPLANARE"},
        {7, nullptr, "SORMONTO"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tipoCerniera);
        WindowEditor editor(Context());
        editor.m_serramento.TipoCerniera = c.tipoCerniera;
        // Needed for the second sash query, which ends with a height range in every case.
        editor.m_serramento.AltezzaAnta = 1300;
        const wxString packFilter = "AND T_ARTICLES.CONF_STANDARD = 'T' ";
        const wxString hinges = editor.GetCerniereQuery();
        const wxString second = editor.GetAntaAffiancataQuery();
        const wxString height = "AND KVX_ANTA_AFFIANCATA.H_MIN <= 1300 AND KVX_ANTA_AFFIANCATA.H_MAX >= 1300 ";
        if (c.loadColumn) {
            // Matching the end of the text shows that the load condition directly follows the pack
            // and that nothing comes after it. The closing = 'T' also keeps PORTATA_70 apart from
            // the longer PORTATA_70_CON_DENTE.
            EXPECT_TRUE(hinges.EndsWith(packFilter + "AND KVX_CERNIERE." + c.loadColumn + " = 'T' ")) << hinges;
            EXPECT_TRUE(second.EndsWith(packFilter + "AND KVX_ANTA_AFFIANCATA." + c.loadColumn + " = 'T' " + height))
                << second;
        } else {
            // Ending with the pack filter proves that no load condition was added.
            EXPECT_TRUE(hinges.EndsWith(packFilter)) << hinges;
            EXPECT_TRUE(second.EndsWith(packFilter + height)) << second;
        }
        EXPECT_NE(editor.GetKitBaseQuery().Find(packFilter + "AND KVX_KIT_BASE." + c.family + " = 'T' "), wxNOT_FOUND);
    }
}

TEST_F(KitQueriesTest, OnlyHingeAndSecondSashQueriesCarryTheFinishColumn)
{
    WindowEditor editor(Context());
    editor.m_serramento.TipoCerniera = 1;
    for (const wxString& query :
        {editor.GetKitBaseQuery(), editor.GetBracciQuery(), editor.GetBracciPalettoNaselloQuery()}) {
        // With FROM directly after the shared select list there is no room for a fourth column.
        EXPECT_TRUE(query.StartsWith(SELECT_LIST + wxString(" FROM ("))) << query;
        EXPECT_EQ(query.Find("FINITURA"), wxNOT_FOUND) << query;
    }
    EXPECT_TRUE(editor.GetCerniereQuery().StartsWith(SELECT_LIST + wxString(", KVX_CERNIERE.FINITURA FROM (")));
    EXPECT_TRUE(
        editor.GetAntaAffiancataQuery().StartsWith(SELECT_LIST + wxString(", KVX_ANTA_AFFIANCATA.FINITURA FROM (")));
}

// The texts run on a catalogue: both range bounds select the row, disabled
// articles and other languages are left out.
TEST_F(KitQueriesTest, QueriesSelectTheFittingRows)
{
    // BR.OFF covers 360 to 1700 by 700 to 2700 and both operations, so it would match every case
    // below; only ENABLED = 'F' keeps it out. BR.N is limited to 500 to 800 by 900 to 1200.
    OpenCatalogue("INSERT INTO T_ARTICLES (ID, CODE_COMPLETE, NUM_PIECES) VALUES (1652, 'BR.N', 3);"
                  "INSERT INTO T_ARTICLES (ID, CODE_COMPLETE, NUM_PIECES, ENABLED) VALUES (1653, 'BR.OFF', 1, 'F');"
                  "INSERT INTO DESCS VALUES (1652, 1, 'it BR.N'), (1653, 1, 'it BR.OFF');"
                  "INSERT INTO KVX_BRACCI VALUES (1652, 'F', 'T', 500, 800, 900, 1200),"
                  " (1653, 'T', 'T', 360, 1700, 700, 2700);");
    // The first two cases sit exactly on the lower and upper bounds of BR.N, which are inclusive.
    // The next four each miss one bound by 1 mm, for example 499 against 500, and lose it. BR is
    // in the fixture's catalogue and fits every time.
    const struct {
        int width;
        int height;
        int manovra;
        const char* codes; // sorted
    } cases[] = {
        {500, 900, 0, "BR BR.N"}, {800, 1200, 0, "BR BR.N"}, {499, 1000, 0, "BR"}, {801, 1000, 0, "BR"},
        {600, 899, 0, "BR"}, {600, 1201, 0, "BR"}, {600, 1000, 1, "BR"}, // BR.N is for "Tradizionale" only
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " manovra " << c.manovra);
        WindowEditor editor(Context());
        editor.m_serramento.LarghezzaAnta = c.width;
        editor.m_serramento.AltezzaAnta = c.height;
        editor.m_serramento.Manovra = c.manovra;
        std::vector<CArticolo> articles;
        editor.AddArticlesFromQuery(editor.GetBracciQuery(), articles, wxString());
        std::vector<std::string> codes;
        for (const CArticolo& a : articles)
            codes.push_back(std::string(a.Codice.utf8_str()));
        // The query has no ORDER BY, so the order of the rows is not guaranteed and the codes are
        // sorted before comparing.
        std::sort(codes.begin(), codes.end());
        std::string joined;
        for (const std::string& code : codes)
            joined += (joined.empty() ? "" : " ") + code;
        EXPECT_EQ(joined, c.codes);
    }

    settings.LanguageID = 2;
    WindowEditor editor(Context());
    editor.m_serramento.LarghezzaAnta = 1000;
    editor.m_serramento.AltezzaAnta = 1000;
    std::vector<CArticolo> articles;
    editor.AddArticlesFromQuery(editor.GetBracciQuery(), articles, wxString());
    // BR.N is left out twice over: 1000 is wider than its 800, and it has a description in
    // language 1 only.
    EXPECT_EQ(Lines(articles), "BR||1|1|fr BR\n");
    // An empty transcript shows that the queries ran without a reported catalogue error.
    EXPECT_EQ(messages.Transcript(), "");
}
