/*
 * Builds the program's main window and connects its menus, toolbar, fields, list and buttons to
 * the job commands. The constructor makes the controls before binding events, restores the stored
 * position, then loads the start file or begins a new job. Handlers pass commands to methods that
 * work on the session in wxGetApp(), while update-UI handlers read the current job, the list
 * selection and the profile lock to enable or grey the controls. Position, size and column widths
 * go into the shared settings after a pause and again on destruction. m_initializing holds back
 * the deferred column layout and the geometry timer while the window is being built.
 */
#include "mainframe/MainFrame.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include <algorithm>

#include "app/KalvexApp.h"
#include "app/KeyboardAccess.h"
#include "app/RecentFiles.h"
#include "app/WindowLayout.h"
#include "catalogue/Formatting.h"
#include "document/Autosave.h"
#include "mainframe/JobFileDropTarget.h"
#include "mainframe/WindowListCtrl.h"
#include "resources/EmbeddedImages.h"
#include "window/WindowDrawingPanel.h"

namespace {

// Milliseconds without a further geometry event before the place is stored. Each event restarts
// the wait: with events at 0, 200 and 400 ms, the one write comes at about 900 ms.
constexpr int GEOMETRY_PAUSE_MS = 500;

} // namespace

// The order of the steps matters. The size handler dereferences m_drawing, so the controls must
// exist before the events are bound, and the extruder list must be filled before a job is shown,
// because showing a job selects its extruder in that list.
CMainFrame::CMainFrame(
    wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, title, pos, size, style, "frame");
    CreateControls();
    BindEvents();
    BindEditCommands();
    BindAutosaveTimers();
    InstallDropTargets();
    SetUpKeyboardAccess(this);
    SetIcons(FrameIconBundle("graphics/Kalvex_icon.xpm"));
    // The fallback place, kept when the stored geometry does not pass the validity check.
    Centre(wxBOTH);
    const CAppSettings& settings = wxGetApp().m_settings;
    if (GeometryIsValid(settings.x, settings.y, settings.w, settings.h)) {
        Move(settings.x, settings.y);
        // Sets the client area, not the outer frame, because StoreGeometry records the client
        // size. Mixing the two would change the window's size by its borders and bars at every
        // start.
        SetClientSize(settings.w, settings.h);
    }
    // From here on size and move events may start the geometry timer; those caused by the centring
    // and restoring above must not count as the user's changes.
    m_initializing = false;
    // Posted rather than sent, so it is handled from the event loop after construction, when the
    // flag is already cleared and the columns can be laid out.
    SendSizeEvent(wxSEND_EVENT_POST);
    FillExtruders();
    const wxString startFile = wxGetApp().GetStartFile();
    // The tests run left to right and stop at the first that holds: no start file, a file that
    // does not exist, or one that OpenJobFile did not open, which includes the user declining a
    // job already open elsewhere. In each case the frame starts with a new job instead of none.
    if (startFile.empty() || !wxFileName::FileExists(startFile) || !OpenJobFile(startFile))
        StartNewJob();
}

// Runs before the toolkit deletes the child windows, so the list can still be asked for its column
// widths.
CMainFrame::~CMainFrame()
{
    // Catches a change made less than the timer's pause ago. This only updates the settings
    // object; unlike the timer handler, it does not call StoreSettings.
    StoreGeometry();
    // The autosave is the frame's: its work stays behind unless removed.
    wxGetApp().m_session.SetAutosave(nullptr);
}

void CMainFrame::CreateControls()
{
    auto* menuBar = new wxMenuBar;
    m_menuFile = new wxMenu;
    m_menuFile->Append(wxID_NEW, _("Nuova commessa\tCtrl-N"));
    m_menuFile->Append(wxID_OPEN, _("Apri commessa\tCtrl-O"));
    m_menuFile->Append(wxID_SAVE, _("Salva commessa\tCtrl-S"));
    m_menuFile->Append(ID_SALVA_CON_NOME, _("Salva commessa con nome...\tCtrl-Shift-S"));
    m_menuFile->AppendSeparator();
    m_menuFile->Append(ID_IMPORTA_SERRAMENTI, _("Importa serramenti..."));
    m_menuFile->AppendSeparator();
    m_menuFile->Append(wxID_PRINT, _("Stampa\tCtrl-P"));
    m_menuFile->AppendSeparator();
    m_menuFile->Append(wxID_EXIT, _("Esci"));
    menuBar->Append(m_menuFile, _("File"));
    auto* menuEdit = new wxMenu;
    // The context lets a translation tell this "Annulla", meaning undo, from the same Italian word
    // used for cancel.
    menuEdit->Append(wxID_UNDO, wxGETTEXT_IN_CONTEXT("undo", "Annulla") + "\tCtrl-Z");
    menuEdit->Append(wxID_REDO, _("Ripeti") + "\tCtrl-Y");
    menuEdit->AppendSeparator();
    menuEdit->Append(ID_DUPLICA, _("Duplica serramento") + "\tCtrl-D");
    menuEdit->Append(ID_SPOSTA_SU, _("Sposta su") + "\tAlt-Up");
    menuEdit->Append(ID_SPOSTA_GIU, _("Sposta giu'") + "\tAlt-Down");
    menuEdit->Append(ID_ELIMINA_SERRAMENTO, _("Elimina serramento"));
    // The context keeps the menu title apart from the "Modifica" button, whose text is looked up
    // without one, so the two can be translated differently.
    menuBar->Append(menuEdit, wxGETTEXT_IN_CONTEXT("menu", "Modifica"));
    auto* menuTools = new wxMenu;
    menuTools->Append(ID_RICALCOLA_TUTTI, _("Ricalcola tutti i serramenti"));
    menuTools->AppendSeparator();
    menuTools->Append(ID_OPZIONI, _("Opzioni"));
    menuBar->Append(menuTools, _("Strumenti"));
    auto* menuHelp = new wxMenu;
    menuHelp->Append(ID_AGGIORNAMENTI, _("Ricerca aggiornamenti"));
    menuHelp->AppendSeparator();
    menuHelp->Append(wxID_ABOUT, _("Informazioni su CORVANE"));
    menuBar->Append(menuHelp, _("?"));
    SetMenuBar(menuBar);

    // The tools reuse the menu items' ids, and wxWidgets sends a tool click as the same event type
    // as a menu choice. One binding in BindEvents therefore serves both, and so does one enabling
    // rule, as for wxID_PRINT.
    auto* toolBar
        = new wxToolBar(this, ID_TOOLBAR, wxDefaultPosition, wxDefaultSize, wxTB_FLAT | wxTB_HORIZONTAL, "toolbar");
    toolBar->SetToolBitmapSize(wxSize(16, 16));
    toolBar->AddTool(wxID_NEW, _("Nuovo"), ToolbarBitmapBundle("graphics/tlb_NewDocumentHS.png"), wxNullBitmap,
        wxITEM_NORMAL, _("Nuova commessa"));
    toolBar->AddTool(wxID_OPEN, wxEmptyString, ToolbarBitmapBundle("graphics/tlb_openHS.png"), wxNullBitmap,
        wxITEM_NORMAL, _("Apri commessa"));
    toolBar->AddTool(wxID_SAVE, wxEmptyString, ToolbarBitmapBundle("graphics/tlb_saveHS.png"), wxNullBitmap,
        wxITEM_NORMAL, _("Salva commessa"));
    toolBar->AddSeparator();
    toolBar->AddTool(wxID_PRINT, wxEmptyString, ToolbarBitmapBundle("graphics/tlb_PrintHS.png"), wxNullBitmap,
        wxITEM_NORMAL, _("Stampa"));
    // wxToolBar needs this call after its tools are added, or they may not appear.
    toolBar->Realize();
    SetToolBar(toolBar);

    auto* panel
        = new wxPanel(this, ID_PANEL, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_STATIC, "panel");
    auto* main = new wxBoxSizer(wxVERTICAL);
    panel->SetSizer(main);

    auto* grid = new wxFlexGridSizer(3, 2, 0, 0);
    grid->AddGrowableCol(1);
    main->Add(grid, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxTOP, 5));
    const wxSizerFlags cell = wxSizerFlags().Border(wxALL, 5);
    grid->Add(new wxStaticText(panel, wxID_STATIC, _("Cliente:")), cell);
    m_txtCliente = new wxTextCtrl(panel, ID_CLIENTE);
    grid->Add(m_txtCliente, wxSizerFlags(cell).Expand().CenterVertical());
    grid->Add(new wxStaticText(panel, wxID_STATIC, _("Descrizione:")), cell);
    m_txtDescrizione
        = new wxTextCtrl(panel, ID_DESCRIZIONE, wxEmptyString, wxDefaultPosition, wxSize(-1, 60), wxTE_MULTILINE);
    grid->Add(m_txtDescrizione, wxSizerFlags(cell).Expand().CenterVertical());
    grid->Add(new wxStaticText(panel, wxID_STATIC, _("Estrusore:")), wxSizerFlags(cell).Center());
    // The grid has two columns, so the extruder choice, the profile label and the profile choice
    // share one cell through this nested sizer.
    auto* header = new wxBoxSizer(wxHORIZONTAL);
    grid->Add(header, wxSizerFlags(cell).Expand().CenterVertical());
    m_choEstrusore = new wxChoice(panel, ID_ESTRUSORE);
    header->Add(m_choEstrusore, wxSizerFlags(1).Border(wxALL, 5).CenterVertical());
    header->Add(new wxStaticText(panel, wxID_STATIC, _("Profilo:")), wxSizerFlags().Border(wxALL, 5).CenterVertical());
    m_choProfilo = new wxChoice(panel, ID_PROFILO);
    header->Add(m_choProfilo, wxSizerFlags(1).Border(wxALL, 5).CenterVertical());

    auto* body = new wxBoxSizer(wxHORIZONTAL);
    main->Add(body, wxSizerFlags(1).Expand().Border(wxALL, 5));
    // Single selection is what lets SelectedWindow return one row as the answer. Allowing several
    // would make the commands act on the first selected row only.
    m_lstSerramenti = new WindowListCtrl(
        panel, ID_LIST, wxDefaultPosition, wxSize(100, 100), wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_NO_SORT_HEADER);
    body->Add(m_lstSerramenti, wxSizerFlags(1).Expand().Border(wxALL, 5));
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    body->Add(buttons, wxSizerFlags().Expand().Border(wxALL, 5));
    m_btnAggiungi = new wxButton(panel, ID_AGGIUNGI, _("Aggiungi"));
    m_btnAggiungi->SetToolTip(_("Aggiunge un elemento alla commessa"));
    buttons->Add(m_btnAggiungi, wxSizerFlags().CenterHorizontal().Border(wxLEFT | wxRIGHT | wxBOTTOM, 5));
    m_btnModifica = new wxButton(panel, ID_MODIFICA, _("Modifica"));
    m_btnModifica->SetToolTip(_("Modifica l'elemento selezionato"));
    buttons->Add(m_btnModifica, wxSizerFlags().CenterHorizontal().Border(wxALL, 5));
    m_btnElimina = new wxButton(panel, ID_ELIMINA, _("Elimina"));
    m_btnElimina->SetToolTip(_("Elimina l'elemento selezionato"));
    buttons->Add(m_btnElimina, wxSizerFlags().CenterHorizontal().Border(wxALL, 5));
    // The selected window's drawing beside the buttons, the whole height of
    // the list; its width follows the frame's on every size event
    // (FitDrawingWidth).
    m_drawing = new WindowDrawingPanel(panel, wxID_ANY);
    m_drawing->ClearWindow();
    body->Add(m_drawing, wxSizerFlags().Expand().Border(wxALL, 5));

    // "Nome" and "Quantita'" first, then what tells the windows apart.
    m_lstSerramenti->CreateColumns();

    m_recentFiles = std::make_unique<RecentFilesMenu>(m_menuFile, wxID_EXIT);
    m_recentFiles->Show(wxGetApp().m_settings.m_fileHistory);
}

// Most handlers are bound on the frame by control id and rely on command events travelling up from
// the child controls. A control given another id loses its handler without any error.
void CMainFrame::BindEvents()
{
    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        // Done before the event is skipped, so that the toolkit's layout already uses the
        // drawing's new minimum width.
        FitDrawingWidth(GetClientSize().x);
        event.Skip(); // the toolkit lays the controls out
        if (!m_initializing)
            CallAfter([this] { LayoutListColumns(); });
        // Called for every size event; GeometryChanged itself ignores those that arrive during
        // construction.
        GeometryChanged();
    });
    Bind(wxEVT_MOVE, [this](wxMoveEvent& event) {
        // Skipped so that the toolkit's own handling of the move still takes place.
        event.Skip();
        GeometryChanged();
    });
    Bind(
        wxEVT_LIST_COL_END_DRAG,
        [this](wxListEvent& event) {
            event.Skip();
            GeometryChanged();
        },
        ID_LIST);
    // SetOwner also gives the timer its id, so it must come before the GetId below. That id keeps
    // this handler from answering the frame's other timers.
    m_geometryTimer.SetOwner(this);
    Bind(
        wxEVT_TIMER,
        [this](wxTimerEvent&) {
            StoreGeometry();
            wxGetApp().StoreSettings();
        },
        m_geometryTimer.GetId());
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { NewJob(); }, wxID_NEW);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { OpenJob(); }, wxID_OPEN);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { SaveJob(); }, wxID_SAVE);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { SaveJobAs(); }, ID_SALVA_CON_NOME);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { ImportWindows(); }, ID_IMPORTA_SERRAMENTI);
    Bind(
        wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(wxGetApp().m_commessa != nullptr); },
        ID_IMPORTA_SERRAMENTI);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { Print(); }, wxID_PRINT);
    Bind(
        wxEVT_UPDATE_UI,
        [](wxUpdateUIEvent& event) {
            // Null when there is no job, so the pointer is tested before the window list is read.
            const CCommessa* job = wxGetApp().m_commessa.get();
            event.Enable(job && !job->Serramenti.empty());
        },
        wxID_PRINT);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { Close(); }, wxID_EXIT);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { Options(); }, ID_OPZIONI);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { CheckUpdates(); }, ID_AGGIORNAMENTI);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { RecomputeAllWindows(); }, ID_RICALCOLA_TUTTI);
    Bind(
        wxEVT_UPDATE_UI,
        [](wxUpdateUIEvent& event) {
            event.Enable(wxGetApp().m_commessa != nullptr && !wxGetApp().m_commessa->Serramenti.empty());
        },
        ID_RICALCOLA_TUTTI);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { About(); }, wxID_ABOUT);
    // ShowJob fills both text fields with ChangeValue, which sends no text event. With SetValue,
    // merely showing a job would run these handlers as if the user had typed.
    Bind(
        wxEVT_TEXT, [this](wxCommandEvent&) { ClientEdited(); }, ID_CLIENTE);
    Bind(
        wxEVT_TEXT, [this](wxCommandEvent&) { DescriptionEdited(); }, ID_DESCRIZIONE);
    // wxChoice sends this event for the user's choice, not for SetSelection, so showing a job does
    // not come back here as a new choice.
    Bind(
        wxEVT_CHOICE, [this](wxCommandEvent&) { ExtruderChosen(); }, ID_ESTRUSORE);
    Bind(
        wxEVT_CHOICE, [this](wxCommandEvent&) { ProfileChosen(); }, ID_PROFILO);
    Bind(
        wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(!m_profileLocked); }, ID_ESTRUSORE);
    Bind(
        wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(!m_profileLocked); }, ID_PROFILO);
    // Deselection is bound as well, so that the drawing is cleared when no row stays selected.
    for (const auto type : {wxEVT_LIST_ITEM_SELECTED, wxEVT_LIST_ITEM_DESELECTED})
        Bind(
            type,
            [this](wxListEvent& event) {
                ShowSelectedDrawing();
                event.Skip();
            },
            ID_LIST);
    Bind(
        wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent& event) { ModifyWindow(static_cast<int>(event.GetIndex())); },
        ID_LIST);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { AddWindow(); }, ID_AGGIUNGI);
    Bind(
        wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(wxGetApp().m_commessa != nullptr); }, ID_AGGIUNGI);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { ModifySelectedWindow(); }, ID_MODIFICA);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { DeleteSelectedWindow(); }, ID_ELIMINA);
    // One rule for two buttons and two Edit menu items, all of which need a job and a selected
    // row.
    for (int id : {static_cast<int>(ID_MODIFICA), static_cast<int>(ID_ELIMINA), static_cast<int>(ID_DUPLICA),
             static_cast<int>(ID_ELIMINA_SERRAMENTO)})
        Bind(
            wxEVT_UPDATE_UI,
            [this](wxUpdateUIEvent& event) { event.Enable(wxGetApp().m_commessa != nullptr && SelectedWindow() >= 0); },
            id);
    // Turns the menu id into a position in the recent list: FIRST_MENU_ID + 2 gives index 2.
    // OpenRecent still checks the index against the list's length.
    Bind(
        wxEVT_MENU, [this](wxCommandEvent& event) { OpenRecent(event.GetId() - RecentFiles::FIRST_MENU_ID); },
        RecentFiles::FIRST_MENU_ID, RecentFiles::FIRST_MENU_ID + RecentFiles::MAX_FILES - 1);
}

// Reached by the window's close button, the Esci item and the Close() after a program download.
// The question is asked only for a modified job. If the user cancels, a close that can be vetoed
// is stopped; a forced one goes on and the autosave is kept.
void CMainFrame::OnClose(wxCloseEvent& event)
{
    JobSession& session = wxGetApp().m_session;
    // Saved, or the changes given up: a clean exit.
    const bool clean = !session.HasJob() || !session.IsModified() || AskSaveChanges();
    // Keep the window open when the user wanted to save and the save did not happen.
    if (!clean && event.CanVeto()) {
        event.Veto();
        return;
    }
    if (clean)
        session.DropAutosave();
    else
        session.KeepAutosave(); // the session ends regardless: the next start offers the work back
    // A bound close handler that does not skip the event must destroy the frame itself. For a
    // frame wxWidgets delays the deletion until pending events are handled.
    Destroy();
}

// GTK hands a drop to the innermost widget that takes drops, else to its
// parents: the frame's client area takes them for the panel, the labels,
// buttons, choices and the window list. The text fields take dragged text
// themselves, and a file manager offers a file as text too, so they get a
// target of their own; so do the toolbar and menu bar, which lie outside
// the client area.
void CMainFrame::InstallDropTargets()
{
    // The lambda is copied into each target and holds this frame's pointer, so the targets must
    // not outlive the frame.
    const JobFileDropTarget::Handler handler = [this](const wxArrayString& paths) { return FilesDropped(paths); };
    // SetDropTarget takes ownership and deletes its target with the window, so each window needs
    // an object of its own; a shared one would be deleted more than once.
    for (wxWindow* window :
        {static_cast<wxWindow*>(this), static_cast<wxWindow*>(m_txtCliente), static_cast<wxWindow*>(m_txtDescrizione),
            static_cast<wxWindow*>(GetToolBar()), static_cast<wxWindow*>(GetMenuBar())})
        window->SetDropTarget(new JobFileDropTarget(handler));
}

// The quantity column keeps at least 70 pixels, the name column takes the
// room the others leave; the others fit their headings and the rows on
// screen. Widths the user chose stay.
void CMainFrame::LayoutListColumns() { m_lstSerramenti->LayoutColumns(); }

// At normal scale a 1280-pixel frame gives 1280 / 4 - 100 = 220. A 1000-pixel one would give 150
// and gets the minimum of 170, which applies up to a width of 1080.
void CMainFrame::FitDrawingWidth(int frameWidth)
{
    // With the buttons beside it, a quarter of the frame, so that on a
    // 1280-pixel screen the list still shows its status column; but never
    // too narrow for readable figures, as in the frame's first size.
    const int width = std::max(FromDIP(170), frameWidth / 4 - FromDIP(100));
    // Leaves the minimum size alone when the width is unchanged, and otherwise replaces only the
    // width, keeping the height.
    if (m_drawing->GetMinSize().x != width)
        m_drawing->SetMinSize(wxSize(width, m_drawing->GetMinSize().y));
}

void CMainFrame::StoreGeometry()
{
    CAppSettings& settings = wxGetApp().m_settings;
    const wxPoint position = GetPosition();
    const wxSize client = GetClientSize();
    // A maximized or invalid geometry leaves the last good values in place, so the next start has
    // a usable normal size to restore.
    if (!IsMaximized() && GeometryIsValid(position.x, position.y, client.GetWidth(), client.GetHeight())) {
        settings.x = position.x;
        settings.y = position.y;
        settings.w = client.GetWidth();
        settings.h = client.GetHeight();
    }
    // The maximized state and the column widths are stored whether or not the geometry above was.
    settings.Maximized = IsMaximized();
    m_lstSerramenti->StoreColumnWidths();
}

// The menu shows the settings' list; the settings own it. It has just
// changed: stored at once, as a crash would lose it.
void CMainFrame::ShowRecentFiles()
{
    m_recentFiles->Show(wxGetApp().m_settings.m_fileHistory);
    wxGetApp().StoreSettings();
}

// Dragging or resizing sends many events: the place is stored once they stop.
void CMainFrame::GeometryChanged()
{
    // StartOnce on a running timer restarts it, which is how a burst of events ends in a single
    // write.
    if (!m_initializing)
        m_geometryTimer.StartOnce(GEOMETRY_PAUSE_MS);
}

// Gives the row of the selected window, or -1 when there is none. The row is used as an index into
// the job's Serramenti, so callers must rule out a negative value before converting it to an
// unsigned type.
int CMainFrame::SelectedWindow() const
{
    return static_cast<int>(m_lstSerramenti->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED));
}

// Called for selection events and also directly after the list is refilled or a window edited, so
// the drawing does not depend on the list sending an event.
void CMainFrame::ShowSelectedDrawing()
{
    const int selected = SelectedWindow();
    const CCommessa* job = wxGetApp().m_commessa.get();
    // The upper bound matters as well as the sign: the list and the job are separate, and a row
    // past the job's windows clears the drawing instead of reading outside the vector.
    if (job && selected >= 0 && static_cast<std::size_t>(selected) < job->Serramenti.size())
        m_drawing->SetWindow(job->Serramenti[static_cast<std::size_t>(selected)]);
    else
        m_drawing->ClearWindow();
}

// Empty when nothing is selected, as happens when the job's extruder is not in the list.
wxString CMainFrame::SelectedExtruderText() const { return m_choEstrusore->GetStringSelection(); }

wxString CMainFrame::SelectedProfileText() const { return m_choProfilo->GetStringSelection(); }
