#include <gtest/gtest.h>
#include <wx/fileconf.h>

#include <functional>

#include "TempDir.h"
#include "app/Constants.h"
#include "mainframe/WindowListColumns.h"
#include "mainframe/WindowSummary.h"
#include "window/EditorContext.h"
#include "window/WindowEditor.h"

namespace {

const wxString CATALOGUE_SQL
    = "INSERT INTO T_ARTICLES (ID, CODE_COMPLETE, NUM_PIECES) VALUES (359, 'QXM4418', 1), (1796, 'QXM4471', 1), "
      "(1760, 'P.60', 1), (1761, 'P.61', 1), (1717, 'H1717', 1), (1718, 'H1718', 1), (1130, 'CR.1130', 1);"
      "INSERT INTO T_FINISHINGS VALUES (1, 'ARGENTO'), (2, 'BRONZO'), (7, 'ZINCATO');"
      "INSERT INTO t_finishings_to_articles VALUES (1717, 1), (1718, 7), (1130, 1), (1130, 2);"
      "INSERT INTO KVX_CREMONESI VALUES (1130, 'T', 'T', 1);"
      "INSERT INTO t_profiles_to_articles VALUES (30, 359), (30, 1761);";

// Complete in a job with an extruder and profile 30.
CSerramento GoodWindow()
{
    CSerramento w;
    w.Nome = "Cucina";
    w.Quantita = 3;
    w.LarghezzaAnta = 800;
    w.AltezzaAnta = 1200;
    w.SpessoreVetro = 24;
    w.TipoCerniera = 1;
    w.FinituraCernieraID = 1;
    w.CodiceComandoID = 1130;
    w.FinituraComandoID = 2;
    return w;
}

std::vector<wxString> Texts(const CSerramento& w)
{
    std::vector<wxString> texts;
    for (int column = WindowSummary::NAME; column < WindowSummary::STATUS; ++column)
        texts.push_back(WindowSummary::Text(w, column));
    return texts;
}

} // namespace

TEST(WindowSummary, TheColumnsReadTheRecordAsTheDialogShowsIt)
{
    CSerramento single = GoodWindow();
    CSerramento twin = GoodWindow();
    twin.Nome = "Sala";
    twin.Tipologia = 1;
    twin.LarghezzaAntaAffiancata = 600;
    twin.Apertura = 1;
    twin.TipoCerniera = 6;
    CSerramento blank; // as a job file without the fields gives it
    CSerramento odd = GoodWindow();
    odd.TipoCerniera = 7; // no such hinge type
    odd.Apertura = 2;     // counts as left, as for the picture
    CSerramento heightOnly;
    heightOnly.AltezzaAnta = 1300;
    const struct {
        const char* name;
        CSerramento window;
        std::vector<wxString> texts;
    } cases[] = {
        {"single", single,
            {"Cucina", "3", "Mono anta", "800 x 1200", "24", "Anta sinistra", "Portata max 110 Kg sormonto"}},
        {"double", twin,
            {"Sala", "3", "Doppia anta", "800 + 600 x 1200", "24", "Anta destra",
                "Portata max 70 Kg compl. int. H battuta 10 mm"}},
        {"blank", blank, {"", "0", "Mono anta", "", "", "Anta sinistra", ""}},
        {"odd values", odd, {"Cucina", "3", "Mono anta", "800 x 1200", "24", "Anta sinistra", ""}},
        {"height only", heightOnly, {"", "0", "Mono anta", "0 x 1300", "", "Anta sinistra", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Texts(c.window), c.texts) << c.name;
    EXPECT_EQ(WindowSummary::Text(single, WindowSummary::STATUS), "");
}

TEST(WindowSummary, EveryHingeTypeShowsTheDialogsItemText)
{
    const std::vector<wxString> texts = WindowEditor::HingeTypeTexts();
    ASSERT_EQ(texts.size(), 12u);
    CSerramento w;
    for (int code = 1; code <= 6; ++code) {
        w.TipoCerniera = code;
        const wxString text = WindowSummary::Text(w, WindowSummary::HINGE);
        EXPECT_EQ(text, texts[static_cast<std::size_t>(2 * (code - 1))]) << code;
        EXPECT_FALSE(text.Contains("NON ESEGUIBILE")) << code;
    }
}

// The status is the message OK gives once the dialog has opened on the
// window and its enabling rules have run.
TEST(WindowSummary, TheStatusIsTheDialogsFirstValidationMessage)
{
    EditorContext context(CATALOGUE_SQL);
    const struct {
        const char* name;
        std::function<void(CSerramento&)> change;
        const char* status;
    } cases[] = {
        {"complete", [](CSerramento&) {}, ""},
        {"no name before anything else",
            [](CSerramento& w) {
                w.Nome.clear();
                w.SpessoreVetro = 0;
            },
            "Nome del serramento mancante"},
        {"double without the second sash", [](CSerramento& w) { w.Tipologia = 1; },
            "Larghezza anta affiancata mancante"},
        {"glass too thick for the hinge chosen",
            [](CSerramento& w) {
                w.LarghezzaAnta = 1700;
                w.AltezzaAnta = 2700;
                w.SpessoreVetro = 10;
                w.Fulcro = 1;
            },
            "Non eseguibile con la cerniera selezionata"},
        {"wide with the vertical pivot",
            [](CSerramento& w) {
                w.LarghezzaAnta = 1450;
                w.SpessoreVetro = 10;
            },
            "NON ESEGUIBILE: per larghezze superiori a 1400 mm e' obbligatorio il fulcro orizzontale"},
        // The rules force the horizontal pivot for a handle below 350 mm.
        {"wide with a low handle",
            [](CSerramento& w) {
                w.LarghezzaAnta = 1450;
                w.SpessoreVetro = 10;
                w.AltCremMartInf350 = true;
            },
            ""},
        // The rules take the eight-point kit off a narrow sash.
        {"narrow with the eight-point kit",
            [](CSerramento& w) {
                w.LarghezzaAnta = 500;
                w.Kit8PuntiChiusura = true;
            },
            ""},
        {"a handle finish the handle lacks", [](CSerramento& w) { w.FinituraComandoID = 7; },
            "Non e' stata selezionata nessuna finitura per cremonese o martellina"},
    };
    for (const auto& c : cases) {
        CSerramento w = GoodWindow();
        c.change(w);
        EXPECT_EQ(WindowSummary::Status(w, context.Context()), c.status) << c.name;
    }
    EXPECT_TRUE(context.messages.Messages().empty()) << context.messages.Transcript();
}

TEST(WindowSummary, ACatalogueErrorBecomesTheStatusInsteadOfABox)
{
    EditorContext context(CATALOGUE_SQL);
    context.catalogue.Close();
    const wxString status = WindowSummary::Status(GoodWindow(), context.Context());
    EXPECT_TRUE(status.StartsWith("Si e' verificato un errore di accesso ai dati: ")) << status;
    EXPECT_TRUE(context.messages.Messages().empty()) << context.messages.Transcript();
    // Messages reach the user again afterwards.
    ReportDataError("x");
    EXPECT_EQ(context.messages.Transcript(), "error: Si e' verificato un errore di accesso ai dati: x\n");
}

TEST(WindowListColumns, WidthsAreTakenOnlyWhenEveryOneIsUsable)
{
    const struct {
        const char* text;
        std::vector<int> widths;
    } cases[] = {
        {"180,70,90", {180, 70, 90}},
        {" 180 , 70 ,90 ", {180, 70, 90}},
        {"1,10000", {1, 10000}},
        {"", {}},
        {"180,,90", {}},
        {"180,70,", {}},
        {"180,0,90", {}},
        {"180,-70,90", {}},
        {"180,10001", {}},
        {"180,7x,90", {}},
        {"180;70", {}},
        {"99999999999999999999", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WindowListColumns::Parse(c.text), c.widths) << c.text;
    EXPECT_EQ(WindowListColumns::Format({180, 70, 90}), "180,70,90");
}

TEST(WindowListColumns, TheSettingsGiveBackWhatWasWrittenWhenTheCountMatches)
{
    TempDir dir;
    wxFileConfig config("Corvane", "Zorvath", dir.File("Corvane.conf"), wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
    EXPECT_TRUE(WindowListColumns::Read(config, 3).empty()) << "nothing stored";
    WindowListColumns::Write(config, {180, 70, 90});
    wxString stored;
    ASSERT_TRUE(config.Read("/Settings/WindowListColumns", &stored));
    EXPECT_EQ(stored, "180,70,90");
    EXPECT_EQ(WindowListColumns::Read(config, 3), (std::vector<int>{180, 70, 90}));
    EXPECT_TRUE(WindowListColumns::Read(config, 8).empty()) << "stored for another set of columns";
    config.Write("/Settings/WindowListColumns", "180,junk,90");
    EXPECT_TRUE(WindowListColumns::Read(config, 3).empty());
}
