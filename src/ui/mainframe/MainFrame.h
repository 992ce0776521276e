#pragma once

#include <wx/frame.h>

#include <memory>

#include "mainframe/RecentFilesMenu.h"

class wxChoice;
class WindowListCtrl;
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
    bool AskSaveChanges();
    bool OpenJobFile(const wxString& path);
    void AddWindow();
    void ModifySelectedWindow();
    void ModifyWindow(int index);
    void DeleteSelectedWindow();
    void FillExtruders();
    void FillProfiles(int extruder);
    void ExtruderChosen();
    void ProfileChosen();
    void RefreshWindowList();
    void ShowJob();
    void ApplyDefaults(CSerramento& window) const;
    void StoreDefaults(const CSerramento& window);
    void Options();
    void About();
    void CheckUpdates();
    void Print();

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
    wxButton* m_btnAggiungi = nullptr;
    wxButton* m_btnModifica = nullptr;
    wxButton* m_btnElimina = nullptr;
    bool m_initializing = true;
    bool m_profileLocked = false;

private:
    void CreateControls();
    void BindEvents();
    void OnClose(wxCloseEvent& event);
    void InstallDropTargets();
    // Files dropped on the frame: checked at once, acted on (a question, a
    // message, the open) after the toolkit has finished the drop. True when
    // the drop is one job file.
    bool FilesDropped(const wxArrayString& paths);
    void OpenDroppedFiles(const DroppedFiles& dropped);
    void LayoutListColumns();
    void StoreGeometry();
    void ShowRecentFiles();
    void MarkModified();
    // "*" for unsaved changes, then the job's file or "Nuova commessa".
    void UpdateTitle();
    // The job's extruder and profile selected in the choices, or nothing
    // when the catalogue does not list them.
    void ShowExtruderAndProfile();
    // The window dialog on a copy of the window; true and the edited window on OK.
    bool EditWindow(const wxString& title, CSerramento& window);

    std::unique_ptr<RecentFilesMenu> m_recentFiles;
};
