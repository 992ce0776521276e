// corvane-cli update: the desktop program's catalogue update without a
// window, for scripted installs: asks the update server and installs a newer
// catalogue where the desktop program would.

#include <wx/filefn.h>
#include <wx/filename.h>

#include <cstdio>

#include "CliSession.h"
#include "Commands.h"
#include "app/Constants.h"
#include "update/CatalogueUpdate.h"

namespace {

void PrintLine(const wxString& what, const wxString& path, const wxString& date)
{
    // The converted UTF-8 buffers are temporaries that live until the printf call ends, which
    // keeps the three pointers valid.
    std::printf("%s\t%s\t%s\n", static_cast<const char*>(what.utf8_str()), static_cast<const char*>(path.utf8_str()),
        static_cast<const char*>(date.utf8_str()));
}

// Prints tab-separated results on standard output and reports failure by exit code, after the
// check, the download and the install in turn.
int RunUpdate(CliSession& session, const Arguments&)
{
    const wxString baseURL = UpdateBaseURL(&session.SettingsConfig());
    const UpdateCheck check = CheckForUpdates(
        baseURL, session.ArchiveVersion(), PROGRAM_VERSION, TrustedUpdateKeys(&session.SettingsConfig()));
    // An unfinished check is an error, so that it can't be mistaken for an up-to-date catalogue.
    if (!check.completed)
        return EXIT_ERROR;
    // A newer program is only announced, as an extra line ahead of the catalogue's. It changes
    // neither the exit code nor the steps below.
    if (check.programNewer)
        std::printf("program\t%s\n", static_cast<const char*>((baseURL + check.programFile).utf8_str()));
    // Nothing to install counts as success; the line names the catalogue in use and its present
    // date.
    if (!check.archiveNewer) {
        PrintLine("current", session.CataloguePath(), session.ArchiveVersion());
        return EXIT_OK;
    }
    const wxString& target = session.UpdateTarget();
    const wxString archive = DownloadUpdateFile(baseURL + check.archiveFile, wxFileName::GetTempDir(), {});
    if (archive.empty())
        return EXIT_ERROR;
    // Starts as the present date and goes into the install; the final line prints whatever it
    // holds afterwards.
    wxString version = session.ArchiveVersion();
    const InstallResult result = InstallCatalogueArchive(
        archive, check.proof, session.GetCatalogue(), session.CataloguePath(), target, version);
    // Removed before the result is looked at, so a refused install leaves no download in the
    // temporary folder.
    wxRemoveFile(archive);
    if (result != InstallResult::Installed)
        return EXIT_ERROR;
    PrintLine("installed", target, version);
    return EXIT_OK;
}

const CommandRegistration registration({"update", 0, {},
    "  update                ask the update server (\"/Settings/UpdateBaseURL\") for a newer\n"
    "                        catalogue and install it where the desktop program would: in place,\n"
    "                        or into the user's data folder when the shipped one cannot be\n"
    "                        replaced; prints installed|current, the file and its date. With\n"
    "                        publisher keys (\"/Settings/UpdateKeys\") only a signed update installs\n",
    RunUpdate});

} // namespace
