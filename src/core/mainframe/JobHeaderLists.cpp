/*
 * Reads the job header's two lists from the catalogue, turning each row into an entry as the query
 * delivers it. The id of an entry from the first list is what ReadProfiles takes to narrow the
 * second.
 */
#include "mainframe/JobHeaderLists.h"

#include <wx/intl.h>

#include "app/Constants.h"
#include "catalogue/Catalogue.h"
#include "catalogue/Formatting.h"

namespace {

// Profile 905 stays in the catalogue for old jobs but is never offered.
constexpr int HIDDEN_PROFILE = 905;

} // namespace

std::vector<ListEntry> ReadExtruders(Catalogue& catalogue)
{
    // Entered before the query runs, so the neutral choice heads the list even when no row
    // arrives.
    std::vector<ListEntry> entries{{NO_EXTRUDER, _("Non specificato")}};
    catalogue.Query("SELECT * FROM T_PROFILE_PRODUCERS WHERE ID <> 1 AND CAT = 'S' ORDER BY NAME",
        [&entries](const CatalogueRow& row) {
            entries.push_back({row.GetInt("ID", 0), row.GetString("NAME", wxEmptyString)});
        });
    return entries;
}

std::vector<ListEntry> ReadProfiles(Catalogue& catalogue, int extruder)
{
    std::vector<ListEntry> entries;
    const wxString sql = "SELECT * FROM T_PROFILES WHERE PROFILE_PRODUCER_ID = " + FormatInt(extruder)
        + " AND PR_ELIMINATO = 'N' AND CAT = 'S' ORDER BY DESCRIPTION";
    catalogue.Query(sql, [&entries](const CatalogueRow& row) {
        const int id = row.GetInt("ID", 0);
        // Filtered by id after reading, so the order given by the query is kept.
        if (id != HIDDEN_PROFILE)
            entries.push_back({id, row.GetString("DESCRIPTION", wxEmptyString)});
    });
    return entries;
}
