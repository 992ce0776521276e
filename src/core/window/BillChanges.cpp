#include "BillChanges.h"

#include <map>

namespace {

using ChangesByKey = std::map<wxString, ArticleChange>;

void Add(ChangesByKey& changes, const std::vector<CArticolo>& bill, std::int64_t ArticleChange::*side)
{
    for (const CArticolo& article : bill) {
        if (article.Codice.empty())
            continue;
        ArticleChange& change = changes[article.Codice + "!F!" + article.Finitura];
        if (change.codice.empty()) {
            change.codice = article.Codice;
            change.finitura = article.Finitura;
            change.descrizione = article.DescrCorta;
        }
        change.*side += article.Quantita;
    }
}

} // namespace

std::vector<ArticleChange> CompareBills(const std::vector<CArticolo>& before, const std::vector<CArticolo>& after)
{
    ChangesByKey changes;
    // The new bill first, so an article in both is described as it is now.
    Add(changes, after, &ArticleChange::after);
    Add(changes, before, &ArticleChange::before);

    std::vector<ArticleChange> differing;
    for (const auto& entry : changes)
        if (entry.second.before != entry.second.after)
            differing.push_back(entry.second);
    return differing;
}
