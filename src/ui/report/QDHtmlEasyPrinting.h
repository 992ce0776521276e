#pragma once

#include <wx/html/htmprint.h>

#include "report/HtmlPrinter.h"
#include "report/ReportPrintout.h"

// The program's one object for printing and previewing HTML: the toolkit's
// easy printing with the choice of skipping the printer dialog. It lives as
// long as the program, so the printer and paper chosen stay for the next print.
class CQDHtmlEasyPrinting : public wxHtmlEasyPrinting, public HtmlPrinter {
public:
    CQDHtmlEasyPrinting(const wxString& name = "Printing", wxWindow* parent = nullptr);
    ~CQDHtmlEasyPrinting() override;

    // The printout of html with relative image names resolved in baseDir.
    bool PrintText(const wxString& html, const wxString& baseDir, bool prompt) override;
    // Without prompt, the current printer is checked first: a job the print
    // service cannot deliver would wait inside the toolkit for good.
    virtual bool DoPrint(wxHtmlPrintout* printout, bool prompt);
    // Printouts that offer the printer every page of the document, number
    // the pages and repeat the page header (see ReportPrintout).
    ReportPrintout* CreatePrintout() override;
    // The preview frame of the reports (see ReportPreviewFrame).
    bool DoPreview(wxHtmlPrintout* printout1, wxHtmlPrintout* printout2) override;

    void SetParentWindow(wxWindow* parent) override;
    void SetMargins(int left, int top, int right, int bottom) override;
    void SetPageHeader(const wxString& html) override { m_pageHeader = html; }
    bool PreviewText(const wxString& html, const wxString& baseDir) override;
    bool LastErrorWasCancel() const override;
    wxString LastErrorReason() const override;

private:
    // Sets the file the printer dialog proposes for printing to a file, as
    // the exports propose theirs, and returns it.
    wxString ProposePrintToFile();

    // Why the last print did not reach the printer; empty when it did or
    // when the toolkit's printer failed.
    wxString m_failure;
    wxString m_pageHeader;
};
