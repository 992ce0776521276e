/*
 * Passes loading and saving on to a SettingsStore built for each call; Store also flushes, after
 * saving, so the file receives the new values.
 */
#include "app/AppSettings.h"

#include <wx/confbase.h>

#include "app/InterfaceLanguage.h"

void CAppSettings::LoadSettings(wxConfigBase& config) { SettingsStore(config).Load(*this); }

void CAppSettings::SaveSettings(wxConfigBase& config) const { SettingsStore(config).Save(*this); }

void CAppSettings::Store(wxConfigBase& config) const
{
    SaveSettings(config);
    config.Flush();
}

void CAppSettings::SetLanguageFromLocale(int language) { LanguageID = CatalogueLanguageFor(language); }
