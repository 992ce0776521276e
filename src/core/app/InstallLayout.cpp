/*
 * Decides from the files present whether the program runs from its own folder or from an installed
 * prefix, and keeps the answer for the whole run.
 */
#include "app/InstallLayout.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>

#include "app/Constants.h"

InstallLayout FindInstallLayout(const wxString& executableFolder)
{
    const wxString beside = executableFolder;
    const bool portable
        = wxFileName::FileExists(beside + "/" + CATALOGUE_FILE) || wxFileName::DirExists(beside + "/images");
    // For /usr/bin the dots resolve to /usr/share, so the data folder tried is /usr/share/corvane.
    wxFileName share(executableFolder + "/../share");
    share.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    const wxString installed = share.GetFullPath() + "/corvane";
    // A catalogue or images folder beside the executable wins even when the share folder exists.
    if (!portable && wxFileName::DirExists(installed))
        return {installed, share.GetFullPath() + "/locale", true};
    return {beside, beside + "/languages", false};
}

wxString ExecutableFolder() { return wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath(); }

const InstallLayout& ProgramInstallLayout()
{
    static const InstallLayout layout = FindInstallLayout(ExecutableFolder());
    return layout;
}
