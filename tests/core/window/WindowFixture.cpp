/*
 * Builds the small catalogue the window tests run on and offers helpers to fill an editor and to
 * turn results into text. OpenCatalogue joins the SQL of the standard tables, adds what the test
 * asks for, writes it all to a new file and opens that through the usual catalogue check.
 * MakeCompleteWindow fills the editor's controls directly, without reading the catalogue. Lines,
 * DataError and FailedLookUp produce plain strings, so that a test can compare a whole bill or
 * message transcript at once.
 */
#include "WindowFixture.h"

#include "CatalogueFixture.h"
#include "catalogue/CatalogueCheck.h"
#include "window/WindowEditor.h"
#include "window/WindowLimits.h"

namespace {

// One entry of the standard content, which can be left out as a unit. Entries run in array order,
// and that order matters: the descriptions are generated from the rows of T_ARTICLES, so the
// articles must be inserted first.
struct FixtureTable {
    // Compared with missingTable in OpenCatalogue.
    const char* name;
    // May create more than the named object: the entry for T_ARTICLE_SHORT_DESCS makes a table
    // DESCS and a view over it that checks FAIL_IDS.
    const char* sql; // creation and rows
};

// Flags of T_ARTICLES: ENABLED, DESTRO, SINISTRO, CONF_STANDARD, CONF_INDUSTRIALE.
const FixtureTable TABLES[] = {
    {"DATI_SERVIZIO",
        "CREATE TABLE DATI_SERVIZIO (ID INTEGER PRIMARY KEY, testo TEXT);"
        "INSERT INTO DATI_SERVIZIO VALUES (1, '20130415');"},
    {"T_ARTICLES",
        "CREATE TABLE T_ARTICLES (ID INTEGER PRIMARY KEY, CODE_COMPLETE TEXT, NUM_PIECES INTEGER,"
        " ENABLED TEXT DEFAULT 'T', DESTRO TEXT DEFAULT 'T', SINISTRO TEXT DEFAULT 'T',"
        " CONF_STANDARD TEXT DEFAULT 'T', CONF_INDUSTRIALE TEXT DEFAULT 'T');"
        // gearboxes and their special variants
        "INSERT INTO T_ARTICLES (ID, CODE_COMPLETE, NUM_PIECES, DESTRO, SINISTRO) VALUES"
        " (1601, '7150.L', 10, 'F', 'T'), (1602, '7150.R', 10, 'T', 'F'),"
        " (1603, '7150.2L', 10, 'F', 'T'), (1604, '7150.2R', 10, 'T', 'F'),"
        " (1701, 'AA.D', 2, 'T', 'F'), (1702, 'AA.S', 2, 'F', 'T');"
        "INSERT INTO T_ARTICLES (ID, CODE_COMPLETE, NUM_PIECES) VALUES"
        " (1813, '7150.3L', 20), (1814, '7150.3R', 20), (1815, '7150.4L', 20), (1816, '7150.4R', 20),"
        " (1847, '7150.5R', 20), (1848, '7150.5L', 20),"
        " (1650, 'BR', 1), (1651, 'BR.PN', 1), (1717, 'QXC110', 5),"
        " (1117, 'CR.1117', 1), (1771, 'MART.ACC', 1),"
        " (1743, 'K6.D', 1), (1744, 'K6.S', 1), (1745, 'K8.D', 1), (1746, 'K8.S', 1), (1776, 'ROSTRO', 4),"
        " (1767, 'AA.1767', 1), (1760, 'PAL.1760', 1), (1740, 'NAS.D', 1), (1741, 'NAS.S', 1),"
        " (359, 'QXM4418', 1), (1796, 'QXM4471', 1),"
        " (1725, 'ASTA.1725', 1), (1726, 'ASTA.1726', 1), (1727, 'ASTA.1727', 1), (1728, 'ASTA.1728', 1),"
        " (1729, 'ASTA.1729', 1), (1730, 'ASTA.1730', 1), (1731, 'ASTA.1731', 1), (1732, 'ASTA.1732', 1),"
        " (1733, 'ASTA.1733', 1), (1734, 'ASTA.1734', 1), (1735, 'ASTA.1735', 1);"},
    {"FAIL_IDS", "CREATE TABLE FAIL_IDS (ID INTEGER PRIMARY KEY);"},
    // abs() of the smallest integer is an overflow error, raised only when
    // the row is read; the operand depends on the row so it is never
    // computed ahead.
    {"T_ARTICLE_SHORT_DESCS",
        "CREATE TABLE DESCS (ARTICLE_ID INTEGER, LANGUAGE_ID INTEGER, DESCRIPTION TEXT);"
        "INSERT INTO DESCS SELECT ID, 1, 'it ' || CODE_COMPLETE FROM T_ARTICLES;"
        "INSERT INTO DESCS SELECT ID, 2, 'fr ' || CODE_COMPLETE FROM T_ARTICLES;"
        "CREATE VIEW T_ARTICLE_SHORT_DESCS AS SELECT ARTICLE_ID, LANGUAGE_ID,"
        " CASE WHEN ARTICLE_ID IN (SELECT ID FROM FAIL_IDS)"
        " THEN abs(-9223372036854775807 - (ARTICLE_ID = ARTICLE_ID)) ELSE DESCRIPTION END AS DESCRIPTION"
        " FROM DESCS;"},
    {"KVX_KIT_BASE",
        "CREATE TABLE KVX_KIT_BASE (ID INTEGER, SORMONTO TEXT, COMPLANARE TEXT, MAN_LOGICA TEXT,"
        " MAN_TRADIZIONALE TEXT, FULCRO_ORIZZONTALE TEXT, FULCRO_VERTICALE TEXT,"
        " L_MIN INTEGER, L_MAX INTEGER, H_MIN INTEGER, H_MAX INTEGER);"
        "INSERT INTO KVX_KIT_BASE VALUES"
        " (1601, 'T', 'T', 'T', 'T', 'F', 'T', 360, 1700, 700, 2700),"
        " (1602, 'T', 'T', 'T', 'T', 'F', 'T', 360, 1700, 700, 2700),"
        " (1603, 'T', 'T', 'T', 'T', 'T', 'F', 360, 1700, 700, 2700),"
        " (1604, 'T', 'T', 'T', 'T', 'T', 'F', 360, 1700, 700, 2700);"},
    {"KVX_BRACCI",
        "CREATE TABLE KVX_BRACCI (ID INTEGER, MAN_LOGICA TEXT, MAN_TRADIZIONALE TEXT,"
        " L_MIN INTEGER, L_MAX INTEGER, H_MIN INTEGER, H_MAX INTEGER);"
        "INSERT INTO KVX_BRACCI VALUES (1650, 'T', 'T', 360, 1700, 700, 2700);"},
    {"KVX_BRACCI_PALETTO_NASELLO",
        "CREATE TABLE KVX_BRACCI_PALETTO_NASELLO (ID INTEGER, MAN_LOGICA TEXT, MAN_TRADIZIONALE TEXT,"
        " L_MIN INTEGER, L_MAX INTEGER, H_MIN INTEGER, H_MAX INTEGER);"
        "INSERT INTO KVX_BRACCI_PALETTO_NASELLO VALUES (1651, 'T', 'T', 360, 1700, 700, 2700);"},
    {"KVX_CERNIERE",
        "CREATE TABLE KVX_CERNIERE (ID INTEGER, FINITURA TEXT, PORTATA_110 TEXT, PORTATA_140 TEXT,"
        " PORTATA_170 TEXT, PORTATA_70 TEXT, PORTATA_70_CON_DENTE TEXT, PORTATA_70_BATTUTA_10 TEXT);"
        "INSERT INTO KVX_CERNIERE VALUES (1717, 'T', 'T', 'T', 'T', 'T', 'T', 'T');"},
    {"KVX_ANTA_AFFIANCATA",
        "CREATE TABLE KVX_ANTA_AFFIANCATA (ID INTEGER, FINITURA TEXT, PORTATA_110 TEXT, PORTATA_140 TEXT,"
        " PORTATA_170 TEXT, PORTATA_70 TEXT, PORTATA_70_CON_DENTE TEXT, PORTATA_70_BATTUTA_10 TEXT,"
        " H_MIN INTEGER, H_MAX INTEGER);"
        "INSERT INTO KVX_ANTA_AFFIANCATA VALUES"
        " (1701, 'T', 'T', 'T', 'T', 'T', 'T', 'T', 700, 2700),"
        " (1702, 'F', 'T', 'T', 'T', 'T', 'T', 'T', 700, 2700);"},
};

} // namespace

// Sets the job and language that Context() hands to an editor; language 1 selects the "it"
// descriptions. No catalogue is opened here, so a derived class or the test has to call
// OpenCatalogue first.
WindowFixture::WindowFixture()
{
    job.Estrusore = 3;
    job.Profilo = 30;
    settings.LanguageID = 1;
}

// Members are destroyed in reverse order of declaration, so the catalogue goes before dir, which
// holds its file.
WindowFixture::~WindowFixture() = default;

// Because extraSql runs last, it can add to any standard table, for example FAIL_IDS. Descriptions
// are generated before it, so an article added there has none unless extraSql also inserts one
// into DESCS. Leaving out T_ARTICLES would break the generation of descriptions, which reads it.
void WindowFixture::OpenCatalogue(const wxString& extraSql, const wxString& missingTable)
{
    wxString sql;
    // An empty missingTable matches no name and keeps every table. A misspelt one does the same
    // without notice.
    for (const FixtureTable& table : TABLES)
        if (missingTable != table.name)
            sql += table.sql;
    // A fresh file each time: a test may swap the catalogue for another.
    catalogue.Close();
    // The counter rises before use: the first file is catalogue1.zvtdata, and a second call in the
    // same test writes catalogue2.zvtdata.
    const wxString path = dir.File(wxString::Format("catalogue%d.zvtdata", ++m_opened));
    CreateCatalogueFile(path, sql + extraSql);
    wxString version;
    // ASSERT_EQ needs a function returning void and leaves only this one. When a test body calls
    // OpenCatalogue itself, the body runs on after a failure here.
    ASSERT_EQ(OpenAndCheckCatalogue(catalogue, path, version), CatalogueCheckResult::Ok);
}

// Hand, pack, operation and pivot are not touched, so the result is the window described in the
// header only if the editor still has its initial values for them.
void MakeCompleteWindow(WindowEditor& editor)
{
    editor.m_txtQuantita.text = "1";
    editor.m_txtLarghezzaAnta.text = "800";
    editor.m_txtAltezzaAnta.text = "1200";
    editor.m_txtSpessoreVetro.text = "24";
    editor.m_txtLarghezzaAntaAffiancata.text = "700";
    SelectHingeType(editor, 1, true, 53);
    // Each choice is emptied first, so that index 0 is the item just appended and not one the
    // editor had loaded. The identifiers are attached as client data and need not exist in the
    // catalogue: finishes 5 and 7, for example, are in none of the standard tables.
    editor.m_choFinituraCerniera.Clear();
    editor.m_choFinituraCerniera.Append("RAL9010", ClientDataFiniture{5});
    editor.m_choFinituraCerniera.Select(0);
    editor.m_choCodiceComando.Clear();
    editor.m_choCodiceComando.Append("CR.1117", ClientDataCodiciComando{1117});
    editor.m_choCodiceComando.Select(0);
    editor.m_choFinituraComando.Clear();
    editor.m_choFinituraComando.Append("F9", ClientDataFiniture{7});
    editor.m_choFinituraComando.Select(0);
    editor.m_choFerrogliere.Clear();
    editor.m_choFerrogliere.Append("QXM4471", ClientDataFerrogliere{1796});
    editor.m_choFerrogliere.Select(0);
    editor.m_choPaletto.Clear();
    editor.m_choPaletto.Append("PAL.1760", ClientDataPaletti{1760});
    editor.m_choPaletto.Select(0);
}

// The flush flag is not a parameter but is taken from HingeClass, so it agrees with the code;
// feasible and maxGlass are stored as given, without being computed from the sash.
void SelectHingeType(WindowEditor& editor, int code, bool feasible, int maxGlass)
{
    editor.m_choTipoCerniera.Clear();
    editor.m_choTipoCerniera.Append(
        wxString::Format("type %d", code), ClientDataTipoCerniera{code, feasible, maxGlass, HingeClass(code).flush});
    editor.m_choTipoCerniera.Select(0);
}

// Every line ends in a newline, the last one too, and an empty list gives "". Empty fields keep
// their separators, as in "||0|0|ASTA B: in dotazione".
std::string Lines(const std::vector<CArticolo>& articles)
{
    std::string out;
    for (const CArticolo& a : articles)
        out += std::string(
            wxString::Format("%s|%s|%d|%d|%s\n", a.Codice, a.Finitura, a.NPezzi, a.Quantita, a.DescrCorta).utf8_str());
    return out;
}

// Includes the "error: " prefix and the closing newline of a transcript entry, so the result can
// be compared with Transcript() directly.
std::string DataError(const std::string& databaseMessage)
{
    return "error: Si e' verificato un errore di accesso ai dati: " + databaseMessage + "\n";
}

// The database text is the one SQLite gives when abs() overflows in the description view. It
// stands for a single failure, so comparing it with the whole transcript also proves that nothing
// else was reported.
std::string FailedLookUp() { return DataError("SQL logic error[1]: integer overflow"); }
