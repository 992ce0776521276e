// The job commands behind the main frame's menus, toolbar, buttons and choices.

#include <wx/choice.h>
#include <wx/filehistory.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include <memory>

#include "app/BlankText.h"
#include "app/Constants.h"
#include "app/DroppedFiles.h"
#include "app/FileDialogs.h"
#include "app/KalvexApp.h"
#include "catalogue/Formatting.h"
#include "catalogue/MessageBoxes.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/OpzioniDialog.h"
#include "document/WindowName.h"
#include "mainframe/ClientDataIntValue.h"
#include "mainframe/JobFileDropTarget.h"
#include "mainframe/JobHeaderLists.h"
#include "mainframe/MainFrame.h"
#include "mainframe/WindowListCtrl.h"
#include "report/StampaDialog.h"
#include "update/UpdateCommand.h"
#include "window/DatiSerramentoDialog.h"

namespace {

CCommessa& Job() { return *wxGetApp().m_commessa; }

CAppSettings& Settings() { return wxGetApp().m_settings; }

int SelectedId(const wxChoice* choice)
{
    const int selection = choice->GetSelection();
    if (selection == wxNOT_FOUND)
        return -1;
    return static_cast<const ClientDataIntValue*>(choice->GetClientObject(static_cast<unsigned>(selection)))
        ->GetValue();
}

// Selects the first item carrying id, or nothing when no item does.
void SelectId(wxChoice* choice, int id)
{
    for (unsigned i = 0; i < choice->GetCount(); ++i) {
        if (static_cast<const ClientDataIntValue*>(choice->GetClientObject(i))->GetValue() == id) {
            choice->SetSelection(static_cast<int>(i));
            return;
        }
    }
    choice->SetSelection(wxNOT_FOUND);
}

void Fill(wxChoice* choice, const std::vector<ListEntry>& entries)
{
    choice->Clear();
    for (const ListEntry& entry : entries)
        choice->Append(entry.text, new ClientDataIntValue(entry.id));
}

bool NeedsProfile(const CCommessa& job) { return job.Profilo < 0 && job.Estrusore != NO_EXTRUDER; }

} // namespace

void CMainFrame::MarkModified()
{
    if (!wxGetApp().m_commessa)
        return;
    Job().Modificata = true;
    UpdateTitle();
}

void CMainFrame::UpdateTitle()
{
    const CCommessa& job = Job();
    const wxString title = (job.Modificata ? "*" : "") + (job.FilePath.empty() ? _("Nuova commessa") : job.FilePath)
        + " - " + PRODUCT_TITLE;
    if (GetTitle() != title)
        SetTitle(title);
    UpdateEditMenu();
}

// Returns whether the operation that asked may go on: after No, or after
// Yes with the job saved; not after Cancel (or Escape, or closing the box),
// nor when the user wanted the changes saved and they could not be.
bool CMainFrame::AskSaveChanges()
{
    switch (AskYesNoCancelBox(_("La commessa corrente e' modificata ma non e' stata salvata.\n\nVuoi salvare i dati "
                                "prima di proseguire?"))) {
    case YesNoCancel::Yes: return SaveJob();
    case YesNoCancel::No: return true;
    case YesNoCancel::Cancel: break;
    }
    return false;
}

void CMainFrame::NewJob()
{
    if (Job().Modificata && !AskSaveChanges())
        return;
    StartNewJob();
}

void CMainFrame::StartNewJob()
{
    KalvexApp& app = wxGetApp();
    app.ResetCommessa();
    Job().Estrusore = app.m_settings.EstrusoreID;
    Job().Profilo = app.m_settings.ProfiloID;
    m_history.Clear();
    DropAutosave();
    ShowJob();
    m_profileLocked = false;
    UpdateTitle();
}

void CMainFrame::OpenJob()
{
    if (Job().Modificata && !AskSaveChanges())
        return;
    const wxString path = GetFileDialogs().AskOpenPath(this);
    if (!path.empty())
        OpenJobFile(path);
}

void CMainFrame::OpenRecent(int index)
{
    // The path of the entry clicked: saving first may reorder the list.
    RecentFiles& files = Settings().m_fileHistory;
    if (index < 0 || static_cast<std::size_t>(index) >= files.GetCount())
        return;
    const wxString path = files.GetFile(static_cast<std::size_t>(index));
    if (Job().Modificata && !AskSaveChanges())
        return;
    if (path.empty())
        return;
    if (wxFileName::FileExists(path)) {
        OpenJobFile(path);
    } else {
        ShowErrorBox(_("Questo file non esiste piu'") + "\n\n" + path);
        files.RemovePath(path);
        ShowRecentFiles();
    }
}

// The file is read into a new job, which becomes current only when it loaded.
bool CMainFrame::OpenJobFile(const wxString& path)
{
    auto loaded = std::make_unique<CCommessa>();
    if (!loaded->Load(path))
        return false;
    wxGetApp().SetCommessa(std::move(loaded));
    m_history.Clear();
    DropAutosave();
    ShowJob();
    m_profileLocked = true;
    Settings().m_fileHistory.AddFile(path);
    ShowRecentFiles();
    UpdateTitle();
    return true;
}

bool CMainFrame::FilesDropped(const wxArrayString& paths)
{
    const DroppedFiles dropped = CheckDroppedFiles(paths);
    // A modal window inside the toolkit's drop handler can stall the drag
    // protocol with the file manager.
    CallAfter([this, dropped] { OpenDroppedFiles(dropped); });
    return dropped.verdict == DropVerdict::OpenJob;
}

// Opens the dropped job as a recent file is opened.
void CMainFrame::OpenDroppedFiles(const DroppedFiles& dropped)
{
    // A dialog opened before the drop came through: its command owns the job.
    if (JobFileDropTarget::ModalDialogOpen())
        return;
    switch (dropped.verdict) {
    case DropVerdict::OpenJob: break;
    case DropVerdict::NotAJobFile: ShowErrorBox(_("Si possono aprire solo file di commessa (.zvt).")); return;
    case DropVerdict::SeveralFiles: ShowErrorBox(_("Trascinare un solo file di commessa (.zvt) alla volta.")); return;
    }
    if (Job().Modificata && !AskSaveChanges())
        return;
    OpenJobFile(dropped.path);
}

bool CMainFrame::SaveJob() { return SaveJobTo(false); }

// The original file, if any, stays as it was; the job is the new file's from now on.
bool CMainFrame::SaveJobAs() { return SaveJobTo(true); }

bool CMainFrame::SaveJobTo(bool askPath)
{
    CCommessa& job = Job();
    if (IsBlankText(m_txtCliente->GetValue())) {
        ShowErrorBox(_("E' necessario digitare il cliente"));
        return false;
    }
    if (NeedsProfile(job)) {
        ShowErrorBox(_("E' necessario selezionare un profilo"));
        return false;
    }
    const bool newFile = askPath || job.FilePath.empty();
    const wxString path = newFile ? GetFileDialogs().AskSavePath(this) : job.FilePath;
    if (path.empty())
        return false;
    job.Cliente = m_txtCliente->GetValue();
    job.Descrizione = m_txtDescrizione->GetValue();
    // A failed save leaves the job modified and the lists as they were. The
    // windows' parts it serialises are kept for the autosave and the next save.
    if (!job.Save(path, m_history.FileCache()))
        return false;
    m_history.MarkSaved();
    DropAutosave();
    if (newFile) {
        Settings().m_fileHistory.AddFile(path);
        ShowRecentFiles();
    }
    Settings().EstrusoreID = job.Estrusore;
    Settings().ProfiloID = job.Profilo;
    wxGetApp().StoreSettings();
    UpdateTitle();
    return true;
}

void CMainFrame::ShowJob()
{
    const CCommessa& job = Job();
    RefreshWindowList();
    m_txtCliente->ChangeValue(job.Cliente);
    m_txtDescrizione->ChangeValue(job.Descrizione);
    ShowExtruderAndProfile();
}

void CMainFrame::ShowExtruderAndProfile()
{
    const CCommessa& job = Job();
    m_choProfilo->Clear();
    // What the choices show is what the job holds (the reports print it):
    // a value the lists do not have selects nothing, never the previous job's.
    if (job.Estrusore > 0 || job.Estrusore == NO_EXTRUDER) {
        SelectId(m_choEstrusore, job.Estrusore);
        FillProfiles(job.Estrusore);
    } else {
        m_choEstrusore->SetSelection(wxNOT_FOUND);
    }
    if (job.Profilo > 0)
        SelectId(m_choProfilo, job.Profilo);
}

void CMainFrame::RefreshWindowList()
{
    m_lstSerramenti->ShowCurrentJob(); // nothing stays selected
    ShowSelectedDrawing();
    // A longer quantity may need a wider column, and a list that now scrolls
    // has less room: lay the columns out once the list has settled.
    if (!m_initializing)
        CallAfter([this] { LayoutListColumns(); });
}

void CMainFrame::FillExtruders() { Fill(m_choEstrusore, ReadExtruders(wxGetApp().m_db)); }

void CMainFrame::FillProfiles(int extruder) { Fill(m_choProfilo, ReadProfiles(wxGetApp().m_db, extruder)); }

void CMainFrame::ExtruderChosen()
{
    CCommessa& job = Job();
    const int extruder = m_choEstrusore->GetSelection() == wxNOT_FOUND ? -1 : SelectedId(m_choEstrusore);
    if (extruder != -1)
        FillProfiles(extruder);
    // Choosing again leaves no profile chosen, as a new choice does.
    if (!m_history.SetExtruder(job, extruder))
        job.Profilo = -1;
    job.Modificata = true;
    UpdateTitle();
}

void CMainFrame::ProfileChosen()
{
    CCommessa& job = Job();
    m_history.SetProfile(job, SelectedId(m_choProfilo));
    job.Modificata = true;
    UpdateTitle();
}

void CMainFrame::ClientEdited()
{
    if (!wxGetApp().m_commessa)
        return;
    m_history.SetClient(Job(), m_txtCliente->GetValue());
    MarkModified();
}

void CMainFrame::DescriptionEdited()
{
    if (!wxGetApp().m_commessa)
        return;
    m_history.SetDescription(Job(), m_txtDescrizione->GetValue());
    MarkModified();
}

void CMainFrame::ApplyDefaults(CSerramento& window) const
{
    const CAppSettings& s = wxGetApp().m_settings;
    window.Manovra = s.Manovra;
    window.Fulcro = s.Fulcro;
    window.Apertura = s.Apertura;
    window.TipoCerniera = s.TipoCerniera;
    window.FinituraCernieraID = s.FinituraCernieraID;
    window.TipoComando = s.TipoComando;
    window.CodiceComandoID = s.CodiceComandoID;
    window.FinituraComandoID = s.FinituraComandoID;
    window.Confezionamento = 0; // every new window starts in the standard pack
}

void CMainFrame::StoreDefaults(const CSerramento& window)
{
    CAppSettings& s = Settings();
    s.Manovra = window.Manovra;
    s.Fulcro = window.Fulcro;
    s.Apertura = window.Apertura;
    s.Confezionamento = window.Confezionamento;
    s.TipoCerniera = window.TipoCerniera;
    s.FinituraCernieraID = window.FinituraCernieraID;
    s.TipoComando = window.TipoComando;
    s.CodiceComandoID = window.CodiceComandoID;
    s.FinituraComandoID = window.FinituraComandoID;
    wxGetApp().StoreSettings();
}

bool CMainFrame::EditWindow(const wxString& title, CSerramento& window)
{
    CDatiSerramentoDialog dialog(this, ID_DATI_SERRAMENTO, title, wxDefaultPosition, wxSize(500, 400));
    dialog.GetSerramento() = window;
    if (dialog.ShowModal() != wxID_OK)
        return false;
    window = dialog.GetSerramento();
    return true;
}

void CMainFrame::AddWindow()
{
    const CCommessa& job = Job();
    if (job.Estrusore < 0 && job.Estrusore != NO_EXTRUDER) {
        ShowErrorBox(_("Prima di procedere e' necessario aver selezionato un estrusore"));
        return;
    }
    if (NeedsProfile(job)) {
        ShowErrorBox(_("Prima di procedere e' necessario aver selezionato un profilo"));
        return;
    }
    CSerramento window;
    ApplyDefaults(window);
    if (!EditWindow(_("Aggiungi serramento"), window))
        return;
    m_history.AddWindow(Job(), window);
    RefreshWindowList();
    UpdateTitle();
    StoreDefaults(window);
    m_profileLocked = true;
    // The new window, drawn beside the list, ready for Enter or Delete.
    SelectWindow(Job().Serramenti.size() - 1);
    m_lstSerramenti->SetFocus();
}

void CMainFrame::ModifySelectedWindow()
{
    const int selected = SelectedWindow();
    if (selected < 0)
        return;
    if (NeedsProfile(Job())) {
        ShowErrorBox(_("Prima di procedere e' necessario aver selezionato un profilo"));
        return;
    }
    ModifyWindow(selected);
}

void CMainFrame::ModifyWindow(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= Job().Serramenti.size())
        return;
    CSerramento window = Job().Serramenti[static_cast<std::size_t>(index)];
    if (EditWindow(_("Modifica serramento"), window)) {
        m_history.ModifyWindow(Job(), static_cast<std::size_t>(index), window);
        RefreshWindowList();
        UpdateTitle();
        StoreDefaults(window);
    }
    m_lstSerramenti->SetItemState(
        index, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    ShowSelectedDrawing();
    m_lstSerramenti->SetFocus();
}

void CMainFrame::DeleteSelectedWindow()
{
    const int selected = SelectedWindow();
    if (selected < 0)
        return;
    const std::size_t index = static_cast<std::size_t>(selected);
    if (!AskYesNoBox(_("Sei sicuro di voler eliminare questo serramento?") + "\n\n"
            + WindowNameForMessage(Job().Serramenti[index])))
        return;
    m_history.RemoveWindow(Job(), index);
    RefreshWindowList();
    UpdateTitle();
    // The window that took its place, else the one before it.
    if (index < Job().Serramenti.size())
        SelectWindow(index);
    else if (index > 0)
        SelectWindow(index - 1);
}

void CMainFrame::Options()
{
    COpzioniDialog dialog(this, 10035, _("Opzioni"), wxDefaultPosition, wxSize(400, 300));
    dialog.m_txtRagioneSociale->ChangeValue(Settings().RagioneSociale);
    if (dialog.ShowModal() != wxID_OK)
        return;
    Settings().RagioneSociale = dialog.m_txtRagioneSociale->GetValue();
    SetAutosaveInterval(Settings().AutosaveSeconds);
    wxGetApp().StoreSettings();
}

void CMainFrame::About()
{
    CAboutDialog dialog(this, 10043, _("Informazioni su Zorvath"), wxDefaultPosition, wxSize(400, 300));
    dialog.SetVersionText(PROGRAM_VERSION);
    dialog.ShowModal();
}

void CMainFrame::CheckUpdates()
{
    // After opening the download of a new program the user installs it: close.
    const UpdateCheckOutcome outcome = RunUpdateCheck(this);
    if (outcome.programDownloadOpened) {
        Close();
        return;
    }
    RefreshWindowList(); // a new catalogue may judge the windows differently
    if (outcome.catalogueUpdated && wxGetApp().m_commessa && !Job().Serramenti.empty()
        && AskYesNoDefaultYesBox(
            _("Gli archivi sono stati aggiornati. Vuoi vedere cosa cambia nei serramenti di questa commessa?")))
        RecomputeAllWindows();
}

void CMainFrame::Print()
{
    CStampaDialog dialog(this, CStampaDialog::ID_STAMPA_DIALOG, _("Stampa"), wxDefaultPosition, wxSize(400, 300));
    dialog.ShowModal();
}
