#include "app/LanguageDialog.h"

#include <wx/choicdlg.h>
#include <wx/config.h>
#include <wx/intl.h>

#include "app/InterfaceLanguage.h"
#include "catalogue/MessageBoxes.h"

void ChooseLanguage()
{
    const wxArrayString choices = LanguageChoiceTexts();
    wxSingleChoiceDialog dialog(nullptr, _("Select your prefered language"), _("Language selection"), choices, nullptr,
        wxCHOICEDLG_STYLE | wxCENTRE);
    dialog.SetSize(200, 150);
    dialog.Centre();
    if (dialog.ShowModal() != wxID_OK)
        return;
    wxConfigBase* config = wxConfigBase::Get();
    StoreLanguageChoice(*config, dialog.GetSelection());
    ShowInfoBox(_("You must restart the program for this change to take effect."));
}
