/*
 * Turns stored settings and the system's locale into a toolkit language id and a catalogue
 * language code, and loads the matching translations. One table of known languages drives the
 * lookups and the choice list; there, position 0 is the default entry and table index i is
 * position i + 1. InterfaceLocale::Init fixes the language and its canonical name, which
 * FormatDateTime uses afterwards, so Init has to run first.
 */
#include "app/InterfaceLanguage.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/translation.h>
#include <wx/utils.h>

#include <clocale>
#include <cstring>

#include "app/LocalDates.h"
#include "app/SettingsStore.h"

namespace {

// The order is the order of the choice list. Settings keep the canonical name and not the
// position, so reordering leaves stored choices intact.
const KnownLanguage g_known[KNOWN_LANGUAGE_COUNT] = {
    {"en_GB", "English", 4},
    {"fr_FR", u8"Fran\u00e7ais", 2},
    {"de_DE", "Deutsch", 3},
    {"it_IT", "Italiano", 1},
    {"ru_RU", u8"\u0420\u0443\u0441\u0441\u043a\u0438\u0439", 6},
    {"es_ES", u8"Espa\u00f1ol", 5},
};

const KnownLanguage* FindKnown(const wxString& canonicalName)
{
    for (const KnownLanguage& known : g_known)
        if (canonicalName == known.canonicalName)
            return &known;
    return nullptr;
}

// "it_IT.UTF-8@euro" -> "it_IT"
wxString LocaleNameOf(const wxString& value) { return value.BeforeFirst('.').BeforeFirst('@'); }

} // namespace

const KnownLanguage* KnownLanguages() { return g_known; }

int LanguageForCanonicalName(const wxString& canonicalName)
{
    // Languages outside the table are refused even when the toolkit knows them.
    if (!FindKnown(canonicalName))
        return wxLANGUAGE_UNKNOWN;
    const wxLanguageInfo* info = wxLocale::FindLanguageInfo(canonicalName);
    return info ? info->Language : wxLANGUAGE_UNKNOWN;
}

int CatalogueLanguageFor(int language)
{
    // The whole canonical name must match: "fr_FR" gives 2, but "fr_CA" isn't in the table and
    // falls back to 4, the English entry's code.
    const KnownLanguage* known = FindKnown(wxLocale::GetLanguageCanonicalName(language));
    return known ? known->catalogueLanguage : 4;
}

bool IsFrenchCanonicalName(const wxString& canonicalName) { return canonicalName.StartsWith("fr"); }

int ReadStoredLanguage(wxConfigBase& config)
{
    const wxString stored = SettingsStore(config).UiLanguage();
    // An empty value and the word "default" both mean no explicit choice.
    if (stored.empty() || stored == "default")
        return wxLANGUAGE_DEFAULT;
    const wxLanguageInfo* info = wxLocale::FindLanguageInfo(stored);
    if (info)
        return info->Language;
    wxLogError("Uknown locale code '%s' in registry.", stored);
    return wxLANGUAGE_DEFAULT;
}

// An explicit language passes unchanged. A default stays default only if the system's language is
// in the table; on a Dutch system it becomes en_GB.
int DefaultLanguage(int language, int systemLanguage)
{
    if (language != wxLANGUAGE_DEFAULT)
        return language;
    if (FindKnown(wxLocale::GetLanguageCanonicalName(systemLanguage)))
        return wxLANGUAGE_DEFAULT;
    return LanguageForCanonicalName("en_GB");
}

int DefaultLanguage(int language) { return DefaultLanguage(language, SystemLanguage()); }

int SystemLanguage()
{
    const int language = wxLocale::GetSystemLanguage();
    if (language != wxLANGUAGE_UNKNOWN)
        return language;
    // The toolkit only recognises generated locales; read the environment
    // the way the C library would pick the messages locale.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        wxString value;
        // Empty variables are skipped like unset ones. The first one with a value decides, even if
        // it isn't recognised, so a strange LC_ALL hides a good LANG.
        if (!wxGetEnv(variable, &value) || value.empty())
            continue;
        const wxLanguageInfo* info = wxLocale::FindLanguageInfo(LocaleNameOf(value));
        return info ? info->Language : static_cast<int>(wxLANGUAGE_UNKNOWN);
    }
    return wxLANGUAGE_UNKNOWN;
}

wxArrayString LanguageChoiceTexts()
{
    wxArrayString texts;
    // Must stay first, since the position functions below count it as 0.
    texts.push_back(_("(Use default language)"));
    for (const KnownLanguage& known : g_known)
        texts.push_back(wxString::FromUTF8(known.ownName));
    return texts;
}

int StoredLanguageChoice(wxConfigBase& config)
{
    const wxString stored = SettingsStore(config).UiLanguage();
    if (stored.empty() || stored == "default")
        return 0;
    // An exact name is looked for first, then the language alone: "it_IT" gives 4, and "fr_CA"
    // matches "fr_FR" by "fr" and gives 2. Anything else shows as the default entry.
    for (int i = 0; i < KNOWN_LANGUAGE_COUNT; ++i)
        if (stored == g_known[i].canonicalName)
            return i + 1;
    const wxString language = stored.BeforeFirst('_');
    for (int i = 0; i < KNOWN_LANGUAGE_COUNT; ++i)
        if (language == wxString(g_known[i].canonicalName).BeforeFirst('_'))
            return i + 1;
    return 0;
}

void StoreLanguageChoice(wxConfigBase& config, int choice)
{
    // Position 0 and anything out of range, such as -1 for no selection, store "default".
    const bool known = choice >= 1 && choice <= KNOWN_LANGUAGE_COUNT;
    SettingsStore(config).SetUiLanguage(known ? wxString(g_known[choice - 1].canonicalName) : wxString("default"));
}

void InterfaceLocale::Init(int language, const wxString& languagesDir)
{
    // The default is resolved here, so m_language holds the system's language or unknown, not the
    // default id.
    m_language = language == wxLANGUAGE_DEFAULT ? SystemLanguage() : language;
    m_canonicalName = wxLocale::GetLanguageCanonicalName(m_language);

    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(languagesDir);
    auto* translations = new wxTranslations;
    // The toolkit takes ownership of the object, so it must not be deleted here.
    wxTranslations::Set(translations);
    // The language has to be set before the catalogues are added, as they are looked up for it.
    // Without a name the toolkit chooses by itself.
    if (!m_canonicalName.empty())
        translations->SetLanguage(m_canonicalName);
    wxLogNull quiet; // a language without catalogues simply stays untranslated
    translations->AddStdCatalog();
    translations->AddCatalog("Corvane");
    UseLanguageForSystemCatalogues(m_canonicalName);
}

wxString InterfaceLocale::FormatDateTime(const wxDateTime& when) const
{
    return FormatInterfaceDateTime(when, m_canonicalName);
}

void UseLanguageForSystemCatalogues(const wxString& canonicalName)
{
    if (canonicalName.empty())
        return;
    // gettext ignores LANGUAGE while the messages locale is plain "C";
    // C.UTF-8 exists on every system and needs no generated locale.
    const char* messages = std::setlocale(LC_MESSAGES, nullptr);
    // A null second argument above only queries the locale. One that is already set to something
    // else is left alone.
    if (!messages || std::strcmp(messages, "C") == 0 || std::strcmp(messages, "POSIX") == 0)
        std::setlocale(LC_MESSAGES, "C.UTF-8");
    const wxString language = canonicalName.BeforeFirst('_');
    // The region comes first and the plain language second: "it_IT" gives "it_IT:it". A name
    // without a region is its own language and is listed once.
    const wxString list = language == canonicalName ? language : canonicalName + ":" + language;
    wxSetEnv("LANGUAGE", list);
}
