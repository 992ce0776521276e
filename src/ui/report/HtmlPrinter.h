#pragma once

#include <wx/string.h>

class wxWindow;

// What the reports need of the printing object. Real printing blocks inside
// the toolkit when no printer exists, so tests install a recorder instead.
class HtmlPrinter {
public:
    virtual ~HtmlPrinter() = default;
    virtual void SetParentWindow(wxWindow* parent) = 0;
    // Page margins in millimetres.
    virtual void SetMargins(int left, int top, int right, int bottom) = 0;
    // HTML repeated at the top of every printed page after the first (a
    // table's header row), for the prints and previews that follow; empty
    // for none. Every page is numbered either way.
    virtual void SetPageHeader(const wxString& html) = 0;
    virtual bool PreviewText(const wxString& html, const wxString& baseDir) = 0;
    // prompt: show the printer dialog first.
    virtual bool PrintText(const wxString& html, const wxString& baseDir, bool prompt) = 0;
    // True when the last failed print was the user's cancellation.
    virtual bool LastErrorWasCancel() const = 0;
    // Why the last print failed, for the user; empty when nothing more is known.
    virtual wxString LastErrorReason() const = 0;
};

// The printer the reports use: the application's printing object unless a
// test installed another. SetHtmlPrinter(nullptr) restores the default.
HtmlPrinter* SetHtmlPrinter(HtmlPrinter* printer);
HtmlPrinter& GetHtmlPrinter();
