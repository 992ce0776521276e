#pragma once

#include <wx/string.h>

// Program-wide constant texts.
extern const wxString PROGRAM_VERSION;          // written into every job file
extern const wxString CATALOGUE_FILE;           // catalogue file beside the program
extern const wxString PRODUCT_TITLE;            // caption of every message box
extern const wxString REQUIRED_ARCHIVE_VERSION; // oldest catalogue structure accepted (YYYYMMDD)

// Reserved identifiers of the job and window records.
constexpr int NO_EXTRUDER = -1000; // the extruder entry "Non specificato"
constexpr int NO_HANDLE = -100;    // the handle entry "Nessuna"
