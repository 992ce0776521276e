#include "report/QDHtmlEasyPrinting.h"

#include <wx/cmndata.h>
#include <wx/print.h>

#include "app/KalvexApp.h"

namespace {

HtmlPrinter* g_printer = nullptr;

} // namespace

HtmlPrinter* SetHtmlPrinter(HtmlPrinter* printer)
{
    HtmlPrinter* previous = g_printer;
    g_printer = printer;
    return previous;
}

HtmlPrinter& GetHtmlPrinter() { return g_printer ? *g_printer : *wxGetApp().m_printing; }

CQDHtmlEasyPrinting::CQDHtmlEasyPrinting(const wxString& name, wxWindow* parent) : wxHtmlEasyPrinting(name, parent) { }

CQDHtmlEasyPrinting::~CQDHtmlEasyPrinting() = default;

bool CQDHtmlEasyPrinting::PrintText(const wxString& html, const wxString& baseDir, bool prompt)
{
    wxHtmlPrintout* printout = CreatePrintout();
    printout->SetHtmlText(html, baseDir, true);
    const bool printed = DoPrint(printout, prompt);
    delete printout;
    return printed;
}

bool CQDHtmlEasyPrinting::DoPrint(wxHtmlPrintout* printout, bool prompt)
{
    wxPrintDialogData dialogData(*GetPrintData());
    if (!prompt)
        dialogData.SetToPage(9999); // every page on the current printer
    wxPrinter printer(&dialogData);
    if (!printer.Print(GetParentWindow(), printout, prompt))
        return false;
    // Keep the printer and paper chosen for the next print.
    *GetPrintData() = printer.GetPrintDialogData().GetPrintData();
    return true;
}

void CQDHtmlEasyPrinting::SetParentWindow(wxWindow* parent) { wxHtmlEasyPrinting::SetParentWindow(parent); }

void CQDHtmlEasyPrinting::SetMargins(int left, int top, int right, int bottom)
{
    wxPageSetupDialogData* setup = GetPageSetupData();
    setup->SetMarginTopLeft(wxPoint(left, top));
    setup->SetMarginBottomRight(wxPoint(right, bottom));
}

bool CQDHtmlEasyPrinting::PreviewText(const wxString& html, const wxString& baseDir)
{
    return wxHtmlEasyPrinting::PreviewText(html, baseDir);
}

bool CQDHtmlEasyPrinting::LastErrorWasCancel() const { return wxPrinter::GetLastError() == wxPRINTER_CANCELLED; }
