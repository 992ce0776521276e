// Every menu item and label is reached from the keyboard in each interface
// language: one mnemonic each, none shared within a menu or window; Alt and
// a label's letter moves to its control; the arrows choose in radio boxes.

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/menu.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/translation.h>
#include <wx/uiaction.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>

#include "AppFixture.h"
#include "MainFrameFixture.h"
#include "UiHelpers.h"
#include "app/ButtonLabels.h"
#include "app/KalvexApp.h"
#include "app/KeyboardAccess.h"
#include "app/Mnemonics.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/OpzioniDialog.h"
#include "dialogs/RecomputeChangesDialog.h"
#include "mainframe/MainFrame.h"
#include "report/StampaDialog.h"
#include "update/DlgControlloAggiornamenti.h"
#include "window/DatiSerramentoDialog.h"
#include "window/JobRecompute.h"

namespace {

// Print dialog identifiers.
enum { ID_TIPO_STAMPA = CStampaDialog::ID_TIPO_STAMPA, ID_DESTINAZIONE = CStampaDialog::ID_DESTINAZIONE };

// Marks in a label, read the toolkit's way: "&&" is an ampersand, "&"
// before any other character a mnemonic; the accelerator does not count.
int Marks(const wxString& label)
{
    // The accelerator follows the tab, so it is cut off before counting; a label without a tab
    // comes through whole.
    const wxString body = label.BeforeFirst('\t');
    int marks = 0;
    // Stopping one character early keeps body[i + 1] inside the text, and a trailing "&" marks
    // nothing. Writing the bound as i + 1 also lets an empty label give 0, where length() - 1
    // would wrap round.
    for (size_t i = 0; i + 1 < body.length(); ++i)
        if (body[i] == '&') {
            // An ampersand before a space is not counted either, so "A & B" gives 0.
            if (body[i + 1] != '&' && body[i + 1] != ' ')
                ++marks;
            // Steps over the character just judged. Without this the second half of "A&&B" would
            // be read as a mark on B and the label would count 1 instead of 0.
            ++i;
        }
    return marks;
}

// Every label shown has exactly one mnemonic; no two labels, shown or not,
// share a key, nor with the keys taken elsewhere.
void ExpectOwnMnemonics(const std::vector<wxString>& shown, const std::vector<wxString>& hidden,
    const std::vector<wxUniChar>& taken, const std::string& where)
{
    // Maps each key to the label that holds it, so that a clash can name both sides.
    std::map<wxUint32, wxString> owners;
    // Entered before the labels: a label that uses one of these keys then fails against "(taken)".
    // Equal keys within this list just overwrite one another and are not reported here.
    for (const wxUniChar key : taken)
        owners[MnemonicKeyOf(key).GetValue()] = "(taken)";
    // Only what is shown must carry a mark. A hidden label may have none, but if it has one it
    // still takes part in the clash check below.
    for (const wxString& label : shown)
        EXPECT_EQ(Marks(label), 1) << where << ": " << label;
    // Both lists go through the one map, so a hidden label that shares its key with a shown one
    // fails as well.
    for (const auto* labels : {&shown, &hidden})
        for (const wxString& label : *labels) {
            const wxUniChar key = MnemonicKey(label);
            // Key 0 means no mnemonic; without the skip, two labels that have none would be
            // reported as sharing it.
            if (key == 0)
                continue;
            // emplace leaves an existing entry as it is and returns it, so on a clash
            // owner->second is the label that came first.
            const auto [owner, added] = owners.emplace(key.GetValue(), label);
            EXPECT_TRUE(added) << where << ": " << label << " and " << owner->second;
        }
}

// Gathers the labels of a whole window through MnemonicLabels, sorts them into shown and hidden,
// and leaves the judging to the overload for lists.
void ExpectOwnMnemonics(wxWindow* window, const std::vector<wxUniChar>& taken, const std::string& where)
{
    std::vector<wxString> shown;
    std::vector<wxString> hidden;
    for (const MnemonicLabel& label : MnemonicLabels(window)) {
        // In a radio box each item has its own label and may be hidden while the box is shown, so
        // the item is asked too. IsShown gives the control's own state, not that of its parents,
        // which is why this works in a dialog that has not been put on screen.
        const auto* radio = dynamic_cast<const wxRadioBox*>(label.control);
        const bool visible
            = label.control->IsShown() && (!radio || radio->IsItemShown(static_cast<unsigned>(label.item)));
        (visible ? shown : hidden).push_back(label.label);
    }
    // An empty list would pass every other check, so finding no shown label at all counts as a
    // failure.
    EXPECT_FALSE(shown.empty()) << where;
    ExpectOwnMnemonics(shown, hidden, taken, where);
}

// Checks one menu level at a time. Every submenu gets a call, and so a key map, of its own, since
// a letter needs to be unique only within the menu that is open; its title counts among the items
// of the parent. The where text grows along the way, as in "menu A > B".
void ExpectOwnMnemonics(const wxMenu* menu, const std::string& where)
{
    std::vector<wxString> labels;
    for (const wxMenuItem* item : menu->GetMenuItems())
        if (!item->IsSeparator()) {
            labels.push_back(item->GetItemLabel());
            if (const wxMenu* submenu = item->GetSubMenu())
                ExpectOwnMnemonics(submenu, where + " > " + item->GetItemLabelText().ToStdString());
        }
    ExpectOwnMnemonics(labels, {}, {}, where);
}

// The keys that open the menus, in the order of the bar; the frame's check receives them as taken,
// because its controls answer to Alt as well.
std::vector<wxUniChar> MenuBarKeys(const wxMenuBar* bar)
{
    std::vector<wxUniChar> keys;
    for (size_t i = 0; i < bar->GetMenuCount(); ++i)
        keys.push_back(MnemonicKey(bar->GetMenuLabel(i)));
    return keys;
}

// A message catalogue in memory, in the layout msgfmt writes: the originals
// ("context\x04text" for a text with a context) and their translations.
class MemoryCatalogue : public wxTranslationsLoader {
public:
    // Builds the whole catalogue as one block: seven header words (28 bytes), the table of
    // originals, the table of translations, then the strings. A table entry is two words, length
    // and offset, and offsets count from the start of the block. With two entries passed in, count
    // is 3: the originals start at 28, the translations at 52 and the strings at 76.
    explicit MemoryCatalogue(const std::vector<std::pair<std::string, std::string>>& entries)
    {
        std::vector<std::pair<std::string, std::string>> all = entries;
        // The entry that declares the charset goes in front and is counted like the others;
        // without it the reader would not be told that the texts are UTF-8.
        all.insert(all.begin(), {"", "Content-Type: text/plain; charset=UTF-8\n"});
        const auto count = static_cast<std::uint32_t>(all.size());
        std::vector<std::uint32_t> words = {0x950412de, 0, count, 28, 28 + 8 * count, 0, 28 + 16 * count};
        std::string strings;
        const std::uint32_t start = 28 + 16 * count;
        std::vector<std::uint32_t> originals;
        std::vector<std::uint32_t> translations;
        for (const auto& entry : all) {
            // The length leaves out the closing null, while the offset of the next string includes
            // it: after "Modifica", of length 8, strings has grown by 9. The offset must be taken
            // before the string is appended.
            originals.insert(originals.end(),
                {static_cast<std::uint32_t>(entry.first.size()), start + static_cast<std::uint32_t>(strings.size())});
            strings += entry.first + '\0';
        }
        // A second pass, because the translations follow all the originals; the offsets simply go
        // on from where strings ends.
        for (const auto& entry : all) {
            translations.insert(translations.end(),
                {static_cast<std::uint32_t>(entry.second.size()), start + static_cast<std::uint32_t>(strings.size())});
            strings += entry.second + '\0';
        }
        // The tables must follow in this order to match the offsets in the header. Header and
        // tables together are 7 + 4 * count words, which is exactly the start used for the string
        // offsets.
        words.insert(words.end(), originals.begin(), originals.end());
        words.insert(words.end(), translations.begin(), translations.end());
        m_data.assign(reinterpret_cast<const char*>(words.data()), words.size() * sizeof(std::uint32_t));
        m_data += strings;
    }

    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString&) override
    {
        // The buffer does not own its bytes but points into m_data, so m_data must stay unchanged,
        // and the loader alive, while the catalogue is being read.
        return wxMsgCatalog::CreateFromData(wxScopedCharBuffer::CreateNonOwned(m_data.data(), m_data.size()), domain);
    }
    wxArrayString GetAvailableTranslations(const wxString&) const override { return wxArrayString(1, "en"); }

private:
    std::string m_data;
};

// Gives each test a fresh main frame whose job has an extruder and a profile set. The frame is
// closed in TearDown, while app still exists, since members are destroyed only afterwards.
class KeyboardAccessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame = NewMainFrame();
        Job().Estrusore = 2;
        Job().Profilo = 201;
    }
    void TearDown() override
    {
        // The flag belongs to the application object, not to the fixture, so it is put back here
        // even when a failed ASSERT has ended the test early.
        wxGetApp().m_frenchInterface = false;
        // Null when the test has closed the frame itself; closing it twice is avoided that way.
        if (frame)
            CloseMainFrame(frame);
    }

    AppFixture app;
    CMainFrame* frame = nullptr;
};

} // namespace

TEST_F(KeyboardAccessTest, EveryMenuItemAndLabelHasAMnemonicOfItsOwnInEveryLanguage)
{
    // The fixture's frame was built before any language was chosen. Setting the pointer to null
    // tells TearDown that nothing is left to close.
    CloseMainFrame(frame);
    frame = nullptr;
    for (const char* language : {"it", "en", "fr", "de", "es", "ru"}) {
        SCOPED_TRACE(language);
        std::unique_ptr<Translated> translated;
        // Declared outside the if so that the language stays in force for the whole round, until
        // after the frame and its dialogs are gone. For Italian the pointer stays null.
        if (std::strcmp(language, "it") != 0) // the source texts are Italian
            translated = std::make_unique<Translated>(language);
        const bool french = std::strcmp(language, "fr") == 0; // shows the 300 mm check box
        wxGetApp().m_frenchInterface = french;

        // Built anew for each language, after the translation and the French flag are set, because
        // the texts are looked up while the windows are created.
        CMainFrame* main = NewMainFrame();
        wxMenuBar* bar = main->GetMenuBar();
        std::vector<wxString> titles;
        for (size_t i = 0; i < bar->GetMenuCount(); ++i) {
            titles.push_back(bar->GetMenuLabel(i));
            ExpectOwnMnemonics(bar->GetMenu(i), "menu " + bar->GetMenuLabelText(i).ToStdString());
        }
        ExpectOwnMnemonics(titles, {}, {}, "menu bar");
        // The menu is a temporary held by a unique_ptr; it lives until the end of this statement,
        // long enough for the check.
        ExpectOwnMnemonics(main->CreateWindowListMenu().get(), "window list menu");
        // Alt and a letter either opens a menu or reaches a control, never both.
        ExpectOwnMnemonics(main, MenuBarKeys(bar), "main frame");

        {
            // Each dialog has a block of its own, so it is destroyed before its parent, main, is
            // closed further down.
            CDatiSerramentoDialog dialog(main, ID_DATI_SERRAMENTO, _("Aggiungi serramento"));
            // The dialog is never run here, so its controls are filled by hand; otherwise the
            // split into shown and hidden would be made on a state the user never sees.
            dialog.TransferDataToWindow(); // as the modal dialog starts
            ExpectOwnMnemonics(&dialog, {}, "window dialog");
            EXPECT_EQ(dialog.FindWindow(ID_ALT_CREMONESE_300)->IsShown(), french);
        }
        {
            CStampaDialog dialog(main);
            ExpectOwnMnemonics(&dialog, {}, "print dialog");
        }
        {
            COpzioniDialog dialog(main);
            ExpectOwnMnemonics(&dialog, {}, "options dialog");
        }
        {
            CAboutDialog dialog(main);
            ExpectOwnMnemonics(&dialog, {}, "about dialog");
        }
        {
            CDlgControlloAggiornamenti dialog(main);
            ExpectOwnMnemonics(&dialog, {}, "update dialog");
        }
        {
            RecomputeChangesDialog dialog(main, {}, JobRecompute());
            ExpectOwnMnemonics(&dialog, {}, "recompute dialog");
        }
        CloseMainFrame(main);
    }
}

TEST_F(KeyboardAccessTest, TheStaticTextsThatLabelAControlAreTheOnesBeforeTheirFields)
{
    // Keeps just the entries whose control is a static text and strips their marks. The order is
    // that of MnemonicLabels, so the lists below fix the order as well as the texts.
    auto labelTexts = [](wxWindow* window) {
        std::vector<wxString> texts;
        for (const MnemonicLabel& label : MnemonicLabels(window))
            if (dynamic_cast<wxStaticText*>(label.control))
                texts.push_back(ShownText(label.label));
        return texts;
    };
    const std::vector<wxString> frameLabels = {"Cliente:", "Descrizione:", "Estrusore:", "Profilo:"};
    EXPECT_EQ(labelTexts(frame), frameLabels);

    CDatiSerramentoDialog window(frame, ID_DATI_SERRAMENTO, "Aggiungi serramento");
    // The heading of the second-sash row labels nothing.
    const std::vector<wxString> windowLabels = {"Nome del serramento", "Quantita'", "Larghezza anta affiancata (mm)",
        "Larghezza anta (mm)", "Altezza anta (mm)", "Spessore vetro (mm)", "Tipo di cerniera", "Finitura", "Codice",
        "Finitura", "Rostro antiscasso (nr. pezzi):", "Ferrogliere", "Paletto"};
    EXPECT_EQ(labelTexts(&window), windowLabels);
    for (wxWindow* child : window.GetChildren()) {
        auto* text = dynamic_cast<wxStaticText*>(child);
        if (text && text->GetLabel() == "Accessori per anta affiancata") {
            EXPECT_EQ(LabelledControl(text), nullptr);
        }
    }
    // Goes the other way round: from the field back to the sibling before it, and from that text
    // forward again to the same field.
    EXPECT_EQ(LabelledControl(dynamic_cast<wxStaticText*>(window.FindWindow(ID_ALTEZZA_ANTA)->GetPrevSibling())),
        window.FindWindow(ID_ALTEZZA_ANTA));

    // Texts that tell something take no mnemonic, though a control follows.
    CDlgControlloAggiornamenti update(frame);
    EXPECT_TRUE(labelTexts(&update).empty());
    CAboutDialog about(frame);
    EXPECT_TRUE(labelTexts(&about).empty());
    RecomputeChangesDialog changes(frame, {}, JobRecompute());
    EXPECT_TRUE(labelTexts(&changes).empty());
    // The raw label is asked directly, since a text that MnemonicLabels leaves out could still
    // carry a mark.
    EXPECT_EQ(Marks(changes.m_txtSummary->GetLabel()), 0);
}

TEST_F(KeyboardAccessTest, AltAndALabelsMnemonicMovesTheFocusToItsControl)
{
    CDatiSerramentoDialog dialog(frame, ID_DATI_SERRAMENTO, "Aggiungi serramento");
    dialog.TransferDataToWindow();
    // Shown without a modal loop, so the test keeps control; Pump then lets the window come up and
    // take the focus before keys are sent.
    dialog.Show();
    Pump(300);
    wxWindow* name = dialog.FindWindow(ID_NOME);
    const struct {
        int id; // the control a label labels
    } cases[] = {{ID_ALTEZZA_ANTA}, {ID_SPESSORE_VETRO}, {ID_QUANTITA}, {ID_TIPO_CERNIERA}};
    for (const auto& c : cases) {
        wxWindow* target = dialog.FindWindow(c.id);
        // Relies on each label being the sibling directly before its control; the ASSERT stops the
        // test if that order changes.
        auto* label = dynamic_cast<wxStaticText*>(target->GetPrevSibling());
        ASSERT_NE(label, nullptr) << c.id;
        const wxUniChar key = MnemonicKey(label->GetLabel());
        ASSERT_NE(key, 0) << label->GetLabel();
        // Every round starts from the name field, which is not among the cases, so the focus can
        // reach the target only through the key.
        name->SetFocus();
        Pump(100);
        ASSERT_EQ(wxWindow::FindFocus(), name);
        // The letter goes out in lower case with Alt as the only modifier passed.
        wxUIActionSimulator().Char(wxTolower(key), wxMOD_ALT);
        Pump(200);
        EXPECT_EQ(wxWindow::FindFocus(), target) << label->GetLabel();
    }
    dialog.Hide();
}

// Also from a numeric field, which keeps every letter typed to itself.
TEST_F(KeyboardAccessTest, AltAndAMnemonicTogglesSelectsAndPresses)
{
    CDatiSerramentoDialog dialog(frame, ID_DATI_SERRAMENTO, "Aggiungi serramento");
    dialog.TransferDataToWindow();
    dialog.Show();
    Pump(300);
    // An ASSERT inside the lambda returns from the lambda only: the test is marked as failed but
    // carries on after the call.
    auto press = [](const wxString& label) {
        const wxUniChar key = MnemonicKey(label);
        ASSERT_NE(key, 0) << label;
        wxUIActionSimulator().Char(wxTolower(key), wxMOD_ALT);
        Pump(300);
    };
    wxWindow* height = dialog.FindWindow(ID_ALTEZZA_ANTA);
    auto* check = dynamic_cast<wxCheckBox*>(dialog.FindWindow(ID_ALT_INF_350));
    auto* type = dynamic_cast<wxRadioBox*>(dialog.FindWindow(ID_TIPOLOGIA));
    ASSERT_TRUE(check && type);

    height->SetFocus();
    Pump(100);
    // The state is read first and then compared for a change, so the check does not depend on
    // whether the box starts ticked.
    const bool before = check->GetValue();
    press(check->GetLabel());
    EXPECT_NE(check->GetValue(), before);
    EXPECT_EQ(dialog.Editor().m_chkAltInf350.checked, check->GetValue()) << "the check box's handler ran";

    height->SetFocus();
    Pump(100);
    ASSERT_EQ(type->GetSelection(), 0);
    // RadioItemLabel gives the item with its mark; GetString would give the bare text, from which
    // no key can be read.
    press(RadioItemLabel(type, 1));
    EXPECT_EQ(type->GetSelection(), 1);
    EXPECT_EQ(dialog.GetSerramento().Tipologia, 1) << "the radio box's handler ran";
    EXPECT_EQ(wxWindow::FindFocus(), type);

    // Something was changed: Cancel asks before it drops the changes.
    app.messages.Clear();
    // The answer has to be ready before the key is sent, because the question comes up while press
    // is still pumping events. Clearing the recorder first makes the count of 1 below refer to
    // this question alone.
    app.messages.ScriptAnswers({true});
    press(dialog.FindWindow(wxID_CANCEL)->GetLabel());
    ASSERT_EQ(app.messages.Messages().size(), 1u);
    EXPECT_EQ(app.messages.Messages()[0].kind, "question");
    EXPECT_FALSE(dialog.IsShown());
}

TEST_F(KeyboardAccessTest, ArrowKeysChooseInARadioBoxAndTheDialogsRulesRun)
{
    CStampaDialog dialog(frame);
    dialog.Show();
    Pump(300);
    auto* type = dynamic_cast<wxRadioBox*>(dialog.FindWindow(ID_TIPO_STAMPA));
    auto* destination = dynamic_cast<wxRadioBox*>(dialog.FindWindow(ID_DESTINAZIONE));
    ASSERT_TRUE(type && destination);
    // The starting state matters: only because item 2 is disabled now does finding it enabled
    // later prove that the handler ran.
    ASSERT_FALSE(destination->IsItemEnabled(2));

    type->SetFocus();
    // Puts the keyboard on the first item, so that the arrow keys start from a known place.
    FocusRadioItem(type, 0);
    Pump(100);
    ASSERT_EQ(wxWindow::FindFocus(), type);
    wxUIActionSimulator().Char(WXK_RIGHT);
    Pump(200);
    EXPECT_EQ(type->GetSelection(), 1);
    // The order print offers the file destinations: its handler ran.
    EXPECT_TRUE(destination->IsItemEnabled(2));
    EXPECT_EQ(wxWindow::FindFocus(), type);
    wxUIActionSimulator().Char(WXK_LEFT);
    Pump(200);
    EXPECT_EQ(type->GetSelection(), 0);
    EXPECT_FALSE(destination->IsItemEnabled(2));

    // Round the ends, over the items the workshop print disables.
    FocusRadioItem(destination, 0);
    Pump(100);
    // Each step starts where the one before ended, so the order counts. Left from 0 goes round the
    // end, passes the disabled items and lands on 1; Right from 1 passes them the other way and
    // comes to 0; Down and Up then move between 0 and 1.
    const struct {
        int key;
        int selected;
    } steps[] = {{WXK_LEFT, 1}, {WXK_RIGHT, 0}, {WXK_DOWN, 1}, {WXK_UP, 0}};
    for (const auto& step : steps) {
        wxUIActionSimulator().Char(step.key);
        Pump(200);
        EXPECT_EQ(destination->GetSelection(), step.selected) << step.key;
        EXPECT_EQ(wxWindow::FindFocus(), destination);
    }
    // Tab still leaves the box, and Shift+Tab comes back to it.
    wxUIActionSimulator().Char(WXK_TAB);
    Pump(200);
    EXPECT_NE(wxWindow::FindFocus(), destination);
    // No focus at all would satisfy the line above, so this makes sure that Tab led to some
    // window.
    EXPECT_NE(wxWindow::FindFocus(), nullptr);
    wxUIActionSimulator().Char(WXK_TAB, wxMOD_SHIFT);
    Pump(200);
    EXPECT_EQ(wxWindow::FindFocus(), destination);
    dialog.Hide();
}

TEST_F(KeyboardAccessTest, TheHeightCheckBoxKeepsItsMnemonicAcrossItsTwoTexts)
{
    CDatiSerramentoDialog dialog(frame, ID_DATI_SERRAMENTO, "Aggiungi serramento");
    dialog.TransferDataToWindow();
    auto* height = dynamic_cast<wxCheckBox*>(dialog.FindWindow(ID_ALT_INF_350));
    auto* command = dynamic_cast<wxRadioBox*>(dialog.FindWindow(ID_TIPO_COMANDO));
    ASSERT_TRUE(height && command);
    const wxString espagnolette = height->GetLabel();
    ASSERT_EQ(ShownText(espagnolette), "Altezza cremonese inferiore a 350 mm");
    ASSERT_EQ(Marks(espagnolette), 1);

    // SetSelection sends no event, so the event a click would cause is built by hand, with the
    // same id, source and item, and given to the box.
    auto choose = [&](int item) {
        command->SetSelection(item);
        wxCommandEvent event(wxEVT_RADIOBOX, ID_TIPO_COMANDO);
        event.SetEventObject(command);
        event.SetInt(item);
        command->HandleWindowEvent(event);
        for (int i = 0; i < 3; ++i) // the enabling rules run again and again
            dialog.UpdateWindowUI(wxUPDATE_UI_RECURSE);
    };
    choose(1);
    const wxString lever = height->GetLabel();
    EXPECT_EQ(ShownText(lever), "Altezza martellina inferiore a 350 mm");
    // The text changes but the key must not, so the key has to be a letter that both texts
    // contain.
    EXPECT_EQ(MnemonicKey(lever), MnemonicKey(espagnolette));
    std::vector<MnemonicLabel> others = MnemonicLabels(&dialog);
    for (const MnemonicLabel& other : others) {
        // The list includes the check box itself, which would otherwise clash with its own key.
        if (other.control != height) {
            EXPECT_NE(MnemonicKey(other.label), MnemonicKey(lever)) << other.label;
        }
    }
    choose(0);
    // Compares the raw labels, so the mark must also be back in its old place.
    EXPECT_EQ(height->GetLabel(), espagnolette);
}

TEST_F(KeyboardAccessTest, ALiteralAmpersandIsShownAndNeverAMnemonic)
{
    // The order of creation matters here: a text labels the control that follows it, so label
    // comes just before field, and message too is followed by a text control.
    wxDialog dialog(frame, wxID_ANY, "Prova");
    auto* label = new wxStaticText(&dialog, wxID_ANY, "Ferro & alluminio");
    auto* field = new wxTextCtrl(&dialog, wxID_ANY);
    auto* message = new wxStaticText(&dialog, wxID_ANY, "Nota: A & B.");
    // Has to come before SetUpKeyboardAccess, which would otherwise treat this text as the label
    // of the control after it.
    MarkAsMessage(message);
    new wxTextCtrl(&dialog, wxID_ANY);
    auto* check = new wxCheckBox(&dialog, wxID_ANY, "Vetro & telaio");
    const wxString items[] = {"Uno & due", "Tre"};
    auto* radio = new wxRadioBox(&dialog, wxID_ANY, "Titolo & altro", wxDefaultPosition, wxDefaultSize, 2, items);
    // Runs once all controls exist. It doubles the plain ampersands and adds the marks, so "Ferro
    // & alluminio" becomes "&Ferro && alluminio", while GetLabelText still gives the text as
    // written.
    SetUpKeyboardAccess(&dialog);
    EXPECT_EQ(LabelledControl(label), field);
    EXPECT_EQ(label->GetLabel(), "&Ferro && alluminio");
    EXPECT_EQ(label->GetLabelText(), "Ferro & alluminio");
    EXPECT_EQ(message->GetLabel(), "Nota: A && B.");
    EXPECT_EQ(check->GetLabel(), "&Vetro && telaio");
    EXPECT_EQ(RadioItemLabel(radio, 0), "&Uno && due");
    EXPECT_EQ(radio->GetString(0), "Uno & due");
    // The item takes T although the title of the box begins with the same letter.
    EXPECT_EQ(RadioItemLabel(radio, 1), "&Tre");
}

TEST_F(KeyboardAccessTest, MenuItemsThatChangeKeepTheirMnemonic)
{
    wxMenuItem* undo = frame->GetMenuBar()->FindItem(wxID_UNDO);
    ASSERT_NE(undo, nullptr);
    const wxUniChar key = MnemonicKey(undo->GetItemLabel());
    ASSERT_NE(key, 0);
    // The new text comes without a mark and the item's old key is put back into it. The second
    // call, with the same text, shows that marks do not pile up.
    SetItemLabelKeepingMnemonic(undo, "Annulla Modifica serramento\tCtrl-Z");
    EXPECT_EQ(undo->GetItemLabel(), "&Annulla Modifica serramento\tCtrl-Z");
    SetItemLabelKeepingMnemonic(undo, "Annulla Modifica serramento\tCtrl-Z");
    EXPECT_EQ(undo->GetItemLabel(), "&Annulla Modifica serramento\tCtrl-Z");
    ExpectOwnMnemonics(undo->GetMenu(), "edit menu");

    // A command added while the program runs takes its mnemonic when its menu opens.
    wxMenu* tools = frame->GetMenuBar()->GetMenu(2);
    // Appended after the frame has set up its menus, so nothing has marked it yet.
    wxMenuItem* added = tools->Append(wxID_ANY, "Ricerca serramenti");
    // Stands in for the user opening the menu: the event names the menu and goes to the frame,
    // whose handler gives out the missing mnemonics.
    wxMenuEvent open(wxEVT_MENU_OPEN, 0, tools);
    open.SetEventObject(frame);
    frame->HandleWindowEvent(open);
    EXPECT_EQ(Marks(added->GetItemLabel()), 1) << added->GetItemLabel();
    ExpectOwnMnemonics(tools, "tools menu");
}

// "Modifica" is both the Edit menu and the command that modifies a window:
// the menu's title has a context of its own, so each is translated apart.
TEST_F(KeyboardAccessTest, TheEditMenuIsTranslatedApartFromTheModifyCommand)
{
    ScopedLocale untranslatedAfterwards;
    auto* translations = new wxTranslations;
    // The \x04 parts the context from the text. The escape ends there because M is not a
    // hexadecimal digit. SetLoader takes ownership of the loader, and Set below that of the
    // translations, so neither is deleted here.
    translations->SetLoader(new MemoryCatalogue({{"menu\x04Modifica", "Edit"}, {"Modifica", "Modify"}}));
    wxTranslations::Set(translations);
    translations->SetLanguage("en");
    ASSERT_TRUE(translations->AddCatalog("Corvane"));
    CMainFrame* english = NewMainFrame();
    const std::unique_ptr<wxMenu> menu = english->CreateWindowListMenu();
    // Drops the translations before the checks. Frame and menu were built while they were in force
    // and keep their own label texts, so the comparisons below still see English.
    wxTranslations::Set(nullptr);
    EXPECT_EQ(english->GetMenuBar()->GetMenuLabelText(1), "Edit");
    EXPECT_EQ(english->m_btnModifica->GetLabelText(), "Modify");
    EXPECT_EQ(menu->FindItem(CMainFrame::ID_MODIFICA)->GetItemLabelText(), "Modify");
    CloseMainFrame(english);
}
