#pragma once

#include <wx/string.h>

class CSerramento;

// How a message names a window: its name, or "(senza nome)" when it has
// none (a name of spaces only is none).
wxString WindowNameForMessage(const CSerramento& window);
