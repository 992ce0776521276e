#include "dialogs/RecomputeChangesDialog.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/KeyboardAccess.h"
#include "catalogue/Formatting.h"
#include "document/Serramento.h"
#include "window/JobRecompute.h"

namespace {

enum Column { WINDOW, CODE, FINISH, DESCRIPTION, BEFORE, AFTER };

wxString Quantity(std::int64_t value) { return wxString::Format("%lld", static_cast<long long>(value)); }

} // namespace

RecomputeChangesDialog::RecomputeChangesDialog(
    wxWindow* parent, const std::vector<CSerramento>& oldWindows, const JobRecompute& recompute)
    : wxDialog(parent, ID_RECOMPUTE_CHANGES, _("Ricalcola tutti i serramenti"), wxDefaultPosition, wxDefaultSize,
        wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_txtSummary = new wxStaticText(this, ID_CHANGES_SUMMARY, wxEmptyString);
    MarkAsMessage(m_txtSummary);
    sizer->Add(m_txtSummary, wxSizerFlags().Expand().Border(wxALL, 8));

    m_lstChanges = new wxListCtrl(
        this, ID_CHANGES_LIST, wxDefaultPosition, FromDIP(wxSize(720, 320)), wxLC_REPORT | wxLC_SINGLE_SEL);
    m_lstChanges->AppendColumn(_("Serramento"), wxLIST_FORMAT_LEFT, FromDIP(140));
    m_lstChanges->AppendColumn(_("Codice"), wxLIST_FORMAT_LEFT, FromDIP(90));
    m_lstChanges->AppendColumn(_("Finitura"), wxLIST_FORMAT_LEFT, FromDIP(80));
    m_lstChanges->AppendColumn(_("Descrizione"), wxLIST_FORMAT_LEFT, FromDIP(260));
    m_lstChanges->AppendColumn(_("Prima"), wxLIST_FORMAT_RIGHT, FromDIP(60));
    m_lstChanges->AppendColumn(_("Dopo"), wxLIST_FORMAT_RIGHT, FromDIP(60));
    sizer->Add(m_lstChanges, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT, 8));

    auto* buttons = new wxStdDialogButtonSizer();
    auto* apply = new wxButton(this, wxID_OK, _("Applica"));
    buttons->AddButton(apply);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, _("Annulla")));
    buttons->Realize();
    sizer->Add(buttons, wxSizerFlags().Right().Border(wxALL, 8));
    SetSizerAndFit(sizer);
    apply->SetDefault();

    FillList(oldWindows, recompute);
    SetUpKeyboardAccess(this);
    CentreOnParent();
}

void RecomputeChangesDialog::FillList(const std::vector<CSerramento>& oldWindows, const JobRecompute& recompute)
{
    const wxColour red = *wxRED;
    std::size_t changed = 0;
    std::size_t failing = 0;
    for (std::size_t i = 0; i < recompute.windows.size(); ++i) {
        const RecomputedWindow& window = recompute.windows[i];
        const wxString name = i < oldWindows.size() ? oldWindows[i].Nome : window.window.Nome;
        if (!window.failure.empty()) {
            const long row = m_lstChanges->InsertItem(m_lstChanges->GetItemCount(), name);
            m_lstChanges->SetItem(row, DESCRIPTION, window.failure);
            m_lstChanges->SetItemTextColour(row, red);
            ++failing;
        }
        if (!recompute.changes[i].empty())
            ++changed;
        for (const ArticleChange& change : recompute.changes[i]) {
            const long row = m_lstChanges->InsertItem(m_lstChanges->GetItemCount(), name);
            m_lstChanges->SetItem(row, CODE, change.codice);
            m_lstChanges->SetItem(row, FINISH, change.finitura);
            m_lstChanges->SetItem(row, DESCRIPTION, change.descrizione);
            m_lstChanges->SetItem(row, BEFORE, Quantity(change.before));
            m_lstChanges->SetItem(row, AFTER, Quantity(change.after));
        }
    }
    wxString summary = wxString::Format(_("Serramenti con articoli modificati: %d. Serramenti senza modifiche: %d."),
        static_cast<int>(changed), static_cast<int>(recompute.UnchangedCount()));
    if (failing > 0)
        summary += "\n" + wxString::Format(_("Serramenti non validi: %d (in rosso)."), static_cast<int>(failing));
    m_txtSummary->SetLabel(summary);
}
