#pragma once

#include <wx/dialog.h>
#include <wx/intl.h>

#include "catalogue/CatalogueChoice.h"
#include "update/UpdateSignature.h"

class wxButton;
class wxGauge;
class wxStaticText;

// "Ricerca aggiornamenti": checks the update server once the dialog is
// shown, offers the catalogue and program downloads it finds, and downloads
// and installs a new catalogue archive with a progress gauge and a cancel button.
class CDlgControlloAggiornamenti : public wxDialog {
    wxDECLARE_DYNAMIC_CLASS(CDlgControlloAggiornamenti);
    wxDECLARE_EVENT_TABLE();

public:
    enum {
        ID_DLGCONTROLLOAGGIORNAMENTI = 10048,
        ID_BTN_SCARICA_ARCHIVI = 10049,
        ID_BTN_SCARICA_PROGRAMMA = 10050,
        ID_GAUGE_SCARICAMENTO = 10051,
        ID_BTN_ANNULLA = 10052,
        ID_BTN_CHIUDI = 10053,
    };
    static constexpr long DEFAULT_STYLE = wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL | wxRESIZE_BORDER;

    CDlgControlloAggiornamenti();
    CDlgControlloAggiornamenti(wxWindow* parent, wxWindowID id = ID_DLGCONTROLLOAGGIORNAMENTI,
        const wxString& caption = _("Ricerca aggiornamenti"), const wxPoint& pos = wxDefaultPosition,
        const wxSize& size = wxSize(400, 300), long style = DEFAULT_STYLE);
    ~CDlgControlloAggiornamenti() override;

    bool Create(wxWindow* parent, wxWindowID id = ID_DLGCONTROLLOAGGIORNAMENTI,
        const wxString& caption = _("Ricerca aggiornamenti"), const wxPoint& pos = wxDefaultPosition,
        const wxSize& size = wxSize(400, 300), long style = DEFAULT_STYLE);

    void OnInitDialog(wxInitDialogEvent& event);
    void OnIdle(wxIdleEvent& event);
    void OnScaricaArchiviClick(wxCommandEvent& event);
    void OnScaricaProgrammaClick(wxCommandEvent& event);
    void OnAnnullaClick(wxCommandEvent& event);
    void OnChiudiClick(wxCommandEvent& event);
    void OnCloseWindow(wxCloseEvent& event);
    void OnCharHook(wxKeyEvent& event);

    // Asks the server while the dialog stays live: its close button,
    // Escape and the title bar cancel the check and close it.
    void CheckVersions();
    // Path of the complete download in the temporary folder, or empty.
    wxString DownloadFile(const wxString& name);

    wxStaticText* m_lblRicerca = nullptr; // hidden once the check has answered
    wxStaticText* m_lblNessunAggiornamento = nullptr;
    wxStaticText* m_lblAggiornamentoArchivi = nullptr;
    wxButton* m_btnScaricaArchivi = nullptr;
    // Shown beside the archive offer when no publisher key is held.
    wxStaticText* m_lblNonFirmato = nullptr;
    wxStaticText* m_lblAggiornamentoProgramma = nullptr;
    wxButton* m_btnScaricaProgramma = nullptr;
    wxStaticText* m_lblScaricamento = nullptr;
    wxGauge* m_gaugeScaricamento = nullptr;
    wxButton* m_btnAnnulla = nullptr;
    // Closes the dialog as Escape and the title bar do: during a download,
    // it cancels the download first.
    wxButton* m_btnChiudi = nullptr;

    bool m_controlloEseguito = false;
    wxString m_nomeFileArchivi;
    wxString m_nomeFileProgramma;
    bool m_annullato = false;
    bool m_browserAvviato = false;
    bool m_archiviAggiornati = false; // a new catalogue is in use

    // Where things are: the server (read from the settings when the dialog
    // is made), the catalogue in use and the file the update replaces or
    // creates, and the download folder.
    wxString m_baseURL;
    CatalogueChoice m_catalogueFiles;
    wxString m_tempDir;
    // The publisher's keys, and what the check found to prove the archive.
    UpdateKeys m_updateKeys;
    UpdateProof m_proof;

    // A close request that arrives during the check or the download cancels
    // it; the dialog closes once the transfer has cleaned up.
    bool m_transferring = false;
    bool m_closeRequested = false;

    // Builds the controls; run once by the creation step.
    void CreateControls();

private:
    void Init();
    void FitToShownControls();
};
