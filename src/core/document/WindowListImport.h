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
    // list is refused as a whole and windows is not to be used. At most
    // MAX_LISTED_PROBLEMS of them, then one line counting the rest.
    std::vector<wxString> problems;
};

// A list holds at most this many windows. A job file may hold a million
// windows and articles (JobFileLimits), and a computed window comes with a
// dozen articles or more, so a longer list could not be saved as a job.
constexpr std::size_t MAX_WINDOW_LIST_ROWS = 20000;

// A list larger than this is refused unread: no row takes more bytes than
// its window takes in a job file.
std::size_t MaxWindowListBytes();
// Test seam: a smaller limit; 0 restores the real one.
void SetMaxWindowListBytesForTesting(std::size_t bytes);

WindowListImport ImportWindowList(const char* data, std::size_t size);

// The same from a file; a file that cannot be read, is not a regular file
// (a pipe, a device) or is larger than MaxWindowListBytes gives one problem.
WindowListImport ImportWindowListFile(const wxString& path);

// The one message that refuses the list of the file at path, naming its problems.
wxString WindowListRefusal(const wxString& path, const std::vector<wxString>& problems);
