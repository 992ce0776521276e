#pragma once

#include <wx/string.h>

#include <vector>

#include "document/Serramento.h"

// A window field as the job file names it, and where it lives in the record.
struct WindowField {
    enum class Kind { Text, Int, Bool };

    const char* name;
    Kind kind;
    wxString CSerramento::*text;
    int CSerramento::*number;
    bool CSerramento::*flag;
};

// The window element names of the job file, in the order the file writes
// them; the article list is not among them.
const std::vector<WindowField>& WindowFieldList();
