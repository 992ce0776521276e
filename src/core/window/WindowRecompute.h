#pragma once

#include <wx/string.h>

#include "document/Serramento.h"

// A window opened as the window dialog opens it, its enabling rules applied
// once and its bill of materials computed again from the open catalogue.
struct RecomputedWindow {
    CSerramento window;
    wxString messageRow; // the description of the bill's message row, if any
    wxString failure;    // the first validation message; empty when the window validates
};

// The job whose header the rules read must be the current one (AppContext).
RecomputedWindow RecomputeWindow(const CSerramento& window);
