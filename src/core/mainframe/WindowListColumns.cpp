/*
 * Keeps a list of column widths as one comma-separated settings entry. Read and Write go through
 * Parse and Format, and reading is all or nothing: one bad item or a wrong count yields an empty
 * list.
 */
#include "mainframe/WindowListColumns.h"

#include <wx/confbase.h>
#include <wx/tokenzr.h>

namespace {

const char* const KEY = "/Settings/WindowListColumns";

// A hand-edited or damaged entry must not hide a column or make one absurd.
constexpr long MAX_WIDTH = 10000;

} // namespace

std::vector<int> WindowListColumns::Read(wxConfigBase& config, std::size_t count)
{
    wxString text;
    if (!config.Read(KEY, &text))
        return {};
    std::vector<int> widths = Parse(text);
    // Catches an entry saved with another number of columns: "180,70,90" read with a count of 8
    // gives none.
    if (widths.size() != count)
        return {};
    return widths;
}

void WindowListColumns::Write(wxConfigBase& config, const std::vector<int>& widths)
{
    config.Write(KEY, Format(widths));
}

wxString WindowListColumns::Format(const std::vector<int>& widths)
{
    wxString text;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        if (i > 0)
            text += ",";
        text << widths[i];
    }
    return text;
}

std::vector<int> WindowListColumns::Parse(const wxString& text)
{
    std::vector<int> widths;
    // Empty items are returned too, so "180,,90" is refused below instead of passing as two
    // widths.
    wxStringTokenizer items(text, ",", wxTOKEN_RET_EMPTY_ALL);
    while (items.HasMoreTokens()) {
        const wxString item = items.GetNextToken().Strip(wxString::both);
        long width = 0;
        if (item.empty() || !item.IsNumber() || !item.ToLong(&width) || width < 1 || width > MAX_WIDTH)
            return {};
        widths.push_back(static_cast<int>(width));
    }
    return widths;
}
