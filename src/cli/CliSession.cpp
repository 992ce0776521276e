#include "CliSession.h"

#include <wx/app.h>
#include <wx/config.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/stdpaths.h>

#include "app/Constants.h"
#include "app/InstallLayout.h"
#include "catalogue/CatalogueCheck.h"
#include "catalogue/CatalogueChoice.h"

CliSession::CliSession()
{
    // The same per-user store as the desktop program, read but never written.
    // The tool's application object is a console one, never a wxApp.
    if (wxAppConsole* app = wxAppConsole::GetInstance()) {
        app->SetVendorName("Zorvath");
        app->SetAppName("Corvane");
    }
    wxStandardPaths::Get().SetFileLayout(wxStandardPaths::FileLayout_XDG);
    m_settings.LoadSettings(SettingsConfig());
}

CliSession::~CliSession()
{
    m_catalogue.Close();
    Catalogue::ShutdownEngine();
}

wxConfigBase& CliSession::SettingsConfig() const { return *wxConfigBase::Get(); }

bool CliSession::SetUpLanguage(const wxString& language)
{
    int id = wxLANGUAGE_DEFAULT;
    if (!language.empty()) {
        id = LanguageForCanonicalName(language);
        if (id == wxLANGUAGE_UNKNOWN)
            return false;
    } else {
        id = DefaultLanguage(ReadStoredLanguage(SettingsConfig()));
    }
    m_locale.Init(id, ProgramInstallLayout().localeFolder);
    m_frenchInterface = IsFrenchCanonicalName(m_locale.GetCanonicalName());
    m_settings.SetLanguageFromLocale(m_locale.GetLanguage());
    return true;
}

bool CliSession::OpenCatalogue(const wxString& catalogue)
{
    // The desktop program's choice, so both work on the same catalogue.
    const CatalogueChoice choice = catalogue.empty() ? ChooseProgramCatalogue() : CatalogueChoice{catalogue, catalogue};
    m_cataloguePath = choice.path;
    m_updateTarget = choice.updateTarget;
    return OpenAndCheckCatalogue(m_catalogue, m_cataloguePath, m_archiveVersion) == CatalogueCheckResult::Ok;
}
