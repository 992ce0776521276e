#pragma once

#include <wx/string.h>

#include <cstddef>
#include <vector>

class wxConfigBase;

// The window list's column widths the user chose, kept in the settings store
// as pixel widths separated by commas ("180,70,90") under
// "/Settings/WindowListColumns".
class WindowListColumns {
public:
    // The stored widths when there are exactly `count` of them and each is a
    // usable width; otherwise none (the list lays its columns out itself).
    static std::vector<int> Read(wxConfigBase& config, std::size_t count);
    static void Write(wxConfigBase& config, const std::vector<int>& widths);

    static wxString Format(const std::vector<int>& widths);
    // None unless every item is a whole number of pixels from 1 to 10000.
    static std::vector<int> Parse(const wxString& text);
};
