#include "catalogue/CatalogueChoice.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/utils.h>
#include <wx/wxsqlite3.h>

#include <unistd.h>

#include "app/Constants.h"
#include "app/InstallLayout.h"
#include "catalogue/CatalogueCheck.h"
#include "catalogue/CatalogueSchema.h"
#include "catalogue/MessageBoxes.h"

namespace {

bool FolderWritable(const wxString& folder) { return access(folder.fn_str(), W_OK) == 0; }

} // namespace

wxString UsableCatalogueDate(const wxString& path)
{
    if (!wxFileName::FileExists(path))
        return wxString();
    try {
        wxSQLite3Database db;
        db.Open(path, wxEmptyString, WXSQLITE_OPEN_READONLY);
        const wxString date = ReadStructureDate(db);
        const bool complete = MissingCatalogueColumns(db).empty();
        db.Close();
        return complete && IsAcceptedStructureDate(date) ? date : wxString();
    } catch (const wxSQLite3Exception&) {
        return wxString();
    }
}

CatalogueChoice ChooseCatalogue(const wxString& shipped, const wxString& userCopy,
    const std::function<bool(const wxString& folder)>& folderWritable)
{
    const wxString shippedDate = UsableCatalogueDate(shipped);
    const wxString userDate = UsableCatalogueDate(userCopy);
    CatalogueChoice choice;
    const bool useUserCopy = !userDate.empty() && (shippedDate.empty() || userDate.compare(shippedDate) >= 0);
    // A copy that is not used would only hide the shipped catalogue's date
    // from the next update check, and the user would be told at every start.
    if (!useUserCopy && wxFileName::FileExists(userCopy)) {
        bool removed;
        {
            wxLogNull quiet; // the message below says it
            removed = wxRemoveFile(userCopy);
        }
        if (userDate.empty())
            ShowInfoBox(wxString::Format(removed ? _("Il catalogo aggiornato %s non e' valido ed e' stato rimosso: si "
                                                     "usa il catalogo installato con il programma.")
                                                 : _("Il catalogo aggiornato %s non e' valido: si usa il catalogo "
                                                     "installato con il programma."),
                userCopy));
        else
            ShowInfoBox(wxString::Format(removed ? _("Il catalogo aggiornato %s e' meno recente di quello installato "
                                                     "con il programma ed e' stato rimosso.")
                                                 : _("Il catalogo aggiornato %s e' meno recente di quello installato "
                                                     "con il programma, che viene usato al suo posto."),
                userCopy));
    }
    choice.path = useUserCopy ? userCopy : shipped;
    // A writable shipped catalogue is replaced in place, as in a portable
    // folder; otherwise the user's copy takes the update.
    // The update writes a temporary file beside the one it replaces.
    const wxString shippedFolder = wxFileName(shipped).GetPath();
    const bool replaceable = folderWritable ? folderWritable(shippedFolder) : FolderWritable(shippedFolder);
    choice.updateTarget = !useUserCopy && replaceable ? shipped : userCopy;
    return choice;
}

wxString UserDataFolder()
{
    wxString base;
    if (!wxGetEnv("XDG_DATA_HOME", &base) || base.empty() || !wxFileName(base).IsAbsolute())
        base = wxGetHomeDir() + "/.local/share";
    return base + "/Corvane";
}

CatalogueChoice ChooseProgramCatalogue()
{
    const InstallLayout& layout = ProgramInstallLayout();
    // A package's files are the package manager's, even for root, who could
    // write them: the next upgrade would overwrite an update there.
    std::function<bool(const wxString&)> writable;
    if (layout.shared)
        writable = [](const wxString&) { return false; };
    return ChooseCatalogue(layout.dataFolder + "/" + CATALOGUE_FILE, UserDataFolder() + "/" + CATALOGUE_FILE, writable);
}
