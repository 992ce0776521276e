#pragma once

#include <wx/string.h>

#include <vector>

class wxControl;
class wxMenu;
class wxMenuBar;
class wxMenuItem;
class wxStaticText;
class wxTopLevelWindow;
class wxWindow;

// Keyboard access to a window of the program, set up once its controls are
// built: every label takes a mnemonic of its own, from its translated text
// (in a frame apart from the menu bar's titles, whose menus take theirs).
// Alt with a mnemonic moves from a static text to the control it labels,
// presses a button, toggles a check box, selects a radio item; the arrow
// keys choose in a radio box. Selections send the control's own event.
void SetUpKeyboardAccess(wxTopLevelWindow* window);

// Mnemonics for a menu's items (and its submenus'), and for a menu bar's
// titles and menus. Mnemonics the items have stay.
void GiveMenuMnemonics(wxMenu* menu);
void GiveMenuBarMnemonics(wxMenuBar* bar);

// Changes a label, or a menu item's label, keeping a mnemonic of its own
// (the same key where the new text has it). Nothing changes when the
// control already shows that text.
void SetLabelKeepingMnemonic(wxControl* control, const wxString& text);
void SetItemLabelKeepingMnemonic(wxMenuItem* item, const wxString& text);

// A static text that tells something rather than labelling the control
// after it: it takes no mnemonic.
void MarkAsMessage(wxStaticText* text);

// One label of a window that takes a mnemonic: a button, check box, radio
// button, radio box item (item is its index, else -1) or a static text that
// labels a control. label is in the toolkit's notation.
struct MnemonicLabel {
    wxWindow* control = nullptr;
    int item = -1;
    wxString label;
};

// The labels of the window and of all its children, in the order they
// were made, menu bar aside.
std::vector<MnemonicLabel> MnemonicLabels(wxWindow* window);

// The control a static text labels: the next of its siblings that takes
// the focus, unless that one has a label of its own or another static text
// comes first. Null for a text that labels nothing.
wxWindow* LabelledControl(const wxStaticText* text);
