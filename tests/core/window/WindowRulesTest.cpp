/*
 * Drives a WindowEditor through its handlers and enabling rules with no user present, and checks
 * the controls, the record and the messages shown. A test usually opens a record over a catalogue
 * built from SQL, assigns control fields, then calls the handler that the dialog would have
 * called. Values travel from the record to the controls on opening and back at a transfer or
 * recomputation, so several tests check both sides. Editors made from one EditorContext share its
 * job, language and message transcript, which makes the order of blocks and the calls to Clear()
 * matter.
 */
#include <gtest/gtest.h>

#include <functional>

#include "EditorContext.h"
#include "SampleWindows.h"
#include "ValidationCases.h"
#include "app/Constants.h"
#include "window/WindowEditor.h"

namespace {

const wxString& CATALOGUE_SQL = VALIDATION_CATALOGUE_SQL;

// A window that passes every validation rule in a job with an extruder and profile 30.
CSerramento GoodWindow() { return SampleWindow(); }

// The dialog as it opens on a window.
void Open(WindowEditor& editor, const CSerramento& window)
{
    // The record goes in first because the transfer reads it. Opening does not force the kits; a
    // test that wants the state after the rules calls RunEnablingRules() itself.
    editor.m_serramento = window;
    editor.TransferDataToWindow();
}

} // namespace

TEST(TransferDataToWindow, FillsTheControlsFromTheRecord)
{
    EditorContext context(CATALOGUE_SQL);
    CSerramento w = GoodWindow();
    // Tipologia 1 with Apertura 1 is what leads to the DoubleRight picture checked below.
    w.Tipologia = 1;
    w.Apertura = 1;
    w.Articoli.emplace_back("OLD", "", "stored line", 5, "", 3);
    WindowEditor editor(context.Context());
    Open(editor, w);
    EXPECT_EQ(editor.m_txtNome.text, "Cucina");
    EXPECT_EQ(editor.m_txtLarghezzaAnta.text, "800");
    EXPECT_EQ(editor.m_txtLarghezzaAntaAffiancata.text, "") << "0 leaves the field empty";
    EXPECT_EQ(editor.m_txtNRostri.text, "");
    // Filling a field must not count as typing, because leaving the glass field acts only when it
    // is marked as modified.
    EXPECT_FALSE(editor.m_txtLarghezzaAnta.modified);
    EXPECT_EQ(editor.m_choTipoCerniera.SelectedText(), "Portata max 110 Kg sormonto");
    EXPECT_EQ(editor.m_choFinituraCerniera.SelectedText(), "ARGENTO");
    EXPECT_EQ(editor.m_choCodiceComando.SelectedText(), "CR.1130");
    EXPECT_EQ(editor.m_choFinituraComando.SelectedText(), "BRONZO");
    EXPECT_EQ(editor.m_choFerrogliere.GetCount(), 1u);
    // The single keeper on offer is not picked for the user, unlike the bolt, which follows from
    // the profile.
    EXPECT_FALSE(editor.m_choFerrogliere.HasSelection());
    EXPECT_EQ(editor.m_choPaletto.SelectedText(), "P.61") << "the profile's bolt is preselected";
    EXPECT_EQ(editor.m_picture, WindowPicture::DoubleRight);
    EXPECT_EQ(editor.m_chkAltInf350.label, "Altezza cremonese inferiore a 350 mm");
    // Opening shows the stored lines as they are: no recomputation.
    ASSERT_EQ(editor.m_rows.size(), 1u);
    EXPECT_EQ(editor.m_rows[0].codice, "OLD");
    EXPECT_EQ(editor.m_rows[0].pezzi, "3");
    EXPECT_EQ(editor.m_rows[0].totale, "6");
    EXPECT_EQ(editor.m_serramento.Articoli.size(), 1u);
    // The flag has to be down again after filling; while it is up, the glass handler ignores what
    // is typed.
    EXPECT_FALSE(editor.m_filling);
}

TEST(TransferDataToWindow, AJobWithoutExtruderShowsTheBoltChoiceAndPreselectsNothing)
{
    // The same catalogue without an extruder offers two keepers instead of one, and no profile
    // bolt is chosen.
    EditorContext context(CATALOGUE_SQL, NO_EXTRUDER);
    CSerramento w = GoodWindow();
    w.Tipologia = 1;
    WindowEditor editor(context.Context());
    Open(editor, w);
    EXPECT_TRUE(editor.m_choPaletto.visible);
    EXPECT_TRUE(editor.m_lblPaletto.visible);
    EXPECT_FALSE(editor.m_choPaletto.HasSelection());
    EXPECT_EQ(editor.m_choFerrogliere.GetCount(), 2u);
    // Making the sample window double leaves it without a second sash width, and that is the
    // failure reported although no bolt is selected either.
    EXPECT_EQ(editor.FirstValidationFailure(), "Larghezza anta affiancata mancante");
}

TEST(Validate, TheFirstFailingRuleSpeaksAndNamesItsControl)
{
    EditorContext context(CATALOGUE_SQL);
    for (const ValidationCase& c : ValidationCases()) {
        SCOPED_TRACE(c.name);
        CSerramento w = GoodWindow();
        // A case can act at two points: change edits the record before the dialog opens, and the
        // optional typed edits the controls afterwards, for input that has to arrive through the
        // fields.
        c.change(w);
        WindowEditor editor(context.Context());
        Open(editor, w);
        if (c.typed)
            c.typed(editor);
        // Drops whatever building and opening the editor may have reported, so that the transcript
        // covers the validation calls alone.
        context.messages.Clear();
        // The search for a failing rule is silent and also names the control. Validate() then
        // shows the same text as a single error, so a message X must leave "error: X" and a
        // newline in the transcript.
        const ValidationFailure failure = editor.FirstFailingRule();
        EXPECT_EQ(failure.message, c.message);
        EXPECT_EQ(failure.control, c.control);
        EXPECT_EQ(context.messages.Transcript(), "") << "finding the rule shows nothing";
        const bool valid = editor.Validate();
        // An empty message marks a case that must pass.
        EXPECT_EQ(valid, std::string(c.message).empty());
        EXPECT_EQ(context.messages.Transcript(), valid ? "" : std::string("error: ") + c.message + "\n");
        // Run last because the rules may change controls, which would alter the failure checked
        // above.
        editor.RunEnablingRules();
        // A null afterRules means the rules leave the failure as it was; an empty but non-null
        // text would mean that they cure it.
        EXPECT_EQ(editor.FirstValidationFailure(), c.afterRules ? c.afterRules : c.message) << "once the rules ran";
    }
}

// Where no hinge type can make the window, every place that says so says
// why: the validation, the article list's message row and the glass field's
// box, in the terms of the hinge types the profile offers.
TEST(WindowRules, NotFeasibleSaysWhy)
{
    EditorContext context(CATALOGUE_SQL);
    // Hinge type 1 selected; the row names its own limit when it allows 4 mm or more.
    const struct {
        int width, height, glass;
        const char* message;
        // The two texts part in the second case: the best hinge type carries 14 mm, while the
        // selected one stops at 9 mm and the row names that figure. In the first and third cases
        // the row repeats the general message.
        const char* row;
    } cases[] = {
        {1450, 800, 20, "Non eseguibile: vetro massimo 15 mm con ogni cerniera",
            "Non eseguibile: vetro massimo 15 mm con ogni cerniera"},
        {1700, 2700, 30, "Non eseguibile: vetro massimo 14 mm con ogni cerniera",
            "NON ESEGUIBILE: spessore massimo del vetro (mm): 9"},
        {1700, 700, 10, "Non eseguibile: nessuna cerniera per queste misure",
            "Non eseguibile: nessuna cerniera per queste misure"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        CSerramento w = GoodWindow();
        w.LarghezzaAnta = c.width;
        w.AltezzaAnta = c.height;
        w.SpessoreVetro = c.glass;
        // Each width here is above 1400 mm, where a vertical pivot would be a failure of its own.
        w.Fulcro = 1;
        WindowEditor editor(context.Context());
        Open(editor, w);
        // Fatal, because the texts that follow only have a meaning when no hinge type fits.
        ASSERT_TRUE(editor.NoHingeTypeFeasible());
        EXPECT_EQ(editor.NotFeasibleMessage(), c.message);
        EXPECT_EQ(editor.FirstValidationFailure(), c.message);

        editor.UpdateArticles();
        // The message stands alone; no article is listed beside it.
        ASSERT_EQ(editor.m_rows.size(), 1u);
        EXPECT_TRUE(editor.m_rows[0].message);
        EXPECT_EQ(editor.m_rows[0].descrizione, c.row);

        context.messages.Clear();
        // One millimetre more stays infeasible and must not change the text, since it names the
        // greatest thickness allowed and not the one typed: 21 mm still reports a maximum of 15.
        editor.m_txtSpessoreVetro.text = wxString::Format("%d", c.glass + 1);
        // Set by hand, as assigning the text does not stand for an edit and the handler would
        // otherwise do nothing.
        editor.m_txtSpessoreVetro.modified = true;
        editor.OnSpessoreVetroKillFocus();
        EXPECT_EQ(context.messages.Transcript(), std::string("error: ") + c.message + "\n");
    }

    // The glass typed before the sizes: no hinge type has a limit yet.
    WindowEditor fresh(context.Context());
    fresh.TransferDataToWindow();
    fresh.m_txtSpessoreVetro.text = "24";
    fresh.OnSpessoreVetroText();
    fresh.m_txtSpessoreVetro.modified = true;
    // The transcript still holds the error of the last case in the loop.
    context.messages.Clear();
    fresh.OnSpessoreVetroKillFocus();
    EXPECT_EQ(context.messages.Transcript(), "error: Non eseguibile: larghezza o altezza anta mancante\n");
}

// The dialog asks before Cancel throws typing away only when the controls
// describe another window than the one it showed once filled and ruled.
TEST(WindowEditorChanges, EveryEditedFieldCountsAndOnlyThose)
{
    EditorContext context(CATALOGUE_SQL);
    CSerramento stored = GoodWindow();
    stored.AltezzaAnta = 1450; // the six-point kit is forced on when the rules run
    stored.Articoli.emplace_back("OLD", "", "stored line", 5, "", 3);
    const struct {
        const char* name;
        std::function<void(WindowEditor&)> edit;
        // Expected result of HasChanges(). It is false where the final values are equal: "0800"
        // reads as the same 800, and recomputed articles are not compared. It is true for a single
        // trailing space in the name, and also for values that would not validate, such as a glass
        // of 2 or an empty width.
        bool changed;
    } cases[] = {
        {"nothing", [](WindowEditor&) {}, false},
        {"the rules run again", [](WindowEditor& e) { e.RunEnablingRules(); }, false},
        {"recomputed articles", [](WindowEditor& e) { e.UpdateArticles(); }, false},
        {"a field typed and typed back",
            [](WindowEditor& e) {
                // The detour leaves no trace, because the controls are compared with the baseline
                // by their final values and not by a flag set on typing.
                e.m_txtNome.text = "Cucina grande";
                e.m_txtNome.text = "Cucina";
            },
            false},
        {"the same width written otherwise", [](WindowEditor& e) { e.m_txtLarghezzaAnta.text = "0800"; }, false},
        {"name", [](WindowEditor& e) { e.m_txtNome.text = "Cucina "; }, true},
        {"quantity", [](WindowEditor& e) { e.m_txtQuantita.text = "3"; }, true},
        {"width emptied", [](WindowEditor& e) { e.m_txtLarghezzaAnta.text = ""; }, true},
        {"height", [](WindowEditor& e) { e.m_txtAltezzaAnta.text = "1451"; }, true},
        {"glass", [](WindowEditor& e) { e.m_txtSpessoreVetro.text = "2"; }, true},
        {"second sash width", [](WindowEditor& e) { e.m_txtLarghezzaAntaAffiancata.text = "600"; }, true},
        {"anti-burglary cams", [](WindowEditor& e) { e.m_txtNRostri.text = "2"; }, true},
        {"double sash", [](WindowEditor& e) { e.m_radTipologia.selection = 1; }, true},
        {"horizontal fulcrum", [](WindowEditor& e) { e.m_radFulcro.selection = 1; }, true},
        {"right opening", [](WindowEditor& e) { e.m_radApertura.selection = 1; }, true},
        {"industrial pack", [](WindowEditor& e) { e.m_radConfezionamento.selection = 1; }, true},
        {"lever handle", [](WindowEditor& e) { e.m_radTipoComando.selection = 1; }, true},
        {"hinge type", [](WindowEditor& e) { e.m_choTipoCerniera.Select(2); }, true},
        {"no hinge finish", [](WindowEditor& e) { e.m_choFinituraCerniera.Select(-1); }, true},
        {"handle finish", [](WindowEditor& e) { e.m_choFinituraComando.Select(0); }, true},
        {"keeper", [](WindowEditor& e) { e.m_choFerrogliere.Select(0); }, true},
        {"bolt", [](WindowEditor& e) { e.m_choPaletto.Select(-1); }, true},
        {"low handle", [](WindowEditor& e) { e.m_chkAltInf350.checked = true; }, true},
        {"six-point kit taken off", [](WindowEditor& e) { e.m_chkKit6.checked = false; }, true},
        {"eight-point kit", [](WindowEditor& e) { e.m_chkKit8.checked = true; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new editor for each case keeps one edit from counting in the next.
        WindowEditor editor(context.Context());
        Open(editor, stored);
        // The rules must run before the baseline is taken. At height 1450 they tick the six-point
        // kit, and that tick is not the user's change.
        editor.RunEnablingRules();
        // The case that takes the kit off would change nothing if it were not ticked here.
        ASSERT_TRUE(editor.m_chkKit6.checked);
        editor.TakeBaseline();
        EXPECT_FALSE(editor.HasChanges()) << "as it opened";
        c.edit(editor);
        EXPECT_EQ(editor.HasChanges(), c.changed);
    }

    // Without the rules' first run in the baseline, the forced kit would count.
    WindowEditor early(context.Context());
    Open(early, stored);
    early.TakeBaseline();
    early.RunEnablingRules();
    EXPECT_TRUE(early.HasChanges());
}

TEST(WindowEditorChanges, EveryStoredFieldIsCompared)
{
    // Each field of the record on its own makes two windows differ; the
    // articles never do.
    CSerramento a = GoodWindow();
    // Only this window gets an article, so the first comparison already shows that articles are
    // left out.
    a.Articoli.emplace_back("X", "", "x", 1, "", 1);
    CSerramento b = GoodWindow();
    EXPECT_TRUE(WindowEditor::SameEditedFields(a, b));
    // Increments and negations give a different value whatever the sample window holds. The list
    // is kept by hand: a new field of the record is covered only once it has an edit of its own
    // here.
    const std::function<void(CSerramento&)> edits[] = {
        [](CSerramento& w) { w.Nome += "x"; },
        [](CSerramento& w) { ++w.Quantita; },
        [](CSerramento& w) { ++w.LarghezzaAnta; },
        [](CSerramento& w) { ++w.AltezzaAnta; },
        [](CSerramento& w) { ++w.SpessoreVetro; },
        [](CSerramento& w) { ++w.Tipologia; },
        [](CSerramento& w) { ++w.LarghezzaAntaAffiancata; },
        [](CSerramento& w) { ++w.Manovra; },
        [](CSerramento& w) { ++w.Fulcro; },
        [](CSerramento& w) { ++w.Apertura; },
        [](CSerramento& w) { ++w.Confezionamento; },
        [](CSerramento& w) { ++w.TipoCerniera; },
        [](CSerramento& w) { ++w.FinituraCernieraID; },
        [](CSerramento& w) { ++w.TipoComando; },
        [](CSerramento& w) { ++w.CodiceComandoID; },
        [](CSerramento& w) { ++w.FinituraComandoID; },
        [](CSerramento& w) { w.AltCremMartInf350 = !w.AltCremMartInf350; },
        [](CSerramento& w) { w.AltCremonese300 = !w.AltCremonese300; },
        [](CSerramento& w) { w.Kit6PuntiChiusura = !w.Kit6PuntiChiusura; },
        [](CSerramento& w) { w.Kit8PuntiChiusura = !w.Kit8PuntiChiusura; },
        [](CSerramento& w) { ++w.NRostriAntiEffrazione; },
        [](CSerramento& w) { ++w.ChiusuraAntaAffiancata; },
        [](CSerramento& w) { ++w.FerrogliereID; },
        [](CSerramento& w) { ++w.PalettoID; },
    };
    int field = 0;
    for (const auto& edit : edits) {
        // Starts again from the untouched window, so that exactly one field differs at a time.
        CSerramento changed = b;
        edit(changed);
        EXPECT_FALSE(WindowEditor::SameEditedFields(a, changed)) << "field " << field++;
    }
}

// The width is copied in either direction, from whichever sash has one to the sash whose field is
// still empty.
TEST(WindowRules, SecondSashWidthFollowsTheSashWidth)
{
    EditorContext context(CATALOGUE_SQL);
    WindowEditor editor(context.Context());
    Open(editor, GoodWindow());
    editor.m_radTipologia.selection = 1;
    // Choosing the double window fills the empty second width with the main sash's 800 and
    // switches the picture.
    editor.OnTipologiaSelected();
    EXPECT_EQ(editor.m_txtLarghezzaAntaAffiancata.text, "800");
    EXPECT_EQ(editor.m_picture, WindowPicture::DoubleLeft);
    editor.OnUpdateLarghezzaAntaAffiancata();
    EXPECT_TRUE(editor.m_txtLarghezzaAntaAffiancata.enabled);

    // Typed into the second sash first: the main sash takes the same width.
    WindowEditor fresh(context.Context());
    // This editor is never opened on a record, so its main width is still empty when the second
    // one is left.
    fresh.m_radTipologia.selection = 1;
    fresh.m_txtLarghezzaAntaAffiancata.text = "650";
    fresh.OnLarghezzaAntaAffiancataKillFocus();
    EXPECT_EQ(fresh.m_txtLarghezzaAnta.text, "650");
    // Back to a single window: the update handler must lock the field even though it holds 650.
    fresh.m_radTipologia.selection = 0;
    fresh.OnUpdateLarghezzaAntaAffiancata();
    EXPECT_FALSE(fresh.m_txtLarghezzaAntaAffiancata.enabled);
}

TEST(WindowRules, GlassTyping)
{
    EditorContext context(CATALOGUE_SQL);
    WindowEditor editor(context.Context());
    Open(editor, GoodWindow());
    // Placed in the record directly and then shown, so that both the record and the displayed rows
    // have something to lose.
    editor.m_serramento.Articoli.emplace_back("X", "", "x", 1, "", 1);
    editor.ShowArticles();
    editor.m_txtSpessoreVetro.text = "3";
    // A changed thickness makes the computed list out of date, so the handler empties the record's
    // articles as well as the rows.
    editor.OnSpessoreVetroText();
    EXPECT_TRUE(editor.m_serramento.Articoli.empty());
    EXPECT_TRUE(editor.m_rows.empty());

    editor.m_txtSpessoreVetro.text = "90";
    editor.m_txtSpessoreVetro.modified = true;
    editor.OnSpessoreVetroText(); // refills: every type too thin now
    EXPECT_TRUE(editor.NoHingeTypeFeasible());
    // Typing only refills the hinge types; the error comes when the field is left. The transcript
    // was not cleared before, so this also shows that typing itself reported nothing.
    editor.OnSpessoreVetroKillFocus();
    EXPECT_EQ(context.messages.Transcript(), "error: Non eseguibile: vetro massimo 84 mm con ogni cerniera\n");

    context.messages.Clear();
    editor.m_filling = true;
    // 30 mm lies below the 84 mm maximum, so handling this text would make a hinge type feasible
    // again. That none is feasible afterwards shows that the handler returned early.
    editor.m_txtSpessoreVetro.text = "30";
    editor.OnSpessoreVetroText();
    EXPECT_TRUE(editor.NoHingeTypeFeasible()) << "ignored while the dialog fills itself";
    editor.m_filling = false;
    // The editor still has no feasible hinge type, so the silence can only come from the field not
    // being marked as modified.
    editor.m_txtSpessoreVetro.modified = false;
    editor.OnSpessoreVetroKillFocus();
    EXPECT_EQ(context.messages.Transcript(), "") << "not edited: nothing happens";
}

TEST(WindowRules, KitsFollowTheSizes)
{
    EditorContext context(CATALOGUE_SQL);
    WindowEditor editor(context.Context());
    Open(editor, GoodWindow());
    const struct {
        // Sizes are given as text so that the last row can leave both fields empty.
        const char *width, *height;
        // The order of the rows matters. Height 1450 ticks the six-point kit, and the later rows
        // expect it still ticked but unlocked, because OnUpdateKit6 forces the tick on and does
        // not take it off.
        bool kit6Checked, kit6Enabled, kit8Checked, kit8Enabled;
    } cases[] = {
        {"800", "1450", true, false, false, true},
        {"800", "1400", true, true, false, true},
        {"1401", "1200", true, true, true, false},
        {"500", "1200", true, true, false, false},
        {"510", "1200", true, true, false, true},
        {"", "", true, true, false, false},
    };
    for (const auto& c : cases) {
        editor.m_txtLarghezzaAnta.text = c.width;
        editor.m_txtAltezzaAnta.text = c.height;
        // Presets the eight-point kit for two widths: at 1401 it must survive and be locked, at
        // 500 it must be cleared. The std::string makes this a comparison of text and not of
        // pointers.
        editor.m_chkKit8.checked = c.width == std::string("1401") || c.width == std::string("500");
        editor.OnUpdateKit6();
        editor.OnUpdateKit8();
        EXPECT_EQ(editor.m_chkKit6.checked, c.kit6Checked) << c.width << "x" << c.height;
        EXPECT_EQ(editor.m_chkKit6.enabled, c.kit6Enabled) << c.width << "x" << c.height;
        EXPECT_EQ(editor.m_chkKit8.checked, c.kit8Checked) << c.width << "x" << c.height;
        EXPECT_EQ(editor.m_chkKit8.enabled, c.kit8Enabled) << c.width << "x" << c.height;
    }
    // Leaving the height field at 1400 or less clears the forced kit again.
    editor.m_txtAltezzaAnta.text = "1300";
    editor.m_txtAltezzaAnta.modified = true;
    // Clearing the tick belongs to leaving the height field, while OnUpdateKit6 below only has to
    // unlock the box.
    editor.OnAltezzaAntaKillFocus();
    EXPECT_FALSE(editor.m_chkKit6.checked);
    editor.OnUpdateKit6();
    EXPECT_TRUE(editor.m_chkKit6.enabled);
}

TEST(WindowRules, PivotAndPackagingAreForced)
{
    EditorContext context(CATALOGUE_SQL);
    {
        // Industrial pack with the "Logica" operation: horizontal pivot only.
        CSerramento w = GoodWindow();
        w.Confezionamento = 1;
        w.Manovra = 1;
        WindowEditor editor(context.Context());
        Open(editor, w);
        // The rule moves the control and leaves the record alone, so the two differ until the next
        // transfer.
        editor.OnUpdateFulcro();
        EXPECT_FALSE(editor.m_radFulcro.enabled);
        EXPECT_EQ(editor.m_radFulcro.selection, 1);
        EXPECT_EQ(editor.m_serramento.Fulcro, 0) << "reaches the record at the next transfer";
        editor.TransferDataFromWindow();
        EXPECT_EQ(editor.m_serramento.Fulcro, 1);
    }
    {
        // A handle below 350 mm with a vertical pivot: a warning, then the pivot switches.
        WindowEditor editor(context.Context());
        Open(editor, GoodWindow());
        editor.m_chkAltInf350.checked = true;
        // The click gives the warning; the pivot itself is switched by OnUpdateFulcro.
        editor.OnAltInf350Click();
        // The transcript is shared with the block above and was not cleared, so forcing the pivot
        // there must have been silent.
        EXPECT_EQ(
            context.messages.Transcript(), "info: Attenzione: possibile solo con la versione con fulcro orizzontale\n");
        editor.OnUpdateFulcro();
        EXPECT_EQ(editor.m_radFulcro.selection, 1);
        EXPECT_FALSE(editor.m_radFulcro.enabled);
        EXPECT_EQ(editor.m_serramento.Fulcro, 1) << "recomputed at once";
        // Unticking gives the pivot choice back to the user.
        editor.m_chkAltInf350.checked = false;
        editor.OnUpdateFulcro();
        EXPECT_TRUE(editor.m_radFulcro.enabled);
    }
    {
        // A flush hinge type takes the standard pack only.
        context.job.Profilo = 40;
        CSerramento w = GoodWindow();
        w.Confezionamento = 1;
        w.TipoCerniera = 4;
        WindowEditor editor(context.Context());
        Open(editor, w);
        ASSERT_EQ(editor.m_choTipoCerniera.GetCount(), 1u);
        // Here the rule corrects the record together with the control, with no transfer in
        // between, unlike the pivot in the first block.
        editor.OnUpdateConfezionamento();
        EXPECT_FALSE(editor.m_radConfezionamento.enabled);
        EXPECT_EQ(editor.m_radConfezionamento.selection, 0);
        EXPECT_EQ(editor.m_serramento.Confezionamento, 0);
        // The job outlives this block, so the profile is put back for whatever uses the context
        // next.
        context.job.Profilo = 30;
    }
}

TEST(WindowRules, FrenchHandleHeight)
{
    EditorContext context(CATALOGUE_SQL);
    {
        WindowEditor italian(context.Context());
        EXPECT_FALSE(italian.m_chkAltCremonese300.visible);
        // Ticks a box that is hidden outside French, to prove that the rule looks at the language
        // and not only at the tick.
        italian.m_chkAltCremonese300.checked = true;
        italian.OnUpdateAltInf350();
        EXPECT_TRUE(italian.m_chkAltInf350.enabled) << "the rule only acts in French";
    }
    // Set before the second editor exists, since the language determines whether the box is shown.
    context.french = true;
    WindowEditor editor(context.Context());
    Open(editor, GoodWindow());
    EXPECT_TRUE(editor.m_chkAltCremonese300.visible);
    editor.m_chkAltCremonese300.checked = true;
    editor.OnAltCremonese300Click();
    EXPECT_EQ(context.messages.Transcript(), "info: Attenzione: codice specifico 7150.3R o 7150.3L\n");
    // The two handle heights exclude each other: with the 300 mm one ticked, the box for less than
    // 350 mm is locked.
    editor.OnUpdateAltInf350();
    EXPECT_FALSE(editor.m_chkAltInf350.enabled);

    // Unticked first, so that the box locked at the end is locked by the handle type and not by
    // its own tick.
    editor.m_chkAltCremonese300.checked = false;
    editor.m_radTipoComando.selection = 1;
    // Selecting the lever handle also rewords the label, from "cremonese" to "martellina".
    editor.OnTipoComandoSelected();
    EXPECT_EQ(editor.m_chkAltInf350.label, "Altezza martellina inferiore a 350 mm");
    editor.OnUpdateAltCremonese300();
    EXPECT_FALSE(editor.m_chkAltCremonese300.enabled) << "lever handles have no 300 mm variant";
}

TEST(WindowRules, SecondSashControlsOnlyForADoubleWindow)
{
    EditorContext context(CATALOGUE_SQL);
    WindowEditor editor(context.Context());
    Open(editor, GoodWindow());
    // On a single window all three controls of the second sash are locked.
    editor.RunEnablingRules();
    EXPECT_FALSE(editor.m_radPalettoNasello.enabled);
    EXPECT_FALSE(editor.m_choFerrogliere.enabled);
    EXPECT_FALSE(editor.m_choPaletto.enabled);
    // The same editor is made double, so the difference in the results comes from the sash type
    // and the rerun rules alone.
    editor.m_radTipologia.selection = 1;
    editor.RunEnablingRules();
    EXPECT_TRUE(editor.m_radPalettoNasello.enabled);
    EXPECT_TRUE(editor.m_choFerrogliere.enabled);
    EXPECT_FALSE(editor.m_choPaletto.enabled) << "with an extruder the profile decides the bolt";
    // The missing extruder leaves the bolt to the user; a second editor is opened on the changed
    // job to show it.
    context.job.Estrusore = NO_EXTRUDER;
    WindowEditor noExtruder(context.Context());
    Open(noExtruder, GoodWindow());
    noExtruder.m_radTipologia.selection = 1;
    noExtruder.RunEnablingRules();
    EXPECT_TRUE(noExtruder.m_choPaletto.enabled);
}
