#include "catalogue/CatalogueCheck.h"

#include <wx/intl.h>

#include "app/Constants.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueQueries.h"
#include "catalogue/MessageBoxes.h"

CatalogueCheckResult OpenAndCheckCatalogue(Catalogue& catalogue, const wxString& path, wxString& archiveVersion)
{
    try {
        catalogue.OpenReadOnly(path);
        wxSQLite3ResultSet rows = catalogue.Database().ExecuteQuery(STRUCTURE_DATE_QUERY);
        while (rows.NextRow())
            archiveVersion = rows.GetString("testo", wxEmptyString);
        rows.Finalize();
    } catch (const wxSQLite3Exception& e) {
        catalogue.ReportError(e);
        catalogue.Close();
        return CatalogueCheckResult::DataError;
    }
    // The catalogue stores the date as YYYYMMDD, so text order is date order.
    if (archiveVersion.compare(REQUIRED_ARCHIVE_VERSION) < 0) {
        ShowErrorBox(_("Impossibile proseguire, la struttura degli archivi non e' aggiornata. Per risolvere il "
                       "problema e' possibile reinstallare il programma."));
        catalogue.Close();
        return CatalogueCheckResult::OutdatedStructure;
    }
    return CatalogueCheckResult::Ok;
}
