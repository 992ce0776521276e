/*
 * Drives the window-editing dialog through its own controls and checks what follows: the article
 * list, the window data read back, the error messages, the closing question and the stored
 * position. Helpers change a control and send it the event a user's action would raise, so the
 * dialog's handlers run as in real use. The fixture gives each test a reset job, and the tests
 * build their own dialogs on the stack. Messages go to a transcript, cleared before a step whose
 * messages are to be read alone. Modal tests queue their steps before ShowModal, which blocks
 * until the dialog ends.
 */
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/config.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/radiobox.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>
#include <wx/translation.h>
#include <wx/uiaction.h>

#include <functional>
#include <memory>

#include "AppFixture.h"
#include "PictureChecks.h"
#include "SampleWindows.h"
#include "UiHelpers.h"
#include "app/Constants.h"
#include "app/KalvexApp.h"
#include "window/DatiSerramentoDialog.h"

namespace {

// The cast also catches an id that belongs to another kind of control. A miss is recorded as a
// failure with its id, but the test goes on and the caller receives null.
template <typename T> T* Control(wxWindow* dialog, int id)
{
    auto* control = dynamic_cast<T*>(dialog->FindWindow(id));
    EXPECT_NE(control, nullptr) << id;
    return control;
}

// The user picks an item: the selection changes, then the control's own event.
void Choose(wxWindow* dialog, int id, int index)
{
    // Only choices and radio boxes are handled. For any other control the event keeps no type and
    // the selection stays as it was, so a new kind of control needs its own branch here.
    wxWindow* control = dialog->FindWindow(id);
    wxCommandEvent event;
    if (auto* choice = dynamic_cast<wxChoice*>(control)) {
        // SetSelection raises no event in wxWidgets, which is why the event is built by hand after
        // it. The selection must come first, so that a handler reading the control already sees
        // the new item.
        choice->SetSelection(index);
        event.SetEventType(wxEVT_CHOICE);
    } else if (auto* radio = dynamic_cast<wxRadioBox*>(control)) {
        radio->SetSelection(index);
        event.SetEventType(wxEVT_RADIOBOX);
    }
    event.SetId(id);
    event.SetEventObject(control);
    event.SetInt(index);
    // A command event sent to the control climbs to its parents, so a handler bound on the dialog
    // for this id is reached as well.
    control->GetEventHandler()->ProcessEvent(event);
}

// The user types into a field and leaves it.
void Type(wxWindow* dialog, int id, const wxString& text)
{
    auto* field = Control<wxTextCtrl>(dialog, id);
    field->SetValue(text); // raises the text event, as typing does
    // SetValue leaves the field marked as unmodified, while real typing leaves it modified.
    // Without this call, code that asks the field whether it was edited would see no edit.
    field->MarkDirty();
    wxFocusEvent leave(wxEVT_KILL_FOCUS, id);
    leave.SetEventObject(field);
    // A focus event does not climb to the parents as a command event does, so it has to go to the
    // field's own handler.
    field->GetEventHandler()->ProcessEvent(leave);
}

// The sum is compared with the list's client width to show that the columns fill it with neither a
// gap nor an overflow.
int ColumnsWidth(wxListCtrl* list)
{
    int width = 0;
    for (int i = 0; i < list->GetColumnCount(); ++i)
        width += list->GetColumnWidth(i);
    return width;
}

// Fills the dialog in as a user would, up to a computed single window.
void EnterCompleteWindow(wxWindow* dialog, const wxString& quantity)
{
    // The sizes and glass come before the hinge, and each type or code before its finish, since a
    // finish is picked by its index in a list that goes with the type. The name is left empty, so
    // a caller that wants OK to get past the name check has to type one.
    Type(dialog, ID_QUANTITA, quantity);
    Type(dialog, ID_LARGHEZZA_ANTA, "700");
    Type(dialog, ID_ALTEZZA_ANTA, "1300");
    Type(dialog, ID_SPESSORE_VETRO, "24");
    Choose(dialog, ID_TIPO_CERNIERA, 0);
    Choose(dialog, ID_FINITURA_CERNIERA, 0);
    Choose(dialog, ID_CODICE_COMANDO, 0);
    Choose(dialog, ID_FINITURA_COMANDO, 0);
}

wxString ColumnHeader(wxListCtrl* list, int column)
{
    wxListItem item;
    // The mask tells GetColumn which fields to fill in; without the text flag the title would come
    // back empty.
    item.SetMask(wxLIST_MASK_TEXT);
    list->GetColumn(column, item);
    return item.GetText();
}

// GoogleTest builds a new fixture object for each test, so the application member exists before
// SetUp runs and is gone after the test.
class WindowDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The job belongs to the application object, so it is reset before the two values are set.
        // Both matter to later checks: a job with an extruder hides the bolt control, and the
        // profile decides the bolt id 1760 expected in the double window.
        wxGetApp().ResetCommessa();
        wxGetApp().m_commessa->Estrusore = 2;
        wxGetApp().m_commessa->Profilo = 201;
    }
    AppFixture app;
};

} // namespace

// The dialog is never shown here. IsShown still gives a useful answer, because it reports the
// control's own flag and not whether its parents are visible.
TEST_F(WindowDialogTest, ControlsAsBuilt)
{
    CDatiSerramentoDialog dialog(nullptr, ID_DATI_SERRAMENTO, "Aggiungi serramento");
    EXPECT_EQ(dialog.GetName(), "dialog");
    const struct {
        int id;
        const char* label; // radio box titles and checkbox labels
        bool shown;
    } controls[] = {
        {ID_TIPOLOGIA, "Tipologia di serramento", true},
        {ID_MANOVRA, "Tipo di manovra", false},
        {ID_FULCRO, "Tipo di fulcro", true},
        {ID_APERTURA, "Tipo di apertura", true},
        {ID_TIPO_COMANDO, "Tipo di comando", true},
        {ID_CONFEZIONAMENTO, "Confezionamento", true},
        {ID_PALETTO_NASELLO, "Paletto/Nasello", false},
        {ID_KIT6, "Kit 6 punti di chiusura", true},
        {ID_KIT8, "Kit 8 punti di chiusura", true},
        {ID_ALT_INF_350, "Altezza cremonese inferiore a 350 mm", true},
        {ID_ALT_CREMONESE_300, "Altezza cremonese 300 mm", false},
    };
    for (const auto& c : controls) {
        wxWindow* control = dialog.FindWindow(c.id);
        ASSERT_NE(control, nullptr) << c.id;
        // RemoveMnemonics strips the ampersand that marks a keyboard shortcut, so the table holds
        // the plain words and a changed shortcut does not fail the test.
        EXPECT_EQ(wxControl::RemoveMnemonics(control->GetLabel()), c.label) << c.id;
        EXPECT_EQ(control->IsShown(), c.shown) << c.id;
    }
    EXPECT_FALSE(dialog.FindWindow(ID_PALETTO)->IsShown()) << "a job with an extruder hides the bolt";
    EXPECT_EQ(Control<wxRadioBox>(&dialog, ID_APERTURA)->GetString(1), "Anta destra");
    EXPECT_EQ(Control<wxRadioBox>(&dialog, ID_CONFEZIONAMENTO)->GetString(1), "Industriale (20 pz)");
    for (int id : {ID_NOME, ID_QUANTITA, ID_LARGHEZZA_AFFIANCATA, ID_LARGHEZZA_ANTA, ID_ALTEZZA_ANTA, ID_SPESSORE_VETRO,
             ID_ROSTRI})
        EXPECT_NE(Control<wxTextCtrl>(&dialog, id), nullptr);
    EXPECT_EQ(wxControl::RemoveMnemonics(dialog.FindWindow(wxID_OK)->GetLabel()), "OK");
    EXPECT_EQ(wxControl::RemoveMnemonics(dialog.FindWindow(wxID_CANCEL)->GetLabel()), "Annulla");

    auto* list = Control<wxListCtrl>(&dialog, ID_ARTICOLI);
    const char* headers[] = {"Codice", "Finitura", "N.", "Descrizione", "Totale"};
    ASSERT_EQ(list->GetColumnCount(), 5);
    for (int i = 0; i < 5; ++i) {
        wxListItem column;
        column.SetMask(wxLIST_MASK_TEXT);
        list->GetColumn(i, column);
        EXPECT_EQ(column.GetText(), headers[i]);
    }
    dialog.SetSize(800, 600);
    // Called directly, so that the check does not depend on a size event reaching a dialog that is
    // not on the screen.
    dialog.LayoutArticleColumns();
    EXPECT_EQ(list->GetColumnWidth(0), 100);
    // Two pixels of the client width stay free: with a client width of 700 the five columns must
    // add up to 698.
    EXPECT_EQ(ColumnsWidth(list), list->GetClientSize().GetWidth() - 2) << "the description takes the rest";
}

TEST_F(WindowDialogTest, EditingADoubleWindowComputesItsHardware)
{
    CDatiSerramentoDialog dialog(nullptr, ID_DATI_SERRAMENTO, "Aggiungi serramento");
    // Showing a dialog loads its data into the controls as part of its initialisation. This one is
    // not shown, so the load is done by hand, before any typing that it would otherwise overwrite.
    dialog.TransferDataToWindow();
    Type(&dialog, ID_NOME, "Sala");
    Type(&dialog, ID_QUANTITA, "2");
    Type(&dialog, ID_LARGHEZZA_ANTA, "700");
    Type(&dialog, ID_ALTEZZA_ANTA, "1300");
    Type(&dialog, ID_SPESSORE_VETRO, "24");
    // Index 1 is the double window. The second sash's width is never typed: it takes the 700 of
    // the first sash when the type changes.
    Choose(&dialog, ID_TIPOLOGIA, 1);
    EXPECT_EQ(Control<wxTextCtrl>(&dialog, ID_LARGHEZZA_AFFIANCATA)->GetValue(), "700");
    Choose(&dialog, ID_TIPO_CERNIERA, 0);
    auto* finishes = Control<wxChoice>(&dialog, ID_FINITURA_CERNIERA);
    // Stops the test if choosing the hinge type left no finishes, since index 0 would then pick
    // nothing.
    ASSERT_GT(finishes->GetCount(), 0u);
    Choose(&dialog, ID_FINITURA_CERNIERA, 0);
    Choose(&dialog, ID_CODICE_COMANDO, 0);
    Choose(&dialog, ID_FINITURA_COMANDO, 0);
    Choose(&dialog, ID_FERROGLIERE, 0);
    // Runs the update handlers that the toolkit would otherwise call when idle; no event loop is
    // running here to do it.
    dialog.UpdateWindowUI(wxUPDATE_UI_RECURSE);

    auto* list = Control<wxListCtrl>(&dialog, ID_ARTICOLI);
    ASSERT_GT(list->GetItemCount(), 5);
    EXPECT_EQ(list->GetItemText(0, 3), "ANTA RIBALTA");
    // The first sash's heading is fixed at row 0, but the second comes after a varying number of
    // articles, so the whole list is searched for it.
    bool secondSash = false;
    for (long i = 0; i < list->GetItemCount(); ++i)
        secondSash = secondSash || list->GetItemText(i, 3) == "ANTA AFFIANCATA";
    EXPECT_TRUE(secondSash);
    // Column 2 holds the pieces for one window and column 4 the total: 1 piece times the typed
    // quantity of 2 gives 2.
    EXPECT_EQ(list->GetItemText(1, 2), "1");
    EXPECT_EQ(list->GetItemText(1, 4), "2") << "the total multiplies by the window's quantity";

    // Validate and then TransferDataFromWindow is the order the toolkit's own OK handling uses.
    // The transcript is printed on failure to show which message stopped it.
    EXPECT_TRUE(dialog.Validate()) << app.messages.Transcript();
    EXPECT_TRUE(dialog.TransferDataFromWindow());
    const CSerramento& window = dialog.GetSerramento();
    EXPECT_EQ(window.Nome, "Sala");
    EXPECT_EQ(window.Tipologia, 1);
    EXPECT_EQ(window.LarghezzaAntaAffiancata, 700);
    EXPECT_EQ(window.PalettoID, 1760) << "the profile's bolt";
    // The list shows one row for each entry of the window's articles, headings included, so the
    // two counts must agree.
    EXPECT_EQ(window.Articoli.size(), static_cast<std::size_t>(list->GetItemCount()));
}

TEST_F(WindowDialogTest, EnablingRulesForceValuesOnTheControls)
{
    CDatiSerramentoDialog dialog(nullptr, ID_DATI_SERRAMENTO, "Modifica serramento");
    // A sash of 500 by 1450 with the eight-point kit stored is at odds with the rules: the
    // six-point kit must be ticked, the eight-point one cleared, and both locked.
    CSerramento window;
    window.LarghezzaAnta = 500;
    window.AltezzaAnta = 1450;
    window.Kit8PuntiChiusura = true;
    // GetSerramento returns a reference, so this writes into the dialog's own window. It has to
    // come before TransferDataToWindow, which copies the values to the controls.
    dialog.GetSerramento() = window;
    dialog.TransferDataToWindow();
    dialog.UpdateWindowUI(wxUPDATE_UI_RECURSE);
    auto* kit6 = Control<wxCheckBox>(&dialog, ID_KIT6);
    auto* kit8 = Control<wxCheckBox>(&dialog, ID_KIT8);
    EXPECT_TRUE(kit6->GetValue());
    EXPECT_FALSE(kit6->IsEnabled());
    EXPECT_FALSE(kit8->GetValue());
    EXPECT_FALSE(kit8->IsEnabled());
    EXPECT_FALSE(dialog.FindWindow(ID_LARGHEZZA_AFFIANCATA)->IsEnabled()) << "single sash";
    EXPECT_FALSE(dialog.FindWindow(ID_FERROGLIERE)->IsEnabled());

    // Lowering the height from 1450 to 1300 lifts the rule. The tick it had forced must go with
    // it, instead of staying behind as if the user had chosen it.
    Type(&dialog, ID_ALTEZZA_ANTA, "1300");
    dialog.UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_FALSE(kit6->GetValue());
    EXPECT_TRUE(kit6->IsEnabled());
}

TEST_F(WindowDialogTest, OkRefusesAnIncompleteWindowWithTheFirstMessage)
{
    CDatiSerramentoDialog dialog(nullptr, ID_DATI_SERRAMENTO, "Aggiungi serramento");
    dialog.TransferDataToWindow();
    // With a name given, the quantity is the next thing checked. The sizes and glass are missing
    // as well, yet only the first message appears.
    Type(&dialog, ID_NOME, "Bagno");
    EXPECT_FALSE(dialog.Validate());
    EXPECT_EQ(app.messages.Transcript(), "error: Quantita' mancante\n");
    EXPECT_EQ(Control<wxTextCtrl>(&dialog, ID_NOME)->GetValue(), "Bagno") << "nothing is reset";

    app.messages.Clear();
    Type(&dialog, ID_QUANTITA, "1");
    Type(&dialog, ID_LARGHEZZA_ANTA, "1800");
    Type(&dialog, ID_ALTEZZA_ANTA, "1200");
    Type(&dialog, ID_SPESSORE_VETRO, "24");
    // This error comes from the typing alone, since Validate has not been called again since the
    // transcript was cleared.
    EXPECT_EQ(app.messages.Transcript(), "error: Non eseguibile: vetro massimo 13 mm con ogni cerniera\n")
        << "no hinge type carries that glass on that sash";
    app.messages.Clear();
    auto* list = Control<wxListCtrl>(&dialog, ID_ARTICOLI);
    // While the sizes are not allowed, the list holds no articles, just one row with the reason in
    // the description column, in red.
    ASSERT_EQ(list->GetItemCount(), 1);
    EXPECT_EQ(list->GetItemText(0, 3), "La larghezza anta deve essere compresa tra 360 e 1700");
    EXPECT_EQ(list->GetItemTextColour(0), *wxRED);
    // OK reports the width limit and not the glass message seen during typing: 1800 is above 1700,
    // and that is the text the list shows too.
    EXPECT_FALSE(dialog.Validate());
    EXPECT_EQ(app.messages.Transcript(), "error: La larghezza anta deve essere compresa tra 360 e 1700\n");
}

TEST_F(WindowDialogTest, TheTotalsFollowTheQuantityAsItIsTyped)
{
    CDatiSerramentoDialog dialog(nullptr, ID_DATI_SERRAMENTO, "Aggiungi serramento");
    dialog.TransferDataToWindow();
    EnterCompleteWindow(&dialog, "2");
    auto* list = Control<wxListCtrl>(&dialog, ID_ARTICOLI);
    ASSERT_GT(list->GetItemCount(), 5);
    // Typing in the quantity may change only the totals, so the number of rows is taken as the
    // reference for every step.
    const long rows = list->GetItemCount();

    // Typing, deleting and emptying the field without leaving it: each
    // keystroke's text event carries the new quantity to every total.
    auto* quantity = Control<wxTextCtrl>(&dialog, ID_QUANTITA);
    quantity->SetFocus();
    // The caret goes to the end so that the text written next follows the 2 already there.
    quantity->SetInsertionPointEnd();
    // The steps build on one another: 2 becomes 25, removing the first character leaves 5, adding
    // 0 makes 50, and clearing counts as 0 windows. Changing or reordering one step changes the
    // numbers expected after it.
    const struct {
        std::function<void()> edit;
        long windows;
    } steps[] = {
        {[quantity] { quantity->WriteText("5"); }, 25},
        {[quantity] { quantity->Remove(0, 1); }, 5},
        {[quantity] { quantity->WriteText("0"); }, 50},
        {[quantity] { quantity->Clear(); }, 0},
    };
    for (const auto& step : steps) {
        step.edit();
        ASSERT_EQ(list->GetItemCount(), rows) << "only the totals change";
        int checked = 0;
        for (long i = 0; i < rows; ++i) {
            long pieces = 0;
            // Heading and separator lines have no number in the pieces column, so the conversion
            // fails and the total must be empty too.
            if (!list->GetItemText(i, 2).ToLong(&pieces)) {
                EXPECT_EQ(list->GetItemText(i, 4), "") << "a header or separator line, row " << i;
                continue;
            }
            // A row with 2 pieces must show 50, 10, 100 and finally nothing: with no windows the
            // total is blank, not "0".
            const wxString expected = step.windows == 0 ? wxString() : wxString::Format("%ld", pieces * step.windows);
            EXPECT_EQ(list->GetItemText(i, 4), expected) << "row " << i << ", " << step.windows << " windows";
            ++checked;
        }
        // Guards against a list in which every row was skipped, which would pass without comparing
        // a single total.
        EXPECT_GT(checked, 3);
    }
    // Reading the controls back accepts the empty quantity and stores it as 0; refusing it is left
    // to Validate.
    EXPECT_TRUE(dialog.TransferDataFromWindow());
    EXPECT_EQ(dialog.GetSerramento().Quantita, 0);
}

TEST_F(WindowDialogTest, EveryLanguageFitsItsTextsAndTheColumnsFollowTheSize)
{
    for (const char* language : {"it", "en", "fr", "de", "es", "ru"}) {
        SCOPED_TRACE(language);
        // Declared before the dialog so that it is destroyed after it: the translation stays in
        // force for the dialog's whole life and ends before the next language starts.
        std::unique_ptr<Translated> translated;
        if (wxString(language) != "it") // the source texts are Italian
            translated = std::make_unique<Translated>(language);
        CDatiSerramentoDialog dialog(nullptr, ID_DATI_SERRAMENTO, "Aggiungi serramento");
        dialog.TransferDataToWindow();
        dialog.Show();
        Pump(200);

        // The toolkit's own measure of a choice holding every hinge text,
        // "not feasible" suffix included.
        wxChoice measure(&dialog, wxID_ANY);
        // Hidden so that it does not show over the dialog. As a child of the same dialog it
        // measures with the same font, and its best size does not depend on being visible.
        measure.Hide();
        for (const wxString& text : WindowEditor::HingeTypeTexts())
            measure.Append(text);
        EXPECT_GE(Control<wxChoice>(&dialog, ID_TIPO_CERNIERA)->GetSize().x, measure.GetBestSize().x);

        // Growing and shrinking: the columns take the list's new width at
        // once, and no header is narrower than its title with the padding
        // the header draws around it.
        auto* list = Control<wxListCtrl>(&dialog, ID_ARTICOLI);
        // Sizes are taken relative to the dialog's own minimum, which may differ between languages
        // because the texts do.
        const wxSize smallest = dialog.GetMinSize();
        // The width goes up by 60 and 300, then back to 140 and 0, so both directions are covered
        // and the last step checks the headers where room is shortest.
        for (const wxSize& grow : {wxSize(60, 40), wxSize(300, 120), wxSize(140, 10), wxSize(0, 0)}) {
            dialog.SetSize(smallest + grow);
            Pump(150);
            // The column checks below mean nothing unless the window really took the requested
            // size, so a mismatch ends the test here.
            ASSERT_EQ(dialog.GetSize(), smallest + grow);
            EXPECT_EQ(ColumnsWidth(list), list->GetClientSize().x - 2) << "width +" << grow.x;
            for (int i = 0; i < list->GetColumnCount(); ++i) {
                const wxString header = ColumnHeader(list, i);
                // A title 60 pixels wide needs a column of at least 72.
                EXPECT_GE(list->GetColumnWidth(i), list->GetTextExtent(header).x + 12) << header;
            }
        }
    }
}

TEST_F(WindowDialogTest, OpensCentredAndComesBackWhereTheUserLeftIt)
{
    // A main frame smaller than the dialog, as at the first start.
    wxFrame frame(nullptr, wxID_ANY, "Corvane", wxPoint(50, 50), wxSize(600, 400));
    frame.Show();
    Pump(100);
    // The client area leaves out panels and task bars, so the centring is measured against the
    // space open to windows.
    const wxRect screen = wxDisplay(0u).GetClientArea();
    const wxPoint userPlace(screen.x + 130, screen.y + 20); // refused by the old top band of 50 pixels
    const wxSize userSize(1000, 700);

    wxRect opened;
    wxRect restored;
    // The first round notes where the dialog opens and then moves and resizes it; the second notes
    // where it comes back. The dialog is destroyed between rounds, so the second one can know the
    // place only from what was stored.
    for (int round = 0; round < 2; ++round) {
        CDatiSerramentoDialog dialog(&frame, ID_DATI_SERRAMENTO, "Aggiungi serramento");
        // Queued before ShowModal and run from inside its loop. The references it captures stay
        // valid, because ShowModal does not return until EndModal is called at the end of these
        // steps.
        wxTheApp->CallAfter([&] {
            Pump(150);
            if (round == 0) {
                opened = dialog.GetRect();
                dialog.Move(userPlace);
                dialog.SetClientSize(userSize);
                Pump(150);
            } else {
                // Position and client size are the same pair that was set in the first round. The
                // outer rectangle would add the window manager's borders and not match.
                restored = wxRect(dialog.GetPosition(), dialog.GetClientSize());
            }
            dialog.EndModal(wxID_CANCEL);
        });
        EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
    }
    // The tolerance of 1 allows for the halving of odd numbers. On a screen 1920 wide starting at
    // 0, a dialog 1000 wide must open at x 460.
    EXPECT_NEAR(opened.x, screen.x + (screen.width - opened.width) / 2, 1) << "centred on the screen";
    EXPECT_NEAR(opened.y, screen.y + (screen.height - opened.height) / 2, 1) << "not pushed to the top edge";
    // The default of -1 is returned when nothing was stored, so a missing entry fails the
    // comparison instead of passing unnoticed.
    EXPECT_EQ(wxConfigBase::Get()->ReadLong("/WindowsLayout/10006/y", -1), userPlace.y);
    EXPECT_EQ(restored, wxRect(userPlace, userSize));
}

namespace {

// The dialog's one picture control.
const wxStaticBitmap* FirstPicture(const wxWindow* window)
{
    // Looks at each child and then inside it before moving to the next, so a picture nested in a
    // panel is found too. Null means there is none at any depth.
    for (const wxWindow* child : window->GetChildren()) {
        if (const auto* picture = dynamic_cast<const wxStaticBitmap*>(child))
            return picture;
        if (const wxStaticBitmap* inner = FirstPicture(child))
            return inner;
    }
    return nullptr;
}

} // namespace

// The picture follows the window type and the opening side; each of the four
// is decoded once, the first time a dialog shows it, and shared afterwards,
// together with its double-size drawing for a scale factor of 2.
TEST_F(WindowDialogTest, ThePictureFollowsTheTypeAndSideAndIsDecodedOnce)
{
    // Type 0 is the single window and 1 the double; opening 0 is left and 1 is right. Each row
    // gets its own dialog, so none depends on the choices of the row before.
    const struct {
        int tipologia;
        int apertura;
        WindowPicture picture;
    } cases[] = {
        {0, 0, WindowPicture::SingleLeft},
        {1, 0, WindowPicture::DoubleLeft},
        {1, 1, WindowPicture::DoubleRight},
        {0, 1, WindowPicture::SingleRight},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.picture));
        CDatiSerramentoDialog dialog(nullptr, ID_DATI_SERRAMENTO, "Aggiungi serramento");
        dialog.TransferDataToWindow();
        Choose(&dialog, ID_TIPOLOGIA, c.tipologia);
        Choose(&dialog, ID_APERTURA, c.apertura);
        const wxStaticBitmap* shown = FirstPicture(&dialog);
        ASSERT_NE(shown, nullptr);
        const wxBitmapBundle& shared = wxGetApp().WindowPictureBitmap(c.picture);
        // IsSameAs compares identity, not pixels: an equal picture decoded a second time would
        // fail, and this is how the sharing is proved.
        EXPECT_TRUE(ShownBundle(*shown).IsSameAs(shared)) << "not the application's decoded picture";
        EXPECT_TRUE(shown->GetBitmap().IsSameAs(shared.GetBitmap(wxSize(166, 157))));
        ExpectSharpAtScale2(shared, wxSize(166, 157));
    }
    // Four different pictures.
    for (const auto& a : cases) {
        // Each pair of different pictures is compared, so one bundle handed out for two window
        // types would be caught.
        for (const auto& b : cases) {
            if (a.picture != b.picture) {
                EXPECT_FALSE(
                    wxGetApp().WindowPictureBitmap(a.picture).IsSameAs(wxGetApp().WindowPictureBitmap(b.picture)));
            }
        }
    }
}

namespace {

// Runs the dialog modally; the script drives it from inside the modal loop.
// A script that leaves the dialog open ends it with wxID_ABORT, so a dialog
// that refuses to close fails the test instead of hanging it.
int RunModal(CDatiSerramentoDialog& dialog, const std::function<void()>& script)
{
    // CallAfter only queues the steps; they run once ShowModal has started its loop. Calling the
    // script directly would run it before the dialog is modal.
    wxTheApp->CallAfter([&] {
        Pump(150);
        script();
        // Once the script has closed the dialog it is no longer modal, and EndModal must not be
        // called on it a second time.
        if (dialog.IsModal())
            dialog.EndModal(wxID_ABORT);
    });
    return dialog.ShowModal();
}

// The ways out without OK, as the user takes them.
struct WayOut {
    const char* name;
    std::function<void(CDatiSerramentoDialog&)> take;
};

// A later test takes entry 0 by its index as the Cancel button, so that entry has to stay first.
const WayOut WAYS_OUT[] = {
    {"Annulla",
        [](CDatiSerramentoDialog& dialog) {
            wxWindow* cancel = dialog.FindWindow(wxID_CANCEL);
            wxCommandEvent click(wxEVT_BUTTON, wxID_CANCEL);
            click.SetEventObject(cancel);
            cancel->GetEventHandler()->ProcessEvent(click);
            Pump(50);
        }},
    {"Escape",
        [](CDatiSerramentoDialog& dialog) {
            // The simulated key goes to whatever holds the keyboard focus, so the focus is first
            // put inside the dialog.
            dialog.FindWindow(ID_NOME)->SetFocus();
            Pump(100);
            wxUIActionSimulator().Char(WXK_ESCAPE);
            Pump(300);
        }},
    // The title bar's close box and Alt+F4 come to the dialog as a close request.
    {"close box",
        [](CDatiSerramentoDialog& dialog) {
            // Close only asks: the dialog's handler may refuse, and the dialog then stays open.
            dialog.Close();
            Pump(50);
        }},
};

} // namespace

TEST_F(WindowDialogTest, ClosingAtOnceAsksNothing)
{
    // A new window, and a stored one whose rules force the six-point kit
    // and the eight-point kit off as soon as the dialog is idle.
    CSerramento stored = SashWindow(500, 1450);
    stored.Nome = "Scala";
    stored.Kit8PuntiChiusura = true;
    for (const CSerramento& window : {CSerramento(), stored}) {
        for (const WayOut& way : WAYS_OUT) {
            SCOPED_TRACE(way.name + std::string(" ") + window.Nome.ToStdString());
            CDatiSerramentoDialog dialog(nullptr, ID_DATI_SERRAMENTO, "Modifica serramento");
            dialog.GetSerramento() = window;
            app.messages.Clear();
            // A dialog that did not close would be ended by RunModal with wxID_ABORT, so the
            // result also proves that the way out worked.
            EXPECT_EQ(RunModal(dialog, [&] { way.take(dialog); }), wxID_CANCEL);
            EXPECT_EQ(app.messages.Transcript(), "");
        }
    }
}

TEST_F(WindowDialogTest, ClosingAfterTypingAsksAndNoKeepsTheTyping)
{
    const std::string question = "question: Le modifiche fatte al serramento andranno perse.\n\nSei sicuro di voler "
                                 "chiudere senza confermarle?\n";
    for (const WayOut& way : WAYS_OUT) {
        SCOPED_TRACE(way.name);
        CDatiSerramentoDialog dialog(nullptr, ID_DATI_SERRAMENTO, "Aggiungi serramento");
        app.messages.Clear();
        // Answers are used in order: No to the first closing question and Yes to the second.
        app.messages.ScriptAnswers({false, true});
        bool openAfterNo = false;
        wxString nameAfterNo;
        const int result = RunModal(dialog, [&] {
            auto* name = Control<wxTextCtrl>(&dialog, ID_NOME);
            name->SetFocus();
            Pump(100);
            // Sends real key presses, so the change reaches the dialog as it does from a user and
            // not through the Type helper.
            wxUIActionSimulator().Text("Studio");
            Pump(300);
            // The state is read between the two attempts, because the second one closes the
            // dialog.
            way.take(dialog); // No
            openAfterNo = dialog.IsModal();
            nameAfterNo = name->GetValue();
            way.take(dialog); // Yes
        });
        EXPECT_TRUE(openAfterNo);
        EXPECT_EQ(nameAfterNo, "Studio");
        EXPECT_EQ(result, wxID_CANCEL);
        // The question twice and nothing else: the first No must not silence the second attempt.
        EXPECT_EQ(app.messages.Transcript(), question + question);
    }

    // A choice or a radio changes the window as much as typing does; put
    // back as it was, nothing is lost and nothing is asked.
    CDatiSerramentoDialog dialog(nullptr, ID_DATI_SERRAMENTO, "Aggiungi serramento");
    app.messages.Clear();
    const int result = RunModal(dialog, [&] {
        Choose(&dialog, ID_FULCRO, 1);
        // One answer is enough. After the first item is chosen again the dialog equals its
        // starting state, so the second Cancel closes it without a question.
        app.messages.ScriptAnswers({false});
        WAYS_OUT[0].take(dialog);
        EXPECT_TRUE(dialog.IsModal());
        Choose(&dialog, ID_FULCRO, 0);
        WAYS_OUT[0].take(dialog);
    });
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_EQ(app.messages.Transcript(), question);
}

// After the error box of a failed OK the keyboard is where the fault is.
TEST_F(WindowDialogTest, AFailedOkPutsTheFocusOnTheControlAtFault)
{
    // Each row fills in just enough to get past the earlier checks and fail on the one named, so
    // the table also fixes the order of the checks. A name made only of spaces counts as missing.
    const struct {
        const char* name;
        std::function<void(wxWindow*)> fill;
        const char* message;
        int control;
    } cases[] = {
        {"no name", [](wxWindow*) {}, "Nome del serramento mancante", ID_NOME},
        {"spaces for a name", [](wxWindow* d) { Type(d, ID_NOME, "  "); }, "Nome del serramento mancante", ID_NOME},
        {"no quantity", [](wxWindow* d) { Type(d, ID_NOME, "Cucina"); }, "Quantita' mancante", ID_QUANTITA},
        {"no width",
            [](wxWindow* d) {
                Type(d, ID_NOME, "Cucina");
                Type(d, ID_QUANTITA, "1");
            },
            "Larghezza anta mancante", ID_LARGHEZZA_ANTA},
        {"no glass",
            [](wxWindow* d) {
                Type(d, ID_NOME, "Cucina");
                Type(d, ID_QUANTITA, "1");
                Type(d, ID_LARGHEZZA_ANTA, "700");
                Type(d, ID_ALTEZZA_ANTA, "1300");
            },
            "Spessore vetro mancante", ID_SPESSORE_VETRO},
        {"wide with a vertical fulcrum",
            [](wxWindow* d) {
                // A width of 1450 is within the 1700 limit but above 1400, where the fulcrum must
                // be horizontal. The focus therefore belongs on the fulcrum, not on the width just
                // typed.
                EnterCompleteWindow(d, "1");
                Type(d, ID_NOME, "Cucina");
                Type(d, ID_LARGHEZZA_ANTA, "1450");
            },
            "NON ESEGUIBILE: per larghezze superiori a 1400 mm e' obbligatorio il fulcro orizzontale", ID_FULCRO},
        {"no hinge type",
            [](wxWindow* d) {
                Type(d, ID_NOME, "Cucina");
                Type(d, ID_QUANTITA, "1");
                Type(d, ID_LARGHEZZA_ANTA, "700");
                Type(d, ID_ALTEZZA_ANTA, "1300");
                Type(d, ID_SPESSORE_VETRO, "24");
            },
            "Non e' stata selezionata nessuna cerniera", ID_TIPO_CERNIERA},
        {"no handle finish",
            [](wxWindow* d) {
                Type(d, ID_NOME, "Cucina");
                Type(d, ID_QUANTITA, "1");
                Type(d, ID_LARGHEZZA_ANTA, "700");
                Type(d, ID_ALTEZZA_ANTA, "1300");
                Type(d, ID_SPESSORE_VETRO, "24");
                Choose(d, ID_TIPO_CERNIERA, 0);
                Choose(d, ID_FINITURA_CERNIERA, 0);
                Choose(d, ID_CODICE_COMANDO, 0);
            },
            "Non e' stata selezionata nessuna finitura per cremonese o martellina", ID_FINITURA_COMANDO},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDatiSerramentoDialog dialog(nullptr, ID_DATI_SERRAMENTO, "Aggiungi serramento");
        app.messages.Clear();
        wxWindow* focused = nullptr;
        bool stillOpen = false;
        RunModal(dialog, [&] {
            c.fill(&dialog);
            // The user clicks OK: the button has the focus.
            wxWindow* ok = dialog.FindWindow(wxID_OK);
            // The focus starts on OK, so finding it on the faulty control afterwards shows that
            // the dialog moved it there.
            ok->SetFocus();
            Pump(100);
            wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
            click.SetEventObject(ok);
            ok->GetEventHandler()->ProcessEvent(click);
            Pump(200);
            // Read inside the script, because RunModal ends the dialog straight after and the
            // focus would be lost.
            focused = wxWindow::FindFocus();
            stillOpen = dialog.IsModal();
        });
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(app.messages.Transcript(), std::string("error: ") + c.message + "\n");
        ASSERT_NE(focused, nullptr);
        // A choice may hand the focus to a part of itself.
        while (focused && focused->GetId() != c.control && focused != &dialog)
            focused = focused->GetParent();
        // The climb stops at the expected control, at the dialog or at null; the last two do not
        // equal the control and fail here. The dialog still exists at this point, so the saved
        // pointer can be followed.
        EXPECT_EQ(focused, dialog.FindWindow(c.control));
    }
}
