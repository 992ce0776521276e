#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

// Dates and times written the way the interface language writes them, from
// its canonical name ("it_IT", "de_DE"...). The program sets no C locale
// (the machines may have none generated), so the toolkit's own formats
// would always be the C library's American ones.
//
// Day, month and year with four digits: "18/12/2026" for Italian, French,
// Spanish and English, "18.12.2026" for German and Russian, and
// "2026-12-18" for any other language. Times have 24 hours: "14:05".
wxString FormatInterfaceDate(const wxDateTime& when, const wxString& canonicalName);
wxString FormatInterfaceTime(const wxDateTime& when, const wxString& canonicalName);
// The date, a space, the time.
wxString FormatInterfaceDateTime(const wxDateTime& when, const wxString& canonicalName);
