#pragma once

#include <wx/listctrl.h>

#include <cstddef>
#include <unordered_map>

class CCommessa;
class wxMouseEvent;
class wxPaintEvent;

// The main frame's list of the current job's windows. It holds no rows of
// its own: row i shows window i of the job, asked for only when it is on
// screen, so a job of a million windows shows at once.
//
// The last column tells whether the window is complete: the message the
// window dialog would give on OK, in red. It costs the dialog's catalogue
// look-ups, so it is worked out only for rows on screen and kept per row
// until ShowCurrentJob, which drops every kept status. The status column is
// often scrolled out of view, so an incomplete window's name is red too,
// after a warning mark, and the row's tooltip gives its status.
class WindowListCtrl : public wxListCtrl {
public:
    WindowListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);

    // The columns of WindowSummary; widths the user chose in an earlier run
    // come back from the settings when they are as many as the columns.
    void CreateColumns();

    // Shows the current job's windows as they are now; nothing stays
    // selected. Call it after every change of the job.
    void ShowCurrentJob();

    // Widths from the headings and the rows on screen; the name column takes
    // what is left of the list's width. Widths the user chose stay as they are.
    void LayoutColumns();
    // True once the user has dragged a column edge, or the widths came back
    // from the settings.
    bool HasChosenWidths() const { return m_chosenWidths; }
    // Keeps the widths the user chose in the settings store.
    void StoreColumnWidths() const;

    // What a cell shows on screen: its text, and for the name of an
    // incomplete window the warning mark before it. The item texts the list
    // gives out stay the plain names, so typing a name's first letters
    // still finds its row.
    wxString DisplayedText(long item, int column) const;
    // The text of the rows' tooltip: the status of the row under the mouse.
    wxString RowsToolTip() const;

    // How many statuses were worked out since the list was made.
    std::size_t StatusesComputed() const { return m_statusesComputed; }

protected:
    wxString OnGetItemText(long item, long column) const override;
    wxItemAttr* OnGetItemColumnAttr(long item, long column) const override;

private:
    bool IsOnScreen(long item) const;
    // The kept status, worked out first when the row is on screen; empty for
    // a row off screen that was never shown.
    const wxString& Status(long item) const;
    bool IsIncomplete(long item) const;
    void OnRowsPaint(wxPaintEvent& event);
    void OnRowsMotion(wxMouseEvent& event);
    void DrawColouredCells();

    // The status of each row shown since the last change of the job, and the
    // job it was worked out for.
    mutable std::unordered_map<long, wxString> m_statuses;
    mutable const CCommessa* m_statusJob = nullptr;
    mutable int m_statusEstrusore = 0;
    mutable int m_statusProfilo = 0;
    mutable std::size_t m_statusesComputed = 0;
    mutable wxItemAttr m_statusAttr;

    wxWindow* m_rows = nullptr; // the toolkit's window that draws the rows
    bool m_drawingRows = false;
    bool m_chosenWidths = false;
};
