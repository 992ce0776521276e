#pragma once

#include <wx/string.h>

#include <vector>

// Mnemonics of menu items and control labels, in the toolkit's notation:
// "&" before the character that is the mnemonic, "&&" for an ampersand.
// Reading a label, "&&" is an ampersand, "&" before a blank or at the end
// is an ampersand too (a translator writes "A & B" and means one), and
// "&" before any other character marks that character as the mnemonic; a
// second mark counts as an ampersand. A menu item's accelerator, after a tab, is kept as it is.

// The key of the label's mnemonic as the keyboard compares it (upper case),
// or 0 without one.
wxUniChar MnemonicKey(const wxString& label);

// The same key for "a" and "A", for "д" and "Д".
wxUniChar MnemonicKeyOf(wxUniChar c);

// The text the label shows: no mark, single ampersands.
wxString ShownText(const wxString& label);

// The label in the toolkit's notation without a mnemonic: every ampersand
// doubled, for a text that labels nothing.
wxString WithoutMnemonic(const wxString& label);

// The label with its mnemonic on the character at index position of its
// shown text (npos: none), ampersands doubled.
wxString WithMnemonicAt(const wxString& shown, size_t position);

// One label to give a mnemonic: its text, and the key it had before a
// change of text (0: none), which it keeps when the new text holds it.
struct MnemonicRequest {
    wxString label;
    wxUniChar previous = 0;
};

// Gives each label of one menu, or of one window, a mnemonic of its own,
// different from every other's and from the keys already taken elsewhere
// (the menu bar's titles beside a frame's labels). A mnemonic the label
// carries stays when its key is free. Otherwise the label takes, when it is
// free, the key it had before; else a letter, the first letters of its
// words first; only when the letters do not go round, a digit; last any
// other character it shows. Earlier labels choose first; one gives up its
// letter for another of its letters, or for one of its digits, only when
// that lets a later one have a letter or digit at all. A label with nothing
// left comes back without a mnemonic. The result is in the toolkit's
// notation, in order.
std::vector<wxString> AssignMnemonics(
    const std::vector<MnemonicRequest>& labels, const std::vector<wxUniChar>& taken = {});
std::vector<wxString> AssignMnemonics(const std::vector<wxString>& labels, const std::vector<wxUniChar>& taken = {});
