#include "app/DroppedFiles.h"

#include <wx/filename.h>

DroppedFiles CheckDroppedFiles(const wxArrayString& paths)
{
    DroppedFiles dropped;
    if (paths.size() > 1) {
        dropped.verdict = DropVerdict::SeveralFiles;
        return dropped;
    }
    // An empty list is what the toolkit makes of things that are not local
    // files, such as a link dragged from a browser.
    if (paths.empty())
        return dropped;
    const wxString& path = paths[0];
    // A folder may be named like a job file too.
    if (!wxFileName(path).GetExt().IsSameAs("zvt", false) || wxFileName::DirExists(path))
        return dropped;
    dropped.verdict = DropVerdict::OpenJob;
    dropped.path = path;
    return dropped;
}
