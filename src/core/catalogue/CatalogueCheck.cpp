/*
 * Opens the catalogue and decides whether its structure is recent enough to go on. The date is
 * read through the connection just opened and compared as text. Either failure is reported to the
 * user and leaves the catalogue closed.
 */
#include "catalogue/CatalogueCheck.h"

#include <wx/intl.h>

#include "app/Constants.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueQueries.h"
#include "catalogue/MessageBoxes.h"

wxString ReadStructureDate(wxSQLite3Database& db)
{
    wxString date;
    wxSQLite3ResultSet rows = db.ExecuteQuery(STRUCTURE_DATE_QUERY);
    // Without a row the date stays empty, which the comparison ranks as outdated.
    while (rows.NextRow())
        date = rows.GetString("testo", wxEmptyString);
    rows.Finalize();
    return date;
}

// The catalogue stores the date as YYYYMMDD, so text order is date order.
bool IsAcceptedStructureDate(const wxString& date) { return date.compare(REQUIRED_ARCHIVE_VERSION) >= 0; }

CatalogueCheckResult OpenAndCheckCatalogue(Catalogue& catalogue, const wxString& path, wxString& archiveVersion)
{
    try {
        catalogue.OpenReadOnly(path);
        archiveVersion = ReadStructureDate(catalogue.Database());
    } catch (const wxSQLite3Exception& e) {
        catalogue.ReportError(e);
        // The open may have succeeded and only the read failed, so the connection is closed here
        // too.
        catalogue.Close();
        return CatalogueCheckResult::DataError;
    }
    if (!IsAcceptedStructureDate(archiveVersion)) {
        ShowErrorBox(_("Impossibile proseguire, la struttura degli archivi non e' aggiornata. Per risolvere il "
                       "problema e' possibile reinstallare il programma."));
        catalogue.Close();
        return CatalogueCheckResult::OutdatedStructure;
    }
    return CatalogueCheckResult::Ok;
}
