#include "app/LanguageDialog.h"

#include <wx/choicdlg.h>
#include <wx/intl.h>
#include <wx/listbox.h>

#include <algorithm>

#include "app/InterfaceLanguage.h"
#include "app/KalvexApp.h"
#include "catalogue/MessageBoxes.h"

namespace {

wxListBox* ListOf(wxDialog& dialog)
{
    // The toolkit's wxDynamicCast static_casts before it checks the class,
    // undefined behaviour for the dialog's other children.
    for (wxWindow* child : dialog.GetChildren())
        if (auto* list = dynamic_cast<wxListBox*>(child))
            return list;
    return nullptr;
}

// The toolkit knows the height of a row only once the list is on screen:
// then grow the dialog by the rows the list is missing. The rows shown are
// the visible height divided by the row height, rounded down, so the visible
// height divided by them is never less than a row.
void GrowUntilEveryEntryShows(wxDialog& dialog)
{
    wxListBox* list = ListOf(dialog);
    if (!list)
        return;
    const int perPage = list->GetCountPerPage();
    const int count = static_cast<int>(list->GetCount());
    if (perPage >= count)
        return;
    const int rowHeight = perPage > 0 ? list->GetClientSize().GetHeight() / perPage : list->GetCharHeight() + 8;
    dialog.SetSize(dialog.GetSize() + wxSize(0, (count - std::max(perPage, 0)) * rowHeight));
}

} // namespace

void ChooseLanguage()
{
    wxConfigBase& config = wxGetApp().SettingsConfig();
    const wxArrayString choices = LanguageChoiceTexts();
    wxSingleChoiceDialog dialog(nullptr, _("Select your preferred language"), _("Language selection"), choices, nullptr,
        wxCHOICEDLG_STYLE | wxCENTRE);
    // The choice in force is where the user starts.
    dialog.SetSelection(StoredLanguageChoice(config));
    dialog.SetSize(200, 150);
    dialog.Centre();
    dialog.Bind(wxEVT_SHOW, [&dialog](wxShowEvent& event) {
        event.Skip();
        if (event.IsShown())
            dialog.CallAfter([&dialog] { GrowUntilEveryEntryShows(dialog); });
    });
    if (dialog.ShowModal() != wxID_OK)
        return;
    StoreLanguageChoice(config, dialog.GetSelection());
    wxGetApp().StoreSettings();
    ShowInfoBox(_("You must restart the program for this change to take effect."));
}
