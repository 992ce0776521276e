// corvane-cli make-update: what it writes is served as an update server
// would and installed by the program's own update steps.

#include <gtest/gtest.h>
#include <wx/filefn.h>

#include <cstdlib>
#include <string>

#include "HttpTestServer.h"
#include "MessageRecorder.h"
#include "TempDir.h"
#include "UpdateTestSupport.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueCheck.h"
#include "update/CatalogueUpdate.h"

namespace {

// Runs the tool with a private home; stderr goes to dir/stderr.txt.
int MakeUpdate(const TempDir& dir, const std::string& arguments)
{
    // Paths sit in single quotes in the command, so spaces in them survive the shell. Callers
    // quote the paths in their arguments the same way.
    const std::string home(dir.Path().utf8_str());
    // HOME and XDG_CONFIG_HOME both point into the temporary folder, so the settings of whoever
    // runs the tests cannot change the outcome. The language is fixed because a test looks for
    // Italian text. Each run truncates stderr.txt, so read it before the next call.
    const std::string command = "HOME='" + home + "' XDG_CONFIG_HOME='" + home
        + "' '" CORVANE_OUTPUT_DIR "/corvane-cli' --lang it_IT make-update " + arguments + " >/dev/null 2>'" + home
        + "/stderr.txt'";
    // std::system returns a wait status, not the exit code, hence the macros. A run that did not
    // end normally gives -1, which matches neither the 0 nor the 1 the tests expect.
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(MakeUpdateTest, ThePublishedUpdateIsOfferedAndInstalls)
{
    TempDir dir;
    const std::string root(dir.Path().utf8_str());
    // The date ends up in the archive's name and in the version file. The marker "new" is what the
    // last query must find after the install.
    WriteFileBytes(dir.File("new.zvtdata"), CatalogueBytes("20300101", "new"));
    ASSERT_EQ(MakeUpdate(dir,
                  "'" + root + "/new.zvtdata' --output '" + root + "/www/version' --program-file corvane-0.81.tar.gz"),
        0)
        << ReadFileBytes(dir.File("stderr.txt"));
    EXPECT_EQ(FilesIn(dir.File("www/version")),
        (std::vector<wxString>{"Zorvath_20300101.zip", ARCHIVE_VERSION_FILE, PROGRAM_VERSION_FILE}));
    // The names are spelled out here instead of using the constants, so a changed constant fails
    // the test even though tool and program would still agree.
    EXPECT_EQ(ReadFileBytes(dir.File("www/version/kvx_versione_archivi.txt")), "20300101 Zorvath_20300101.zip\n");
    EXPECT_EQ(ReadFileBytes(dir.File("www/version/kvx_versione_programma.txt")), "0.81 corvane-0.81.tar.gz\n");

    // The server's root is www, one level above the published folder. The base therefore needs
    // "version/" with its final slash, because file names are appended to it directly.
    HttpTestServer server(dir.File("www"));
    ASSERT_TRUE(server.IsRunning());
    MessageRecorder messages;
    const wxString base = server.Url() + "version/";
    // 20300101 is later than 20200101, so the archive counts as newer. The program's 0.81 equals
    // the published 0.81, so the program does not. The empty key list lets the unsigned update
    // through.
    const UpdateCheck check = CheckForUpdates(base, "20200101", "0.81", {});
    EXPECT_TRUE(check.completed && check.archiveNewer && !check.programNewer);

    wxMkdir(dir.File("app"));
    const wxString cataloguePath = dir.File("app/Zorvath.zvtdata");
    WriteFileBytes(cataloguePath, CatalogueBytes("20200101", "old"));
    Catalogue live;
    wxString version;
    // The install takes over a catalogue that is already open, so the old one must be opened and
    // checked first.
    ASSERT_EQ(OpenAndCheckCatalogue(live, cataloguePath, version), CatalogueCheckResult::Ok);
    const wxString archive = DownloadUpdateFile(base + check.archiveFile, dir.Path(), TransferObserver());
    ASSERT_FALSE(archive.empty()) << messages.Transcript();
    // The default proof holds no key, which is how an unsigned archive is accepted. On success
    // version holds the new catalogue's date.
    EXPECT_EQ(InstallCatalogueArchive(archive, UpdateProof(), live, cataloguePath, version), InstallResult::Installed);
    EXPECT_EQ(version, "20300101");
    wxString marker;
    // The query goes through the same object that had the old catalogue open, so "new" shows that
    // the install reopened it on the new data.
    live.Query("SELECT NAME FROM MARKER", [&](const CatalogueRow& row) { marker = row.GetString(0); });
    EXPECT_EQ(marker, "new");
    EXPECT_EQ(messages.Transcript(), "");
    live.Close();
}

TEST(MakeUpdateTest, KeepsTheProgramFileAndRefusesAnOldCatalogue)
{
    TempDir dir;
    const std::string root(dir.Path().utf8_str());
    wxMkdir(dir.File("out"));
    // A program version file that is already there wins: it must survive unchanged even though
    // --program-file is passed.
    WriteFileBytes(dir.File("out/kvx_versione_programma.txt"), "0.95 corvane-0.95.tar.gz\n");
    WriteFileBytes(dir.File("new.zvtdata"), CatalogueBytes("20300101", "new"));
    ASSERT_EQ(MakeUpdate(dir, "'" + root + "/new.zvtdata' --output '" + root + "/out' --program-file x"), 0);
    EXPECT_EQ(ReadFileBytes(dir.File("out/kvx_versione_programma.txt")), "0.95 corvane-0.95.tar.gz\n");

    WriteFileBytes(dir.File("old.zvtdata"), CatalogueBytes("20111231", "old"));
    EXPECT_EQ(MakeUpdate(dir, "'" + root + "/old.zvtdata' --output '" + root + "/refused'"), 1);
    EXPECT_NE(
        ReadFileBytes(dir.File("stderr.txt")).find("la struttura degli archivi non e' aggiornata"), std::string::npos);
    // The refusal has to come before the output folder is made, so a rejected catalogue leaves no
    // trace.
    EXPECT_FALSE(wxDirExists(dir.File("refused")));
}

// The archive is written as a file is, seeking back to each entry's header:
// its sizes stand in the header, with no descriptor after the data, and a
// second run replaces the files it wrote with the same bytes.
TEST(MakeUpdateTest, TheArchiveCarriesItsSizesInTheEntryHeaderAndIsWrittenAgainTheSame)
{
    TempDir dir;
    const std::string root(dir.Path().utf8_str());
    const std::string bytes = CatalogueBytes("20300101", "new");
    WriteFileBytes(dir.File("new.zvtdata"), bytes);
    const std::string arguments = "'" + root + "/new.zvtdata' --output '" + root + "/out'";
    ASSERT_EQ(MakeUpdate(dir, arguments), 0) << ReadFileBytes(dir.File("stderr.txt"));
    const std::string archive = ReadFileBytes(dir.File("out/Zorvath_20300101.zip"));
    // The fixed part of a zip entry header is 30 bytes, so the reads at offsets 6, 22 and 24 below
    // stay inside the string.
    ASSERT_GT(archive.size(), 30u);
    // Reads a little-endian 16-bit value: bytes 34 12 give 0x1234. The cast to unsigned char keeps
    // bytes of 0x80 and above from being sign-extended into the result.
    const auto word = [&archive](std::size_t at) {
        return static_cast<unsigned>(static_cast<unsigned char>(archive[at]))
            | static_cast<unsigned>(static_cast<unsigned char>(archive[at + 1])) << 8;
    };
    EXPECT_EQ(archive.substr(0, 4), "PK\x03\x04");
    EXPECT_EQ(word(6) & 0x08, 0u) << "sizes follow the data";
    // The size takes four bytes, low half first: halves 0x2000 and 0x0001 give 0x12000, or 73728.
    EXPECT_EQ(word(22) | word(24) << 16, bytes.size()) << "the header's uncompressed size";

    ASSERT_EQ(MakeUpdate(dir, arguments), 0);
    EXPECT_EQ(ReadFileBytes(dir.File("out/Zorvath_20300101.zip")), archive);
    EXPECT_EQ(FilesIn(dir.File("out")),
        (std::vector<wxString>{"Zorvath_20300101.zip", ARCHIVE_VERSION_FILE, PROGRAM_VERSION_FILE}));
}

TEST(MakeUpdateTest, AnArchiveThatCannotTakeItsPlaceLeavesNothingBehind)
{
    TempDir dir;
    const std::string root(dir.Path().utf8_str());
    WriteFileBytes(dir.File("new.zvtdata"), CatalogueBytes("20300101", "new"));
    wxMkdir(dir.File("out"));
    wxMkdir(dir.File("out/Zorvath_20300101.zip")); // a folder cannot be replaced by a file
    EXPECT_EQ(MakeUpdate(dir, "'" + root + "/new.zvtdata' --output '" + root + "/out'"), 1);
    // The whole of stderr is compared, not searched, so a second message would fail the test too.
    EXPECT_EQ(ReadFileBytes(dir.File("stderr.txt")),
        "CORVANE error: " + root + "/out/Zorvath_20300101.zip: cannot be written\n");
    // Neither a temporary archive nor a version file may remain: a version file would announce an
    // archive that cannot be downloaded.
    EXPECT_EQ(FilesIn(dir.File("out")), std::vector<wxString>{"Zorvath_20300101.zip"});
}

} // namespace
