/*
 * Adds up the articles of all windows of a job into one order line per code and finish, and
 * derives from those lines the pack counts and descriptions to show. BuildOrderTotals fills the
 * totals; PacksToOrder and OrderDescription then each work on one finished line. InOrder decides
 * what counts both for the totals and for the notice about windows that contribute nothing, so the
 * two agree.
 */
#include "report/OrderTotals.h"

#include <wx/intl.h>

#include <algorithm>
#include <climits>
#include <cstdint>

#include "document/Commessa.h"
#include "document/WindowName.h"

namespace {

// Quantities come from files: sums saturate instead of overflowing.
int Saturate(std::int64_t value) { return value > INT_MAX ? INT_MAX : static_cast<int>(value); }

std::int64_t Pieces(const CArticolo& article, const CSerramento& window)
{
    return static_cast<std::int64_t>(article.Quantita) * window.Quantita;
}

// The lines the order takes up; the others it leaves out.
bool InOrder(const CArticolo& article, const CSerramento& window)
{
    return !article.Codice.empty() && Pieces(article, window) > 0;
}

// A description split at its first ": " into the position it names and the
// article text; no position when there is no such separator.
struct PositionAndText {
    wxString position;
    wxString text;
};

PositionAndText SplitPosition(const wxString& description)
{
    const int at = description.Find(": ");
    // "ASTA A: Perno" splits into "ASTA A" and "Perno". A separator at the very start names no
    // position, so that text is kept whole, as when Find returns -1.
    if (at <= 0)
        return {wxString(), description};
    return {description.Left(at), description.Mid(at + 2)};
}

wxString Joined(const std::vector<wxString>& parts, const wxString& separator)
{
    wxString text;
    for (const wxString& part : parts) {
        if (!text.empty())
            text << separator;
        text << part;
    }
    return text;
}

// "ASTA A" and "ASTA C" as "ASTA A, C": the words the positions share are
// written once.
wxString JoinedPositions(std::vector<wxString> positions)
{
    // Sorting puts equal positions side by side, as std::unique needs, and sets the order they are
    // listed in. The list must not be empty, because its front is read next.
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    wxString common = positions.front();
    for (const wxString& position : positions) {
        std::size_t same = 0;
        while (same < common.length() && same < position.length() && common[same] == position[same])
            ++same;
        common.Truncate(same);
    }
    // Cut back to the last space so that only whole words are shared: "ASTA 10" and "ASTA 12" have
    // "ASTA 1" in common, which becomes "ASTA " and gives "ASTA 10, 12".
    const int space = common.Find(' ', true);
    common.Truncate(space == wxNOT_FOUND ? 0 : static_cast<std::size_t>(space) + 1);
    // A position made up of nothing but the shared words would leave an empty item, so the
    // positions are then listed in full.
    const bool shared = !common.empty()
        && std::all_of(positions.begin(), positions.end(),
            [&common](const wxString& position) { return position.length() > common.length(); });
    if (!shared)
        return Joined(positions, ", ");
    std::vector<wxString> rest;
    for (const wxString& position : positions)
        rest.push_back(position.Mid(common.length()));
    return common + Joined(rest, ", ");
}

// Names listed in full; a longer list shows one less and how many more.
constexpr std::size_t MAX_NAMES = 10;

} // namespace

void BuildOrderTotals(const CCommessa& job, OrderTotals& totals)
{
    totals.clear();
    for (const CSerramento& window : job.Serramenti) {
        for (const CArticolo& article : window.Articoli) {
            if (!InOrder(article, window))
                continue;
            const std::int64_t pieces = Pieces(article, window);
            // The same code in two finishes makes two lines. The pack size is that of the first
            // article met for the key; later ones add only their pieces and new descriptions.
            const wxString key = article.Codice + "!F!" + article.Finitura;
            auto found = totals.find(key);
            if (found == totals.end()) {
                totals.emplace(key,
                    OrderLine(article.Codice, article.DescrCorta, article.Finitura, article.NPezzi, Saturate(pieces)));
                continue;
            }
            OrderLine& line = found->second;
            // The sum is made in 64 bits because pieces is. InOrder lets only positive counts
            // through, so a cap at INT_MAX is enough.
            line.Totale = Saturate(line.Totale + pieces);
            if (std::find(line.Descrizioni.begin(), line.Descrizioni.end(), article.DescrCorta)
                == line.Descrizioni.end())
                line.Descrizioni.push_back(article.DescrCorta);
        }
    }
}

int PacksToOrder(const OrderLine& line)
{
    // A pack size of 0 would divide by zero below. Otherwise the count rounds up: 25 pieces in
    // packs of 10 give 2 + 1 = 3, and 20 give 2.
    if (line.NPezzi <= 0 || line.Totale <= 0)
        return 0;
    // Not (Totale + NPezzi - 1) / NPezzi: totals saturate at INT_MAX.
    return line.Totale / line.NPezzi + (line.Totale % line.NPezzi != 0 ? 1 : 0);
}

wxString OrderDescription(const OrderLine& line)
{
    // An empty description says nothing about the article.
    std::vector<wxString> descriptions;
    for (const wxString& description : line.Descrizioni)
        if (!description.empty())
            descriptions.push_back(description);
    if (descriptions.size() < 2)
        return descriptions.empty() ? line.DescrCorta : descriptions.front();
    std::vector<wxString> positions;
    // The first text is the reference; if another differs, all descriptions are listed whole.
    // Otherwise "ASTA A: Perno" and "ASTA C: Perno" become "ASTA A, C: Perno", while "Perno" and
    // "ASTA A: Perno" become "Perno".
    const wxString text = SplitPosition(descriptions.front()).text;
    bool everyPosition = true;
    for (const wxString& description : descriptions) {
        const PositionAndText split = SplitPosition(description);
        if (split.text != text)
            return Joined(descriptions, " / ");
        if (split.position.empty())
            everyPosition = false;
        else
            positions.push_back(split.position);
    }
    // Lines with and without a position: the text alone claims none.
    if (!everyPosition)
        return text;
    return JoinedPositions(positions) + ": " + text;
}

std::vector<std::size_t> WindowsOutsideOrder(const CCommessa& job)
{
    std::vector<std::size_t> outside;
    for (std::size_t i = 0; i < job.Serramenti.size(); ++i) {
        const CSerramento& window = job.Serramenti[i];
        // This also holds for an empty list, so a window without articles is included, as is one
        // whose quantity is 0.
        if (std::none_of(window.Articoli.begin(), window.Articoli.end(),
                [&window](const CArticolo& article) { return InOrder(article, window); }))
            outside.push_back(i);
    }
    return outside;
}

wxString WindowsOutsideOrderNotice(const CCommessa& job)
{
    const std::vector<std::size_t> outside = WindowsOutsideOrder(job);
    if (outside.empty())
        return wxString();
    const int count = static_cast<int>(outside.size());
    wxString text = wxString::Format(wxPLURAL("%d serramento senza articoli non e' nell'ordine:",
                                         "%d serramenti senza articoli non sono nell'ordine:", count),
        count);
    // Ten names are all shown; of eleven, nine are shown and the last line counts the other 2, so
    // the list never exceeds ten lines.
    const std::size_t shown = outside.size() > MAX_NAMES ? MAX_NAMES - 1 : outside.size();
    for (std::size_t i = 0; i < shown; ++i)
        text << "\n" << WindowNameForMessage(job.Serramenti[outside[i]]);
    if (shown < outside.size()) {
        const int more = static_cast<int>(outside.size() - shown);
        text << "\n" << wxString::Format(wxPLURAL("... e %d altro", "... e altri %d", more), more);
    }
    return text;
}
