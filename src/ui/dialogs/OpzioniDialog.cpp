/*
 * Edits the program's options in a dialog that works directly on wxGetApp().m_settings.
 * CreateControls reads the settings into the controls, and TransferDataFromWindow writes them back
 * on OK, so Cancel leaves them as they were. The company name takes another path: it starts empty
 * here and is neither loaded nor stored by these methods. The window layout is restored at the end
 * of a successful Create and saved by the destructor.
 */
#include "dialogs/OpzioniDialog.h"
#include "app/DialogCreation.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/KalvexApp.h"
#include "app/LanguageDialog.h"
#include "app/WindowLayout.h"

wxIMPLEMENT_DYNAMIC_CLASS(COpzioniDialog, wxDialog);

wxBEGIN_EVENT_TABLE(COpzioniDialog, wxDialog)
    EVT_BUTTON(COpzioniDialog::ID_BUTTON_CAMBIA_LINGUA, COpzioniDialog::OnCambiaLinguaClick) wxEND_EVENT_TABLE()

        COpzioniDialog::COpzioniDialog()
    = default;

COpzioniDialog::COpzioniDialog(
    wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

// A dialog built by the default constructor and never created has no place to keep.
COpzioniDialog::~COpzioniDialog()
{
    // The save runs in the destructor's body because the dialog is still whole there; the layout
    // object and then the wxDialog base are destroyed after it. Deleting the layout needs the full
    // CWindowLayout type, which the header only declares.
    if (m_layout)
        m_layout->SaveLayout();
}

bool COpzioniDialog::Create(
    wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size, long style)
{
    if (!CreateProgramDialog(this, parent, id, caption, pos, size, style))
        return false;
    // Made only after creation succeeded, so a failed Create leaves m_layout null and the
    // destructor saves nothing.
    m_layout = std::make_unique<CWindowLayout>(this);
    m_layout->RestoreLayout();
    return true;
}

void COpzioniDialog::CreateControls()
{
    auto* mainSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(mainSizer);

    mainSizer->Add(new wxStaticText(this, wxID_STATIC, _("Ragione sociale")), 0, wxALL, 5);

    // No validator: the caller moves the text in and out itself.
    m_txtRagioneSociale = new wxTextCtrl(
        this, ID_TEXTCTRL_RAGIONE_SOCIALE, wxEmptyString, wxDefaultPosition, wxSize(400, 100), wxTE_MULTILINE);
    mainSizer->Add(m_txtRagioneSociale, 0, wxEXPAND | wxALL, 5);

    m_chkOrdinaConfezioni = new wxCheckBox(this, ID_CHECKBOX_ORDINA_CONFEZIONI, _("Ordina a confezioni intere"));
    m_chkOrdinaConfezioni->SetValue(wxGetApp().m_settings.OrderInPacks);
    mainSizer->Add(m_chkOrdinaConfezioni, 0, wxALL, 5);

    m_chkDisegniStampe = new wxCheckBox(this, ID_CHECKBOX_DISEGNI_STAMPE, _("Disegni quotati nelle stampe"));
    m_chkDisegniStampe->SetValue(wxGetApp().m_settings.PrintDrawings);
    mainSizer->Add(m_chkDisegniStampe, 0, wxALL, 5);

    // A stored 0 (no autosave) shows as a cleared box with the usual interval beside it.
    const int seconds = wxGetApp().m_settings.AutosaveSeconds;
    auto* autosaveRow = new wxBoxSizer(wxHORIZONTAL);
    mainSizer->Add(autosaveRow); // its items have their borders, as the boxes above

    m_chkSalvataggioAutomatico
        = new wxCheckBox(this, ID_CHECKBOX_SALVATAGGIO_AUTOMATICO, _("Salvataggio automatico ogni"));
    m_chkSalvataggioAutomatico->SetValue(seconds > 0);
    autosaveRow->Add(m_chkSalvataggioAutomatico, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // With 0 stored, the spin control shows DEFAULT_AUTOSAVE_SECONDS and is disabled; with a
    // positive value it shows that value and is enabled. An interval is not remembered while
    // autosave is off: clearing the box and pressing OK stores 0, so the next opening shows the
    // default again.
    m_spnSecondiSalvataggio = new wxSpinCtrl(this, ID_SPINCTRL_SECONDI_SALVATAGGIO, wxEmptyString, wxDefaultPosition,
        wxDefaultSize, wxSP_ARROW_KEYS, MIN_AUTOSAVE_SECONDS, MAX_AUTOSAVE_SECONDS,
        seconds > 0 ? seconds : DEFAULT_AUTOSAVE_SECONDS);
    m_spnSecondiSalvataggio->Enable(seconds > 0);
    autosaveRow->Add(m_spnSecondiSalvataggio, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    autosaveRow->Add(new wxStaticText(this, wxID_STATIC, _("secondi")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // Follows the user's clicks only. SetValue raises no checkbox event, which is why the starting
    // state is set separately above.
    m_chkSalvataggioAutomatico->Bind(
        wxEVT_CHECKBOX, [this](wxCommandEvent& event) { m_spnSecondiSalvataggio->Enable(event.IsChecked()); });

    auto* buttonRow = new wxBoxSizer(wxHORIZONTAL);
    mainSizer->Add(buttonRow, 0, wxEXPAND | wxTOP | wxBOTTOM, 5);
    buttonRow->Add(
        new wxButton(this, ID_BUTTON_CAMBIA_LINGUA, _("Cambia lingua")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    buttonRow->Add(5, 5, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5); // pushes OK and Annulla to the right
    buttonRow->Add(new wxButton(this, wxID_OK, _("OK")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    buttonRow->Add(new wxButton(this, wxID_CANCEL, _("Annulla")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
}

// wxDialog calls this on OK after validation, and returning false keeps the dialog open. The base
// class goes first, so nothing is stored if its transfer fails. Only the values in m_settings
// change here; a running autosave timer keeps its interval until CMainFrame::SetAutosaveInterval
// is called.
bool COpzioniDialog::TransferDataFromWindow()
{
    if (!wxDialog::TransferDataFromWindow())
        return false;
    wxGetApp().m_settings.OrderInPacks = m_chkOrdinaConfezioni->GetValue();
    wxGetApp().m_settings.PrintDrawings = m_chkDisegniStampe->GetValue();
    wxGetApp().m_settings.AutosaveSeconds
        = m_chkSalvataggioAutomatico->GetValue() ? m_spnSecondiSalvataggio->GetValue() : 0;
    return true;
}

// The choice is stored by the selection itself and applies at the next start;
// the dialog stays open and the company name is untouched.
void COpzioniDialog::OnCambiaLinguaClick(wxCommandEvent&) { ChooseLanguage(); }
