#pragma once

#include <wx/html/htmprint.h>

// The HTML printout of a report, always offering the whole document to the
// printer. The toolkit's HTML printout knows its page count only once the
// printer has paginated it; before that it reports "pages 1 to -1", which the
// GTK printer turns into the preselected range "page 1 only".
class ReportPrintout : public wxHtmlPrintout {
public:
    explicit ReportPrintout(const wxString& title);

    // First to last page: before pagination the last page is the toolkit's
    // "unknown" (a very large number), afterwards the real page count.
    void GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo) override;
};
