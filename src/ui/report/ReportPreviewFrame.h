#pragma once

#include <wx/prntbase.h>

#include <memory>

class CWindowLayout;

// The print preview of the reports: the toolkit's preview frame, which the
// window manager can close also above the modal print dialog; it opens with
// the focus, where and as large as the last one was left (at first most of
// the screen's height) with the page zoomed to fit, and gives the focus back
// to the window it came from when it closes.
class ReportPreviewFrame : public wxPreviewFrame {
public:
    ReportPreviewFrame(wxPrintPreviewBase* preview, wxWindow* parent, const wxString& title);
    ~ReportPreviewFrame() override;

    // Sets the frame up and shows it.
    void ShowPreview();

private:
    void OnClose(wxCloseEvent& event);
    // The largest zoom of the control bar's list at which a whole page fits.
    void ZoomToFit();

    std::unique_ptr<CWindowLayout> m_layout;
};
