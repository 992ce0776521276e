#include "report/QDHtmlEasyPrinting.h"

#include <wx/cmndata.h>
#include <wx/filename.h>
#include <wx/print.h>

#include "app/FileDialogs.h"
#include "app/KalvexApp.h"
#include "report/DataUriFSHandler.h"
#include "report/GtkCalls.h"
#include "report/PrinterCheck.h"
#include "report/ReportPreviewFrame.h"
#include "report/ReportPrintout.h"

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
    DataUriFSHandler::Register(); // the drawings travel inside the document
    wxHtmlPrintout* printout = CreatePrintout();
    printout->SetHtmlText(html, baseDir, true);
    const bool printed = DoPrint(printout, prompt);
    delete printout;
    return printed;
}

bool CQDHtmlEasyPrinting::DoPrint(wxHtmlPrintout* printout, bool prompt)
{
    m_failure.clear();
    if (!prompt) {
        const PrinterCheck::Result check = PrinterCheck::Check(GetPrintData()->GetPrinterName());
        if (check.verdict == PrinterCheck::Verdict::Fail) {
            m_failure = check.reason;
            return false;
        }
        prompt = check.verdict == PrinterCheck::Verdict::UseDialog;
    }
    const wxString proposedFile = prompt ? ProposePrintToFile() : wxString();
    wxPrintDialogData dialogData(*GetPrintData());
    if (!prompt)
        dialogData.SetToPage(9999); // every page on the current printer
    wxPrinter printer(&dialogData);
    if (!printer.Print(GetParentWindow(), printout, prompt))
        return false;
    // Keep the printer and paper chosen for the next print. The toolkit
    // leaves the choices of its dialog in the native settings only, and its
    // next print would overwrite them with the older fields of the print data.
    *GetPrintData() = printer.GetPrintDialogData().GetPrintData();
    GetPrintData()->ConvertFromNative();
    // Another file chosen in the dialog: the next exports start in its folder.
    const wxString printedFile = PrintToFilePath(*GetPrintData());
    if (prompt && !printedFile.empty() && printedFile != proposedFile)
        RememberExportFolder(printedFile);
    return true;
}

ReportPrintout* CQDHtmlEasyPrinting::CreatePrintout()
{
    // As the toolkit's own printouts, with the standard fonts.
    auto* printout = new ReportPrintout(GetName());
    printout->SetMargins(*GetPageSetupData());
    printout->SetRepeatedHeader(m_pageHeader);
    return printout;
}

wxString CQDHtmlEasyPrinting::ProposePrintToFile()
{
    // GTK's own "Print to File" printer would propose the working folder
    // (the program's) and the name "output".
    const ProposedFile proposed = ProposedExport(GetParentWindow(), ".pdf");
    const wxString name = proposed.name.empty() ? wxString("output.pdf") : proposed.name;
    const wxString path = wxFileName(proposed.folder, name).GetFullPath();
    SetPrintToFilePath(*GetPrintData(), path);
    return path;
}

bool CQDHtmlEasyPrinting::DoPreview(wxHtmlPrintout* printout1, wxHtmlPrintout* printout2)
{
    // As the toolkit's own preview, in the program's frame; its print
    // button opens the printer dialog with the print data.
    ProposePrintToFile();
    wxPrintDialogData data(*GetPrintData());
    auto* preview = new wxPrintPreview(printout1, printout2, &data);
    if (!preview->IsOk()) {
        delete preview;
        return false;
    }
    auto* frame = new ReportPreviewFrame(preview, GetParentWindow(), GetName() + wxGetTranslation(" Preview"));
    frame->ShowPreview();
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
    m_failure.clear();
    DataUriFSHandler::Register();
    return wxHtmlEasyPrinting::PreviewText(html, baseDir);
}

bool CQDHtmlEasyPrinting::LastErrorWasCancel() const
{
    // The toolkit's last error is stale when the job never reached its printer.
    return m_failure.empty() && wxPrinter::GetLastError() == wxPRINTER_CANCELLED;
}

wxString CQDHtmlEasyPrinting::LastErrorReason() const { return m_failure; }
