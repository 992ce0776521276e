/*
 * Prepares the global application object for a GUI test and stands in for its file dialogs. Each
 * dialog call records what it was offered and returns the next scripted path, without showing
 * anything; the destructor closes the catalogue, drops the job and removes the store.
 */
#include "AppFixture.h"

#include <wx/app.h>
#include <wx/fileconf.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <stdexcept>

#include "app/KalvexApp.h"
#include "catalogue/CatalogueCheck.h"

AppFixture::AppFixture() : m_previousDialogs(SetFileDialogs(this))
{
    KalvexApp& app = wxGetApp();
    // Set returns the store it replaces, which the caller must delete.
    delete wxConfigBase::Set(
        new wxFileConfig("Corvane", "Zorvath", dir.File("Corvane.conf"), wxEmptyString, wxCONFIG_USE_LOCAL_FILE));
    app.m_settings = CAppSettings();
    app.m_settings.LanguageID = 1;
    wxString version;
    if (OpenAndCheckCatalogue(app.m_db, CORVANE_OUTPUT_DIR "/Zorvath.zvtdata", version) != CatalogueCheckResult::Ok)
        throw std::runtime_error("the demo catalogue does not open");
    app.m_frenchInterface = false;
}

AppFixture::~AppFixture()
{
    KalvexApp& app = wxGetApp();
    app.m_db.Close();
    app.m_commessa.reset();
    // Deleting the store may still write Corvane.conf; dir is a member and so outlives this body.
    delete wxConfigBase::Set(nullptr);
    SetFileDialogs(m_previousDialogs);
}

wxString AppFixture::Answer(std::deque<wxString>& answers, const wxString& folder, const wxString& name)
{
    // Recorded first, so a cancelled dialog is logged too.
    dialogFolders.push_back(folder);
    dialogNames.push_back(name);
    if (answers.empty())
        return wxString();
    const wxString path = answers.front();
    answers.pop_front();
    return path;
}

wxString AppFixture::ShowOpenDialog(wxWindow*, const wxString& folder) { return Answer(openPaths, folder); }

wxString AppFixture::ShowSaveDialog(wxWindow*, const wxString& folder, const wxString& name)
{
    return Answer(savePaths, folder, name);
}

wxString AppFixture::ShowCreateDialog(
    wxWindow*, const wxString& folder, const wxString& name, const wxString&, const wxString&)
{
    return Answer(createPaths, folder, name);
}

void Pump(int milliseconds)
{
    wxStopWatch watch;
    while (watch.Time() < milliseconds) {
        // Handles pending events; the short sleep keeps the loop from using a full processor core.
        wxYield();
        wxMilliSleep(5);
    }
}
