#pragma once

#include <wx/html/htmprint.h>

// The HTML printout of a report: it offers the whole document to the
// printer, numbers its pages ("Pagina 2 di 5", in the bottom margin) and
// can repeat a header (a table's header row) at the top of every page after
// the first, in the top margin. The body keeps the place, size and page
// breaks it has without them.
class ReportPrintout : public wxHtmlPrintout {
public:
    explicit ReportPrintout(const wxString& title);

    // Margins in millimetres, as the page setup gives them.
    void SetMargins(const wxPageSetupDialogData& pageSetupData);
    // HTML for the top of pages 2, 3...; empty for none.
    void SetRepeatedHeader(const wxString& html) { m_repeatedHeader = html; }
    const wxString& RepeatedHeader() const { return m_repeatedHeader; }
    // The footer of the page, once the document is paginated.
    wxString PageFooter(int page);

    // First to last page: before pagination the last page is the toolkit's
    // "unknown" (a very large number), afterwards the real page count.
    void GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo) override;
    void OnPreparePrinting() override;
    bool OnPrintPage(int page) override;

private:
    // The height of html laid out as the printout lays out its header and
    // footer, in millimetres.
    double HeightMm(const wxString& html);
    int PageCount();

    wxString m_repeatedHeader;
    // The body's margins; the header and footer go inside them.
    float m_top = 25.2f;
    float m_bottom = 25.2f;
    float m_left = 25.2f;
    float m_right = 25.2f;
};
