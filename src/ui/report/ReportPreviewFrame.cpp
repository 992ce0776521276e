#include "report/ReportPreviewFrame.h"

#include <wx/choice.h>
#include <wx/cmndata.h>
#include <wx/display.h>
#include <wx/gdicmn.h>
#include <wx/paper.h>
#include <wx/toplevel.h>

#include <algorithm>

#include "app/SettingsStore.h"
#include "app/WindowLayout.h"

namespace {

// Room the canvas keeps around the page (the toolkit's shadow and gap), pixels.
constexpr int PAGE_GAP = 24;

} // namespace

ReportPreviewFrame::ReportPreviewFrame(wxPrintPreviewBase* preview, wxWindow* parent, const wxString& title)
    : wxPreviewFrame(preview, parent, title)
{
    Bind(wxEVT_CLOSE_WINDOW, &ReportPreviewFrame::OnClose, this);
}

ReportPreviewFrame::~ReportPreviewFrame() = default;

void ReportPreviewFrame::ShowPreview()
{
    Initialize(); // the toolkit's: every other window of the program is disabled
    // While a modal dialog (the print dialog) is open, the toolkit ignores
    // the window manager's close request for every window but a dialog.
    SetExtraStyle(GetExtraStyle() | wxTOPLEVEL_EX_DIALOG);
    // Most of the screen's height, as wide as the pages and the control bar need.
    const int display = wxDisplay::GetFromWindow(GetParent() ? GetParent() : this);
    const wxRect area = wxDisplay(display == wxNOT_FOUND ? 0u : unsigned(display)).GetClientArea();
    const int height = area.height * 9 / 10;
    const int width = std::min(area.width, std::max(GetBestSize().x, height * 3 / 4));
    SetSize(width, height);
    CentreOnScreen();
    // After its print button's printer dialog the window manager may give
    // the focus to the (disabled) print dialog behind: take it back.
    if (m_controlBar)
        m_controlBar->Bind(
            wxEVT_BUTTON,
            [this](wxCommandEvent&) {
                m_printPreview->Print(true);
                Raise();
                m_previewCanvas->SetFocus();
            },
            wxID_PREVIEW_PRINT);
    m_layout = std::make_unique<CWindowLayout>(this, SettingsStore::PreviewLayoutGroup());
    m_layout->RestoreLayout();
    Layout();
    ZoomToFit();
    Show();
    Raise();
    m_previewCanvas->SetFocus();
}

void ReportPreviewFrame::ZoomToFit()
{
    wxPrintPreviewBase* preview = m_printPreview;
    wxChoice* zooms = nullptr;
    if (m_controlBar)
        for (wxWindow* child : m_controlBar->GetChildren())
            if (auto* choice = dynamic_cast<wxChoice*>(child))
                zooms = choice;
    if (!preview || !zooms)
        return;
    // At 100% the preview shows the paper at its real size on the screen.
    const wxPrintData& data = preview->GetPrintDialogData().GetPrintData();
    const wxPrintPaperType* paper = wxThePrintPaperDatabase->FindPaperType(data.GetPaperId());
    if (!paper)
        paper = wxThePrintPaperDatabase->FindPaperType(wxPAPER_A4);
    if (!paper)
        return;
    wxSize mm = paper->GetSizeMM();
    if (data.GetOrientation() == wxLANDSCAPE)
        mm = wxSize(mm.y, mm.x);
    const wxSize ppi = wxGetDisplayPPI();
    const wxSize room = m_previewCanvas->GetClientSize() - wxSize(2 * PAGE_GAP, 2 * PAGE_GAP);
    if (mm.x <= 0 || mm.y <= 0 || ppi.x <= 0 || ppi.y <= 0 || room.x <= 0 || room.y <= 0)
        return;
    const double fit = 100 * std::min(room.x / (mm.x / 25.4 * ppi.x), room.y / (mm.y / 25.4 * ppi.y));
    int best = 0;
    for (unsigned i = 0; i < zooms->GetCount(); ++i) {
        long zoom = 0;
        if (zooms->GetString(i).BeforeFirst('%').ToLong(&zoom) && zoom <= fit && zoom > best)
            best = int(zoom);
    }
    if (best <= 0)
        return;
    preview->SetZoom(best);
    m_controlBar->SetZoomControl(best);
}

void ReportPreviewFrame::OnClose(wxCloseEvent& event)
{
    if (m_layout)
        m_layout->SaveLayout();
    // The toolkit's handler enables the other windows again and destroys
    // the frame; then the window the preview came from takes the focus.
    if (wxWindow* parent = GetParent()) {
        parent->CallAfter([parent] {
            wxWindow* top = wxGetTopLevelParent(parent);
            if (!top)
                return;
            top->Raise();
            auto* window = dynamic_cast<wxTopLevelWindow*>(top);
            wxWindow* item = window ? window->GetDefaultItem() : nullptr;
            (item ? item : top)->SetFocus();
        });
    }
    event.Skip();
}
