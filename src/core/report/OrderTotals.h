#pragma once

#include <wx/string.h>

#include <map>

class CCommessa;

// One article of the order: a code in one finish, summed over the job.
struct OrderLine {
    wxString Codice;
    wxString DescrCorta;  // of the first line that created the entry
    wxString Finitura;
    int NPezzi = 0;  // of the first line that created the entry
    int Totale = 0;  // pieces over the whole job
};

// Keyed by Codice + "!F!" + Finitura; walked in key order (text order).
using OrderTotals = std::map<wxString, OrderLine>;

// The job's article lines summed over all windows. Lines without a code or
// without pieces are left out.
void BuildOrderTotals(const CCommessa& job, OrderTotals& totals);

// The whole packs to order for the entry: Totale divided by NPezzi, rounded
// up. 0 when the article has no pack size (NPezzi not above 0) or nothing
// to order, which the outputs show as an empty cell.
int PacksToOrder(const OrderLine& line);
