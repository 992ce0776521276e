/*
 * Builds the workshop and order prints as HTML strings. The workshop print puts one block per
 * window, each with its own article table, between a common head and tail; the order print turns
 * totals already summed into a single table. Both declare a table's columns first and then add the
 * cells of each row in that same order. The order table and its page header share one column
 * definition, so their columns match.
 */
#include "report/JobReports.h"

#include "app/InstallLayout.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/stdpaths.h>

#include <climits>

#include "app/InstallLayout.h"
#include "catalogue/Formatting.h"
#include "document/Commessa.h"
#include "report/QDReport.h"
#include "report/ReportDrawings.h"

namespace {

const char* const DOCUMENT_HEAD = "<html><head><title>Report</title></head>\n<body>\n";
const char* const DOCUMENT_TAIL = "</body></html>\n";

// A user text with its line feeds kept as line breaks.
wxString EscapeLines(const wxString& text)
{
    // Escaping comes first: the other way round, the inserted line breaks would be escaped too and
    // print as text.
    wxString html = EscapeHtml(text);
    html.Replace("\n", "<br>");
    return html;
}

// Quantities come from files: the product saturates instead of overflowing.
int TotalPieces(int perWindow, int windows)
{
    // Widened before multiplying, since the product can exceed an int: 100000 pieces for 100000
    // windows make 10000000000, which is returned as INT_MAX.
    const long long pieces = static_cast<long long>(perWindow) * windows;
    return pieces > INT_MAX ? INT_MAX : pieces < INT_MIN ? INT_MIN : static_cast<int>(pieces);
}

// The fixed picture by sash count and opening side. Only Tipologia 0 is single and only Apertura 1
// is right; other values fall to double and left, so every record gets a picture name.
wxString WindowPicture(const CSerramento& window)
{
    const bool right = window.Apertura == 1;
    if (window.Tipologia == 0)
        return right ? "SingolaRGrande.gif" : "SingolaLGrande.gif";
    return right ? "DoppiaRGrande.gif" : "DoppiaLGrande.gif";
}

} // namespace

// Goes through the source one character at a time, so the ampersand of an entity just written is
// not escaped again. Quotes pass unchanged: the result belongs between tags, not inside an
// attribute value.
wxString EscapeHtml(const wxString& text)
{
    wxString html;
    html.reserve(text.length());
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it) {
        const wxUniChar c = *it;
        if (c == '&')
            html << "&amp;";
        else if (c == '<')
            html << "&lt;";
        else if (c == '>')
            html << "&gt;";
        else
            html << c;
    }
    return html;
}

wxString BuildWindowBlock(const CCommessa& job, std::size_t index, const ReportHeader& header, bool drawings)
{
    // An index past the last window throws std::out_of_range here, before any markup is built.
    const CSerramento& window = job.Serramenti.at(index);

    CQDReport table;
    table.AddColumn(ReportColumn(_("Codice"), 0, 10));
    table.AddColumn(ReportColumn(_("Finitura"), 0, 8));
    table.AddColumn(ReportColumn(_("Nr"), 2, 5));
    table.AddColumn(ReportColumn(_("Descrizione"), 0, 72));
    table.AddColumn(ReportColumn(_("Tot"), 2, 5));
    for (const CArticolo& article : window.Articoli) {
        table.RowBegin();
        table.RowAddColumn(EscapeHtml(article.Codice));
        table.RowAddColumn(EscapeHtml(article.Finitura));
        table.RowAddColumnOrBlank(article.Quantita);
        table.RowAddColumn(EscapeHtml(article.DescrCorta));
        // Article quantities are per window: 3 pieces in a window ordered 4 times show 12 here.
        table.RowAddColumnOrBlank(TotalPieces(article.Quantita, window.Quantita));
        table.RowEnd();
    }

    wxString html;
    html << "<table border='0' width='100%'><tr>\n"
         << "<td width='100%' colspan='2' align='right' valign='top'><img border='0' src='LogoCorvaneStampe.gif' "
            "width='200' height='32'></td></tr><tr>"
         << "<td width='100%' colspan='2'></td></tr><tr>"
         << "<td width='70%' valign='top'>";
    html << EscapeHtml(job.Cliente) << "<br><br>";
    if (!job.Descrizione.empty())
        html << EscapeLines(job.Descrizione) << "<br><br>";
    html << EscapeHtml(window.Nome) << " - " << _("Quantita':") << " " << FormatInt(window.Quantita) << "<br><br>";
    html << EscapeHtml(header.extruder) << " - " << EscapeHtml(header.profile) << "<br><br>";
    html << _("Larghezza:") << " " << FormatInt(window.LarghezzaAnta) << " - " << _("Altezza:") << " "
         << FormatInt(window.AltezzaAnta) << " - " << _("Sp. vetro:") << " " << FormatInt(window.SpessoreVetro);
    if (window.Tipologia == 1)
        html << "<br>" << _("Larghezza anta affiancata:") << FormatInt(window.LarghezzaAntaAffiancata);
    // An empty address means that drawings are off or that none could be made; the fixed picture
    // then takes the same place at the same size.
    wxString picture = drawings ? WorkshopDrawingAddress(window) : wxString();
    if (picture.empty())
        picture = WindowPicture(window);
    html << "</td>"
         << "<td valign='top'><img border='0' src='" << picture << "' width='" << WorkshopPictureWidth << "' height='"
         << WorkshopPictureHeight << "'></td>"
         << "</tr></table>"
         << "<br><br>"
         << "<font size=-2>\n"
         << table.GetTableHtmlCode() << "</font>\n";
    return html;
}

wxString BuildWorkshopReport(const CCommessa& job, const ReportHeader& header, bool drawings)
{
    wxString html = DOCUMENT_HEAD;
    for (std::size_t i = 0; i < job.Serramenti.size(); ++i) {
        // The break goes before a block and not after it, so none follows the last window. A job
        // without windows gives a document with an empty body.
        if (i > 0)
            html << "<div style='page-break-before:always'></div>";
        html << BuildWindowBlock(job, i, header, drawings);
    }
    html << DOCUMENT_TAIL;
    return html;
}

namespace {

// The order table's columns. The packs column takes its width from the description.
void AddOrderColumns(CQDReport& table, bool packs)
{
    table.AddColumn(ReportColumn(_("Codice"), 0, 10));
    table.AddColumn(ReportColumn(_("Finitura"), 0, 8));
    table.AddColumn(ReportColumn(_("Pz"), 2, 5));
    // The 64 here and the 8 of the packs column add up to the 72 used without packs, so the total
    // width stays the same.
    table.AddColumn(ReportColumn(_("Descrizione"), 0, packs ? 64 : 72));
    table.AddColumn(ReportColumn(_("Conf"), 2, 5));
    if (packs)
        table.AddColumn(ReportColumn(_("Confezioni"), 2, 8));
}

} // namespace

wxString BuildOrderReport(const CCommessa& job, const OrderTotals& totals, const ReportHeader& header, bool packs)
{
    CQDReport table;
    AddOrderColumns(table, packs);
    for (const auto& entry : totals) {
        const OrderLine& line = entry.second;
        table.RowBegin();
        table.RowAddColumn(EscapeHtml(line.Codice));
        table.RowAddColumn(EscapeHtml(line.Finitura));
        table.RowAddColumn(line.Totale);
        table.RowAddColumn(EscapeHtml(OrderDescription(line)));
        table.RowAddColumn(line.NPezzi);
        // This cell has to depend on the same flag as its column in AddOrderColumns, or the rows
        // would not match the headings.
        if (packs)
            table.RowAddColumnOrBlank(PacksToOrder(line));
        table.RowEnd();
    }

    wxString client;
    if (!job.Cliente.empty())
        client << EscapeHtml(job.Cliente);
    if (!job.Descrizione.empty()) {
        // The break only separates the two texts, so a client or a description alone has none.
        // With neither, the string stays empty and its paragraph is left out below.
        if (!client.empty())
            client << "<br>";
        client << EscapeLines(job.Descrizione);
    }

    wxString html = DOCUMENT_HEAD;
    html << "<table border='0' width='100%'><tr><td width='100%' align='right' valign='top'><img border='0' "
            "src='LogoCorvaneStampe.gif' width='200' height='32'></td></tr></table>"
         << "<td width='100%' colspan='2'></td></tr><tr>" // kept as the printed layout has always had it
         << EscapeLines(header.company) << "<br><br>" << _("STAMPA PER ORDINE (PEZZI TOTALI PER COMMESSA)")
         << "<br><br>";
    if (!client.empty())
        html << client << "<br><br>";
    html << "<font size=-2>\n" << table.GetTableHtmlCode() << "</font>\n" << DOCUMENT_TAIL;
    return html;
}

wxString BuildOrderPageHeader(bool packs)
{
    CQDReport table;
    AddOrderColumns(table, packs);
    return "<font size=-2>\n" + table.GetHeaderHtmlCode() + "</font>\n";
}

wxString ReportImagesDir() { return ProgramInstallLayout().dataFolder + wxFILE_SEP_PATH + "images"; }
