#include "report/ReportPrintout.h"

ReportPrintout::ReportPrintout(const wxString& title) : wxHtmlPrintout(title) { }

void ReportPrintout::GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo)
{
    wxHtmlPrintout::GetPageInfo(minPage, maxPage, selPageFrom, selPageTo);
    // The printer selects every page exactly when the selection spans
    // first to last; the user can still narrow it in the printer dialog.
    *selPageFrom = *minPage;
    *selPageTo = *maxPage;
}
