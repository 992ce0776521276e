/*
 * Helpers for the GUI tests: they compare a sizer's items with an expected table, put a settings
 * store or a translation catalogue in place for a test, and answer a modal dialog before it opens.
 * The store and the catalogue sit in wxWidgets' global slots, so code under test finds them
 * without being handed anything. An object of these classes has to outlive the code that relies on
 * it.
 */
#include "UiHelpers.h"

#include <gtest/gtest.h>
#include <wx/choicdlg.h>
#include <wx/fileconf.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/translation.h>

std::string KindOf(const wxSizerItem* item)
{
    if (item->IsSpacer())
        return "spacer";
    const wxObject* object = item->IsSizer() ? static_cast<const wxObject*>(item->GetSizer()) : item->GetWindow();
    return std::string(wxString(object->GetClassInfo()->GetClassName()).utf8_str());
}

void ExpectSizerHolds(wxSizer* sizer, const std::vector<SizerEntry>& expected)
{
    // A wrong count returns from this function alone, before the loop can ask for an item that is
    // not there; the calling test goes on.
    ASSERT_EQ(sizer->GetItemCount(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const wxSizerItem* item = sizer->GetItem(i);
        const SizerEntry& e = expected[i];
        EXPECT_EQ(KindOf(item), e.kind) << "item " << i;
        if (item->IsWindow() && e.id != wxID_ANY) {
            EXPECT_EQ(item->GetWindow()->GetId(), e.id) << "item " << i;
        }
        EXPECT_EQ(item->GetProportion(), e.proportion) << "item " << i;
        EXPECT_EQ(item->GetFlag(), e.flags) << "item " << i;
        EXPECT_EQ(item->GetBorder(), e.border) << "item " << i;
    }
}

ScopedStore::ScopedStore()
{
    // Set hands back the previous store, which now belongs to the caller, hence the delete.
    delete wxConfigBase::Set(
        new wxFileConfig("Corvane", "Zorvath", m_dir.File("Corvane.conf"), wxEmptyString, wxCONFIG_USE_LOCAL_FILE));
}

// Deleting the store may still write its file, which works because m_dir is destroyed after this
// body.
ScopedStore::~ScopedStore() { delete wxConfigBase::Set(nullptr); }

AnswerLanguageDialog::AnswerLanguageDialog(int choice) : m_choice(choice) { Register(); }

AnswerLanguageDialog::~AnswerLanguageDialog() { Unregister(); }

int AnswerLanguageDialog::Enter(wxDialog* dialog)
{
    ++shown;
    auto* choose = dynamic_cast<wxSingleChoiceDialog*>(dialog);
    if (!choose)
        return wxID_CANCEL;
    shownTitle = choose->GetTitle();
    shownSelection = choose->GetSelection();
    for (wxWindow* child : choose->GetChildren())
        if (auto* list = dynamic_cast<wxListBox*>(child)) {
            shownChoices = list->GetStrings();
            // The toolkit's best height fits up to ten entries.
            allChoicesVisible = list->GetSize().GetHeight() >= list->GetBestSize().GetHeight();
        }
    if (m_choice < 0)
        return wxID_CANCEL;
    // The caller reads the choice from the dialog, so wxID_OK alone would not carry it.
    choose->SetSelection(m_choice);
    return wxID_OK;
}

Translated::Translated(const wxString& language)
{
    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(CORVANE_OUTPUT_DIR "/languages");
    auto* translations = new wxTranslations;
    wxTranslations::Set(translations);
    translations->SetLanguage(language);
    EXPECT_TRUE(translations->AddCatalog("Corvane")) << language;
}

Translated::~Translated() = default;
