#pragma once

class wxWindow;

// "Ricerca aggiornamenti": shows the update dialog modally over parent.
// True when the program download was opened in the browser, so the caller
// should close itself and let the user install the new program.
bool RunUpdateCheck(wxWindow* parent);
