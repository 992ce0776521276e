#pragma once

#include <wx/string.h>

#include <cstddef>
#include <map>
#include <vector>

class CCommessa;

// One article of the order: a code in one finish, summed over the job.
struct OrderLine {
    OrderLine() = default;
    OrderLine(const wxString& codice, const wxString& descrCorta, const wxString& finitura, int nPezzi, int totale)
        : Codice(codice),
          DescrCorta(descrCorta),
          Finitura(finitura),
          NPezzi(nPezzi),
          Totale(totale),
          Descrizioni{descrCorta}
    {
    }

    wxString Codice;
    wxString DescrCorta; // of the first line that created the entry
    wxString Finitura;
    int NPezzi = 0; // of the first line that created the entry
    int Totale = 0; // pieces over the whole job
    // Every description the summed lines gave the article, in the order
    // first seen; DescrCorta is the first of them.
    std::vector<wxString> Descrizioni;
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

// The description the printed order shows for the entry. Lines of several
// rod positions carry one position each ("ASTA A: ...", "ASTA C: ..."):
// merged, they read "ASTA A, C: ...". Descriptions that differ otherwise
// are all shown, separated by " / ". A single description stays as it is.
wxString OrderDescription(const OrderLine& line);

// The indexes of the windows that give the order nothing: no article line
// with a code and pieces (an incomplete or not feasible window, or a
// quantity of 0), in job order.
std::vector<std::size_t> WindowsOutsideOrder(const CCommessa& job);

// What the user is told before an order output of the job: how many windows
// are not in the order and their names (a long list ends with how many more
// there are); empty when every window is in it.
wxString WindowsOutsideOrderNotice(const CCommessa& job);
