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
// a long description wraps onto further lines of its row, so the pack size
// beside it stays readable (catalogue descriptions reach 110 characters,
// about 150 mm). The packs column takes its 16 mm (the heading
// "Confezioni" needs about 15 at size 8) from the description, so the table
// still ends at 193.
const double PACKS_WIDTH = 16;
const double ROW_HEIGHT = 5;
const double TABLE_RIGHT = 193;

double DescriptionWidth(bool packs) { return packs ? 130 - PACKS_WIDTH : 130; }

struct TableRowTexts {
    wxString code, finish, pieces, description, pack, packs;
};

void TableRow(PdfDocument& pdf, const TableRowTexts& row, bool packs)
{
    const double height = pdf.WrappedHeight(DescriptionWidth(packs), ROW_HEIGHT, row.description);
    // A row stays on one page.
    pdf.EnsureRoom(height);
    pdf.Cell(5, 0);
    pdf.Cell(18, ROW_HEIGHT, row.code);
    pdf.Cell(14, ROW_HEIGHT, row.finish);
    pdf.Cell(6, ROW_HEIGHT, row.pieces, Align::Right);
    pdf.Cell(DescriptionWidth(packs), ROW_HEIGHT, row.description, Align::Left, PdfDocument::Overflow::Wrap);
    pdf.Cell(10, ROW_HEIGHT, row.pack, Align::Right);
    if (packs)
        pdf.Cell(PACKS_WIDTH, ROW_HEIGHT, row.packs, Align::Right);
    pdf.Ln(height);
}

void OrderContent(PdfDocument& pdf, const CCommessa& job, const OrderTotals& totals, const wxString& company,
    const wxString& logoPng, bool packs, bool drawings)
{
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
    const TableRowTexts heading{_("Codice"), _("Finitura"), _("Pz"), _("Descrizione"), _("Conf"), _("Confezioni")};
    TableRow(pdf, heading, packs);
    // Every further page of the table starts with the header row again.
    pdf.SetPageStart([&heading, packs](PdfDocument& page) { TableRow(page, heading, packs); });
    for (const auto& entry : totals) {
        const OrderLine& line = entry.second;
        TableRow(pdf,
            {line.Codice, line.Finitura, FormatInt(line.Totale), OrderDescription(line), FormatInt(line.NPezzi),
                FormatIntOrEmpty(PacksToOrder(line))},
            packs);
    }
    pdf.SetPageStart(nullptr);
    if (drawings)
        AddDrawingSection(pdf, job);
}

} // namespace

bool WriteOrderPdf(const CCommessa& job, const OrderTotals& totals, const wxString& company, const wxString& logoPng,
    const wxString& path, wxString& error, bool packs, bool drawings)
{
    PdfDocument pdf;
    pdf.Compose([&](PdfDocument& document) { OrderContent(document, job, totals, company, logoPng, packs, drawings); },
        [](int page, int pages) { return PageNumberText(page, pages); }, TABLE_RIGHT);
    std::string bytes;
    if (!pdf.SaveTo(bytes, error))
        return false;
    return WriteFileAtomically(path, bytes.data(), bytes.size(), error);
}

wxString PageNumberText(int page, int pages) { return wxString::Format(_("Pagina %d di %d"), page, pages); }
