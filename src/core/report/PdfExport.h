#pragma once

#include <wx/string.h>

#include "report/OrderTotals.h"

class CCommessa;

// Writes the order print of the job as a PDF file: logo (a PNG; a missing
// or unreadable one leaves the page without logo), company name, title,
// client and description, then one table row per order-total entry in key
// order (descriptions of OrderDescription, wrapped onto further lines of
// the row when long), continued on further pages as needed, each starting
// with the header row again; a row never splits across pages. Every page
// is numbered (PageNumberText). With packs, a last column "Confezioni"
// holds PacksToOrder (empty when 0) and the description column is
// narrower, so the table keeps its width. With drawings, a last section
// shows each window's drawing (see AddDrawingSection). The file is
// replaced only when the whole document is ready; on failure nothing is
// left at path, error receives a readable reason and false is returned.
bool WriteOrderPdf(const CCommessa& job, const OrderTotals& totals, const wxString& company, const wxString& logoPng,
    const wxString& path, wxString& error, bool packs = false, bool drawings = false);

// "Pagina 2 di 5" (translated), the page numbers of the printed reports.
wxString PageNumberText(int page, int pages);
