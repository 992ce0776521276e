#include "AppFixture.h"

#include <wx/app.h>
#include <wx/fileconf.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <stdexcept>

#include "app/AppContext.h"
#include "app/KalvexApp.h"
#include "catalogue/CatalogueCheck.h"

AppFixture::AppFixture() : m_previousDialogs(SetFileDialogs(this))
{
    KalvexApp& app = wxGetApp();
    delete wxConfigBase::Set(
        new wxFileConfig("Corvane", "Zorvath", dir.File("Corvane.conf"), wxEmptyString, wxCONFIG_USE_LOCAL_FILE));
    app.m_settings = CAppSettings();
    app.m_settings.LanguageID = 1;
    wxString version;
    if (OpenAndCheckCatalogue(app.m_db, CORVANE_OUTPUT_DIR "/Zorvath.zvtdata", version) != CatalogueCheckResult::Ok)
        throw std::runtime_error("the demo catalogue does not open");
    AppContext& context = CurrentApp();
    context.catalogue = &app.m_db;
    context.settings = &app.m_settings;
    context.frenchInterface = false;
}

AppFixture::~AppFixture()
{
    KalvexApp& app = wxGetApp();
    app.m_db.Close();
    app.m_commessa.reset();
    CurrentApp() = AppContext();
    delete wxConfigBase::Set(nullptr);
    SetFileDialogs(m_previousDialogs);
}

wxString AppFixture::AskOpenPath(wxWindow*)
{
    if (openPaths.empty())
        return wxString();
    const wxString path = openPaths.front();
    openPaths.pop_front();
    return path;
}

wxString AppFixture::AskCreatePath(wxWindow*, const wxString&, const wxString&)
{
    if (createPaths.empty())
        return wxString();
    const wxString path = createPaths.front();
    createPaths.pop_front();
    return path;
}

wxString AppFixture::AskSavePath(wxWindow*)
{
    if (savePaths.empty())
        return wxString();
    const wxString path = savePaths.front();
    savePaths.pop_front();
    return path;
}

void Pump(int milliseconds)
{
    wxStopWatch watch;
    while (watch.Time() < milliseconds) {
        wxYield();
        wxMilliSleep(5);
    }
}
