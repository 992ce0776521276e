/*
 * Compares two bills in two independent ways: by summed quantity per article and finish, and by
 * description, line against line. Both group lines under the same text key, code plus "!F!" plus
 * finish, but the quantity side skips lines without a code while the description side gathers them
 * under one empty key.
 */
#include "BillChanges.h"

#include <map>

namespace {

using ChangesByKey = std::map<wxString, ArticleChange>;

// The member pointer picks which total grows, so both bills meet in one map entry and an article
// missing from one bill keeps 0 on that side.
void Add(ChangesByKey& changes, const std::vector<CArticolo>& bill, std::int64_t ArticleChange::*side)
{
    for (const CArticolo& article : bill) {
        if (article.Codice.empty())
            continue;
        ArticleChange& change = changes[article.Codice + "!F!" + article.Finitura];
        // Lines without a code were skipped above, so an empty code here can only mean an entry
        // the map has just made.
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

namespace {

// The lines of one article (or the headings, keyed by an empty code) in the
// order they come in.
using LinesByKey = std::map<wxString, std::vector<const CArticolo*>>;

wxString LineKey(const CArticolo& line)
{
    return line.Codice.empty() ? wxString() : line.Codice + "!F!" + line.Finitura;
}

} // namespace

std::vector<DescriptionChange> CompareDescriptions(
    const std::vector<CArticolo>& before, const std::vector<CArticolo>& after)
{
    LinesByKey old;
    for (const CArticolo& line : before)
        old[LineKey(line)].push_back(&line);
    std::map<wxString, std::size_t> paired;
    std::vector<DescriptionChange> changes;
    for (const CArticolo& line : after) {
        const wxString key = LineKey(line);
        // The count goes up even when no partner is found: the third new line of a key has index 2
        // and looks only for the third old one.
        const std::size_t index = paired[key]++;
        const auto found = old.find(key);
        if (found == old.end() || index >= found->second.size())
            continue;
        const CArticolo& was = *found->second[index];
        if (was.DescrCorta != line.DescrCorta)
            changes.push_back({line.Codice, line.Finitura, was.DescrCorta, line.DescrCorta});
        else if (was.DescrLunga != line.DescrLunga)
            changes.push_back({line.Codice, line.Finitura, was.DescrLunga, line.DescrLunga});
    }
    return changes;
}
