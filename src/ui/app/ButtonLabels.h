#pragma once

#include <wx/string.h>

class wxButton;
class wxRadioBox;

// Where the toolkit's own calls fall short on GTK. Labels are in the
// toolkit's notation ("&" before the mnemonic, "&&" for an ampersand).

// A radio box item's label with its mnemonic. GTK takes an item's mnemonic
// only when the box is created; the item's text can change later, but not
// its mnemonic.
wxString RadioItemLabel(const wxRadioBox* radio, unsigned item);
void SetRadioItemLabel(wxRadioBox* radio, unsigned item, const wxString& label);

// A button whose label is its identifier's stock label ("Annulla" on
// wxID_CANCEL) is drawn by GTK with GTK's own label and mnemonic, which
// need not be the one given: this makes it show its own.
void ShowOwnLabel(wxButton* button);

// GTK's radio box moves the focus between its items on an arrow key and
// keeps the key to itself: this lets the key reach the dialog's key
// handling instead, like any other key.
void PassArrowKeysOn(wxRadioBox* radio);

// The keyboard focus on one item of a radio box.
void FocusRadioItem(wxRadioBox* radio, unsigned item);
