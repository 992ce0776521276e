#include "catalogue/CatalogueChoice.h"

#include <wx/filename.h>
#include <wx/utils.h>
#include <wx/wxsqlite3.h>

#include <unistd.h>

#include "app/Constants.h"
#include "app/InstallLayout.h"
#include "catalogue/CatalogueCheck.h"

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
        db.Close();
        return IsAcceptedStructureDate(date) ? date : wxString();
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
