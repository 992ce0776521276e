#pragma once

#include <wx/dialog.h>

#include <vector>

class wxListCtrl;
class wxStaticText;
class CSerramento;
struct JobRecompute;

// What computing every window again would change, before anything changes:
// per window the articles whose quantity changes (before -> after), the
// descriptions that change (old -> new), the windows that no longer validate
// with their message, and how many windows stay as they are. "Applica" ends
// with wxID_OK, "Annulla" with wxID_CANCEL. The list is virtual: a large job
// can have hundreds of thousands of rows.
class RecomputeChangesDialog : public wxDialog {
public:
    enum {
        ID_RECOMPUTE_CHANGES = 10310,
        ID_CHANGES_LIST = 10311,
        ID_CHANGES_SUMMARY = 10312,
    };

    // oldWindows are the job's windows as they are now, in the same order as
    // the recompute's.
    RecomputeChangesDialog(wxWindow* parent, const std::vector<CSerramento>& oldWindows, const JobRecompute& recompute);

    wxListCtrl* m_lstChanges = nullptr;
    wxStaticText* m_txtSummary = nullptr;
};
