#include "mainframe/WindowListCtrl.h"

#include "app/KalvexApp.h"
#include "catalogue/Formatting.h"

namespace {

std::size_t WindowCount()
{
    const CCommessa* job = wxGetApp().m_commessa.get();
    return job ? job->Serramenti.size() : 0;
}

} // namespace

WindowListCtrl::WindowListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : wxListCtrl(parent, id, pos, size, style | wxLC_VIRTUAL)
{
}

void WindowListCtrl::ShowCurrentJob()
{
    const long selected = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (selected != -1)
        SetItemState(selected, 0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    SetItemCount(static_cast<long>(WindowCount()));
    Refresh();
}

// Read from the current job at every call: the job may have been replaced
// since the rows were counted, and a row past its end shows nothing.
wxString WindowListCtrl::OnGetItemText(long item, long column) const
{
    if (item < 0 || static_cast<std::size_t>(item) >= WindowCount())
        return wxString();
    const CSerramento& window = wxGetApp().m_commessa->Serramenti[static_cast<std::size_t>(item)];
    return column == 0 ? window.Nome : FormatInt(window.Quantita);
}
