#pragma once

#include <wx/string.h>

#include <cstddef>
#include <vector>

#include "document/Serramento.h"

// Windows read from a CSV window list: a header row naming the columns by the
// window element names of the job file (any subset, any order, compared
// without case), then one window per row with those fields set and every
// other field, an empty cell's too, at the record's default. Numbers are
// whole numbers (a sign and blanks around allowed); the four yes/no fields
// take 0 or 1.
struct WindowListImport {
    std::vector<CSerramento> windows;
    // Translated, each naming its line and column; when there is any the
    // list is refused as a whole and windows is not to be used.
    std::vector<wxString> problems;
};

WindowListImport ImportWindowList(const char* data, std::size_t size);

// The same from a file; a file that cannot be read gives one problem.
WindowListImport ImportWindowListFile(const wxString& path);

// The one message that refuses the list of the file at path, naming every problem.
wxString WindowListRefusal(const wxString& path, const std::vector<wxString>& problems);
