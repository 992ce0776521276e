#include "report/PdfExport.h"

#include <wx/intl.h>
#include <wx/tokenzr.h>

#include <string>

#include "catalogue/Formatting.h"
#include "document/AtomicFileWriter.h"
#include "document/Commessa.h"
#include "report/PdfDocument.h"
#include "report/ReportDrawings.h"

namespace {

using Align = PdfDocument::Align;

// One heading line per non-empty piece of a text split at line feeds.
void HeadingLines(PdfDocument& pdf, const wxString& text)
{
    wxStringTokenizer pieces(text, "\n", wxTOKEN_STRTOK);
    while (pieces.HasMoreTokens()) {
        pdf.Cell(5, 0);
        pdf.Cell(180, 6, pieces.GetNextToken());
        pdf.Ln();
    }
}

// The table's columns start at x 15, 33, 47, 53 and 183 and end at 193.
// Codes and numbers are printed whole even when they run past their cell;
// a long description ends with an ellipsis so the pack size beside it stays
// readable (catalogue descriptions reach 110 characters, about 150 mm).
// The packs column takes its 16 mm (the heading "Confezioni" needs about
// 15 at size 8) from the description, so the table still ends at 193.
const double PACKS_WIDTH = 16;

void TableRow(PdfDocument& pdf, const wxString& code, const wxString& finish, const wxString& pieces,
    const wxString& description, const wxString& pack, const wxString* packs)
{
    pdf.Cell(5, 0);
    pdf.Cell(18, 5, code);
    pdf.Cell(14, 5, finish);
    pdf.Cell(6, 5, pieces, Align::Right);
    pdf.Cell(packs ? 130 - PACKS_WIDTH : 130, 5, description, Align::Left, PdfDocument::Overflow::Ellipsis);
    pdf.Cell(10, 5, pack, Align::Right);
    if (packs)
        pdf.Cell(PACKS_WIDTH, 5, *packs, Align::Right);
    pdf.Ln();
}

} // namespace

bool WriteOrderPdf(const CCommessa& job, const OrderTotals& totals, const wxString& company, const wxString& logoPng,
    const wxString& path, wxString& error, bool packs, bool drawings)
{
    PdfDocument pdf;
    pdf.AddPage();
    pdf.SetFont(10);
    pdf.Image(logoPng, 143, 25, 49);
    pdf.SetY(37);

    HeadingLines(pdf, company);
    pdf.Ln();
    pdf.Cell(5, 0);
    pdf.Cell(180, 6, _("STAMPA PER ORDINE (PEZZI TOTALI PER COMMESSA)"));
    pdf.Ln();
    pdf.Ln();
    pdf.Cell(5, 0);
    pdf.Cell(180, 6, job.Cliente);
    pdf.Ln();
    if (!job.Descrizione.empty()) {
        HeadingLines(pdf, job.Descrizione);
        pdf.Ln();
    }

    pdf.SetFont(8);
    const wxString packsHeading = _("Confezioni");
    TableRow(pdf, _("Codice"), _("Finitura"), _("Pz"), _("Descrizione"), _("Conf"), packs ? &packsHeading : nullptr);
    for (const auto& entry : totals) {
        const OrderLine& line = entry.second;
        const wxString packsText = FormatIntOrEmpty(PacksToOrder(line));
        TableRow(pdf, line.Codice, line.Finitura, FormatInt(line.Totale), line.DescrCorta, FormatInt(line.NPezzi),
            packs ? &packsText : nullptr);
    }
    if (drawings)
        AddDrawingSection(pdf, job);

    std::string bytes;
    if (!pdf.SaveTo(bytes, error))
        return false;
    return WriteFileAtomically(path, bytes.data(), bytes.size(), error);
}
