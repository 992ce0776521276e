#pragma once

#include <wx/listctrl.h>

// The main frame's list of the current job's windows. It holds no rows of
// its own: row i shows window i of the job, asked for only when it is on
// screen, so a job of a million windows shows at once.
class WindowListCtrl : public wxListCtrl {
public:
    WindowListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);

    // Shows the current job's windows as they are now; nothing stays selected.
    void ShowCurrentJob();

protected:
    wxString OnGetItemText(long item, long column) const override;
};
