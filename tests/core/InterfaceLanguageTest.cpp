#include <gtest/gtest.h>
#include <wx/fileconf.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/translation.h>
#include <wx/utils.h>

#include <memory>

#include "TempDir.h"
#include "app/AppSettings.h"
#include "app/InterfaceLanguage.h"

namespace {

int Lang(const char* canonical)
{
    const wxLanguageInfo* info = wxLocale::FindLanguageInfo(canonical);
    return info ? info->Language : wxLANGUAGE_UNKNOWN;
}

std::unique_ptr<wxFileConfig> ConfigAt(const wxString& path)
{
    return std::make_unique<wxFileConfig>("Corvane", "Zorvath", path, wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
}

} // namespace

TEST(InterfaceLanguage, CatalogueLanguageAndFrenchFlag)
{
    const struct {
        const char* canonical;
        int catalogue;
        bool french;
    } cases[] = {
        {"it_IT", 1, false},
        {"fr_FR", 2, true},
        {"de_DE", 3, false},
        {"en_GB", 4, false},
        {"es_ES", 5, false},
        {"ru_RU", 6, false},
        {"en_US", 4, false},
        {"fr_CA", 4, true},
        {"pt_PT", 4, false},
        {"de_CH", 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.canonical);
        ASSERT_NE(Lang(c.canonical), wxLANGUAGE_UNKNOWN);
        CAppSettings settings;
        settings.SetLanguageFromLocale(Lang(c.canonical));
        EXPECT_EQ(settings.LanguageID, c.catalogue);
        EXPECT_EQ(IsFrenchCanonicalName(wxLocale::GetLanguageCanonicalName(Lang(c.canonical))), c.french);
    }
}

TEST(InterfaceLanguage, DefaultLanguageFollowsOnlyTheSixSystemLanguages)
{
    const int english = Lang("en_GB");
    EXPECT_EQ(DefaultLanguage(wxLANGUAGE_DEFAULT, Lang("it_IT")), wxLANGUAGE_DEFAULT);
    EXPECT_EQ(DefaultLanguage(wxLANGUAGE_DEFAULT, Lang("ru_RU")), wxLANGUAGE_DEFAULT);
    EXPECT_EQ(DefaultLanguage(wxLANGUAGE_DEFAULT, Lang("en_US")), english);
    EXPECT_EQ(DefaultLanguage(wxLANGUAGE_DEFAULT, Lang("fr_CA")), english);
    EXPECT_EQ(DefaultLanguage(wxLANGUAGE_DEFAULT, Lang("pt_PT")), english);
    EXPECT_EQ(DefaultLanguage(wxLANGUAGE_DEFAULT, wxLANGUAGE_UNKNOWN), english);
    EXPECT_EQ(DefaultLanguage(Lang("de_DE"), Lang("it_IT")), Lang("de_DE"));
}

TEST(InterfaceLanguage, SystemLanguageWithoutAGeneratedLocale)
{
    // Only C locales exist on a fresh machine; the environment still names the language.
    wxString saved[3];
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (int i = 0; i < 3; ++i)
        wxGetEnv(names[i], &saved[i]);
    wxUnsetEnv("LC_ALL");
    wxUnsetEnv("LC_MESSAGES");
    wxSetEnv("LANG", "it_IT.UTF-8");
    const int italian = SystemLanguage();
    wxSetEnv("LANG", "pt_PT.UTF-8");
    const int portuguese = SystemLanguage();
    for (int i = 0; i < 3; ++i)
        saved[i].empty() ? wxUnsetEnv(names[i]) : wxSetEnv(names[i], saved[i]);
    EXPECT_EQ(wxLocale::GetLanguageCanonicalName(italian), "it_IT");
    EXPECT_EQ(DefaultLanguage(wxLANGUAGE_DEFAULT, italian), wxLANGUAGE_DEFAULT);
    EXPECT_EQ(wxLocale::GetLanguageCanonicalName(portuguese), "pt_PT");
}

TEST(InterfaceLanguage, StoredChoiceRoundTrip)
{
    TempDir dir;
    auto config = ConfigAt(dir.File("Corvane.conf"));
    EXPECT_EQ(ReadStoredLanguage(*config), wxLANGUAGE_DEFAULT); // nothing stored

    const char* stored[] = {"default", "en_GB", "fr_FR", "de_DE", "it_IT", "ru_RU", "es_ES"};
    for (int choice = 0; choice <= 6; ++choice) {
        StoreLanguageChoice(*config, choice);
        wxString text;
        config->Read("/Settings/ui_language", &text);
        EXPECT_EQ(text, stored[choice]);
        const int language = ReadStoredLanguage(*config);
        if (choice == 0)
            EXPECT_EQ(language, wxLANGUAGE_DEFAULT);
        else
            EXPECT_EQ(wxLocale::GetLanguageCanonicalName(language), stored[choice]);
    }

    config->Write("/Settings/ui_language", "xx_NOPE");
    {
        wxLogNull quiet; // the unknown code is logged as an error
        EXPECT_EQ(ReadStoredLanguage(*config), wxLANGUAGE_DEFAULT);
    }

    const wxArrayString texts = LanguageChoiceTexts();
    ASSERT_EQ(texts.size(), 7u);
    EXPECT_EQ(texts[0], "(Use default language)");
    EXPECT_EQ(texts[6], "Spanish");
}

TEST(InterfaceLanguage, TheEnglishCatalogueTranslatesTheInterface)
{
    InterfaceLocale locale;
    locale.Init(LanguageForCanonicalName("en_GB"), CORVANE_OUTPUT_DIR "/languages");
    EXPECT_EQ(locale.GetCanonicalName(), "en_GB");
    EXPECT_EQ(wxGetTranslation("Il file specificato e' inesistente"), "The specified file does not exist");

    locale.Init(LanguageForCanonicalName("it_IT"), CORVANE_OUTPUT_DIR "/languages");
    EXPECT_EQ(wxGetTranslation("Il file specificato e' inesistente"), "Il file specificato e' inesistente");
    wxTranslations::Set(nullptr);
}
