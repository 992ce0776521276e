/*
 * Turns a finished recompute into a summary and a list of differences, and asks whether to apply
 * it. ListChanges flattens the per-window results into ready-made text rows and counts the windows
 * concerned; the constructor writes the counts into the summary and moves the rows into a
 * ChangesList, which serves them to the virtual list on demand. Both inputs are only read, and
 * only during construction, so the dialog changes nothing itself: the caller acts on the modal
 * result.
 */
#include "dialogs/RecomputeChangesDialog.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <array>

#include "app/KeyboardAccess.h"
#include "catalogue/Formatting.h"
#include "document/Serramento.h"
#include "window/JobRecompute.h"

namespace {

// Numbers both the cells of a row and the list's columns, so its order must match the AppendColumn
// calls and the braced cell list in ListChanges.
enum Column { WINDOW, CODE, FINISH, DESCRIPTION, BEFORE, AFTER, COLUMN_COUNT };

wxString Quantity(std::int64_t value) { return wxString::Format("%lld", static_cast<long long>(value)); }

struct ChangeRow {
    std::array<wxString, COLUMN_COUNT> cells;
    bool failure = false; // the window does not validate: shown in red
};

// The rows are made once; the list asks for the ones it shows.
class ChangesList : public wxListCtrl {
public:
    // A virtual list stores no items: it knows only the count given to SetItemCount and asks for
    // text by row number. The count is taken from m_rows, which is not changed afterwards, so the
    // indexes it asks for stay in range.
    ChangesList(wxWindow* parent, std::vector<ChangeRow> rows)
        : wxListCtrl(parent, RecomputeChangesDialog::ID_CHANGES_LIST, wxDefaultPosition,
            parent->FromDIP(wxSize(860, 320)), wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_VIRTUAL),
          m_rows(std::move(rows))
    {
        m_failureAttr.SetTextColour(*wxRED);
        AppendColumn(_("Serramento"), wxLIST_FORMAT_LEFT, FromDIP(140));
        AppendColumn(_("Codice"), wxLIST_FORMAT_LEFT, FromDIP(90));
        AppendColumn(_("Finitura"), wxLIST_FORMAT_LEFT, FromDIP(80));
        AppendColumn(_("Descrizione"), wxLIST_FORMAT_LEFT, FromDIP(400)); // room for old -> new
        AppendColumn(_("Prima"), wxLIST_FORMAT_RIGHT, FromDIP(60));
        AppendColumn(_("Dopo"), wxLIST_FORMAT_RIGHT, FromDIP(60));
        SetItemCount(static_cast<long>(m_rows.size()));
    }

protected:
    wxString OnGetItemText(long item, long column) const override
    {
        return m_rows[static_cast<std::size_t>(item)].cells[static_cast<std::size_t>(column)];
    }
    // Null means the normal look. The list does not take ownership of the returned pointer, so one
    // shared attribute serves all the red rows; it is mutable because this const method must
    // return a non-const pointer.
    wxItemAttr* OnGetItemAttr(long item) const override
    {
        return m_rows[static_cast<std::size_t>(item)].failure ? &m_failureAttr : nullptr;
    }

private:
    std::vector<ChangeRow> m_rows;
    mutable wxItemAttr m_failureAttr;
};

struct Listed {
    std::vector<ChangeRow> rows;
    std::size_t changed = 0;
    std::size_t failing = 0;
};

// One window can give several rows but adds at most one to each count. A window with a failure,
// two article changes and one description change gives four rows, adds one to changed and one to
// failing, and has only its failure row in red. The changes and descriptions lists must have an
// entry for each recomputed window, as they are indexed alike.
Listed ListChanges(const std::vector<CSerramento>& oldWindows, const JobRecompute& recompute)
{
    Listed listed;
    for (std::size_t i = 0; i < recompute.windows.size(); ++i) {
        const RecomputedWindow& window = recompute.windows[i];
        // The name the user knows is the current one; the recomputed window's name serves only
        // when there is no old window at this position.
        const wxString name = i < oldWindows.size() ? oldWindows[i].Nome : window.window.Nome;
        if (!window.failure.empty()) {
            ChangeRow row;
            row.cells[WINDOW] = name;
            row.cells[DESCRIPTION] = window.failure;
            row.failure = true;
            listed.rows.push_back(std::move(row));
            ++listed.failing;
        }
        // Counts windows with changed quantities, not rows. A window where only descriptions
        // differ still gets rows below but is not counted here; the summary takes that number from
        // DescriptionOnlyCount.
        if (!recompute.changes[i].empty())
            ++listed.changed;
        for (const ArticleChange& change : recompute.changes[i]) {
            ChangeRow row;
            row.cells = {name, change.codice, change.finitura, change.descrizione, Quantity(change.before),
                Quantity(change.after)};
            listed.rows.push_back(std::move(row));
        }
        // The quantities stay; what the bill calls the line changes.
        for (const DescriptionChange& change : recompute.descriptions[i]) {
            ChangeRow row;
            row.cells[WINDOW] = name;
            row.cells[CODE] = change.codice;
            row.cells[FINISH] = change.finitura;
            row.cells[DESCRIPTION] = change.before + L" \u2192 " + change.after;
            listed.rows.push_back(std::move(row));
        }
    }
    return listed;
}

} // namespace

RecomputeChangesDialog::RecomputeChangesDialog(
    wxWindow* parent, const std::vector<CSerramento>& oldWindows, const JobRecompute& recompute)
    : wxDialog(parent, ID_RECOMPUTE_CHANGES, _("Ricalcola tutti i serramenti"), wxDefaultPosition, wxDefaultSize,
        wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    Listed listed = ListChanges(oldWindows, recompute);
    wxString summary = wxString::Format(_("Serramenti con articoli modificati: %d. Serramenti senza modifiche: %d."),
        static_cast<int>(listed.changed), static_cast<int>(recompute.UnchangedCount()));
    if (const std::size_t described = recompute.DescriptionOnlyCount(); described > 0)
        summary += "\n"
            + wxString::Format(_("Serramenti con le sole descrizioni modificate: %d."), static_cast<int>(described));
    if (listed.failing > 0)
        summary
            += "\n" + wxString::Format(_("Serramenti non validi: %d (in rosso)."), static_cast<int>(listed.failing));

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_txtSummary = new wxStaticText(this, ID_CHANGES_SUMMARY, summary);
    MarkAsMessage(m_txtSummary);
    sizer->Add(m_txtSummary, wxSizerFlags().Expand().Border(wxALL, 8));

    m_lstChanges = new ChangesList(this, std::move(listed.rows));
    sizer->Add(m_lstChanges, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT, 8));

    // Realize puts the buttons in the platform's usual order, whatever the order they were added
    // in, and must come after both are added.
    auto* buttons = new wxStdDialogButtonSizer();
    auto* apply = new wxButton(this, wxID_OK, _("Applica"));
    buttons->AddButton(apply);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, _("Annulla")));
    buttons->Realize();
    sizer->Add(buttons, wxSizerFlags().Right().Border(wxALL, 8));
    // Fits the dialog to its contents and makes that its smallest size. When the user enlarges it,
    // the list takes the extra height, being the only item with a stretch factor. Centring comes
    // last because it depends on the final size.
    SetSizerAndFit(sizer);
    apply->SetDefault();
    SetUpKeyboardAccess(this);
    CentreOnParent();
}
