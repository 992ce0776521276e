/*
 * Gives the labels of a window their mnemonics and acts on the keys that use them. Set-up handles
 * the menu bar first, then the window's labels, which avoid the keys the titles hold, and last
 * binds the key handler. That handler walks the child windows afresh at each mnemonic key, so no
 * table of keys has to follow later changes. The same walk serves assignment and activation, and
 * both rely on the creation order of siblings to tell which control a static text labels.
 */
#include "app/KeyboardAccess.h"

#include <wx/anybutton.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>

#include <algorithm>

#include "app/ButtonLabels.h"
#include "app/Mnemonics.h"

namespace {

// The window name that marks a static text as a message.
const char MESSAGE_NAME[] = "message";

// The mark is the window name itself, so renaming such a text later makes it count as a label
// again.
bool IsMessage(const wxStaticText* text) { return text->GetName() == MESSAGE_NAME; }

// Used in two ways: Collect takes the label of such a control, and LabelledControl stops at one,
// since a text before it cannot be its label.
bool HasOwnLabel(const wxWindow* window)
{
    return dynamic_cast<const wxAnyButton*>(window) || dynamic_cast<const wxCheckBox*>(window)
        || dynamic_cast<const wxRadioBox*>(window) || dynamic_cast<const wxRadioButton*>(window);
}

// Reads the control's own flag, not its parents': IsShownOnScreen would be false for every control
// of a window not yet shown. ActivateMnemonic adds that stricter test when a key arrives.
bool IsShown(const MnemonicLabel& label)
{
    if (!label.control->IsShown())
        return false;
    const auto* radio = dynamic_cast<const wxRadioBox*>(label.control);
    return !radio || radio->IsItemShown(static_cast<unsigned>(label.item));
}

// Lists a parent's label before those of its children, and siblings in creation order. Child
// top-level windows are left out with all they contain, because their labels do not share this
// window's keys.
void Collect(wxWindow* window, std::vector<MnemonicLabel>& labels)
{
    for (wxWindow* child : window->GetChildren()) {
        if (child->IsTopLevel())
            continue;
        if (auto* text = dynamic_cast<wxStaticText*>(child)) {
            if (!IsMessage(text) && LabelledControl(text))
                labels.push_back({child, -1, child->GetLabel()});
        } else if (auto* radio = dynamic_cast<wxRadioBox*>(child)) {
            // One entry for each item, all with the same control: a box of three items gives items
            // 0, 1 and 2.
            for (unsigned i = 0; i < radio->GetCount(); ++i)
                labels.push_back({child, static_cast<int>(i), RadioItemLabel(radio, i)});
        } else if (HasOwnLabel(child) && !child->GetLabel().empty()) {
            labels.push_back({child, -1, child->GetLabel()});
        }
        Collect(child, labels);
    }
}

// Writes a label only when it differs from the one in place. For a button, ShowOwnLabel runs even
// when the text stayed the same.
void Apply(const MnemonicLabel& label, const wxString& text)
{
    if (auto* radio = dynamic_cast<wxRadioBox*>(label.control)) {
        if (RadioItemLabel(radio, static_cast<unsigned>(label.item)) != text)
            SetRadioItemLabel(radio, static_cast<unsigned>(label.item), text);
        return;
    }
    if (label.control->GetLabel() != text)
        label.control->SetLabel(text);
    if (auto* button = dynamic_cast<wxButton*>(label.control))
        ShowOwnLabel(button);
}

// Texts that label nothing still show their ampersands.
void EscapeAmpersands(wxWindow* window)
{
    for (wxWindow* child : window->GetChildren()) {
        if (child->IsTopLevel())
            continue;
        const auto* text = dynamic_cast<const wxStaticText*>(child);
        // The reverse of the test in Collect: a static text is either escaped here or given a
        // mnemonic there, not both.
        const bool message = text && (IsMessage(text) || !LabelledControl(text));
        // A box's title shows no mnemonic.
        const bool title = dynamic_cast<wxRadioBox*>(child) || dynamic_cast<wxStaticBox*>(child);
        if (message || title) {
            const wxString escaped = WithoutMnemonic(child->GetLabel());
            if (escaped != child->GetLabel())
                child->SetLabel(escaped);
        }
        EscapeAmpersands(child);
    }
}

// Empty for a window that is no frame, a frame without a menu bar, or null; KeysBeside calls it
// before its own null test.
std::vector<wxUniChar> MenuBarKeys(const wxWindow* window)
{
    std::vector<wxUniChar> keys;
    const auto* frame = dynamic_cast<const wxFrame*>(window);
    if (const wxMenuBar* bar = frame ? frame->GetMenuBar() : nullptr)
        for (size_t i = 0; i < bar->GetMenuCount(); ++i)
            if (const wxUniChar key = MnemonicKey(bar->GetMenuLabel(i)); key != 0)
                keys.push_back(key);
    return keys;
}

// Works in two rounds that share one list of taken keys. With F and E held by menu titles and S
// and N given to shown labels, the hidden labels choose with F, E, S and N taken. The partition is
// stable, so creation order still decides within each round.
void GiveLabelsMnemonics(wxWindow* window)
{
    EscapeAmpersands(window);
    std::vector<MnemonicLabel> labels = MnemonicLabels(window);
    // Controls shown choose first; those hidden take what is left.
    const auto hidden = std::stable_partition(labels.begin(), labels.end(), IsShown);
    std::vector<wxUniChar> taken = MenuBarKeys(window);
    for (const auto& part : {std::make_pair(labels.begin(), hidden), std::make_pair(hidden, labels.end())}) {
        std::vector<MnemonicRequest> requests;
        for (auto it = part.first; it != part.second; ++it)
            requests.push_back({it->label, 0});
        // The results match the requests by position, which is why i advances together with the
        // iterator below.
        const std::vector<wxString> given = AssignMnemonics(requests, taken);
        size_t i = 0;
        for (auto it = part.first; it != part.second; ++it, ++i) {
            Apply(*it, given[i]);
            if (const wxUniChar key = MnemonicKey(given[i]); key != 0)
                taken.push_back(key);
        }
    }
}

void PassArrowKeysOnEveryRadioBox(wxWindow* window)
{
    for (wxWindow* child : window->GetChildren()) {
        if (child->IsTopLevel())
            continue;
        if (auto* radio = dynamic_cast<wxRadioBox*>(child))
            PassArrowKeysOn(radio);
        PassArrowKeysOnEveryRadioBox(child);
    }
}

void Select(wxRadioBox* radio, unsigned item)
{
    radio->SetSelection(static_cast<int>(item));
    // SetSelection sends no event, so one is built by hand for the dialog's handlers to run as
    // after a click. They run before HandleWindowEvent returns, so the selection is read again
    // afterwards.
    wxCommandEvent selected(wxEVT_RADIOBOX, radio->GetId());
    selected.SetEventObject(radio);
    selected.SetInt(static_cast<int>(item));
    selected.SetString(radio->GetString(item));
    radio->HandleWindowEvent(selected);
    // The dialog's rules may have chosen otherwise: the focus goes with the selection.
    if (radio->GetSelection() != wxNOT_FOUND)
        FocusRadioItem(radio, static_cast<unsigned>(radio->GetSelection()));
}

// What Alt and a label's mnemonic does: a static text moves the focus to
// the control it labels, a button is pressed, a check box toggled, a radio
// item selected. GTK does the last three itself, but only when the control
// with the focus lets the key pass: a numeric field keeps every letter.
void Activate(const MnemonicLabel& label)
{
    wxWindow* control = label.control;
    if (const auto* text = dynamic_cast<const wxStaticText*>(control)) {
        wxWindow* target = LabelledControl(text);
        // When the target is hidden or disabled the focus stays where it is.
        if (target && target->IsShownOnScreen() && target->IsEnabled())
            target->SetFocus();
        return;
    }
    if (!control->IsEnabled())
        return;
    if (auto* radio = dynamic_cast<wxRadioBox*>(control)) {
        if (radio->IsItemEnabled(static_cast<unsigned>(label.item)))
            Select(radio, static_cast<unsigned>(label.item));
        return;
    }
    // The event is sent last, once the control has its new state: a check box that was off is
    // switched on first and then reports 1, so a handler reading the control and one reading the
    // event agree.
    wxCommandEvent event;
    event.SetId(control->GetId());
    event.SetEventObject(control);
    if (auto* check = dynamic_cast<wxCheckBox*>(control)) {
        check->SetValue(!check->GetValue());
        event.SetEventType(wxEVT_CHECKBOX);
        event.SetInt(check->GetValue() ? 1 : 0);
        check->SetFocus();
    } else if (auto* option = dynamic_cast<wxRadioButton*>(control)) {
        option->SetValue(true);
        event.SetEventType(wxEVT_RADIOBUTTON);
        event.SetInt(1);
        option->SetFocus();
    } else if (dynamic_cast<wxButton*>(control)) {
        event.SetEventType(wxEVT_BUTTON);
    } else {
        return;
    }
    control->HandleWindowEvent(event);
}

bool ActivateMnemonic(wxTopLevelWindow* window, wxUniChar key)
{
    // A key without a character must stop here, as 0 is also what MnemonicKey gives for a label
    // without a mnemonic.
    if (key == WXK_NONE)
        return false;
    const wxUniChar wanted = MnemonicKeyOf(key);
    for (const MnemonicLabel& label : MnemonicLabels(window)) {
        // IsShown covers a single hidden radio item, IsShownOnScreen a control whose parent is
        // hidden. The first match in creation order wins.
        if (!IsShown(label) || !label.control->IsShownOnScreen() || MnemonicKey(label.label) != wanted)
            continue;
        Activate(label);
        return true; // nothing else takes the key, also when the control is disabled
    }
    return false;
}

// An arrow key in a radio box selects the item before or after the one
// selected, round the end, passing over items disabled or hidden.
bool ChooseWithArrow(wxTopLevelWindow* window, int keyCode)
{
    int step = 0;
    if (keyCode == WXK_LEFT || keyCode == WXK_UP)
        step = -1;
    else if (keyCode == WXK_RIGHT || keyCode == WXK_DOWN)
        step = 1;
    auto* radio = dynamic_cast<wxRadioBox*>(wxWindow::FindFocus());
    // False lets the key go on to the control with the focus; past this point the arrow is used
    // up, even when no other item can be chosen.
    if (step == 0 || !radio || wxGetTopLevelParent(radio) != window)
        return false;
    const int count = static_cast<int>(radio->GetCount());
    const int current = radio->GetSelection();
    for (int k = 1; k < count; ++k) {
        // The remainder of a negative number is negative in C++, hence the second addition. With
        // four items, left from item 0 gives -1, then 3; right from item 3 gives 4, then 0. Since
        // k stays below count, the current item is not tried again.
        const int item = ((current + step * k) % count + count) % count;
        if (radio->IsItemEnabled(static_cast<unsigned>(item)) && radio->IsItemShown(static_cast<unsigned>(item))) {
            Select(radio, static_cast<unsigned>(item));
            break;
        }
    }
    return true;
}

// Keys of the other labels that share a mnemonic space with control: its
// window's, and the menu bar's titles in a frame.
std::vector<wxUniChar> KeysBeside(const wxWindow* control)
{
    wxWindow* window = wxGetTopLevelParent(const_cast<wxWindow*>(control));
    std::vector<wxUniChar> keys = MenuBarKeys(window);
    if (!window)
        return keys;
    // The control's own labels are left out; otherwise its present key would count as taken and
    // could not be kept.
    for (const MnemonicLabel& label : MnemonicLabels(window))
        if (label.control != control)
            if (const wxUniChar key = MnemonicKey(label.label); key != 0)
                keys.push_back(key);
    return keys;
}

} // namespace

// A snapshot: the texts are copies, but the control pointers belong to the window and hold only
// while those children exist.
std::vector<MnemonicLabel> MnemonicLabels(wxWindow* window)
{
    std::vector<MnemonicLabel> labels;
    Collect(window, labels);
    return labels;
}

// Depends on the order of creation: a text, a line and a number field made in that order tie the
// text to the field, while a text followed by a check box labels nothing.
wxWindow* LabelledControl(const wxStaticText* text)
{
    const wxWindow* parent = text->GetParent();
    if (!parent)
        return nullptr;
    const wxWindowList& siblings = parent->GetChildren();
    auto it = std::find(siblings.begin(), siblings.end(), text);
    if (it == siblings.end())
        return nullptr;
    for (++it; it != siblings.end(); ++it) {
        wxWindow* sibling = *it;
        if (sibling->IsTopLevel())
            continue;
        if (dynamic_cast<wxStaticText*>(sibling) || HasOwnLabel(sibling))
            return nullptr;
        if (sibling->AcceptsFocus())
            return sibling;
        // Lines, pictures, gauges: passed over.
    }
    return nullptr;
}

// Call it before the mnemonics are given: it only sets the name, and does not take out a mnemonic
// the text already has.
void MarkAsMessage(wxStaticText* text) { text->SetName(MESSAGE_NAME); }

// Each menu is a key space of its own, so a submenu starts with no keys taken. Separators are
// skipped, and items and labels stay in step by index.
void GiveMenuMnemonics(wxMenu* menu)
{
    std::vector<wxMenuItem*> items;
    std::vector<wxString> labels;
    for (wxMenuItem* item : menu->GetMenuItems())
        if (!item->IsSeparator()) {
            items.push_back(item);
            labels.push_back(item->GetItemLabel());
        }
    const std::vector<wxString> given = AssignMnemonics(labels);
    for (size_t i = 0; i < items.size(); ++i) {
        if (given[i] != labels[i])
            items[i]->SetItemLabel(given[i]);
        if (wxMenu* submenu = items[i]->GetSubMenu())
            GiveMenuMnemonics(submenu);
    }
}

void GiveMenuBarMnemonics(wxMenuBar* bar)
{
    std::vector<wxString> titles;
    for (size_t i = 0; i < bar->GetMenuCount(); ++i)
        titles.push_back(bar->GetMenuLabel(i));
    const std::vector<wxString> given = AssignMnemonics(titles);
    for (size_t i = 0; i < titles.size(); ++i) {
        if (given[i] != titles[i])
            bar->SetMenuLabel(i, given[i]);
        // Keys taken by the titles do not bind the items, and two menus may use the same letter.
        GiveMenuMnemonics(bar->GetMenu(i));
    }
}

void SetLabelKeepingMnemonic(wxControl* control, const wxString& text)
{
    const wxString current = control->GetLabel();
    if (ShownText(current) == ShownText(text))
        return;
    wxString label;
    const auto* staticText = dynamic_cast<const wxStaticText*>(control);
    // A text that labels nothing is only escaped. Any other label asks for its old key first, so
    // "&Start" changed to "Stop" asks for S again, against the keys beside it.
    if (staticText && (IsMessage(staticText) || !LabelledControl(staticText)))
        label = WithoutMnemonic(text);
    else
        label = AssignMnemonics({MnemonicRequest{text, MnemonicKey(current)}}, KeysBeside(control))[0];
    control->SetLabel(label);
    if (auto* button = dynamic_cast<wxButton*>(control))
        ShowOwnLabel(button);
}

// Only the other items of the same menu limit the choice; an item not yet in a menu has no keys to
// avoid.
void SetItemLabelKeepingMnemonic(wxMenuItem* item, const wxString& text)
{
    const wxString current = item->GetItemLabel();
    std::vector<wxUniChar> taken;
    if (const wxMenu* menu = item->GetMenu())
        for (const wxMenuItem* other : menu->GetMenuItems())
            if (other != item && !other->IsSeparator())
                if (const wxUniChar key = MnemonicKey(other->GetItemLabel()); key != 0)
                    taken.push_back(key);
    const wxString label = AssignMnemonics({MnemonicRequest{text, MnemonicKey(current)}}, taken)[0];
    if (label != current)
        item->SetItemLabel(label);
}

// Call it once per window, after the controls are built, since each call binds its handlers again.
// The menu bar must come before the labels, which read its keys.
void SetUpKeyboardAccess(wxTopLevelWindow* window)
{
    if (auto* frame = dynamic_cast<wxFrame*>(window))
        if (wxMenuBar* bar = frame->GetMenuBar()) {
            GiveMenuBarMnemonics(bar);
            // Items added while the program runs take theirs when their menu opens.
            frame->Bind(wxEVT_MENU_OPEN, [](wxMenuEvent& event) {
                if (wxMenu* menu = event.GetMenu())
                    GiveMenuMnemonics(menu);
                event.Skip();
            });
        }
    GiveLabelsMnemonics(window);
    PassArrowKeysOnEveryRadioBox(window);
    // The hook sees a key before the focused control does, so a field that keeps letters cannot
    // hold back a mnemonic. Returning without Skip uses the key up. Modifiers are compared
    // exactly: Ctrl with Alt, or Shift with an arrow, passes through.
    window->Bind(wxEVT_CHAR_HOOK, [window](wxKeyEvent& event) {
        const int modifiers = event.GetModifiers();
        // Shift too, for a mnemonic that is not a letter.
        if ((modifiers == wxMOD_ALT || modifiers == (wxMOD_ALT | wxMOD_SHIFT))
            && ActivateMnemonic(window, event.GetUnicodeKey()))
            return;
        if (modifiers == wxMOD_NONE && ChooseWithArrow(window, event.GetKeyCode()))
            return;
        event.Skip();
    });
}
