#pragma once

#include <wx/string.h>

class Catalogue;

enum class CatalogueCheckResult {
    Ok,
    DataError,         // not openable, not a database, table missing...
    OutdatedStructure, // structure date older than REQUIRED_ARCHIVE_VERSION, or no row
};

// Opens the catalogue at path and checks its structure date, showing the
// start-up messages through the message seam. archiveVersion receives the
// stored date. The caller ends the process unless the result is Ok.
CatalogueCheckResult OpenAndCheckCatalogue(Catalogue& catalogue, const wxString& path, wxString& archiveVersion);
