/*
 * Runs a catalogue object against small SQLite files built on the spot, and compares both the rows
 * it hands back and the messages it raises. A query takes SQL text and a row callback, returns
 * whether it succeeded, and reports a failure as a message that a MessageRecorder captures as
 * text. The fixture builds and opens a fresh file before its tests; the start-up and
 * closed-catalogue tests work without it. Opening and checking must leave no remembered answer
 * behind, because several tests count the answers kept from zero.
 */
#include <gtest/gtest.h>
#include <wx/filename.h>

#include "CatalogueFixture.h"
#include "MessageRecorder.h"
#include "TempDir.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueCheck.h"
#include "catalogue/CatalogueQueries.h"

namespace {

// Written as the recorder's transcript shows it: the leading "error: " is not part of the message
// text, so the closed-catalogue test compares the raw text without it. The tests append the
// database's own wording and a line end.
const char* const DATA_ERROR = "error: Si e' verificato un errore di accesso ai dati: ";
const char* const OUTDATED
    = "error: Impossibile proseguire, la struttura degli archivi non e' aggiornata. Per risolvere il problema e' "
      "possibile reinstallare il programma.\n";

// Article 1813 has a code, a count and descriptions in languages 1 and 2. Article 1814 has NULL
// for code and count, which brings out the callers' defaults. Neither has a description in
// language 6, so a lookup there joins to no row.
const char* const ARTICLES_SQL
    = "CREATE TABLE T_ARTICLES (ID INTEGER PRIMARY KEY, CODE_COMPLETE TEXT, NUM_PIECES INTEGER);"
      "CREATE TABLE T_ARTICLE_SHORT_DESCS (ARTICLE_ID INTEGER, LANGUAGE_ID INTEGER, DESCRIPTION TEXT);"
      "INSERT INTO T_ARTICLES VALUES (1813, 'QX.1813', 10);"
      "INSERT INTO T_ARTICLES VALUES (1814, NULL, NULL);"
      "INSERT INTO T_ARTICLE_SHORT_DESCS VALUES (1813, 1, 'Rostro');"
      "INSERT INTO T_ARTICLE_SHORT_DESCS VALUES (1813, 2, 'Gâche');"
      "INSERT INTO T_ARTICLE_SHORT_DESCS VALUES (1814, 2, 'Sans code');";

class CatalogueTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, so no test goes on with a
    // catalogue that did not open. The version text must come back as the date stored in the file.
    void SetUp() override
    {
        path = dir.File("cat.zvtdata");
        CreateCatalogueFile(path, StructureDateSql("20130415") + ARTICLES_SQL);
        wxString version;
        ASSERT_EQ(OpenAndCheckCatalogue(catalogue, path, version), CatalogueCheckResult::Ok);
        EXPECT_EQ(version, "20130415");
    }

    // Members are destroyed in reverse order, so the catalogue goes before the directory its file
    // lies in. Keep dir declared first.
    TempDir dir;
    wxString path;
    Catalogue catalogue;
};

} // namespace

TEST_F(CatalogueTest, QueryReadsRowsWithDefaultsForNull)
{
    MessageRecorder messages;
    wxArrayString seen;
    EXPECT_TRUE(catalogue.Query(ArticleLookupQuery(1813, 2), [&](const CatalogueRow& row) {
        seen.push_back(row.GetString("CODE_COMPLETE", "") + "|" + row.GetString("DESCRIPTION", "") + "|"
            + wxString::Format("%d", row.GetInt("NUM_PIECES", 0)));
    }));
    EXPECT_TRUE(catalogue.Query(ArticleLookupQuery(1814, 2), [&](const CatalogueRow& row) {
        seen.push_back(row.GetString("CODE_COMPLETE", "") + "|" + wxString::Format("%d", row.GetInt("NUM_PIECES", 0)));
    }));
    // A lookup without a match is a success with no rows. Were the callback run, the "?" would
    // make three entries and fail the size check below.
    EXPECT_TRUE(catalogue.Query(ArticleLookupQuery(1813, 6), [&](const CatalogueRow&) { seen.push_back("?"); }));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], wxString::FromUTF8("QX.1813|Gâche|10"));
    // Both columns are NULL for 1814, so the defaults "" and 0 given by the callback appear around
    // the bar.
    EXPECT_EQ(seen[1], "|0");
    EXPECT_EQ(messages.Transcript(), "");
}

TEST_F(CatalogueTest, ADatabaseErrorIsReportedOnceAndKeepsWhatWasRead)
{
    MessageRecorder messages;
    int rows = 0;
    // The missing table fails before any row is delivered, so rows is still 0 when the second
    // query starts.
    EXPECT_FALSE(catalogue.Query("SELECT * FROM KVX_KIT_BASE", [&](const CatalogueRow&) { ++rows; }));
    EXPECT_EQ(messages.Transcript(), std::string(DATA_ERROR) + "SQL logic error[1]: no such table: KVX_KIT_BASE\n");

    // A column the result does not have fails at the first row read.
    messages.Clear();
    // The column is called ID and the callback asks for "id", which is refused: names are matched
    // by case. The counter goes up before the failing read, so a final 1 out of two stored
    // articles shows that the query stopped at the first row.
    EXPECT_FALSE(catalogue.Query("SELECT ID FROM T_ARTICLES ORDER BY ID", [&](const CatalogueRow& row) {
        ++rows;
        row.GetInt("id", 0);
    }));
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(messages.Transcript(), std::string(DATA_ERROR) + "WXSQLITE_ERROR[1000]: Invalid field index\n");
}

namespace {

// The codes of the articles, in order, as one text.
std::string Codes(Catalogue& catalogue)
{
    std::string codes;
    // The result of Query is ignored, so a failure shows up as missing codes in the compared text.
    // A NULL code is written as "-", which gives "QX.1813;-;" for the fixture's data.
    catalogue.Query("SELECT CODE_COMPLETE FROM T_ARTICLES ORDER BY ID",
        [&](const CatalogueRow& row) { codes += std::string(row.GetString("CODE_COMPLETE", "-").utf8_str()) + ";"; });
    return codes;
}

} // namespace

// The catalogue does not change while it is open: an answer is read from the
// file once, and read again only once the catalogue has been opened again
// (as an update does).
TEST_F(CatalogueTest, AnswersAreKeptUntilTheCatalogueIsOpenedAgain)
{
    MessageRecorder messages;
    EXPECT_EQ(Codes(catalogue), "QX.1813;-;");
    {
        // The change goes through a second connection because the fixture's catalogue refuses
        // writes. The block closes that connection before the catalogue is asked again. The UPDATE
        // has no WHERE, so both articles become NEW, including the one whose code was NULL.
        wxSQLite3Database other;
        other.Open(path);
        other.ExecuteUpdate("UPDATE T_ARTICLES SET CODE_COMPLETE = 'NEW'");
    }
    EXPECT_EQ(Codes(catalogue), "QX.1813;-;");
    // The same SQL text was asked twice and counts as one answer.
    EXPECT_EQ(catalogue.CachedAnswers(), 1u);

    catalogue.Close();
    EXPECT_EQ(catalogue.CachedAnswers(), 0u);
    catalogue.OpenReadOnly(path);
    EXPECT_EQ(Codes(catalogue), "NEW;NEW;");
    EXPECT_EQ(messages.Transcript(), "");
}

// Only a whole answer is kept: after an error part way the next asking reads
// every row again, and a reader may ask another question from inside a row.
TEST_F(CatalogueTest, AnAnswerCutShortByAnErrorIsNotKept)
{
    MessageRecorder messages;
    // One text serves the failing and the succeeding queries, so a partial answer kept from the
    // first would be replayed in the second and show up there.
    const wxString sql = "SELECT ID FROM T_ARTICLES ORDER BY ID";
    EXPECT_FALSE(catalogue.Query(sql, [&](const CatalogueRow& row) { row.GetInt("id", 0); }));
    EXPECT_EQ(messages.Transcript(), std::string(DATA_ERROR) + "WXSQLITE_ERROR[1000]: Invalid field index\n");
    EXPECT_EQ(catalogue.CachedAnswers(), 0u);

    messages.Clear();
    std::vector<int> ids;
    std::string codes;
    // The first pass fills the memory and the second must give the same from it. For both ids the
    // callback runs a whole inner query, so "QX.1813;-;" appears twice in a pass.
    for (int pass = 0; pass < 2; ++pass) {
        ids.clear();
        codes.clear();
        EXPECT_TRUE(catalogue.Query(sql, [&](const CatalogueRow& row) {
            ids.push_back(row.GetInt("ID", 0));
            codes += Codes(catalogue);
        }));
        EXPECT_EQ(ids, (std::vector<int>{1813, 1814}));
        EXPECT_EQ(codes, "QX.1813;-;QX.1813;-;");
    }
    // One answer for the outer SELECT and one for the inner, however often they were asked.
    EXPECT_EQ(catalogue.CachedAnswers(), 2u);
    EXPECT_EQ(messages.Transcript(), "");
}

// Only a SELECT is answered from memory: a setting or a write runs every time.
TEST_F(CatalogueTest, OnlyReadingStatementsAreKept)
{
    MessageRecorder messages;
    EXPECT_TRUE(catalogue.Query("PRAGMA busy_timeout = 100", [](const CatalogueRow&) {}));
    // The catalogue is open read-only, so the DELETE fails both times. Two messages show that the
    // second attempt really ran.
    EXPECT_FALSE(catalogue.Query("DELETE FROM T_ARTICLES", [](const CatalogueRow&) {}));
    EXPECT_FALSE(catalogue.Query("DELETE FROM T_ARTICLES", [](const CatalogueRow&) {}));
    EXPECT_EQ(catalogue.CachedAnswers(), 0u);
    EXPECT_EQ(messages.Messages().size(), 2u);
}

TEST_F(CatalogueTest, TheCatalogueIsNeverWritten)
{
    MessageRecorder messages;
    EXPECT_FALSE(catalogue.Query("DELETE FROM T_ARTICLES", [](const CatalogueRow&) {}));
    // Looks for one word instead of the full sentence, so the test does not hang on the database's
    // exact wording.
    EXPECT_NE(messages.Transcript().find("readonly"), std::string::npos) << messages.Transcript();
}

TEST(CatalogueCheck, StartUpChecks)
{
    // Despite its name, the sql column holds a structure date passed to StructureDateSql, or a
    // marker word; "notable" makes a valid database without the expected table. The first and
    // third cases lie one day apart, on either side of the oldest accepted date.
    const struct {
        const char* name;
        const char* sql; // nullptr: no file at all; "garbage": not a database
        CatalogueCheckResult result;
        std::string transcript;
    } cases[] = {
        {"the oldest accepted date", "20120117", CatalogueCheckResult::Ok, ""},
        {"a later date", "20991231", CatalogueCheckResult::Ok, ""},
        {"an older date", "20120116", CatalogueCheckResult::OutdatedStructure, OUTDATED},
        {"no row 1", "", CatalogueCheckResult::OutdatedStructure, OUTDATED},
        {"no DATI_SERVIZIO table", "notable", CatalogueCheckResult::DataError,
            std::string(DATA_ERROR) + "SQL logic error[1]: no such table: DATI_SERVIZIO\n"},
        {"missing file", nullptr, CatalogueCheckResult::DataError,
            std::string(DATA_ERROR) + "unable to open database file[14]: unable to open database file\n"},
        {"not a database", "garbage", CatalogueCheckResult::DataError,
            std::string(DATA_ERROR) + "file is not a database[26]: file is not a database\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const wxString path = dir.File("Zorvath.zvtdata");
        // The null test must come first in every branch, since building a std::string from a null
        // pointer is undefined. With nullptr all branches are passed over and no file is made.
        if (c.sql && std::string(c.sql) == "garbage")
            WriteFileBytes(path, std::string(4096, 'g'));
        else if (c.sql && std::string(c.sql) == "notable")
            CreateCatalogueFile(path, "CREATE TABLE OTHER (ID INTEGER);");
        else if (c.sql)
            CreateCatalogueFile(path, StructureDateSql(c.sql));
        MessageRecorder messages;
        Catalogue catalogue;
        wxString version;
        EXPECT_EQ(OpenAndCheckCatalogue(catalogue, path, version), c.result);
        EXPECT_EQ(messages.Transcript(), c.transcript);
        // A refused catalogue must end up closed, even an outdated one whose file could be read.
        EXPECT_EQ(catalogue.IsOpen(), c.result == CatalogueCheckResult::Ok);
        if (!c.sql) {
            EXPECT_FALSE(wxFileName::Exists(path)) << "the check must not create the catalogue";
        }
    }
}

TEST(CatalogueCheck, QueriesOnAClosedCatalogueAreReported)
{
    MessageRecorder messages;
    Catalogue catalogue;
    EXPECT_FALSE(catalogue.Query(ArticleLookupQuery(1, 1), [](const CatalogueRow&) {}));
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_TRUE(messages.Messages()[0].text.StartsWith("Si e' verificato un errore di accesso ai dati: "));
}

// Another program holding the file locked: opening and querying give up after
// a short wait and say the catalogue is in use, with its path.
TEST_F(CatalogueTest, ACatalogueLockedByAnotherProgramIsReportedAsInUse)
{
    wxSQLite3Database other;
    other.Open(path);
    // An exclusive transaction also shuts out readers. The fixture's catalogue is already open, so
    // it tests a query under the lock, while second tests the opening itself.
    other.ExecuteUpdate("BEGIN EXCLUSIVE");
    other.ExecuteUpdate("UPDATE T_ARTICLES SET NUM_PIECES = 5");
    const std::string inUse
        = "error: Il catalogo e' in uso da un altro programma.\n" + std::string(path.utf8_str()) + "\n";

    MessageRecorder messages;
    EXPECT_FALSE(catalogue.Query(ArticleLookupQuery(1813, 1), [](const CatalogueRow&) {}));
    EXPECT_EQ(messages.Transcript(), inUse);

    messages.Clear();
    Catalogue second;
    wxString version;
    EXPECT_EQ(OpenAndCheckCatalogue(second, path, version), CatalogueCheckResult::DataError);
    EXPECT_EQ(messages.Transcript(), inUse);
    EXPECT_FALSE(second.IsOpen());
    // Ends the lock and drops the uncommitted change to NUM_PIECES.
    other.ExecuteUpdate("ROLLBACK");
}
