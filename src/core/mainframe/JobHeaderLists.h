#pragma once

#include <wx/string.h>

#include <vector>

class Catalogue;

// One entry of the job header's extruder or profile list.
struct ListEntry {
    int id;
    wxString text;
};

// "Non specificato" (NO_EXTRUDER) followed by the catalogue's profile makers
// by name. A database error is reported; the entries read so far are kept.
std::vector<ListEntry> ReadExtruders(Catalogue& catalogue);

// The profiles of a profile maker still offered, by description.
std::vector<ListEntry> ReadProfiles(Catalogue& catalogue, int extruder);
