#include "report/OrderTotals.h"

#include <climits>
#include <cstdint>

#include "document/Commessa.h"

namespace {

// Quantities come from files: sums saturate instead of overflowing.
int Saturate(std::int64_t value) { return value > INT_MAX ? INT_MAX : static_cast<int>(value); }

}  // namespace

void BuildOrderTotals(const CCommessa& job, OrderTotals& totals)
{
    totals.clear();
    for (const CSerramento& window : job.Serramenti) {
        for (const CArticolo& article : window.Articoli) {
            const std::int64_t pieces = static_cast<std::int64_t>(article.Quantita) * window.Quantita;
            if (article.Codice.empty() || pieces <= 0)
                continue;
            const wxString key = article.Codice + "!F!" + article.Finitura;
            auto found = totals.find(key);
            if (found == totals.end())
                totals.emplace(key, OrderLine{article.Codice, article.DescrCorta, article.Finitura, article.NPezzi,
                                              Saturate(pieces)});
            else
                found->second.Totale = Saturate(found->second.Totale + pieces);
        }
    }
}

int PacksToOrder(const OrderLine& line)
{
    if (line.NPezzi <= 0 || line.Totale <= 0)
        return 0;
    // Not (Totale + NPezzi - 1) / NPezzi: totals saturate at INT_MAX.
    return line.Totale / line.NPezzi + (line.Totale % line.NPezzi != 0 ? 1 : 0);
}
