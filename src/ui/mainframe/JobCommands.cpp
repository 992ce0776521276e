// The job commands behind the main frame's menus, toolbar, buttons and choices.

#include <wx/choice.h>
#include <wx/filehistory.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include <memory>
#include <optional>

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

JobSession& Session() { return wxGetApp().m_session; }

const CCommessa& Job() { return Session().Job(); }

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

// Shows the message and says so; nothing for an empty one.
bool Refused(const wxString& message)
{
    if (message.empty())
        return false;
    ShowErrorBox(message);
    return true;
}

} // namespace

void CMainFrame::UpdateTitle()
{
    const CCommessa& job = Job();
    const wxString title = (Session().IsModified() ? "*" : "")
        + (job.FilePath.empty() ? _("Nuova commessa") : job.FilePath) + " - " + PRODUCT_TITLE;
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
    if (Session().IsModified() && !AskSaveChanges())
        return;
    StartNewJob();
}

void CMainFrame::StartNewJob()
{
    Session().StartNew();
    ShowJob();
    ShowProfileLock();
    UpdateTitle();
}

void CMainFrame::OpenJob()
{
    if (Session().IsModified() && !AskSaveChanges())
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
    if (Session().IsModified() && !AskSaveChanges())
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
    if (const std::optional<JobLockHolder> holder = Session().OpenElsewhere(path)) {
        if (!AskYesNoBox(wxString::Format(_("La commessa %s e' gia' aperta in un altro programma (utente %s, computer "
                                            "%s, processo %ld).\n\nSe la salvano entrambi, le modifiche di uno "
                                            "dei due vanno perse. Vuoi aprirla comunque?"),
                path, holder->user, holder->host, holder->pid)))
            return false;
    }
    if (!Session().Open(path))
        return false;
    ShowJob();
    ShowProfileLock();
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
    if (Session().IsModified() && !AskSaveChanges())
        return;
    OpenJobFile(dropped.path);
}

bool CMainFrame::SaveJob() { return SaveJobTo(false); }

// The original file, if any, stays as it was; the job is the new file's from now on.
bool CMainFrame::SaveJobAs() { return SaveJobTo(true); }

bool CMainFrame::SaveJobTo(bool askPath)
{
    if (Refused(Session().SaveRefusal(m_txtCliente->GetValue())))
        return false;
    bool newFile = askPath || Job().FilePath.empty();
    // Saving over a file someone else changed since would wipe their change without a word.
    if (!newFile && Session().ChangedOnDisk()) {
        switch (AskYesNoCancelBox(wxString::Format(_("Il file %s e' stato modificato da un altro programma dopo "
                                                     "l'ultima apertura o l'ultimo salvataggio di questa commessa."
                                                     "\n\nVuoi salvare la commessa con un altro nome?\n\nSi': "
                                                     "salva con nome. No: sovrascrivi il file, perdendo quelle "
                                                     "modifiche. Annulla: non salvare."),
            Job().FilePath))) {
        case YesNoCancel::Yes: newFile = true; break;
        case YesNoCancel::No: break;
        case YesNoCancel::Cancel: return false;
        }
    }
    const wxString path = newFile ? GetFileDialogs().AskSavePath(this) : Job().FilePath;
    if (path.empty())
        return false;
    // A failed save leaves the job modified and the lists as they were.
    if (!Session().Save(path, m_txtCliente->GetValue(), m_txtDescrizione->GetValue()))
        return false;
    if (newFile) {
        Settings().m_fileHistory.AddFile(path);
        ShowRecentFiles();
    }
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
    const int extruder = m_choEstrusore->GetSelection() == wxNOT_FOUND ? -1 : SelectedId(m_choEstrusore);
    if (extruder != -1)
        FillProfiles(extruder);
    Session().ChooseExtruder(extruder);
    UpdateTitle();
}

void CMainFrame::ProfileChosen()
{
    Session().ChooseProfile(SelectedId(m_choProfilo));
    UpdateTitle();
}

void CMainFrame::ClientEdited()
{
    if (!Session().HasJob())
        return;
    Session().SetClient(m_txtCliente->GetValue());
    UpdateTitle();
}

void CMainFrame::DescriptionEdited()
{
    if (!Session().HasJob())
        return;
    Session().SetDescription(m_txtDescrizione->GetValue());
    UpdateTitle();
}

void CMainFrame::ApplyDefaults(CSerramento& window) const { Session().ApplyDefaults(window); }

void CMainFrame::StoreDefaults(const CSerramento& window)
{
    Session().StoreDefaults(window);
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
    if (Refused(Session().AddRefusal()))
        return;
    CSerramento window;
    ApplyDefaults(window);
    if (!EditWindow(_("Aggiungi serramento"), window))
        return;
    Session().AddWindow(window); // its options become the defaults
    wxGetApp().StoreSettings();
    RefreshWindowList();
    UpdateTitle();
    ShowProfileLock();
    // The new window, drawn beside the list, ready for Enter or Delete.
    SelectWindow(Job().Serramenti.size() - 1);
    m_lstSerramenti->SetFocus();
}

void CMainFrame::ModifySelectedWindow()
{
    const int selected = SelectedWindow();
    if (selected < 0)
        return;
    if (Refused(Session().ModifyRefusal()))
        return;
    ModifyWindow(selected);
}

void CMainFrame::ModifyWindow(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= Job().Serramenti.size())
        return;
    CSerramento window = Job().Serramenti[static_cast<std::size_t>(index)];
    if (EditWindow(_("Modifica serramento"), window)) {
        Session().ModifyWindow(static_cast<std::size_t>(index), window); // its options become the defaults
        wxGetApp().StoreSettings();
        RefreshWindowList();
        UpdateTitle();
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
    Session().RemoveWindow(index);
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
    if (outcome.catalogueUpdated && Session().HasJob() && !Job().Serramenti.empty()
        && AskYesNoDefaultYesBox(
            _("Gli archivi sono stati aggiornati. Vuoi vedere cosa cambia nei serramenti di questa commessa?")))
        RecomputeAllWindows();
}

void CMainFrame::Print()
{
    CStampaDialog dialog(this, CStampaDialog::ID_STAMPA_DIALOG, _("Stampa"), wxDefaultPosition, wxSize(400, 300));
    dialog.ShowModal();
}
