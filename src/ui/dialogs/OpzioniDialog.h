#pragma once

#include <wx/dialog.h>
#include <wx/intl.h>

#include <memory>

class wxCheckBox;
class wxSpinCtrl;
class wxTextCtrl;
class CWindowLayout;

// Options: the company name printed on the reports, whether the order
// outputs count whole packs, whether the prints carry the window drawings,
// how often unsaved changes are saved automatically, and the way to the
// interface-language selection. The caller fills m_txtRagioneSociale before
// ShowModal and reads it back after OK; the other options are taken from
// the program's settings when the controls are built and stored back into
// them by OK.
class COpzioniDialog : public wxDialog {
    wxDECLARE_DYNAMIC_CLASS(COpzioniDialog);
    wxDECLARE_EVENT_TABLE();

public:
    enum {
        ID_OPZIONIDIALOG = 10035,
        ID_TEXTCTRL_RAGIONE_SOCIALE = 10036,
        ID_BUTTON_CAMBIA_LINGUA = 10037,
        ID_CHECKBOX_ORDINA_CONFEZIONI = 10300,
        ID_CHECKBOX_DISEGNI_STAMPE = 10301,
        ID_CHECKBOX_SALVATAGGIO_AUTOMATICO = 10302,
        ID_SPINCTRL_SECONDI_SALVATAGGIO = 10303,
    };
    static constexpr long DEFAULT_STYLE = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL;

    COpzioniDialog();
    COpzioniDialog(wxWindow* parent, wxWindowID id = ID_OPZIONIDIALOG, const wxString& caption = _("Opzioni"),
        const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300), long style = DEFAULT_STYLE);
    ~COpzioniDialog() override;

    bool Create(wxWindow* parent, wxWindowID id = ID_OPZIONIDIALOG, const wxString& caption = _("Opzioni"),
        const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300), long style = DEFAULT_STYLE);

    // The company name; set it with ChangeValue so that no change event is raised.
    wxTextCtrl* m_txtRagioneSociale = nullptr;
    // "Ordina a confezioni intere": the settings' OrderInPacks.
    wxCheckBox* m_chkOrdinaConfezioni = nullptr;
    // "Disegni quotati nelle stampe": the settings' PrintDrawings.
    wxCheckBox* m_chkDisegniStampe = nullptr;
    // "Salvataggio automatico ogni" so many seconds: the settings'
    // AutosaveSeconds, 0 when the box is cleared.
    wxCheckBox* m_chkSalvataggioAutomatico = nullptr;
    wxSpinCtrl* m_spnSecondiSalvataggio = nullptr;

    // Builds the controls; run once by the creation step.
    void CreateControls();

    // OK: the packs, drawings and autosave options go into the settings.
    bool TransferDataFromWindow() override;

private:
    void OnCambiaLinguaClick(wxCommandEvent& event);

    std::unique_ptr<CWindowLayout> m_layout; // bound once the dialog exists
};
