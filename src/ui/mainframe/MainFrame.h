#pragma once

#include <wx/frame.h>
#include <wx/timer.h>

#include <memory>

#include "document/JobHistory.h"
#include "mainframe/JobSession.h"
#include "mainframe/RecentFilesMenu.h"

class wxChoice;
class WindowListCtrl;
class WindowDrawingPanel;
class wxMenu;
class wxTextCtrl;
class wxButton;
class wxCloseEvent;
class wxArrayString;
class CSerramento;
struct DroppedFiles;

// The job editor window: the job header, the list of its windows and the
// job commands.
class CMainFrame : public wxFrame {
public:
    enum {
        ID_FRAME = 10000,
        ID_PANEL = 10001,
        ID_LIST = 10002,
        ID_AGGIUNGI = 10003,
        ID_MODIFICA = 10004,
        ID_ELIMINA = 10005,
        ID_CLIENTE = 10019,
        ID_DESCRIZIONE = 10020,
        ID_ESTRUSORE = 10033,
        ID_PROFILO = 10034,
        ID_OPZIONI = 10038,
        ID_TOOLBAR = 10041,
        ID_AGGIORNAMENTI = 10047,
        ID_SALVA_CON_NOME = 10100,
        ID_DUPLICA = 10101,
        ID_SPOSTA_SU = 10102,
        ID_SPOSTA_GIU = 10103,
        ID_ELIMINA_SERRAMENTO = 10104,
        ID_RICALCOLA_TUTTI = 10105,
        ID_IMPORTA_SERRAMENTI = 10106,
    };

    CMainFrame(
        wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size, long style);
    ~CMainFrame() override;

    // Job commands.
    void NewJob();
    void StartNewJob();
    void OpenJob();
    void OpenRecent(int index);
    bool SaveJob();
    // Saves under a name the user chooses, which becomes the job's file.
    bool SaveJobAs();
    bool AskSaveChanges();
    bool OpenJobFile(const wxString& path);
    void AddWindow();
    void ModifySelectedWindow();
    void ModifyWindow(int index);
    void DeleteSelectedWindow();
    // Appends the windows of a CSV list the user chooses, computed, as one undoable step.
    void ImportWindows();

    // Edit commands: every change to the job is a step of the session's history.
    void Undo();
    void Redo();
    void DuplicateSelectedWindow();
    // delta -1 moves the selected window up, +1 down.
    void MoveSelectedWindow(int delta);

    // Writes the job with unsaved changes to folder every seconds (0: never).
    void StartAutosave(const wxString& folder, int seconds);
    // Restarts the autosave timer with a new interval (0 stops it).
    void SetAutosaveInterval(int seconds);
    // Offers back in one question the autosaves of programs that ended
    // without removing theirs: accepted, the newest becomes the current job
    // and the others stay for the next start; refused, they all go.
    void OfferLeftOverAutosaves(const wxString& folder);
    // A tick of the autosave: starts writing the job with unsaved changes in
    // the background, unless the last write still runs or nothing changed.
    void AutosaveNow();
    void FillExtruders();
    void FillProfiles(int extruder);
    void ExtruderChosen();
    void ProfileChosen();
    // A key typed in the client or description field: one undo step per run of typing.
    void ClientEdited();
    void DescriptionEdited();
    void RefreshWindowList();
    void ShowJob();
    void ApplyDefaults(CSerramento& window) const;
    void StoreDefaults(const CSerramento& window);
    void Options();
    void About();
    void CheckUpdates();
    // Computes every window again from the catalogue in use, shows what would
    // change and applies it, as one undoable step, if the user says so.
    void RecomputeAllWindows();
    void Print();

    // The window list's context menu.
    std::unique_ptr<wxMenu> CreateWindowListMenu() const;

    // The first selected row of the window list, or -1.
    int SelectedWindow() const;
    // The texts the reports print for the job's extruder and profile.
    wxString SelectedExtruderText() const;
    wxString SelectedProfileText() const;

    wxMenu* m_menuFile = nullptr;
    wxTextCtrl* m_txtCliente = nullptr;
    wxTextCtrl* m_txtDescrizione = nullptr;
    wxChoice* m_choEstrusore = nullptr;
    wxChoice* m_choProfilo = nullptr;
    WindowListCtrl* m_lstSerramenti = nullptr;
    WindowDrawingPanel* m_drawing = nullptr; // the selected window, drawn
    wxButton* m_btnAggiungi = nullptr;
    wxButton* m_btnModifica = nullptr;
    wxButton* m_btnElimina = nullptr;
    bool m_initializing = true;
    // The session's, shown: the choices' enabling reads it.
    bool m_profileLocked = false;
    wxTimer m_autosaveTimer;
    // Goes on with a tick whose job was too large to take in one go.
    wxTimer m_autosaveSliceTimer;
    // Stores the frame's place and size once it has stopped moving.
    wxTimer m_geometryTimer;

private:
    void CreateControls();
    void BindEvents();
    // Saves to the job's file, or (askPath, or a new job) where the user says.
    bool SaveJobTo(bool askPath);
    void OnClose(wxCloseEvent& event);
    void InstallDropTargets();
    // Files dropped on the frame: checked at once, acted on (a question, a
    // message, the open) after the toolkit has finished the drop. True when
    // the drop is one job file.
    bool FilesDropped(const wxArrayString& paths);
    void OpenDroppedFiles(const DroppedFiles& dropped);
    void LayoutListColumns();
    void FitDrawingWidth(int frameWidth);
    void StoreGeometry();
    // The frame moved or was resized, or a list column was: stored soon.
    void GeometryChanged();
    void BindAutosaveTimers();
    // The recent-file list changed: shown in the menu and stored.
    void ShowRecentFiles();
    // "*" for unsaved changes, then the job's file or "Nuova commessa".
    void UpdateTitle();
    // The job's extruder and profile selected in the choices, or nothing
    // when the catalogue does not list them.
    void ShowExtruderAndProfile();
    // The window dialog on a copy of the window; true and the edited window on OK.
    bool EditWindow(const wxString& title, CSerramento& window);
    // After an edit, undo or redo: the job on screen, the windows the step
    // touched selected, the title's modified mark.
    void ShowChange(const JobChange* change, bool undone);
    void SelectWindow(std::size_t index);
    // The drawing of the selected window; without a selection, none.
    void ShowSelectedDrawing();
    // The extruder and profile locked as the session says.
    void ShowProfileLock();
    void BindEditCommands();
    // The undo and redo items name the steps they would take.
    void UpdateEditMenu();
    void ShowWindowListMenu();

    std::unique_ptr<RecentFilesMenu> m_recentFiles;
};
