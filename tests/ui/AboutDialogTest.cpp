/*
 * Checks the About dialog's layout, pictures, version label, translation and settings. The tests
 * build the dialog without a parent, never show it, and reach its parts by their index in the
 * sizers, so a reordered layout breaks them. For the translation test a message catalogue is
 * assembled in memory and fed to the toolkit through a loader, so no translation file is needed; a
 * ScopedLocale then removes it again.
 */
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/fileconf.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/translation.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "PictureChecks.h"
#include "TempDir.h"
#include "UiHelpers.h"
#include "dialogs/AboutDialog.h"

namespace {

// A message catalogue in the .mo layout, built in memory from a few pairs.
std::string MakeMoCatalogue(std::vector<std::pair<std::string, std::string>> pairs)
{
    // This entry names the character set and counts as a pair like the others, so count is one
    // more than the caller's pairs.
    pairs.insert(pairs.begin(), {"", "Content-Type: text/plain; charset=UTF-8\n"});
    const uint32_t count = pairs.size();
    // The header takes 28 bytes and each table 8 per pair. One given pair makes count 2: originals
    // at 28, translations at 44, strings from 60.
    const uint32_t originals = 28, translations = originals + 8 * count;
    std::string strings, tables(16 * count, '\0');
    uint32_t offset = translations + 8 * count;
    // Writes the value lowest byte first, whatever the byte order of the machine.
    auto put = [&tables](size_t at, uint32_t value) {
        for (int b = 0; b < 4; ++b)
            tables[at + b] = char((value >> (8 * b)) & 0xff);
    };
    for (int side = 0; side < 2; ++side)
        for (uint32_t i = 0; i < count; ++i) {
            const std::string& text = side == 0 ? pairs[i].first : pairs[i].second;
            // The length leaves out the closing zero byte but the offset counts it: the 16
            // characters of "CORVANE versione" are entered as 16 and move the offset by 17.
            put(8 * (side * count + i), text.size());
            put(8 * (side * count + i) + 4, offset);
            strings += text + '\0';
            offset += text.size() + 1;
        }
    std::string header(28, '\0');
    // Filled in last, when offset has reached the end of the strings. The hash table has size 0
    // and is placed there.
    const uint32_t fields[] = {0x950412de, 0, count, originals, translations, 0, offset};
    for (int f = 0; f < 7; ++f)
        for (int b = 0; b < 4; ++b)
            header[4 * f + b] = char((fields[f] >> (8 * b)) & 0xff);
    return header + tables + strings;
}

// Serves one French catalogue from memory.
class MemoryCatalogueLoader : public wxTranslationsLoader {
public:
    explicit MemoryCatalogueLoader(std::string mo) : m_mo(std::move(mo)) { }
    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString& lang) override
    {
        if (lang != "fr")
            return nullptr;
        // The buffer only borrows the bytes of m_mo, which must stay unchanged while it is in use.
        return wxMsgCatalog::CreateFromData(wxScopedCharBuffer::CreateNonOwned(m_mo.data(), m_mo.size()), domain);
    }
    wxArrayString GetAvailableTranslations(const wxString&) const override { return wxArrayString(1, "fr"); }

private:
    std::string m_mo;
};

wxString LabelOf(const wxSizerItem* item) { return item->GetWindow()->GetLabel(); }

// The first label of the text column beside the icon.
wxString VersionLabel(wxDialog& dialog)
{
    // Row 0 of the dialog, then its third item, since the spacer is item 1. The size_t casts are
    // needed because a plain 0 could also be a null window or sizer pointer.
    wxSizer* texts = dialog.GetSizer()->GetItem(size_t(0))->GetSizer()->GetItem(2)->GetSizer();
    return LabelOf(texts->GetItem(size_t(0)));
}

} // namespace

TEST(AboutDialog, ShowsIconTextsButtonLogoAndLicenceInOrder)
{
    CAboutDialog dialog(nullptr);
    EXPECT_EQ(dialog.GetId(), 10043);
    EXPECT_EQ(dialog.GetTitle(), "Informazioni su Zorvath");
    EXPECT_EQ(dialog.GetName(), "dialog");
    EXPECT_TRUE(dialog.HasFlag(wxRESIZE_BORDER));

    wxSizer* main = dialog.GetSizer();
    // The order matters here: the lookups below use the same indexes.
    ExpectSizerHolds(main,
        {
            {"wxBoxSizer", wxID_ANY, 0, wxEXPAND | wxALL, 5},
            {"wxButton", wxID_OK, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5},
            {"wxStaticBitmap", wxID_ANY, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5},
            {"wxStaticText", wxID_ANY, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5},
        });
    wxSizer* head = main->GetItem(size_t(0))->GetSizer();
    ExpectSizerHolds(head,
        {
            {"wxStaticBitmap", wxID_ANY, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5},
            {"spacer", wxID_ANY, 0, 0, 0},
            {"wxBoxSizer", wxID_ANY, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5},
        });
    EXPECT_EQ(head->GetItem(1)->GetMinSize(), wxSize(5, 5));
    wxSizer* texts = head->GetItem(2)->GetSizer();
    ExpectSizerHolds(texts,
        {
            {"wxStaticText", wxID_ANY, 0, wxALL, 5},
            {"wxStaticText", wxID_ANY, 0, wxALL, 5},
            {"wxStaticText", wxID_ANY, 0, wxALL, 5},
        });

    EXPECT_EQ(VersionLabel(dialog), "CORVANE versione"); // until the version is given
    EXPECT_EQ(LabelOf(texts->GetItem(1)), "Configuratore Zorvath");
    EXPECT_TRUE(LabelOf(texts->GetItem(2)).Contains("Zorvath")); // the rights notice
    EXPECT_NE(LabelOf(main->GetItem(3)), "");                    // the licence notice

    const wxWindow* ok = main->GetItem(1)->GetWindow();
    EXPECT_EQ(ok->GetId(), wxID_OK);
    // The label may carry an ampersand for the keyboard shortcut.
    EXPECT_EQ(wxControl::RemoveMnemonics(ok->GetLabel()), "OK");

    const auto* icon = static_cast<wxStaticBitmap*>(head->GetItem(size_t(0))->GetWindow());
    EXPECT_EQ(icon->GetBitmap().GetSize(), wxSize(48, 48));
    EXPECT_EQ(icon->GetMinSize(), wxSize(48, 48));
    const auto* logo = static_cast<wxStaticBitmap*>(main->GetItem(2)->GetWindow());
    EXPECT_EQ(logo->GetBitmap().GetSize(), wxSize(322, 62));
    EXPECT_TRUE(logo->GetBitmap().HasAlpha());
    EXPECT_EQ(logo->GetMinSize(), wxSize(322, 62));
}

// Both pictures carry their double-size drawings, so a screen with a scale
// factor of 2 shows them sharp in the same place and logical size.
TEST(AboutDialog, PicturesAreSharpAtScale2)
{
    CAboutDialog dialog(nullptr);
    wxSizer* main = dialog.GetSizer();
    const auto* icon
        = static_cast<wxStaticBitmap*>(main->GetItem(size_t(0))->GetSizer()->GetItem(size_t(0))->GetWindow());
    const auto* logo = static_cast<wxStaticBitmap*>(main->GetItem(2)->GetWindow());
    {
        // The trace lasts until the closing brace, so a failure names the right picture.
        SCOPED_TRACE("maker icon");
        ExpectSharpAtScale2(ShownBundle(*icon), wxSize(48, 48));
    }
    {
        SCOPED_TRACE("logo");
        ExpectSharpAtScale2(ShownBundle(*logo), wxSize(322, 62));
        // Twice 322 x 62: the large drawing could lack transparency even when the normal one has
        // it.
        EXPECT_TRUE(ShownBundle(*logo).GetBitmap(wxSize(644, 124)).HasAlpha());
    }
}

TEST(AboutDialog, VersionTextFollowsThePrefixAfterOneBlank)
{
    const struct {
        const char* version;
        const char* label;
    } cases[] = {{"0.81", "CORVANE versione 0.81"}, {"1.2.3-beta", "CORVANE versione 1.2.3-beta"}};
    for (const auto& c : cases) {
        CAboutDialog dialog(nullptr);
        dialog.SetVersionText("0.80"); // replaced, not added to
        dialog.SetVersionText(c.version);
        EXPECT_EQ(VersionLabel(dialog), c.label);
    }
}

TEST(AboutDialog, TheVersionPrefixIsTranslated)
{
    // Checked first, because ScopedLocale can only return to the state with none installed.
    ASSERT_EQ(wxTranslations::Get(), nullptr) << "another test left translations installed";
    ScopedLocale untranslatedAfterwards;
    auto* translations = new wxTranslations;
    translations->SetLoader(new MemoryCatalogueLoader(MakeMoCatalogue({{"CORVANE versione", "CORVANE version"}})));
    // The toolkit now owns translations and, through it, the loader.
    wxTranslations::Set(translations);
    // The language has to be set before AddCatalog, which uses it to choose the catalogue.
    translations->SetLanguage("fr");
    ASSERT_TRUE(translations->AddCatalog("Corvane"));
    {
        CAboutDialog dialog(nullptr);
        dialog.SetVersionText("0.81");
        EXPECT_EQ(VersionLabel(dialog), "CORVANE version 0.81");
    }
}

TEST(AboutDialog, KeepsNoSavedLayout)
{
    ScopedStore store;
    {
        // The dialog is destroyed before the check, so a layout saved on closing would already be
        // in the store.
        CAboutDialog dialog(nullptr);
        dialog.Move(200, 150);
    }
    EXPECT_FALSE(store.Store().HasGroup("/WindowsLayout"));
}
