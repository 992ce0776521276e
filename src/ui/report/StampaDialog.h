#pragma once

#include <wx/dialog.h>

#include <memory>

class wxCheckBox;
class wxRadioBox;
class CWindowLayout;

// The print command's dialog: report type and destination (preview,
// printer, text file, PDF file); it runs the chosen report itself.
class CStampaDialog : public wxDialog {
    wxDECLARE_DYNAMIC_CLASS(CStampaDialog);

public:
    enum {
        ID_STAMPA_DIALOG = 10026,
        ID_DESTINAZIONE = 10027,
        ID_STAMPA = 10028,
        ID_TIPO_STAMPA = 10029,
        ID_STAMPANTE_PREDEFINITA = 10042,
    };

    CStampaDialog();
    CStampaDialog(wxWindow* parent, wxWindowID id = ID_STAMPA_DIALOG, const wxString& caption = wxEmptyString,
        const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
        long style = wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    ~CStampaDialog() override;

    bool Create(
        wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size, long style);

    void OnTipoStampaSelected();
    void OnStampaClick();
    void PrintWorkshopReport();
    void PrintOrderReport();
    void ExportText();
    void ExportPdf();

    wxRadioBox* m_rbTipoStampa = nullptr;
    wxRadioBox* m_rbDestinazione = nullptr;
    wxCheckBox* m_chkStampantePredefinita = nullptr;

    // Builds the controls; run once by the creation step.
    void CreateControls();

private:
    // Preview or print, as the destination says; pageHeader tops every page after the first.
    void HandOver(const wxString& html, const wxString& pageHeader);
    // The order outputs leave out windows without articles: the user is told which.
    void TellWindowsOutsideOrder();
    void TellWhereWritten(const wxString& path);

    std::unique_ptr<CWindowLayout> m_layout;
};
