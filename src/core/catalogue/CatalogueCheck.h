#pragma once

#include <wx/string.h>

class Catalogue;
class wxSQLite3Database;

enum class CatalogueCheckResult {
    Ok,
    DataError,         // not openable, not a database, table missing...
    OutdatedStructure, // structure date older than REQUIRED_ARCHIVE_VERSION, or no row
};

// Opens the catalogue at path and checks its structure date, showing the
// start-up messages through the message seam. archiveVersion receives the
// stored date. The caller ends the process unless the result is Ok.
CatalogueCheckResult OpenAndCheckCatalogue(Catalogue& catalogue, const wxString& path, wxString& archiveVersion);

// The structure date stored in an open catalogue (YYYYMMDD), empty when its
// row is missing. Throws wxSQLite3Exception like the wrapper does.
wxString ReadStructureDate(wxSQLite3Database& db);

// Whether the program works with a catalogue of that structure date.
bool IsAcceptedStructureDate(const wxString& date);
