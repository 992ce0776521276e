#pragma once

#include <wx/string.h>

class wxPrintData;

// The few GTK calls the toolkit does not make for us. They are looked up in
// the GTK library the toolkit has loaded already (the build has no GTK
// headers); each does nothing when that fails.

// The file GTK's "Print to File" printer proposes, as in its print dialog,
// kept in the print data's native settings (empty: none or not a file).
void SetPrintToFilePath(wxPrintData& data, const wxString& path);
wxString PrintToFilePath(const wxPrintData& data);
