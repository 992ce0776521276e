#include "report/ReportPrintout.h"

#include <wx/cmndata.h>
#include <wx/dc.h>

#include <algorithm>

#include "report/PdfExport.h"

namespace {

// The space between the header or footer and the body, mm.
constexpr float SPACE = 2;

// The toolkit's HTML printing maps one HTML pixel to 1/96 inch of paper.
constexpr double HTML_PIXELS_PER_INCH = 96.0;

wxString FooterHtml(int page, int pages)
{
    return "<p align='right'><font size=-2>" + PageNumberText(page, pages) + "</font></p>";
}

} // namespace

ReportPrintout::ReportPrintout(const wxString& title) : wxHtmlPrintout(title) { }

void ReportPrintout::SetMargins(const wxPageSetupDialogData& pageSetupData)
{
    const wxPoint topLeft = pageSetupData.GetMarginTopLeft();
    const wxPoint bottomRight = pageSetupData.GetMarginBottomRight();
    m_top = topLeft.y;
    m_bottom = bottomRight.y;
    m_left = topLeft.x;
    m_right = bottomRight.x;
    wxHtmlPrintout::SetMargins(m_top, m_bottom, m_left, m_right, SPACE);
}

void ReportPrintout::GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo)
{
    wxHtmlPrintout::GetPageInfo(minPage, maxPage, selPageFrom, selPageTo);
    // The printer selects every page exactly when the selection spans
    // first to last; the user can still narrow it in the printer dialog.
    *selPageFrom = *minPage;
    *selPageTo = *maxPage;
}

int ReportPrintout::PageCount()
{
    int minPage = 0, maxPage = 0, from = 0, to = 0;
    wxHtmlPrintout::GetPageInfo(&minPage, &maxPage, &from, &to);
    return maxPage;
}

wxString ReportPrintout::PageFooter(int page) { return FooterHtml(page, PageCount()); }

double ReportPrintout::HeightMm(const wxString& html)
{
    // As the toolkit prepares its own header and footer renderer.
    int pageWidth = 0, pageHeight = 0, mmWidth = 0, mmHeight = 0, dcWidth = 0, dcHeight = 0;
    GetPageSizePixels(&pageWidth, &pageHeight);
    GetPageSizeMM(&mmWidth, &mmHeight);
    if (mmWidth <= 0 || mmHeight <= 0 || pageWidth <= 0 || pageHeight <= 0)
        return 0;
    const double perMmX = double(pageWidth) / mmWidth;
    const double perMmY = double(pageHeight) / mmHeight;
    int ppiPrinterX = 0, ppiPrinterY = 0, ppiScreenX = 0, ppiScreenY = 0;
    GetPPIPrinter(&ppiPrinterX, &ppiPrinterY);
    GetPPIScreen(&ppiScreenX, &ppiScreenY);
    wxDC* dc = GetDC();
    dc->GetSize(&dcWidth, &dcHeight);
    dc->SetUserScale(double(dcWidth) / pageWidth, double(dcHeight) / pageHeight);
    wxHtmlDCRenderer renderer;
    renderer.SetDC(dc, ppiPrinterY / HTML_PIXELS_PER_INCH, double(ppiPrinterY) / ppiScreenY);
    renderer.SetSize(int(perMmX * (mmWidth - m_left - m_right)), int(perMmY * (mmHeight - m_top - m_bottom)));
    renderer.SetHtmlText(html);
    return renderer.GetTotalHeight() / perMmY;
}

void ReportPrintout::OnPreparePrinting()
{
    // The header and footer take room from the margins, not from the body:
    // the toolkit puts them inside the margins it is given, so it gets
    // margins smaller by their height and the space beside them.
    float top = m_top;
    if (!m_repeatedHeader.empty()) {
        top = std::max(0.0f, m_top - SPACE - float(HeightMm(m_repeatedHeader)));
        SetHeader(m_repeatedHeader);
    }
    // Every footer is one line as high as the first page's.
    const wxString footer = FooterHtml(1, 1);
    const float bottom = std::max(0.0f, m_bottom - SPACE - float(HeightMm(footer)));
    SetFooter(footer);
    wxHtmlPrintout::SetMargins(top, bottom, m_left, m_right, SPACE);
    wxHtmlPrintout::OnPreparePrinting();
}

bool ReportPrintout::OnPrintPage(int page)
{
    // The first page has the header row in its body already.
    if (!m_repeatedHeader.empty())
        SetHeader(page == 1 ? wxString() : m_repeatedHeader);
    SetFooter(PageFooter(page));
    return wxHtmlPrintout::OnPrintPage(page);
}
