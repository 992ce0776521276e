/*
 * Checks the texts that summarise a window in columns, and its status, against what the dialog
 * itself shows and validates. The column texts need only the record, while the status also needs a
 * job context with an open catalogue. The status cases come from the shared validation list, which
 * ties the summary to the same messages. Both status tests also look at the recorded messages,
 * because working out a status must not show one.
 */
#include <gtest/gtest.h>

#include "SampleWindows.h"
#include "app/Constants.h"
#include "mainframe/WindowSummary.h"
#include "window/EditorContext.h"
#include "window/ValidationCases.h"
#include "window/WindowEditor.h"

namespace {

const wxString& CATALOGUE_SQL = VALIDATION_CATALOGUE_SQL;

// Complete in a job with an extruder and profile 30.
CSerramento GoodWindow()
{
    CSerramento w = SampleWindow();
    w.Quantita = 3;
    return w;
}

std::vector<wxString> Texts(const CSerramento& w)
{
    std::vector<wxString> texts;
    // Relies on the column enumerators being consecutive, with STATUS after the seven text
    // columns. STATUS is left out because it needs the catalogue.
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
    // One size is enough to fill the size column: this gives "0 x 1300", while the blank record
    // with neither size gives an empty text.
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
    // A record alone cannot be validated, so the status column has no text here and comes from
    // Status() instead.
    EXPECT_EQ(WindowSummary::Text(single, WindowSummary::STATUS), "");
}

TEST(WindowSummary, EveryHingeTypeShowsTheDialogsItemText)
{
    const std::vector<wxString> texts = WindowEditor::HingeTypeTexts();
    // Two item texts for each of the six hinge types. A shorter list must stop the test before the
    // indexing below, which reaches entry 10.
    ASSERT_EQ(texts.size(), 12u);
    CSerramento w;
    for (int code = 1; code <= 6; ++code) {
        w.TipoCerniera = code;
        const wxString text = WindowSummary::Text(w, WindowSummary::HINGE);
        // Code 1 reads entry 0, code 2 entry 2 and code 6 entry 10, so the first text of each pair
        // is the expected one.
        EXPECT_EQ(text, texts[static_cast<std::size_t>(2 * (code - 1))]) << code;
        EXPECT_FALSE(text.Contains("NON ESEGUIBILE")) << code;
    }
}

// The status is the message OK gives once the dialog has opened on the
// window and its enabling rules have run.
TEST(WindowSummary, TheStatusIsTheDialogsFirstValidationMessage)
{
    EditorContext context(CATALOGUE_SQL);
    for (const ValidationCase& c : ValidationCases()) {
        if (c.typed)
            continue;
        CSerramento w = GoodWindow();
        c.change(w);
        // A case sets afterRules only where the enabling rules change the outcome; otherwise it is
        // null and the plain message applies.
        EXPECT_EQ(WindowSummary::Status(w, context.Context()), c.afterRules ? c.afterRules : c.message) << c.name;
    }
    EXPECT_TRUE(context.messages.Messages().empty()) << context.messages.Transcript();
}

TEST(WindowSummary, ACatalogueErrorBecomesTheStatusInsteadOfABox)
{
    EditorContext context(CATALOGUE_SQL);
    // With the catalogue closed, the lookups behind the status fail while the context itself
    // remains usable.
    context.catalogue.Close();
    const wxString status = WindowSummary::Status(GoodWindow(), context.Context());
    EXPECT_TRUE(status.StartsWith("Si e' verificato un errore di accesso ai dati: ")) << status;
    EXPECT_TRUE(context.messages.Messages().empty()) << context.messages.Transcript();
    // Messages reach the user again afterwards.
    ReportDataError("x");
    // The exact transcript proves two things: the failure inside Status() was not recorded, and
    // reporting was switched back on when it returned.
    EXPECT_EQ(context.messages.Transcript(), "error: Si e' verificato un errore di accesso ai dati: x\n");
}
