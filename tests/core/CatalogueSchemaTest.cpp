// The list of tables and columns a new catalogue must hold, against the
// queries the program runs.

#include <gtest/gtest.h>
#include <wx/wxsqlite3.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CatalogueFixture.h"
#include "MessageRecorder.h"
#include "TempDir.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueCheck.h"
#include "catalogue/CatalogueSchema.h"
#include "document/Serramento.h"
#include "mainframe/JobHeaderLists.h"
#include "window/WindowContext.h"
#include "window/WindowRecompute.h"

namespace {

const char* const DEMO_CATALOGUE = CORVANE_OUTPUT_DIR "/Zorvath.zvtdata";

// The demo catalogue with only the listed tables and columns, rows and all.
void WriteListedPart(const wxString& path)
{
    wxSQLite3Database db;
    db.Open(path);
    db.ExecuteUpdate("ATTACH DATABASE '" + wxString(DEMO_CATALOGUE) + "' AS demo");
    for (const CatalogueTable& table : CatalogueSchema()) {
        wxString columns;
        for (const char* column : table.columns)
            columns += (columns.empty() ? "" : ", ") + wxString(column);
        db.ExecuteUpdate(
            wxString::Format("CREATE TABLE %s AS SELECT %s FROM demo.%s", table.name, columns, table.name));
    }
    db.ExecuteUpdate("DETACH DATABASE demo");
    db.Close();
}

// Windows of many kinds: single and double, every hinge type, both commands
// and pivots, sizes in and out of range, anti-burglary pieces, keepers.
std::vector<CSerramento> ManyWindows()
{
    std::vector<CSerramento> windows;
    for (int i = 0; i < 96; ++i) {
        CSerramento w;
        w.Nome = wxString::Format("W%d", i);
        w.Quantita = 1 + i % 3;
        w.LarghezzaAnta = 400 + (i * 37) % 1200;
        w.AltezzaAnta = 500 + (i * 53) % 2000;
        w.SpessoreVetro = i % 5 == 0 ? 60 : 24;
        w.Tipologia = i % 3 == 0 ? 1 : 0;
        w.LarghezzaAntaAffiancata = w.Tipologia ? 300 + (i * 29) % 900 : 0;
        w.Manovra = (i / 2) % 2;
        w.Fulcro = (i / 4) % 2;
        w.Apertura = i % 2;
        w.Confezionamento = (i / 8) % 2;
        w.TipoCerniera = i % 7;
        w.FinituraCernieraID = 1 + i % 3;
        w.TipoComando = (i / 3) % 2;
        w.CodiceComandoID = w.TipoComando ? -100 : 1117 + i % 4;
        w.FinituraComandoID = 1 + i % 2;
        w.AltCremMartInf350 = i % 11 == 0;
        w.AltCremonese300 = i % 13 == 0;
        w.Kit6PuntiChiusura = i % 5 == 1;
        w.Kit8PuntiChiusura = i % 7 == 2;
        w.NRostriAntiEffrazione = i % 4;
        w.ChiusuraAntaAffiancata = (i / 6) % 2;
        w.FerrogliereID = i % 2 ? 359 : 1796;
        w.PalettoID = 1760 + i % 6;
        windows.push_back(w);
    }
    return windows;
}

// Everything the program reads of a catalogue, as text to compare.
std::string Everything(Catalogue& catalogue)
{
    std::string out;
    std::vector<int> profiles;
    for (const ListEntry& extruder : ReadExtruders(catalogue)) {
        out += "extruder " + std::to_string(extruder.id) + " " + extruder.text.utf8_string() + "\n";
        for (const ListEntry& profile : ReadProfiles(catalogue, extruder.id)) {
            out += " profile " + std::to_string(profile.id) + " " + profile.text.utf8_string() + "\n";
            if (profiles.size() < 6)
                profiles.push_back(profile.id);
        }
    }
    const std::vector<CSerramento> windows = ManyWindows();
    for (bool french : {false, true})
        for (int language : {1, 4})
            for (std::size_t p = 0; p <= profiles.size(); ++p) {
                const int extruder = p == profiles.size() ? -1000 : 1;
                const int profile = p == profiles.size() ? -1 : profiles[p];
                const WindowContext context{catalogue, language, french, extruder, profile};
                for (const CSerramento& window : windows) {
                    const RecomputedWindow result = RecomputeWindow(window, context);
                    out += "window " + window.Nome.utf8_string() + " " + result.messageRow.utf8_string() + " "
                        + result.failure.utf8_string() + "\n";
                    for (const CArticolo& a : result.window.Articoli)
                        out += "  " + a.Codice.utf8_string() + "|" + a.Finitura.utf8_string() + "|"
                            + std::to_string(a.NPezzi) + "|" + std::to_string(a.Quantita) + "|"
                            + a.DescrCorta.utf8_string() + "\n";
                }
            }
    return out;
}

} // namespace

TEST(CatalogueSchema, TheListedTablesAndColumnsAnswerEveryQueryAsTheWholeCatalogue)
{
    TempDir dir;
    const wxString listed = dir.File("listed.zvtdata");
    WriteListedPart(listed);

    MessageRecorder messages;
    Catalogue whole;
    Catalogue part;
    wxString version;
    ASSERT_EQ(OpenAndCheckCatalogue(whole, DEMO_CATALOGUE, version), CatalogueCheckResult::Ok);
    ASSERT_EQ(OpenAndCheckCatalogue(part, listed, version), CatalogueCheckResult::Ok);
    // The copy lacks what the program never reads.
    wxSQLite3Database& db = part.Database();
    EXPECT_FALSE(db.TableExists("T_LANGUAGES"));
    EXPECT_TRUE(MissingCatalogueColumns(db).empty());

    const std::string fromWhole = Everything(whole);
    ASSERT_EQ(messages.Transcript(), "") << "the whole catalogue must answer every query";
    const std::string fromPart = Everything(part);
    // A query naming a table or column left out fails with a data error.
    EXPECT_EQ(messages.Transcript(), "");
    EXPECT_EQ(fromPart, fromWhole);
    // The comparison is worth something only if the windows computed articles.
    EXPECT_GT(std::count(fromWhole.begin(), fromWhole.end(), '|'), 10000);
}

TEST(CatalogueSchema, EachMissingTableAndColumnIsNamed)
{
    const struct {
        const char* name;
        const char* extraSql;
        std::vector<wxString> missing;
    } cases[] = {
        {"complete", "", {}},
        {"a column dropped", "ALTER TABLE T_ARTICLES DROP COLUMN ENABLED;", {"T_ARTICLES.ENABLED"}},
        {"two columns in two tables",
            "ALTER TABLE KVX_CERNIERE DROP COLUMN PORTATA_70_BATTUTA_10;ALTER TABLE T_PROFILES DROP COLUMN CAT;",
            {"T_PROFILES.CAT", "KVX_CERNIERE.PORTATA_70_BATTUTA_10"}},
        {"a table dropped", "DROP TABLE KVX_MARTELLINE;", {"KVX_MARTELLINE"}},
        {"a view serves as a table",
            "ALTER TABLE KVX_MARTELLINE RENAME TO M;CREATE VIEW KVX_MARTELLINE AS SELECT ID FROM M;", {}},
        {"names differ in case only",
            "DROP TABLE t_profiles_to_articles;CREATE TABLE T_PROFILES_TO_ARTICLES (ARTICLE_ID, PROFILE_ID);", {}},
        {"extra columns and tables are allowed",
            "ALTER TABLE T_ARTICLES ADD COLUMN FAMIGLIA TEXT;CREATE TABLE T_LANGUAGES (ID, CODE);", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        CreateCatalogueFile(dir.File("c.zvtdata"), CompleteCatalogueSql("20300101") + c.extraSql);
        wxSQLite3Database db;
        db.Open(dir.File("c.zvtdata"));
        EXPECT_EQ(MissingCatalogueColumns(db), c.missing);
        db.Close();
    }
}
