#pragma once

#include <wx/string.h>

#include "report/JobReports.h"

class CCommessa;
class Catalogue;

// The extruder and profile texts the main frame would show for a job, read
// from the catalogue lists the frame fills its choices with: "Non specificato"
// for NO_EXTRUDER, the listed name or description otherwise, and the empty
// text for an identifier the lists do not hold (nothing would be selected).
wxString ExtruderText(Catalogue& catalogue, int extruder);
wxString ProfileText(Catalogue& catalogue, int extruder, int profile);

// The header of both reports for the job, with the given company name.
ReportHeader ReportHeaderFor(Catalogue& catalogue, const CCommessa& job, const wxString& company);
