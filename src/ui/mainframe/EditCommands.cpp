// The main frame's Edit commands: undo and redo of the job's history,
// duplicate and move a window, and the window list's context menu.

#include <wx/intl.h>
#include <wx/menu.h>

#include <algorithm>

#include "app/KalvexApp.h"
#include "app/KeyboardAccess.h"
#include "mainframe/MainFrame.h"
#include "mainframe/WindowListCtrl.h"

namespace {

JobSession& Session() { return wxGetApp().m_session; }

const CCommessa& Job() { return Session().Job(); }

// The menu text of an undo or redo step, keeping its accelerator.
wxString StepLabel(const wxString& command, const wxString& step, const wxString& accelerator)
{
    const wxString text = step.empty() ? command : wxString::Format(_("%s %s"), command, step);
    return text + "\t" + accelerator;
}

// Once the oldest steps were let go to save memory, undo no longer reaches
// back to the job's start: the menu tells how far it still does.
wxString UndoLabel(const JobHistory& history)
{
    wxString step = history.UndoLabel();
    if (history.CanUndo() && history.DroppedSteps() > 0) {
        const int steps = static_cast<int>(history.UndoSteps());
        step += " " + wxString::Format(wxPLURAL("(%d passo annullabile)", "(%d passi annullabili)", steps), steps);
    }
    return StepLabel(wxGETTEXT_IN_CONTEXT("undo", "Annulla"), step, "Ctrl-Z");
}

} // namespace

void CMainFrame::BindEditCommands()
{
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { Undo(); }, wxID_UNDO);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { Redo(); }, wxID_REDO);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { DuplicateSelectedWindow(); }, ID_DUPLICA);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { MoveSelectedWindow(-1); }, ID_SPOSTA_SU);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { MoveSelectedWindow(+1); }, ID_SPOSTA_GIU);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { DeleteSelectedWindow(); }, ID_ELIMINA_SERRAMENTO);
    Bind(
        wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(Session().History().CanUndo()); }, wxID_UNDO);
    Bind(
        wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(Session().History().CanRedo()); }, wxID_REDO);
    Bind(
        wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(Session().HasJob() && SelectedWindow() > 0); },
        ID_SPOSTA_SU);
    Bind(
        wxEVT_UPDATE_UI,
        [this](wxUpdateUIEvent& event) {
            const int selected = SelectedWindow();
            event.Enable(Session().HasJob() && selected >= 0
                && static_cast<std::size_t>(selected) + 1 < Job().Serramenti.size());
        },
        ID_SPOSTA_GIU);
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        const int key = event.GetKeyCode();
        // A second key for redo, as many programs have it; a menu item holds one.
        if (key == 'Z' && event.GetModifiers() == (wxMOD_CONTROL | wxMOD_SHIFT))
            Redo();
        // The window list would take these as plain arrows before the menu sees them.
        else if ((key == WXK_UP || key == WXK_DOWN) && event.GetModifiers() == wxMOD_ALT)
            MoveSelectedWindow(key == WXK_UP ? -1 : +1);
        else
            event.Skip();
    });
    m_lstSerramenti->Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent&) { ShowWindowListMenu(); });
    m_lstSerramenti->Bind(wxEVT_LIST_KEY_DOWN, [this](wxListEvent& event) {
        if (event.GetKeyCode() == WXK_DELETE)
            DeleteSelectedWindow();
        else
            event.Skip();
    });
}

// Set as soon as the history changes, not when the menu opens: GTK sizes an
// open menu before the update, and a longer label would hide its key.
void CMainFrame::UpdateEditMenu()
{
    wxMenuBar* bar = GetMenuBar();
    if (!bar)
        return;
    const struct {
        int id;
        wxString text;
    } items[] = {{wxID_UNDO, UndoLabel(Session().History())},
        {wxID_REDO, StepLabel(_("Ripeti"), Session().History().RedoLabel(), "Ctrl-Y")}};
    for (const auto& item : items) {
        if (wxMenuItem* menuItem = bar->FindItem(item.id))
            SetItemLabelKeepingMnemonic(menuItem, item.text);
    }
}

std::unique_ptr<wxMenu> CMainFrame::CreateWindowListMenu() const
{
    auto menu = std::make_unique<wxMenu>();
    menu->Append(wxID_UNDO, wxGETTEXT_IN_CONTEXT("undo", "Annulla"));
    menu->Append(wxID_REDO, _("Ripeti"));
    menu->AppendSeparator();
    menu->Append(ID_MODIFICA, _("Modifica"));
    menu->Append(ID_DUPLICA, _("Duplica serramento"));
    menu->Append(ID_SPOSTA_SU, _("Sposta su"));
    menu->Append(ID_SPOSTA_GIU, _("Sposta giu'"));
    menu->Append(ID_ELIMINA_SERRAMENTO, _("Elimina serramento"));
    GiveMenuMnemonics(menu.get());
    return menu;
}

void CMainFrame::ShowWindowListMenu()
{
    const std::unique_ptr<wxMenu> menu = CreateWindowListMenu();
    PopupMenu(menu.get());
}

void CMainFrame::Undo() { ShowChange(Session().Undo(), true); }

void CMainFrame::Redo() { ShowChange(Session().Redo(), false); }

void CMainFrame::DuplicateSelectedWindow()
{
    const int selected = SelectedWindow();
    if (selected < 0)
        return;
    const std::size_t index = static_cast<std::size_t>(selected);
    const JobChange* change = Session().DuplicateWindow(index);
    if (!change)
        return;
    ShowChange(change, false);
    SelectWindow(index + 1); // the copy, ready to modify
}

void CMainFrame::MoveSelectedWindow(int delta)
{
    const int selected = SelectedWindow();
    if (selected < 0)
        return;
    const std::size_t index = static_cast<std::size_t>(selected);
    const JobChange* change = Session().MoveWindow(index, delta);
    if (!change)
        return;
    ShowChange(change, false);
    SelectWindow(delta < 0 ? index - 1 : index + 1);
}

void CMainFrame::ShowChange(const JobChange* change, bool undone)
{
    if (!change)
        return;
    const CCommessa& job = Job();
    ShowJob();
    ShowProfileLock();
    // The first window the step touched, or the one before a removed window.
    const std::size_t shown = undone ? change->CountBefore() : change->CountAfter();
    const std::size_t position = change->Position();
    if (shown > 0)
        SelectWindow(position);
    else if (position > 0)
        SelectWindow(std::min(position, job.Serramenti.size()) - 1);
    UpdateTitle();
}

void CMainFrame::ShowProfileLock() { m_profileLocked = Session().ProfileLocked(); }

void CMainFrame::SelectWindow(std::size_t index)
{
    if (index >= Job().Serramenti.size())
        return;
    const long row = static_cast<long>(index);
    m_lstSerramenti->SetItemState(
        row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    m_lstSerramenti->EnsureVisible(row);
    ShowSelectedDrawing();
}
