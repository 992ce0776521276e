/*
 * Follows the interface language from the system or a stored setting through to the translated
 * texts. Three numberings meet here and must not be mixed: wxWidgets language ids, the catalogue's
 * language numbers and the positions in the choice dialog. The early tests check the mapping and
 * the default, the middle ones how a choice is stored and read back, and the last ones load real
 * translations. Tests that change the environment or the locale hold a ScopedLocale while they do
 * so.
 */
#include <gtest/gtest.h>
#include <wx/fileconf.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/translation.h>
#include <wx/utils.h>

#include <memory>

#include "ScopedLocale.h"
#include "TempDir.h"
#include "app/AppSettings.h"
#include "app/InterfaceLanguage.h"

namespace {

// Returns wxLANGUAGE_UNKNOWN for a name wxWidgets does not know, so a caller can assert on it.
int Lang(const char* canonical)
{
    const wxLanguageInfo* info = wxLocale::FindLanguageInfo(canonical);
    return info ? info->Language : wxLANGUAGE_UNKNOWN;
}

// The global file name is empty and the style local, so just the given file is used and the user's
// own settings stay out of the test.
std::unique_ptr<wxFileConfig> ConfigAt(const wxString& path)
{
    return std::make_unique<wxFileConfig>("Corvane", "Zorvath", path, wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
}

} // namespace

TEST(InterfaceLanguage, CatalogueLanguageAndFrenchFlag)
{
    // The catalogue number goes by the exact locale, with 4 for all but the listed ones, while the
    // French flag goes by the language: fr_CA has number 4 and still counts as French.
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
    // The first argument is the stored choice, the second the system's language. A result of
    // wxLANGUAGE_DEFAULT means the system can be followed; otherwise English steps in. An explicit
    // choice, as in the last line, wins over the system.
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
    int italian = wxLANGUAGE_UNKNOWN;
    int portuguese = wxLANGUAGE_UNKNOWN;
    {
        ScopedLocale restored;
        // LC_ALL and LC_MESSAGES take precedence over LANG, so they must go before LANG can
        // decide.
        wxUnsetEnv("LC_ALL");
        wxUnsetEnv("LC_MESSAGES");
        wxSetEnv("LANG", "it_IT.UTF-8");
        italian = SystemLanguage();
        wxSetEnv("LANG", "pt_PT.UTF-8");
        portuguese = SystemLanguage();
    }
    EXPECT_EQ(wxLocale::GetLanguageCanonicalName(italian), "it_IT");
    EXPECT_EQ(DefaultLanguage(wxLANGUAGE_DEFAULT, italian), wxLANGUAGE_DEFAULT);
    EXPECT_EQ(wxLocale::GetLanguageCanonicalName(portuguese), "pt_PT");
}

TEST(InterfaceLanguage, StoredChoiceRoundTrip)
{
    TempDir dir;
    auto config = ConfigAt(dir.File("Corvane.conf"));
    EXPECT_EQ(ReadStoredLanguage(*config), wxLANGUAGE_DEFAULT); // nothing stored

    // The index is the position in the dialog, which differs from the catalogue's numbers: English
    // is 1 here and 4 there.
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

    // Written directly, since StoreLanguageChoice takes a position and could not produce an
    // unknown code.
    config->Write("/Settings/ui_language", "xx_NOPE");
    {
        wxLogNull quiet; // the unknown code is logged as an error
        EXPECT_EQ(ReadStoredLanguage(*config), wxLANGUAGE_DEFAULT);
    }

    // Each choice stored is the entry the dialog starts on next time.
    for (int choice = 0; choice <= 6; ++choice) {
        StoreLanguageChoice(*config, choice);
        EXPECT_EQ(StoredLanguageChoice(*config), choice);
    }
}

TEST(InterfaceLanguage, TheDialogStartsOnTheStoredChoice)
{
    TempDir dir;
    auto config = ConfigAt(dir.File("Corvane.conf"));
    EXPECT_EQ(StoredLanguageChoice(*config), 0) << "nothing stored: the default entry";
    // An empty text counts as the default, like a missing key. Regional variants are treated
    // differently from the catalogue number: fr_CA selects the French entry here.
    const struct {
        const char* stored;
        int choice;
    } cases[] = {
        {"default", 0},
        {"", 0},
        {"en_GB", 1},
        {"fr_FR", 2},
        {"de_DE", 3},
        {"it_IT", 4},
        {"ru_RU", 5},
        {"es_ES", 6},
        {"fr_CA", 2}, // a regional variant: its language's entry
        {"de", 3},
        {"en_US", 1},
        {"pt_BR", 0}, // a language the program does not offer
        {"xx_NOPE", 0},
    };
    for (const auto& c : cases) {
        config->Write("/Settings/ui_language", c.stored);
        EXPECT_EQ(StoredLanguageChoice(*config), c.choice) << c.stored;
    }
}

// A user who cannot read the interface's language still finds their own:
// every language is named in itself, whatever the interface speaks.
TEST(InterfaceLanguage, TheDialogNamesEachLanguageInItself)
{
    // In the order of the dialog's entries after the first. The literals are split because a hex
    // escape takes in every hex digit that follows: \xA7 directly before "ais" would swallow the
    // a.
    const char* const own[] = {"English",
        "Fran\xC3\xA7"
        "ais",
        "Deutsch", "Italiano", "\xD0\xA0\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9", "Espa\xC3\xB1ol"};
    const struct {
        const char* interface;
        const char* defaultEntry;
    } interfaces[] = {
        {"it_IT", "(Usa la lingua predefinita)"},
        {"fr_FR",
            "(Utiliser la langue par d\xC3\xA9"
            "faut)"},
        {"de_DE", "(Standardsprache verwenden)"},
    };
    ScopedLocale restored;
    for (const auto& i : interfaces) {
        SCOPED_TRACE(i.interface);
        // Created anew on each pass, so one language's locale is gone before the next is set up.
        InterfaceLocale locale;
        locale.Init(LanguageForCanonicalName(i.interface), CORVANE_OUTPUT_DIR "/languages");
        const wxArrayString texts = LanguageChoiceTexts();
        ASSERT_EQ(texts.size(), 7u);
        EXPECT_EQ(texts[0], wxString::FromUTF8(i.defaultEntry)) << "the default entry is translated";
        // Entry 0 is the translated default, so language n stands at n + 1: six languages and the
        // default make seven texts.
        for (int language = 0; language < KNOWN_LANGUAGE_COUNT; ++language)
            EXPECT_EQ(texts[static_cast<std::size_t>(language) + 1], wxString::FromUTF8(own[language])) << language;
    }
}

TEST(InterfaceLanguage, TheEnglishCatalogueTranslatesTheInterface)
{
    ScopedLocale restored;
    InterfaceLocale locale;
    locale.Init(LanguageForCanonicalName("en_GB"), CORVANE_OUTPUT_DIR "/languages");
    EXPECT_EQ(locale.GetCanonicalName(), "en_GB");
    EXPECT_EQ(wxGetTranslation("Il file specificato e' inesistente"), "The specified file does not exist");

    // The same object is switched to another language. The Italian text is itself the lookup key,
    // so under it_IT it must come back unchanged.
    locale.Init(LanguageForCanonicalName("it_IT"), CORVANE_OUTPUT_DIR "/languages");
    EXPECT_EQ(wxGetTranslation("Il file specificato e' inesistente"), "Il file specificato e' inesistente");
}
