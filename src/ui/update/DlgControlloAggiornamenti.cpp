#include "update/DlgControlloAggiornamenti.h"
#include "app/DialogCreation.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/filename.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <climits>

#include "app/Constants.h"
#include "app/KalvexApp.h"
#include "catalogue/MessageBoxes.h"
#include "update/BrowserLauncher.h"
#include "update/CatalogueUpdate.h"

wxIMPLEMENT_DYNAMIC_CLASS(CDlgControlloAggiornamenti, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(CDlgControlloAggiornamenti, wxDialog)
    EVT_INIT_DIALOG(CDlgControlloAggiornamenti::OnInitDialog)
    EVT_IDLE(CDlgControlloAggiornamenti::OnIdle)
    EVT_BUTTON(ID_BTN_SCARICA_ARCHIVI, CDlgControlloAggiornamenti::OnScaricaArchiviClick)
    EVT_BUTTON(ID_BTN_SCARICA_PROGRAMMA, CDlgControlloAggiornamenti::OnScaricaProgrammaClick)
    EVT_BUTTON(ID_BTN_ANNULLA, CDlgControlloAggiornamenti::OnAnnullaClick)
    EVT_BUTTON(ID_BTN_CHIUDI, CDlgControlloAggiornamenti::OnChiudiClick)
    EVT_CLOSE(CDlgControlloAggiornamenti::OnCloseWindow)
    EVT_CHAR_HOOK(CDlgControlloAggiornamenti::OnCharHook)
wxEND_EVENT_TABLE()

CDlgControlloAggiornamenti::CDlgControlloAggiornamenti()
{
    Init();
}
// clang-format on

CDlgControlloAggiornamenti::CDlgControlloAggiornamenti(
    wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size, long style)
{
    Init();
    Create(parent, id, caption, pos, size, style);
}

CDlgControlloAggiornamenti::~CDlgControlloAggiornamenti() = default;

void CDlgControlloAggiornamenti::Init()
{
    m_baseURL = UpdateBaseURL(wxTheApp ? wxGetApp().SettingsConfigIfAny() : nullptr);
    m_updateKeys = TrustedUpdateKeys(wxTheApp ? wxGetApp().SettingsConfigIfAny() : nullptr);
    if (wxTheApp)
        m_catalogueFiles = wxGetApp().m_catalogueFiles;
    m_tempDir = wxFileName::GetTempDir();
}

bool CDlgControlloAggiornamenti::Create(
    wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size, long style)
{
    if (!CreateProgramDialog(this, parent, id, caption, pos, size, style))
        return false;
    return true;
}

void CDlgControlloAggiornamenti::CreateControls()
{
    auto* mainSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(mainSizer);
    auto* column = new wxBoxSizer(wxVERTICAL);
    mainSizer->Add(column, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    const auto centred = wxALIGN_CENTER_HORIZONTAL | wxALL;
    m_lblRicerca = new wxStaticText(this, wxID_STATIC, _("Ricerca aggiornamenti in corso, si prega di attendere..."),
        wxDefaultPosition, wxDefaultSize, 0, "m_lblRicerca");
    column->Add(m_lblRicerca, 0, centred, 5);
    column->Add(5, 5, 0, centred, 5);
    m_lblNessunAggiornamento = new wxStaticText(this, wxID_STATIC, _("Non sono stati trovati aggiornamenti."));
    column->Add(m_lblNessunAggiornamento, 0, centred, 5);
    m_lblAggiornamentoArchivi
        = new wxStaticText(this, wxID_STATIC, _("E' stato trovato un aggiornamento degli archivi."));
    column->Add(m_lblAggiornamentoArchivi, 0, centred, 5);
    m_btnScaricaArchivi = new wxButton(this, ID_BTN_SCARICA_ARCHIVI, _("Scarica aggiornamento archivi"));
    column->Add(m_btnScaricaArchivi, 0, centred, 5);
    m_lblNonFirmato = new wxStaticText(this, wxID_STATIC,
        _("L'aggiornamento non e' firmato: la sua provenienza non puo' essere verificata."), wxDefaultPosition,
        wxDefaultSize, 0, "m_lblNonFirmato");
    column->Add(m_lblNonFirmato, 0, centred, 5);
    column->Add(5, 5, 0, centred, 5);
    m_lblAggiornamentoProgramma
        = new wxStaticText(this, wxID_STATIC, _("E' stato trovato un aggiornamento del programma."));
    column->Add(m_lblAggiornamentoProgramma, 0, centred, 5);
    m_btnScaricaProgramma = new wxButton(this, ID_BTN_SCARICA_PROGRAMMA, _("Scarica aggiornamento programma"));
    column->Add(m_btnScaricaProgramma, 0, centred, 5);
    column->Add(5, 5, 0, centred, 5);
    m_lblScaricamento = new wxStaticText(this, wxID_STATIC, _("Scaricamento in corso, si prega di attendere..."));
    column->Add(m_lblScaricamento, 0, centred, 5);
    m_gaugeScaricamento
        = new wxGauge(this, ID_GAUGE_SCARICAMENTO, 100, wxDefaultPosition, wxSize(-1, 20), wxGA_HORIZONTAL);
    m_gaugeScaricamento->SetValue(1);
    column->Add(m_gaugeScaricamento, 0, wxGROW | wxALL, 5);
    m_btnAnnulla = new wxButton(this, ID_BTN_ANNULLA, _("Annulla scaricamento"));
    column->Add(m_btnAnnulla, 0, centred, 5);

    // Where dialogs keep their closing button: at the bottom, on the right,
    // below the room the download's controls take when they show.
    m_btnChiudi = new wxButton(this, ID_BTN_CHIUDI, _("Chiudi"));
    mainSizer->AddStretchSpacer(1);
    mainSizer->Add(m_btnChiudi, 0, wxALIGN_RIGHT | wxALL, 10);
    m_btnChiudi->SetDefault();
}

void CDlgControlloAggiornamenti::OnInitDialog(wxInitDialogEvent& event)
{
    wxWindow* const hidden[]
        = {m_lblNessunAggiornamento, m_lblAggiornamentoArchivi, m_btnScaricaArchivi, m_lblNonFirmato,
            m_lblAggiornamentoProgramma, m_btnScaricaProgramma, m_lblScaricamento, m_gaugeScaricamento, m_btnAnnulla};
    for (wxWindow* control : hidden)
        control->Hide();
    FitToShownControls();
    Centre(wxBOTH);
    event.Skip();
}

// As large as what it shows now: the dialog holds every control it may
// show, most of them hidden at any time.
void CDlgControlloAggiornamenti::FitToShownControls()
{
    Layout();
    GetSizer()->SetSizeHints(this);
}

void CDlgControlloAggiornamenti::OnIdle(wxIdleEvent& event)
{
    // The check runs once, after the dialog is on screen with its searching text.
    if (!m_controlloEseguito) {
        m_controlloEseguito = true;
        CheckVersions();
    }
    event.Skip();
}

void CDlgControlloAggiornamenti::CheckVersions()
{
    // Events run while the server is silent, as during the download: the
    // dialog repaints and a close request stops the check within a slice.
    TransferObserver observer;
    observer.waiting = [this] {
        wxTheApp->Yield(true);
        return !m_annullato;
    };
    m_annullato = false;
    // Escape goes to the focused control: with none it would be lost.
    m_btnChiudi->SetFocus();
    m_transferring = true;
    const UpdateCheck check
        = CheckForUpdates(m_baseURL, wxGetApp().m_archiveVersion, PROGRAM_VERSION, m_updateKeys, observer);
    m_transferring = false;
    m_proof = check.proof;
    m_nomeFileArchivi = check.archiveFile;
    m_nomeFileProgramma = check.programFile;
    if (!check.completed) {
        Close();
        return;
    }
    m_lblAggiornamentoArchivi->Show(check.archiveNewer);
    m_btnScaricaArchivi->Show(check.archiveNewer);
    m_lblNonFirmato->Show(check.archiveNewer && check.proof.keys.empty());
    m_lblAggiornamentoProgramma->Show(check.programNewer);
    m_btnScaricaProgramma->Show(check.programNewer);
    m_lblNessunAggiornamento->Show(!check.archiveNewer && !check.programNewer);
    m_lblRicerca->Hide(); // the search is over: what it found is shown instead
    FitToShownControls();
    // Keys go to the focused control: without one, Escape and Enter would
    // find nothing to close the dialog with.
    m_btnChiudi->SetFocus();
}

void CDlgControlloAggiornamenti::OnScaricaProgrammaClick(wxCommandEvent&)
{
    if (OpenInBrowser(m_baseURL + m_nomeFileProgramma))
        m_browserAvviato = true;
    else
        ShowErrorBox(_("Impossibile avviare il programma di consultazione internet (browser)"));
    Close();
}

void CDlgControlloAggiornamenti::OnAnnullaClick(wxCommandEvent&) { m_annullato = true; }

void CDlgControlloAggiornamenti::OnChiudiClick(wxCommandEvent&) { Close(); }

void CDlgControlloAggiornamenti::OnCloseWindow(wxCloseEvent& event)
{
    // The check and the download run inside a handler, so the dialog cannot
    // go yet: stop the transfer as the cancel button does, and close after it.
    if (m_transferring) {
        m_annullato = true;
        m_closeRequested = true;
        return;
    }
    event.Skip(); // ends the modal loop as a cancel
}

void CDlgControlloAggiornamenti::OnCharHook(wxKeyEvent& event)
{
    // With no Cancel button the toolkit gives Escape no meaning here.
    if (IsEscapeKey(event))
        Close();
    else
        event.Skip();
}

wxString CDlgControlloAggiornamenti::DownloadFile(const wxString& name)
{
    wxFileOffset size = 0;
    TransferObserver observer;
    observer.sizeKnown = [this, &size](wxFileOffset announced) {
        size = announced;
        m_gaugeScaricamento->SetRange(static_cast<int>(announced > INT_MAX ? INT_MAX : announced));
    };
    // Pending events run between chunks and while the server is silent:
    // the window repaints and the cancel button answers.
    observer.chunkWritten = [this, &size](wxFileOffset received) {
        if (size > 0) {
            const double share = static_cast<double>(received) / static_cast<double>(size);
            m_gaugeScaricamento->SetValue(static_cast<int>(share * m_gaugeScaricamento->GetRange()));
        }
        // The yield repaints the gauge. Update() would paint it once, but on
        // GTK 3 the window then stays unpainted until the download ends.
        wxTheApp->Yield(true);
        return !m_annullato;
    };
    observer.waiting = [this] {
        wxTheApp->Yield(true);
        return !m_annullato;
    };
    return DownloadUpdateFile(m_baseURL + name, m_tempDir, observer);
}

void CDlgControlloAggiornamenti::OnScaricaArchiviClick(wxCommandEvent&)
{
    m_gaugeScaricamento->SetValue(0);
    m_lblScaricamento->Show();
    m_gaugeScaricamento->Show();
    m_btnAnnulla->Show();
    m_annullato = false;
    m_btnScaricaArchivi->Disable();
    m_btnScaricaProgramma->Disable();
    FitToShownControls();
    // GTK sends keys to the focused control: left on the disabled button
    // they would be lost, Escape included.
    m_btnAnnulla->SetFocus();

    m_transferring = true;
    const wxString archive = DownloadFile(m_nomeFileArchivi);
    m_transferring = false;
    if (archive.empty()) {
        // A close request during the download was its cancel.
        if (m_closeRequested)
            Close();
        return;
    }
    KalvexApp& app = wxGetApp();
    InstallResult result;
    {
        wxBusyCursor busy;
        result = InstallCatalogueArchive(
            archive, m_proof, app.m_db, m_catalogueFiles.path, m_catalogueFiles.updateTarget, app.m_archiveVersion);
    }
    if (wxFileExists(archive))
        wxRemoveFile(archive);
    // After a failure its message is all the user sees: the old catalogue is
    // back in use and the dialog stays open, as after a failed download.
    if (result == InstallResult::Installed) {
        m_catalogueFiles.path = m_catalogueFiles.updateTarget;
        app.m_catalogueFiles = m_catalogueFiles;
        m_archiviAggiornati = true;
        ShowInfoBox(_("Aggiornamento archivi terminato"));
        Close();
    }
}
