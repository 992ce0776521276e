#pragma once

#include <wx/string.h>

#include <string>

#include "report/OrderTotals.h"

// The order totals as a comma-separated text file: UTF-8 without byte-order
// mark, CR LF after every line, a header "Codice,Pz,Descrizione,Conf"
// (translated), then per entry in key order: "code[ finish]",total,"description",pieces
// with inner double quotes doubled and an apostrophe before a text starting
// with "=", "+", "-" or "@", which a spreadsheet would run as a formula. With packs, a fifth unquoted field
// "Confezioni" (translated) holds PacksToOrder, empty when it is 0.
std::string OrderTextBytes(const OrderTotals& totals, bool packs = false);

// Writes OrderTextBytes to path, replacing an existing file only once the new
// one is complete. On failure shows "Impossibile creare il file" with the path
// and the reason on further lines, leaves any old file as it was and returns false.
bool WriteOrderText(const OrderTotals& totals, const wxString& path, bool packs = false);

// What the check of a path chosen for an export found.
enum class NewFileCheck {
    Free,    // the export may write
    Refused, // the user does not want the existing file replaced
    Failed,  // the file cannot be made (already said)
};

// The check the file exports make on the chosen path before writing: for an
// existing file, asks whether to replace it (No refuses silently) and checks
// that its folder can take the replacement; for a new path, checks that the
// file can be created (and removes the probe again). When not, shows
// "Impossibile creare il file" with the path and the reason on further
// lines.
NewFileCheck CheckNewFile(const wxString& path);

// CheckNewFile as a yes or no: true means the export may write.
bool ConfirmNewFile(const wxString& path);
