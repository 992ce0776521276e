#pragma once

#include <wx/string.h>

#include "app/AppSettings.h"
#include "app/InterfaceLanguage.h"
#include "catalogue/Catalogue.h"
#include "window/WindowContext.h"

class wxConfigBase;

// What a command of the command-line tool runs on: the interface and
// catalogue language, the settings and the open catalogue.
class CliSession {
public:
    CliSession();
    ~CliSession();

    // language: one of the six canonical names, or empty for the language
    // the desktop program would use. Returns false for an unknown code.
    bool SetUpLanguage(const wxString& language);

    // catalogue: a path, or empty for the catalogue beside the program.
    // Shows the same messages as the desktop program on failure.
    bool OpenCatalogue(const wxString& catalogue);

    CAppSettings& Settings() { return m_settings; }
    // The desktop program's per-user settings store.
    wxConfigBase& SettingsConfig() const;
    Catalogue& GetCatalogue() { return m_catalogue; }
    // What the window rules read: the catalogue and the languages.
    ProgramContext RulesContext() { return {m_catalogue, m_settings.LanguageID, m_frenchInterface}; }
    const wxString& ArchiveVersion() const { return m_archiveVersion; }
    const wxString& CataloguePath() const { return m_cataloguePath; }
    // The file an update replaces or creates: the one named with --catalogue,
    // else where the desktop program's update would go.
    const wxString& UpdateTarget() const { return m_updateTarget; }

private:
    CAppSettings m_settings;
    InterfaceLocale m_locale;
    Catalogue m_catalogue;
    wxString m_archiveVersion;
    wxString m_cataloguePath;
    wxString m_updateTarget;
    bool m_frenchInterface = false;
};
