#pragma once

#include <wx/string.h>

#include "document/Serramento.h"
#include "window/WindowContext.h"

// A window opened as the window dialog opens it, its enabling rules applied
// once and its bill of materials computed again from the open catalogue.
struct RecomputedWindow {
    CSerramento window;
    wxString messageRow; // the description of the bill's message row, if any
    wxString failure;    // the first validation message; empty when the window validates
};

RecomputedWindow RecomputeWindow(const CSerramento& window, const WindowContext& context);
