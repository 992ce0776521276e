/*
 * Builds a catalogue file for one test in a temporary directory and opens it through the same
 * check the program uses. The constructor sets the job header and language, writes the schema
 * followed by the test's own SQL, and leaves the opened catalogue in a member for Context() to
 * pass on. Articles produces SQL text that can be put in front of further statements.
 */
#include "EditorContext.h"

#include <stdexcept>

#include "CatalogueFixture.h"
#include "catalogue/CatalogueCheck.h"

namespace {

// The flag columns of T_ARTICLES default to 'T', so Articles can leave them out and a test names
// only the flags it wants off. The KVX tables have no defaults, and tests fill them by position:
// keep the column order when adding to them.
const char* const SCHEMA
    = "CREATE TABLE DATI_SERVIZIO (ID INTEGER PRIMARY KEY, testo TEXT);"
      "INSERT INTO DATI_SERVIZIO VALUES (1, '20130415');"
      "CREATE TABLE T_ARTICLES (ID INTEGER PRIMARY KEY, CODE_COMPLETE TEXT, NUM_PIECES INTEGER, ENABLED TEXT DEFAULT "
      "'T', DESTRO TEXT DEFAULT 'T', SINISTRO TEXT DEFAULT 'T', CONF_STANDARD TEXT DEFAULT 'T', CONF_INDUSTRIALE TEXT "
      "DEFAULT 'T');"
      "CREATE TABLE T_ARTICLE_SHORT_DESCS (ARTICLE_ID INTEGER, LANGUAGE_ID INTEGER, DESCRIPTION TEXT);"
      "CREATE TABLE T_FINISHINGS (ID INTEGER PRIMARY KEY, CODE TEXT);"
      "CREATE TABLE t_finishings_to_articles (article_id INTEGER, finishing_id INTEGER);"
      "CREATE TABLE t_profiles_to_articles (profile_id INTEGER, article_id INTEGER);"
      "CREATE TABLE KVX_CREMONESI (ID INTEGER PRIMARY KEY, MAN_LOGICA TEXT, MAN_TRADIZIONALE TEXT, ORDINAMENTO "
      "INTEGER);"
      "CREATE TABLE KVX_MARTELLINE (ID INTEGER PRIMARY KEY);"
      "CREATE TABLE KVX_KIT_BASE (ID INTEGER, SORMONTO TEXT, COMPLANARE TEXT, MAN_LOGICA TEXT, MAN_TRADIZIONALE TEXT, "
      "FULCRO_ORIZZONTALE TEXT, FULCRO_VERTICALE TEXT, L_MIN INTEGER, L_MAX INTEGER, H_MIN INTEGER, H_MAX INTEGER);"
      "CREATE TABLE KVX_BRACCI (ID INTEGER, MAN_LOGICA TEXT, MAN_TRADIZIONALE TEXT, L_MIN INTEGER, L_MAX INTEGER, "
      "H_MIN INTEGER, H_MAX INTEGER);"
      "CREATE TABLE KVX_BRACCI_PALETTO_NASELLO (ID INTEGER, MAN_LOGICA TEXT, MAN_TRADIZIONALE TEXT, L_MIN INTEGER, "
      "L_MAX INTEGER, H_MIN INTEGER, H_MAX INTEGER);"
      "CREATE TABLE KVX_CERNIERE (ID INTEGER, FINITURA TEXT, PORTATA_110 TEXT, PORTATA_140 TEXT, PORTATA_170 TEXT, "
      "PORTATA_70 TEXT, PORTATA_70_CON_DENTE TEXT, PORTATA_70_BATTUTA_10 TEXT);"
      "CREATE TABLE KVX_ANTA_AFFIANCATA (ID INTEGER, FINITURA TEXT, PORTATA_110 TEXT, PORTATA_140 TEXT, PORTATA_170 "
      "TEXT, PORTATA_70 TEXT, PORTATA_70_CON_DENTE TEXT, PORTATA_70_BATTUTA_10 TEXT, H_MIN INTEGER, H_MAX INTEGER);";

} // namespace

EditorContext::EditorContext(const wxString& sql, int estrusore, int profilo)
{
    job.Estrusore = estrusore;
    job.Profilo = profilo;
    settings.LanguageID = 1;
    const wxString path = m_dir.File("catalogue.zvtdata");
    CreateCatalogueFile(path, wxString(SCHEMA) + sql);
    wxString version;
    // Throws because GoogleTest's ASSERT macros cannot be used in a constructor; the exception
    // makes the test fail before an editor works on a catalogue that is not open.
    if (OpenAndCheckCatalogue(catalogue, path, version) != CatalogueCheckResult::Ok)
        throw std::runtime_error("the fixture catalogue does not open");
}

EditorContext::~EditorContext() = default;

wxString Articles(std::initializer_list<std::pair<int, const char*>> articles)
{
    wxString sql;
    // The code is placed between quotes as it is, so it must not contain a single quote, and an id
    // may occur only once because ID is the primary key. Each row is a complete statement with its
    // semicolon; an empty list gives an empty string.
    for (const auto& a : articles)
        sql += wxString::Format(
            "INSERT INTO T_ARTICLES (ID, CODE_COMPLETE, NUM_PIECES) VALUES (%d, '%s', 1);", a.first, a.second);
    return sql;
}
