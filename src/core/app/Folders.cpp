#include "app/Folders.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>

#include "app/AppSettings.h"

wxString FileDialogFolder(const CAppSettings& settings)
{
    if (!settings.LastFolder.empty() && wxFileName::DirExists(settings.LastFolder))
        return settings.LastFolder;
    return wxStandardPaths::Get().GetDocumentsDir();
}

void RememberFolderOf(CAppSettings& settings, const wxString& path)
{
    const wxString folder = wxFileName(path).GetPath();
    if (!folder.empty())
        settings.LastFolder = folder;
}
