#include "mainframe/WindowListCtrl.h"

#include <wx/control.h>
#include <wx/dcclient.h>

#include <algorithm>
#include <vector>

#include "app/KalvexApp.h"
#include "app/SettingsStore.h"
#include "catalogue/Formatting.h"
#include "mainframe/WindowSummary.h"

namespace {

const CCommessa* CurrentJob() { return wxGetApp().m_commessa.get(); }

std::size_t WindowCount()
{
    const CCommessa* job = CurrentJob();
    return job ? job->Serramenti.size() : 0;
}

bool IsWindow(long item) { return item >= 0 && static_cast<std::size_t>(item) < WindowCount(); }

// Room a column gives its text: the list's own padding and a little air.
constexpr int TEXT_MARGIN = 24;

// Scrolling through a huge job must not keep every status it passed.
constexpr std::size_t MAX_KEPT_STATUSES = 10000;

// The list ends each cell's text this many pixels before the cell's edge.
constexpr int CELL_END_GAP = 8;

// Before the name of an incomplete window: a warning sign, in every language.
const wchar_t* const INCOMPLETE_MARK = L"\u26A0";

} // namespace

WindowListCtrl::WindowListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : wxListCtrl(parent, id, pos, size, style | wxLC_VIRTUAL)
{
    m_statusAttr.SetTextColour(*wxRED);
    Bind(wxEVT_LIST_COL_END_DRAG, [this](wxListEvent& event) {
        m_chosenWidths = true;
        event.Skip();
    });
    // The toolkit's generic list draws all cells of a row in the row's
    // colours and never asks for a cell's own: it leaves the cells that have
    // colours of their own empty, and they are drawn once it has drawn its rows.
    m_rows = GetTargetWindow();
    if (m_rows && m_rows != this) {
        m_rows->Bind(wxEVT_PAINT, &WindowListCtrl::OnRowsPaint, this);
        m_rows->Bind(wxEVT_MOTION, &WindowListCtrl::OnRowsMotion, this);
    }
}

void WindowListCtrl::CreateColumns()
{
    for (int column = 0; column < WindowSummary::COLUMN_COUNT; ++column)
        AppendColumn(WindowSummary::Heading(column),
            WindowSummary::IsRightAligned(column) ? wxLIST_FORMAT_RIGHT : wxLIST_FORMAT_LEFT);
    wxConfigBase* config = wxGetApp().SettingsConfigIfAny();
    if (!config)
        return;
    const std::vector<int> widths
        = SettingsStore(*config).WindowListColumns(static_cast<std::size_t>(GetColumnCount()));
    for (std::size_t column = 0; column < widths.size(); ++column)
        SetColumnWidth(static_cast<int>(column), widths[column]);
    m_chosenWidths = !widths.empty();
}

void WindowListCtrl::ShowCurrentJob()
{
    // Any change of the job may change any window's status, the one in the
    // tooltip too: the mouse's next move asks for it again.
    m_statuses.clear();
    if (m_rows && !RowsToolTip().empty())
        m_rows->UnsetToolTip();
    const long selected = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (selected != -1)
        SetItemState(selected, 0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    SetItemCount(static_cast<long>(WindowCount()));
    Refresh();
}

void WindowListCtrl::LayoutColumns()
{
    if (m_chosenWidths || GetColumnCount() != WindowSummary::COLUMN_COUNT)
        return;
    std::vector<int> widths(WindowSummary::COLUMN_COUNT);
    for (int column = 0; column < WindowSummary::COLUMN_COUNT; ++column)
        widths[column] = GetTextExtent(WindowSummary::Heading(column)).GetWidth() + TEXT_MARGIN;

    // The quantity column is at least 70 pixels; the longest number is the
    // smallest or the largest one, wherever it is in the job.
    int& quantity = widths[WindowSummary::QUANTITY];
    quantity = std::max(quantity, 70);
    if (const CCommessa* job = CurrentJob(); job && !job->Serramenti.empty()) {
        const auto [least, most] = std::minmax_element(job->Serramenti.begin(), job->Serramenti.end(),
            [](const CSerramento& a, const CSerramento& b) { return a.Quantita < b.Quantita; });
        for (int value : {least->Quantita, most->Quantita})
            quantity = std::max(quantity, GetTextExtent(FormatInt(value)).GetWidth() + TEXT_MARGIN);
    }
    // The other columns fit the rows on screen.
    const long count = GetItemCount();
    if (count > 0) {
        const long top = std::max(0L, GetTopItem());
        const long last = std::min(count - 1, top + GetCountPerPage());
        for (long item = top; item <= last; ++item)
            for (int column = 0; column < WindowSummary::COLUMN_COUNT; ++column)
                if (column != WindowSummary::QUANTITY)
                    widths[column]
                        = std::max(widths[column], GetTextExtent(DisplayedText(item, column)).GetWidth() + TEXT_MARGIN);
    }
    // The name column takes the room left, as it did when it was one of two.
    int others = 0;
    for (int column = 1; column < WindowSummary::COLUMN_COUNT; ++column)
        others += widths[column];
    int& name = widths[WindowSummary::NAME];
    name = std::max(name, GetClientSize().GetWidth() - others - 2);
    for (int column = 0; column < WindowSummary::COLUMN_COUNT; ++column)
        if (GetColumnWidth(column) != widths[column])
            SetColumnWidth(column, widths[column]);
}

// Widths the list worked out itself are not kept: the next start fits the
// columns to the job it shows.
void WindowListCtrl::StoreColumnWidths() const
{
    wxConfigBase* config = wxGetApp().SettingsConfigIfAny();
    if (!m_chosenWidths || !config)
        return;
    std::vector<int> widths;
    for (int column = 0; column < GetColumnCount(); ++column)
        widths.push_back(GetColumnWidth(column));
    SettingsStore(*config).SetWindowListColumns(widths);
}

bool WindowListCtrl::IsOnScreen(long item) const
{
    const long top = GetTopItem();
    return item >= top && item <= top + GetCountPerPage();
}

// Kept until ShowCurrentJob. The extruder and profile can be chosen without
// the list being told, so a status worked out for other ones is not kept.
const wxString& WindowListCtrl::Status(long item) const
{
    static const wxString none;
    const CCommessa& job = *CurrentJob();
    if (job.Estrusore != m_statusEstrusore || job.Profilo != m_statusProfilo) {
        m_statuses.clear();
        m_statusEstrusore = job.Estrusore;
        m_statusProfilo = job.Profilo;
    }
    const auto kept = m_statuses.find(item);
    if (kept != m_statuses.end())
        return kept->second;
    // A row off screen is asked for when the list searches its rows by the
    // keys typed: a million of them must not be worked out.
    if (!IsOnScreen(item))
        return none;
    if (m_statuses.size() >= MAX_KEPT_STATUSES)
        m_statuses.clear();
    ++m_statusesComputed;
    const wxString status = WindowSummary::Status(
        job.Serramenti[static_cast<std::size_t>(item)], WindowContext::For(wxGetApp().RulesContext(), job));
    return m_statuses.emplace(item, status).first->second;
}

bool WindowListCtrl::IsIncomplete(long item) const { return IsWindow(item) && !Status(item).empty(); }

// Read from the current job at every call: the job may have been replaced
// since the rows were counted, and a row past its end shows nothing.
wxString WindowListCtrl::DisplayedText(long item, int column) const
{
    if (!IsWindow(item))
        return wxString();
    if (column == WindowSummary::STATUS)
        return Status(item);
    const wxString text = WindowSummary::Text(CurrentJob()->Serramenti[static_cast<std::size_t>(item)], column);
    if (column != WindowSummary::NAME || !IsIncomplete(item))
        return text;
    return text.empty() ? wxString(INCOMPLETE_MARK) : wxString(INCOMPLETE_MARK) + " " + text;
}

wxString WindowListCtrl::OnGetItemText(long item, long column) const
{
    const int cell = static_cast<int>(column);
    // While the list draws its rows, a cell it would draw in the wrong
    // colour is left empty: DrawColouredCells draws it afterwards. A
    // selected row keeps the selection's colours, mark included.
    if (m_drawingRows && OnGetItemColumnAttr(item, column))
        return GetItemState(item, wxLIST_STATE_SELECTED) ? DisplayedText(item, cell) : wxString();
    // Else the plain name, which the list searches when the user types.
    if (cell == WindowSummary::NAME && IsWindow(item))
        return WindowSummary::Text(CurrentJob()->Serramenti[static_cast<std::size_t>(item)], cell);
    return DisplayedText(item, cell);
}

wxItemAttr* WindowListCtrl::OnGetItemColumnAttr(long item, long column) const
{
    if (column != WindowSummary::STATUS && column != WindowSummary::NAME)
        return nullptr;
    return IsIncomplete(item) ? &m_statusAttr : nullptr;
}

void WindowListCtrl::OnRowsPaint(wxPaintEvent& event)
{
    if (m_drawingRows) { // the list's own drawing, asked for just below
        event.Skip();
        return;
    }
    m_drawingRows = true;
    m_rows->ProcessWindowEventLocally(event);
    m_drawingRows = false;
    DrawColouredCells();
}

// Where and how the generic list draws a cell's text: from the cell's label
// rectangle, vertically centred, cut short with an ellipsis. A selected row
// keeps the selection's colours, as the list does for a whole row.
void WindowListCtrl::DrawColouredCells()
{
    const long count = GetItemCount();
    if (count == 0)
        return;
    wxPaintDC dc(m_rows);
    dc.SetFont(GetFont());
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const long top = std::max(0L, GetTopItem());
    const long last = std::min(count - 1, top + GetCountPerPage());
    for (long item = top; item <= last; ++item) {
        if (GetItemState(item, wxLIST_STATE_SELECTED))
            continue;
        for (int column = 0; column < GetColumnCount(); ++column) {
            const wxItemAttr* attr = OnGetItemColumnAttr(item, column);
            wxRect cell;
            if (!attr || !attr->HasTextColour() || !GetSubItemRect(item, column, cell, wxLIST_RECT_LABEL))
                continue;
            cell.SetPosition(m_rows->ScreenToClient(ClientToScreen(cell.GetPosition())));
            const int width = GetColumnWidth(column) - CELL_END_GAP;
            if (width <= 0)
                continue;
            const wxString text
                = wxControl::Ellipsize(DisplayedText(item, column), dc, wxELLIPSIZE_END, width, wxELLIPSIZE_FLAGS_NONE);
            const int height = dc.GetTextExtent(text).GetHeight();
            const wxDCClipper clip(dc, wxRect(cell.x, cell.y, width, cell.height));
            dc.SetTextForeground(attr->GetTextColour());
            dc.DrawText(text, cell.x, cell.y + cell.height / 2 - (height + 1) / 2);
        }
    }
}

// The status of the row under the mouse, for a window whose status column
// may be out of view.
void WindowListCtrl::OnRowsMotion(wxMouseEvent& event)
{
    event.Skip();
    int flags = 0;
    const long item = HitTest(event.GetPosition(), flags);
    const wxString status = item == wxNOT_FOUND ? wxString() : DisplayedText(item, WindowSummary::STATUS);
    if (status == RowsToolTip())
        return;
    if (status.empty())
        m_rows->UnsetToolTip();
    else
        m_rows->SetToolTip(status);
}

wxString WindowListCtrl::RowsToolTip() const { return m_rows ? m_rows->GetToolTipText() : wxString(); }
