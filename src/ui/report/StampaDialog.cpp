/*
 * Lets the user choose between the workshop and the order report, and sends it to a preview, a
 * printer, a text file or a PDF. The button handler picks the path from the two radio boxes.
 * Previews and prints are built as HTML and go through HandOver to the shared HtmlPrinter, while
 * the two exports ask for a path and write their file directly. Every path reads the job and the
 * settings from the application object when the button is pressed. A preview leaves the dialog
 * open; the other destinations end it.
 */
#include "report/StampaDialog.h"
#include "app/DialogCreation.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include "app/FileDialogs.h"
#include "app/KalvexApp.h"
#include "app/WindowLayout.h"
#include "catalogue/MessageBoxes.h"
#include "mainframe/MainFrame.h"
#include "report/HtmlPrinter.h"
#include "report/JobReports.h"
#include "report/PdfExport.h"
#include "report/TextExport.h"

wxIMPLEMENT_DYNAMIC_CLASS(CStampaDialog, wxDialog);

namespace {

// The values are the item positions in the destination radio box, so their order must match the
// labels in CreateControls.
enum Destination { VIDEO = 0, STAMPANTE = 1, FILE_TXT = 2, FILE_PDF = 3 };

// The texts of the job header as the main frame shows them.
ReportHeader HeaderFrom(wxWindow* parent)
{
    ReportHeader header;
    // With any other parent the extruder and profile texts stay as ReportHeader initialises them.
    if (auto* frame = dynamic_cast<CMainFrame*>(parent)) {
        header.extruder = frame->SelectedExtruderText();
        header.profile = frame->SelectedProfileText();
    }
    header.company = wxGetApp().m_settings.RagioneSociale;
    return header;
}

// Dereferenced without a check: the application must hold a job before any report or export is
// started.
const CCommessa& Job() { return *wxGetApp().m_commessa; }

} // namespace

// Needed by the dynamic class macro. An object made this way has no controls or layout until
// Create is called.
CStampaDialog::CStampaDialog() = default;

CStampaDialog::CStampaDialog(
    wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, caption.empty() ? _("Stampa") : caption, pos, size, style);
}

CStampaDialog::~CStampaDialog()
{
    // Null when Create was not called or failed. Saving here still finds the child controls, which
    // the base class destroys later.
    if (m_layout)
        m_layout->SaveLayout();
}

bool CStampaDialog::Create(
    wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size, long style)
{
    // The radio boxes are used right after this call, so CreateControls must have run by the time
    // it returns.
    if (!CreateProgramDialog(this, parent, id, caption, pos, size, style))
        return false;
    // The file destinations exist only for the order print.
    m_rbDestinazione->Enable(FILE_TXT, false);
    // Matches the workshop report selected at the start; from then on OnTipoStampaSelected keeps
    // these two items in step.
    m_rbDestinazione->Enable(FILE_PDF, false);
    m_layout = std::make_unique<CWindowLayout>(this);
    m_layout->RestoreLayout();
    return true;
}

void CStampaDialog::CreateControls()
{
    auto* main = new wxBoxSizer(wxVERTICAL);
    SetSizer(main);
    const wxString types[] = {_("Stampa per officina"), _("Stampa per ordine")};
    m_rbTipoStampa = new wxRadioBox(
        this, ID_TIPO_STAMPA, _("Tipo di stampa"), wxDefaultPosition, wxDefaultSize, 2, types, 1, wxRA_SPECIFY_ROWS);
    m_rbTipoStampa->SetSelection(0);
    main->Add(m_rbTipoStampa, wxSizerFlags().Expand().Border(wxALL, 5));
    const wxString destinations[] = {_("Video"), _("Stampante"), _("File TXT"), _("File PDF")};
    m_rbDestinazione = new wxRadioBox(
        this, ID_DESTINAZIONE, wxEmptyString, wxDefaultPosition, wxDefaultSize, 4, destinations, 1, wxRA_SPECIFY_ROWS);
    m_rbDestinazione->SetSelection(0);
    main->Add(m_rbDestinazione, wxSizerFlags().Expand().Border(wxALL, 5));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    main->Add(row, wxSizerFlags().Expand().Border(wxALL, 5));
    m_chkStampantePredefinita = new wxCheckBox(this, ID_STAMPANTE_PREDEFINITA, _("Usa la stampante predefinita"));
    m_chkStampantePredefinita->SetValue(true);
    row->Add(m_chkStampantePredefinita, wxSizerFlags().CenterVertical().Border(wxALL, 5));
    // The proportion of 1 makes this spacer take up the spare width, which pushes both buttons to
    // the right edge.
    row->Add(5, 5, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* print = new wxButton(this, ID_STAMPA, _("Stampa"));
    // Enter prints, and the focus comes back here after a preview.
    print->SetDefault();
    row->Add(print, wxSizerFlags().CenterVertical().Border(wxALL, 5));
    row->Add(new wxButton(this, wxID_CANCEL, _("Chiudi")), wxSizerFlags().CenterVertical().Border(wxALL, 5));

    Bind(
        wxEVT_RADIOBOX, [this](wxCommandEvent&) { OnTipoStampaSelected(); }, ID_TIPO_STAMPA);
    // The box is greyed for every destination but the printer, yet keeps its tick, so the choice
    // is still there when the printer is selected again.
    Bind(
        wxEVT_UPDATE_UI,
        [this](wxUpdateUIEvent& event) { event.Enable(m_rbDestinazione->GetSelection() == STAMPANTE); },
        ID_STAMPANTE_PREDEFINITA);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnStampaClick(); }, ID_STAMPA);
}

void CStampaDialog::OnTipoStampaSelected()
{
    const bool workshop = m_rbTipoStampa->GetSelection() == 0;
    if (workshop) {
        // Move the selection before the file items are disabled, or a disabled one would stay
        // chosen. With PDF (3) selected, switching to the workshop report selects VIDEO (0), then
        // items 2 and 3 go grey.
        const int destination = m_rbDestinazione->GetSelection();
        if (destination == FILE_TXT || destination == FILE_PDF)
            m_rbDestinazione->SetSelection(VIDEO);
    }
    m_rbDestinazione->Enable(FILE_TXT, !workshop);
    m_rbDestinazione->Enable(FILE_PDF, !workshop);
}

void CStampaDialog::OnStampaClick()
{
    const int destination = m_rbDestinazione->GetSelection();
    // No switch is needed here: the file destinations are disabled for this report, and HandOver
    // itself tells preview from print.
    if (m_rbTipoStampa->GetSelection() == 0) {
        PrintWorkshopReport();
    } else {
        switch (destination) {
        case VIDEO:
        case STAMPANTE: PrintOrderReport(); break;
        case FILE_TXT: ExportText(); break;
        case FILE_PDF: ExportPdf(); break;
        default: break;
        }
    }
    // A preview leaves the dialog open for another preview or a print.
    if (destination == VIDEO)
        return;
    // Reached also after a cancelled or failed print or export. The result is the same as for the
    // Chiudi button, so a caller cannot tell from it whether anything was printed.
    EndModal(wxID_CANCEL);
    // A box closed just before (an error, where the export went) leaves the
    // window manager giving the focus back to this dialog as it goes away,
    // and then to no window at all.
    if (wxWindow* parent = GetParent())
        parent->CallAfter([parent] { parent->Raise(); });
}

void CStampaDialog::HandOver(const wxString& html, const wxString& pageHeader)
{
    // The printer object outlives this dialog and keeps its settings, so parent, margins and page
    // header are set again before each job. An empty header clears the one left by an earlier
    // order report.
    HtmlPrinter& printer = GetHtmlPrinter();
    printer.SetParentWindow(this);
    // Left, top, right, bottom in millimetres. The taller top and bottom margins also hold the
    // repeated header and the page number.
    printer.SetMargins(15, 25, 15, 25);
    printer.SetPageHeader(pageHeader);
    // The last argument of PrintText asks for the printer dialog, hence the negation: a ticked box
    // prints without it.
    const bool done = m_rbDestinazione->GetSelection() == VIDEO
        ? printer.PreviewText(html, ReportImagesDir())
        : printer.PrintText(html, ReportImagesDir(), !m_chkStampantePredefinita->GetValue());
    if (done || printer.LastErrorWasCancel())
        return;
    wxString message = _("Si e' verificato un errore cercando di stampare");
    const wxString reason = printer.LastErrorReason();
    if (!reason.empty())
        message += "\n" + reason;
    ShowErrorBox(message);
}

void CStampaDialog::PrintWorkshopReport()
{
    HandOver(BuildWorkshopReport(Job(), HeaderFrom(GetParent()), wxGetApp().m_settings.PrintDrawings), wxString());
}

void CStampaDialog::TellWindowsOutsideOrder()
{
    const wxString notice = WindowsOutsideOrderNotice(Job());
    if (!notice.empty())
        ShowInfoBox(notice);
}

void CStampaDialog::PrintOrderReport()
{
    TellWindowsOutsideOrder();
    OrderTotals totals;
    BuildOrderTotals(Job(), totals);
    // Read once for both calls, so that the header row repeated on later pages is built with the
    // same setting as the table in the body.
    const bool packs = wxGetApp().m_settings.OrderInPacks;
    HandOver(BuildOrderReport(Job(), totals, HeaderFrom(GetParent()), packs), BuildOrderPageHeader(packs));
}

void CStampaDialog::ExportText()
{
    TellWindowsOutsideOrder();
    OrderTotals totals;
    BuildOrderTotals(Job(), totals);
    const wxString path = GetFileDialogs().AskCreatePath(
        this, _("Crea file TXT"), _("file CSV (*.txt;*.csv)|*.txt;*.csv|Tutti i file (*.*)|*.*"), ".txt");
    // An empty path means no file was chosen: nothing is written and no message follows.
    if (path.empty())
        return;
    bool written = false;
    {
        // The inner scope restores the normal cursor before the message box opens.
        wxBusyCursor busy;
        written = WriteOrderText(totals, path, wxGetApp().m_settings.OrderInPacks);
    }
    if (written)
        TellWhereWritten(path);
}

void CStampaDialog::ExportPdf()
{
    TellWindowsOutsideOrder();
    OrderTotals totals;
    BuildOrderTotals(Job(), totals);
    const wxString path = GetFileDialogs().AskCreatePath(
        this, _("Crea file PDF"), _("file PDF (*.pdf)|*.pdf|Tutti i file (*.*)|*.*"), ".pdf");
    if (path.empty())
        return;
    // Filled in by WriteOrderPdf and shown below the path when writing fails.
    wxString error;
    bool written = false;
    {
        wxBusyCursor busy;
        const wxString logo = ReportImagesDir() + wxFILE_SEP_PATH + "LogoCorvaneStampe.png";
        const CAppSettings& settings = wxGetApp().m_settings;
        written = WriteOrderPdf(
            Job(), totals, settings.RagioneSociale, logo, path, error, settings.OrderInPacks, settings.PrintDrawings);
    }
    if (written)
        TellWhereWritten(path);
    else
        ShowErrorBox(_("Impossibile creare il file") + "\n" + path + "\n" + error);
}

void CStampaDialog::TellWhereWritten(const wxString& path)
{
    ShowInfoBox(wxString::Format(_("File creato:\n%s"), path));
}
