#pragma once

#include <wx/string.h>

#include <functional>
#include <vector>

class CSerramento;
class WindowEditor;

// The catalogue the validation cases are written for: profile 30 takes the
// three overlapping hinge types, keeper 359 and bolt 1761; profile 40 takes
// flush type 4 only, keeper 1796 and bolt 1760.
extern const wxString VALIDATION_CATALOGUE_SQL;

// One window for the validation: what the dialog's OK says once it has
// opened on it, and what it says once the enabling rules have run too (the
// job list's status).
struct ValidationCase {
    const char* name;
    // Applied to a window that passes every rule in a job with an extruder
    // and profile 30.
    std::function<void(CSerramento&)> change;
    const char* message; // the first failing rule; "" when the window passes
    int control;         // the control to put right; 0 when the window passes
    // Typed after the dialog opened; a record alone cannot hold it.
    std::function<void(WindowEditor&)> typed = {};
    // Where a forced value puts the window right: the message after the
    // enabling rules ran. nullptr: the same as message.
    const char* afterRules = nullptr;
};

const std::vector<ValidationCase>& ValidationCases();
