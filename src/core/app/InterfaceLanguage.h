#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

class wxConfigBase;
class wxDateTime;

// The six interface languages the program knows, in the order of the
// language dialog, with the catalogue language code of each.
struct KnownLanguage {
    const char* canonicalName; // as stored in "ui_language"
    const char* ownName;       // its entry in the language dialog, in UTF-8: the language's own name
    int catalogueLanguage;     // LANGUAGE_ID of the catalogue descriptions
};
const KnownLanguage* KnownLanguages();
constexpr int KNOWN_LANGUAGE_COUNT = 6;

// Toolkit language id of a known language's canonical name, or wxLANGUAGE_UNKNOWN.
int LanguageForCanonicalName(const wxString& canonicalName);

// Catalogue language code for a toolkit language: 1 Italian, 2 French,
// 3 German, 4 English, 5 Spanish, 6 Russian; 4 for every other language.
int CatalogueLanguageFor(int language);

// True when the interface language's canonical name begins with "fr".
bool IsFrenchCanonicalName(const wxString& canonicalName);

// The stored interface language, or wxLANGUAGE_DEFAULT when none is stored
// or the stored text is unknown (which is logged as an error).
int ReadStoredLanguage(wxConfigBase& config);

// A language given explicitly stays; for wxLANGUAGE_DEFAULT the system
// language is kept as the default when it is one of the six, else English.
int DefaultLanguage(int language, int systemLanguage);
int DefaultLanguage(int language);

// The system's language, also when its locale is not generated on this machine.
int SystemLanguage();

// Texts of the language dialog: "(Use default language)", translated, then
// the six, each in its own language and never translated, so that a user
// who cannot read the interface still finds theirs.
wxArrayString LanguageChoiceTexts();

// The entry of the language dialog that stands for the stored choice: 1 to 6
// for a known language (a regional variant picks its language's entry), 0
// when none is stored, "default" is, or the stored text is no known language.
int StoredLanguageChoice(wxConfigBase& config);

// Stores the choice of the language dialog: 0 is "(Use default language)",
// 1 to 6 the known languages in dialog order.
void StoreLanguageChoice(wxConfigBase& config, int choice);

// Makes the libraries that translate through the system's message catalogues
// (the toolkit's dialogs and stock buttons) speak the interface language,
// also on a system whose locale for that language is not generated.
void UseLanguageForSystemCatalogues(const wxString& canonicalName);

// Sets up the message catalogues ("wxstd" and "Corvane") for the language,
// looked up under languagesDir. wxLANGUAGE_DEFAULT follows the system.
// No C locale is changed: numbers and file formats stay the same in every language.
class InterfaceLocale {
public:
    void Init(int language, const wxString& languagesDir);

    int GetLanguage() const { return m_language; }
    const wxString& GetCanonicalName() const { return m_canonicalName; }
    // A date and time for the user to read, as this language writes them.
    wxString FormatDateTime(const wxDateTime& when) const;

private:
    int m_language = 0;
    wxString m_canonicalName;
};
