#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

// What the main frame does with files dropped on it: a job is opened from
// one job file at a time; anything else is refused with a message.
enum class DropVerdict {
    OpenJob,      // one file named *.zvt (any case)
    NotAJobFile,  // a file of another kind, a folder, or nothing usable
    SeveralFiles, // more than one path, whatever they are
};

struct DroppedFiles {
    DropVerdict verdict = DropVerdict::NotAJobFile;
    wxString path; // the job file to open, for OpenJob
};

// Reads only the paths and whether one names an existing folder.
DroppedFiles CheckDroppedFiles(const wxArrayString& paths);
