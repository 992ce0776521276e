// The update steps against a real HTTP server on 127.0.0.1: version check,
// download, and installation of a catalogue archive into a live catalogue.

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/translation.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <memory>
#include <vector>

#include "CatalogueFixture.h"
#include "FailWrites.h"
#include "HttpTestServer.h"
#include "MessageRecorder.h"
#include "ScopedLocale.h"
#include "TempDir.h"
#include "UpdateTestSupport.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueCheck.h"
#include "update/CatalogueUpdate.h"
#include "update/VersionFile.h"

namespace {

const char* const ARCHIVE_OLD_TEXT = "Impossibile ottenere le informazioni sull'ultima versione degli archivi. Si "
                                     "consiglia di verificare che la connessione ad internet sia funzionante.";
const char* const PROGRAM_OLD_TEXT = "Impossibile ottenere le informazioni sull'ultima versione del programma. Si "
                                     "consiglia di verificare che la connessione ad internet sia funzionante.";
// This is a beginning only: the detail of the failure follows it. TOO_OLD, by contrast, is the
// complete text of its message.
const char* const DATA_ERROR = "Si e' verificato un errore di accesso ai dati: ";
const char* const TOO_OLD = "Impossibile proseguire, la struttura degli archivi non e' aggiornata. Per risolvere il "
                            "problema e' possibile reinstallare il programma.";

// The parser has to recognise the encoding from the byte order mark, treat runs of spaces, tabs
// and line ends as one separator, and ignore whatever follows the second word. A missing word
// comes back as an empty string, and undecodable input empties both fields.
TEST(VersionFileTest, ReadsTheFirstTwoWordsWhateverTheEncodingAndSpacing)
{
    struct Case {
        std::string bytes;
        const char* version;
        const char* name;
    };
    // Inputs with zero bytes give their length, since a plain literal would end at the first zero.
    // In the UTF-16 rows, 12 is a two-byte mark plus five two-byte characters. In the UTF-32 row,
    // 16 is a four-byte mark plus three four-byte units, the last being 0x110000, one past the
    // highest Unicode code point.
    const Case cases[] = {
        {"0.9 corvane.tar.gz", "0.9", "corvane.tar.gz"},
        {"20300101\r\nZorvath.zip\r\n", "20300101", "Zorvath.zip"},
        {"\n\n  0.9\t\t\tp.tar.gz more words", "0.9", "p.tar.gz"},
        {"\xEF\xBB\xBF"
         "0.9 p",
            "0.9", "p"},
        {std::string("\xFF\xFE"
                     "0\0.\0"
                     "9\0 \0p\0",
             12),
            "0.9", "p"},
        {std::string("\xFE\xFF\0"
                     "0\0.\0"
                     "9\0\t\0p",
             12),
            "0.9", "p"},
        {"1 caf\xC3\xA9.zip", "1", "caf\xC3\xA9.zip"},
        // Code points beyond Unicode cannot be written back: the answer reads as unreadable.
        {"20300101 Zorvath_\xF4\x90\x92\x9A.zip", "", ""},
        {std::string("\xFF\xFE\0\0"
                     "1\0\0\0 \0\0\0\0\0\x11\0",
             16),
            "", ""},
        {"  0.9  \n", "0.9", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        const VersionFile file = ParseVersionFile(c.bytes);
        EXPECT_EQ(file.version, wxString::FromUTF8(c.version)) << c.bytes;
        EXPECT_EQ(file.fileName, wxString::FromUTF8(c.name)) << c.bytes;
    }
}

// Fixture for the update tests. One web server, its folder and the bytes of an old and a new
// catalogue are shared by the whole suite, while each test gets its own folder with the old
// catalogue installed and open in live. Tests publish a file, run the update against the server's
// address, and then read the marker, the version, the folders and the recorded messages to see
// which catalogue is in use.
class UpdateTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The folder comes first because the server is constructed with its path. The two
        // catalogues differ in date and marker text, so a test can tell which one is open.
        s_www = new TempDir;
        s_server = new HttpTestServer(s_www->Path());
        s_old = new std::string(CatalogueBytes("20200101", "old"));
        s_new = new std::string(CatalogueBytes("20300101", "new"));
    }
    static void TearDownTestSuite()
    {
        // The server goes before the folder it serves.
        delete s_server;
        delete s_www;
        delete s_old;
        delete s_new;
    }

    // Each test starts from the same state: version 20200101 open, the catalogue alone in "app",
    // and "tmp" empty. The open call also fills archiveVersion, which later installations compare
    // with the version they bring.
    void SetUp() override
    {
        ASSERT_TRUE(s_server->IsRunning());
        wxMkdir(dir.File("app"));
        wxMkdir(dir.File("tmp"));
        cataloguePath = dir.File("app/Zorvath.zvtdata");
        WriteFileBytes(cataloguePath, *s_old);
        ASSERT_EQ(OpenAndCheckCatalogue(live, cataloguePath, archiveVersion), CatalogueCheckResult::Ok);
    }
    // Closes the catalogue while its folder still exists; the members are destroyed after this.
    void TearDown() override { live.Close(); }

    // Puts bytes on the server under name (folders created) and returns the name.
    static wxString Publish(const wxString& name, const std::string& bytes)
    {
        // Creates the missing parent folders too, so a name such as "check1/..." works at once.
        // Publishing under a name already used replaces the bytes served there.
        wxFileName::Mkdir(wxFileName(s_www->File(name)).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        WriteFileBytes(s_www->File(name), bytes);
        return name;
    }

    // Download and installation as the archive button runs them.
    InstallResult Update(const wxString& url, const TransferObserver& observer = TransferObserver())
    {
        // An empty name means the download failed and has already been reported. It is returned as
        // NotReplaced, a result the installation can also give, so tests distinguish the two by
        // the messages.
        const wxString archive = DownloadUpdateFile(url, dir.File("tmp"), observer);
        if (archive.empty())
            return InstallResult::NotReplaced;
        const InstallResult result
            = InstallCatalogueArchive(archive, UpdateProof(), live, cataloguePath, archiveVersion);
        // The downloaded archive belongs to the caller, whatever the installation returned. If it
        // stayed, the check for an empty "tmp" would fail.
        wxRemoveFile(archive);
        return result;
    }

    // The marker of the catalogue in use; also proves it is open and answers.
    wxString Marker()
    {
        wxString marker;
        // The text stays empty when no row arrives, so a catalogue that does not answer matches
        // neither "old" nor "new".
        live.Query("SELECT NAME FROM MARKER", [&](const CatalogueRow& row) { marker = row.GetString(0); });
        return marker;
    }

    // The full state after an update that must change nothing: memory and disk both still hold the
    // old catalogue. Comparing the folder lists exactly also exposes a forgotten backup, a partial
    // file or an undeleted download, so a test that puts extra files in these folders cannot use
    // it.
    void ExpectOldCatalogueInPlace()
    {
        EXPECT_TRUE(live.IsOpen());
        EXPECT_EQ(Marker(), "old");
        EXPECT_EQ(archiveVersion, "20200101");
        EXPECT_EQ(ReadFileBytes(cataloguePath), *s_old);
        EXPECT_EQ(FilesIn(dir.File("app")), std::vector<wxString>{"Zorvath.zvtdata"});
        EXPECT_TRUE(FilesIn(dir.File("tmp")).empty());
    }

    // Static so that they outlive the single tests; SetUpTestSuite creates them and
    // TearDownTestSuite deletes them.
    static TempDir* s_www;
    static HttpTestServer* s_server;
    static std::string* s_old;
    static std::string* s_new;

    // Declared before live and therefore destroyed after it, so the folder outlasts the catalogue
    // opened inside it.
    TempDir dir;
    MessageRecorder messages;
    Catalogue live;
    wxString cataloguePath;
    wxString archiveVersion;
};

TempDir* UpdateTest::s_www = nullptr;
HttpTestServer* UpdateTest::s_server = nullptr;
std::string* UpdateTest::s_old = nullptr;
std::string* UpdateTest::s_new = nullptr;

TEST_F(UpdateTest, VersionCheckComparesBothFilesAsText)
{
    struct Case {
        const char* archiveFile; // nullptr: not on the server
        const char* programFile;
        bool completed, archiveNewer, programNewer;
        const char* archiveName;
        const char* programName;
        std::string transcript;
    };
    // Versions compare character by character, not as numbers: "0.100" is older than "0.81"
    // because '1' is below '8', while "0.810" is newer because it continues "0.81". Equal versions
    // are not newer. A version without a file name still completes the check but reports an error,
    // and if either version file is missing, neither counts as newer.
    const Case cases[] = {
        {"20300101 Zorvath_20300101.zip", "0.9 corvane-0.9.tar.gz", true, true, true, "Zorvath_20300101.zip",
            "corvane-0.9.tar.gz", ""},
        {"20200101 a.zip", "0.81 p", true, false, false, "a.zip", "p", ""},
        {"20191231 a.zip", "0.100 p", true, false, false, "a.zip", "p", ""},
        {"20200101 a.zip", "0.810 p", true, false, true, "a.zip", "p", ""},
        {"20300101\nZorvath.zip\n", "0.9\t\t\tp.tar.gz", true, true, true, "Zorvath.zip", "p.tar.gz", ""},
        {"\xEF\xBB\xBF"
         "20300101 a.zip",
            "\xEF\xBB\xBF"
            "0.8 p",
            true, true, false, "a.zip", "p", ""},
        {"20300101", "0.9", true, true, true, "", "",
            "error: ERRORE: manca il nome del file da scaricare nel file contenente le informazioni di versione per "
            "l'aggiornamento archivi\n"
            "error: ERRORE: manca il nome del file da scaricare nel file contenente le informazioni di versione per "
            "l'aggiornamento del programma\n"},
        {nullptr, "0.9 p", false, false, false, "", "", "info: " + std::string(ARCHIVE_OLD_TEXT) + "\n"},
        {"20300101 a.zip", nullptr, false, false, false, "", "", "info: " + std::string(PROGRAM_OLD_TEXT) + "\n"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A folder of its own for each case keeps version files published earlier from standing in
        // for a missing one. It also makes the look into the server's request list at the end of
        // the loop meaningful, as that list can hold requests of earlier cases.
        const wxString folder = wxString::Format("check%d/", ++n);
        if (c.archiveFile)
            Publish(folder + ARCHIVE_VERSION_FILE, c.archiveFile);
        if (c.programFile)
            Publish(folder + PROGRAM_VERSION_FILE, c.programFile);
        messages.Clear();
        const UpdateCheck check = CheckForUpdates(s_server->Url() + folder, "20200101", "0.81", {});
        SCOPED_TRACE(folder);
        EXPECT_EQ(check.completed, c.completed);
        EXPECT_EQ(check.archiveNewer, c.archiveNewer);
        EXPECT_EQ(check.programNewer, c.programNewer);
        // The names are compared only for completed checks; an incomplete one promises nothing
        // about them here.
        if (c.completed) {
            EXPECT_EQ(check.archiveFile, c.archiveName);
            EXPECT_EQ(check.programFile, c.programName);
        }
        EXPECT_EQ(messages.Transcript(), c.transcript);
        // Without the archive file the program file is never asked for.
        EXPECT_EQ(s_server->Requests().Contains(folder + PROGRAM_VERSION_FILE), c.archiveFile != nullptr);
    }
}

TEST_F(UpdateTest, VersionCheckFollowsRedirectsAndReportsANoServer)
{
    Publish("moved/" + ARCHIVE_VERSION_FILE, "20300101 a.zip");
    Publish("moved/" + PROGRAM_VERSION_FILE, "0.81 p");
    const UpdateCheck moved = CheckForUpdates(s_server->Url("redirect") + "moved/", "20200101", "0.81", {});
    EXPECT_TRUE(moved.completed && moved.archiveNewer && !moved.programNewer);

    const UpdateCheck refused
        = CheckForUpdates(wxString::Format("http://127.0.0.1:%d/version/", ClosedPort()), "20200101", "0.81", {});
    EXPECT_FALSE(refused.completed);
    // Nothing was cleared between the two checks, so this also shows that following the redirects
    // produced no message.
    EXPECT_EQ(messages.Transcript(), "info: " + std::string(ARCHIVE_OLD_TEXT) + "\n");
}

TEST_F(UpdateTest, AFailedDownloadLeavesNothingAndTheCatalogueAlone)
{
    const wxString archive = Publish("dl/Zorvath_1.zip", ZipBytes({{"Zorvath.zvtdata", *s_new}}));
    // The message depends on how far the download got: an address that cannot be used at all, here
    // a misspelt scheme or an unclosed bracket, gives "file remoto"; a missing file or a closed
    // port gives "stream remoto"; a transfer broken off midway has its own text.
    const struct {
        wxString url;
        const char* message;
    } cases[] = {
        {s_server->Url() + "dl/missing.zip", "Errore leggendo lo stream remoto"},
        {wxString::Format("http://127.0.0.1:%d/dl/Zorvath_1.zip", ClosedPort()), "Errore leggendo lo stream remoto"},
        {"htp://127.0.0.1/dl/Zorvath_1.zip", "Errore leggendo il file remoto"},
        {"http://[127.0.0.1/dl/Zorvath_1.zip", "Errore leggendo il file remoto"},
        {s_server->Url("drop") + archive, "Errore durante lo scaricamento dell'aggiornamento"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        messages.Clear();
        EXPECT_EQ(DownloadUpdateFile(c.url, dir.File("tmp"), TransferObserver()), wxString());
        EXPECT_EQ(messages.Transcript(), "error: " + std::string(c.message) + "\n");
        // Run after each case, so a partial file is blamed on the address that left it.
        ExpectOldCatalogueInPlace();
    }
}

TEST_F(UpdateTest, CancellingWhileTheServerIsSilentStopsTheDownload)
{
    const std::string big(100000, 'z');
    const wxString name = Publish("dl/slow.zip", big);
    std::vector<wxFileOffset> progress;
    wxFileOffset announced = 0;
    TransferObserver observer;
    observer.sizeKnown = [&](wxFileOffset size) { announced = size; };
    // The argument is the total received so far, not the size of the chunk. Returning true lets
    // the transfer go on, so in this test the cancel can come only from waiting.
    observer.chunkWritten = [&](wxFileOffset received) {
        progress.push_back(received);
        return true;
    };
    // The server pauses after 30000 bytes: the cancel arrives while it is silent.
    observer.waiting = [&] { return progress.empty() || progress.back() < 30000; };

    // A cancelled download hands back no archive, so Update returns before any installation, and
    // the user gets an information message, not an error.
    EXPECT_EQ(Update(s_server->Url("slow") + name, observer), InstallResult::NotReplaced);
    EXPECT_EQ(messages.Transcript(), "info: Operazione annullata\n");
    EXPECT_EQ(announced, 100000);
    // Data is passed on in pieces of 10000 bytes. The third total makes waiting return false,
    // which ends the transfer with 70000 of the announced 100000 bytes outstanding.
    EXPECT_EQ(progress, (std::vector<wxFileOffset>{10000, 20000, 30000}));
    ExpectOldCatalogueInPlace();
}

TEST_F(UpdateTest, AGoodArchiveReplacesTheCatalogueAndLeavesNoOtherFile)
{
    // The extra entry in front shows that the catalogue is found by its name and not by its
    // position in the archive.
    const wxString name
        = Publish("dl/Zorvath_20300101.zip", ZipBytes({{"readme.txt", "x"}, {"Zorvath.zvtdata", *s_new}}));
    for (const char* mode : {"plain", "nolength", "redirect"}) {
        SCOPED_TRACE(mode);
        // The previous round left the new catalogue installed, and an archive of the same date
        // would be rejected as not newer. Each mode therefore starts from the old file again,
        // closed before it is overwritten and then reopened to reset archiveVersion.
        live.Close();
        WriteFileBytes(cataloguePath, *s_old);
        ASSERT_EQ(OpenAndCheckCatalogue(live, cataloguePath, archiveVersion), CatalogueCheckResult::Ok);

        std::vector<wxFileOffset> progress;
        wxFileOffset announced = 0;
        TransferObserver observer;
        observer.sizeKnown = [&](wxFileOffset size) { announced = size; };
        observer.chunkWritten = [&](wxFileOffset received) {
            // Received values are running totals, so the difference from the last one is the chunk
            // just written; the first chunk is measured from 0.
            EXPECT_LE(received - (progress.empty() ? 0 : progress.back()), 10000);
            progress.push_back(received);
            return true;
        };
        EXPECT_EQ(Update(s_server->Url(mode) + name, observer), InstallResult::Installed);
        EXPECT_EQ(messages.Transcript(), "");
        EXPECT_EQ(Marker(), "new");
        EXPECT_EQ(archiveVersion, "20300101");
        EXPECT_EQ(FilesIn(dir.File("app")), std::vector<wxString>{"Zorvath.zvtdata"});
        EXPECT_TRUE(FilesIn(dir.File("tmp")).empty());
        // Progress counts the bytes of the archive as transferred, not those of the catalogue
        // unpacked from it.
        const wxFileOffset size = static_cast<wxFileOffset>(ReadFileBytes(s_www->File(name)).size());
        ASSERT_FALSE(progress.empty());
        EXPECT_EQ(progress.back(), size);
        // Without Content-Length the size is never announced.
        EXPECT_EQ(announced, std::string(mode) == "nolength" ? 0 : size);
    }
}

TEST_F(UpdateTest, AnInstallKilledWhileUnpackingLeavesNothingAfterTheNextOne)
{
    const wxString name = Publish("dl/Zorvath_20300101.zip", ZipBytes({{"Zorvath.zvtdata", *s_new}}));
    // What a killed install leaves beside the catalogue: its unpacked file,
    // unlocked and older than a running writer's.
    const wxString killed = cataloguePath + ".Ab12Cd";
    WriteFileBytes(killed, std::string(4096, 'x'));
    // Both file times are set back one hour, because a file written just now would look like the
    // work of an installation still in progress.
    const struct timespec old[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, killed.fn_str(), old, 0), 0);
    // Shares the catalogue's name as a prefix, but its ending has four characters where the
    // leftover's has six. A cleanup that matched the prefix alone would delete it.
    const wxString notOurs = cataloguePath + ".note";
    WriteFileBytes(notOurs, "mine");

    EXPECT_EQ(Update(s_server->Url("plain") + name), InstallResult::Installed);
    EXPECT_EQ(Marker(), "new");
    EXPECT_FALSE(wxFileExists(killed));
    EXPECT_TRUE(wxFileExists(notOurs)) << "only the writer's own names go";
}

TEST_F(UpdateTest, TheInstalledCatalogueKeepsTheOldFilesModeAndOwner)
{
    // The umask belongs to the whole process, so the destructor puts it back even when an ASSERT
    // leaves the test early. With 022, a file merely created as 0664 would end up 0644; the 0664
    // round passes only if the mode is set explicitly.
    struct UmaskScope {
        mode_t previous = umask(022);
        ~UmaskScope() { umask(previous); }
    } umask022;
    // Owner and group can be handed over only by root.
    const bool root = geteuid() == 0;
    // As root, ids different from the process's own prove that ownership was copied. Otherwise the
    // process's own ids are used, which makes the chown below permissible.
    const uid_t owner = root ? 4242 : geteuid();
    const gid_t group = root ? 4343 : getegid();
    const wxString name = Publish("dl/modes.zip", ZipBytes({{"Zorvath.zvtdata", *s_new}}));
    // The read-only mode comes last, so no later round has to write over a read-only file. The
    // catalogue can still be replaced in that round, because a rename needs write permission on
    // the folder, not on the file.
    for (const mode_t mode : {0644, 0664, 0640, 0444}) {
        SCOPED_TRACE(wxString::Format("mode %o", mode));
        live.Close();
        WriteFileBytes(cataloguePath, *s_old);
        ASSERT_EQ(chmod(cataloguePath.fn_str(), mode), 0);
        ASSERT_EQ(chown(cataloguePath.fn_str(), owner, group), 0);
        ASSERT_EQ(OpenAndCheckCatalogue(live, cataloguePath, archiveVersion), CatalogueCheckResult::Ok);

        EXPECT_EQ(Update(s_server->Url() + name), InstallResult::Installed);
        EXPECT_EQ(Marker(), "new");
        struct stat installed;
        ASSERT_EQ(stat(cataloguePath.fn_str(), &installed), 0);
        // The mask removes the file type bits that stat returns together with the permissions.
        EXPECT_EQ(installed.st_mode & 07777, mode) << std::oct << (installed.st_mode & 07777);
        EXPECT_EQ(installed.st_uid, owner);
        EXPECT_EQ(installed.st_gid, group);
        EXPECT_EQ(messages.Transcript(), "");
    }
}

TEST_F(UpdateTest, ABadArchiveOrCatalogueNeverReplacesTheOldOne)
{
    std::string damagedPage = *s_new;
    // Overwrites bytes 12288 to 16383 and leaves the start of the file alone. It still looks like
    // a database, so the damage must be found by checking the contents, not just the header.
    damagedPage.replace(3 * 4096, 4096, std::string(4096, '\xFF'));
    std::string badCrc = ZipBytes({{"Zorvath.zvtdata", *s_new}});
    // The header text can be found only if the archive stores the entry uncompressed. Flipping
    // bits 5000 bytes further on leaves the zip structure readable, but the data no longer matches
    // its checksum.
    badCrc[badCrc.find("SQLite format 3") + 5000] ^= 0x55;

    // The results follow the order of the checks. NoEntry means that no entry has exactly the
    // expected name at the top level, so a subfolder or another extension is not accepted.
    // NoDataStream means the entry could not be read to its end. Rejected means it unpacked, but
    // failed the check of its contents, structure or date. A catalogue dated the same as the one
    // in use is rejected as well.
    const struct {
        const char* name;
        std::string archive;
        InstallResult result;
        std::string transcript; // of the beginning of the messages
    } cases[] = {
        {"not-a-zip", "this is not an archive", InstallResult::NoEntry, "Errore aprendo l'archivio da scompattare\n"},
        {"empty-zip", ZipBytes({}), InstallResult::NoEntry, "Errore aprendo l'archivio da scompattare\n"},
        {"in-folder", ZipBytes({{"data/Zorvath.zvtdata", *s_new}}), InstallResult::NoEntry,
            "Errore aprendo l'archivio da scompattare\n"},
        {"other-name", ZipBytes({{"Zorvath.db", *s_new}}), InstallResult::NoEntry,
            "Errore aprendo l'archivio da scompattare\n"},
        {"bad-crc", badCrc, InstallResult::NoDataStream, "Errore getstream archivio da compattare\n"},
        {"too-old", ZipBytes({{"Zorvath.zvtdata", CatalogueBytes("20111231", "new")}}), InstallResult::Rejected,
            std::string(TOO_OLD) + "\n"},
        {"no-date", ZipBytes({{"Zorvath.zvtdata", CatalogueBytes("", "new")}}), InstallResult::Rejected,
            std::string(TOO_OLD) + "\n"},
        {"not-a-database", ZipBytes({{"Zorvath.zvtdata", std::string(8192, 'q')}}), InstallResult::Rejected,
            DATA_ERROR},
        {"damaged-page", ZipBytes({{"Zorvath.zvtdata", damagedPage}}), InstallResult::Rejected, DATA_ERROR},
        {"service-table-only", ZipBytes({{"Zorvath.zvtdata", DatabaseBytes(StructureDateSql("99999999"))}}),
            InstallResult::Rejected,
            std::string(DATA_ERROR) + "il catalogo non contiene: T_ARTICLES, T_ARTICLE_SHORT_DESCS, T_FINISHINGS, "},
        {"one-column-missing",
            ZipBytes({{"Zorvath.zvtdata",
                DatabaseBytes(CompleteCatalogueSql("20300101") + "ALTER TABLE KVX_KIT_BASE DROP COLUMN H_MAX;")}}),
            InstallResult::Rejected, std::string(DATA_ERROR) + "il catalogo non contiene: KVX_KIT_BASE.H_MAX\n"},
        {"as-old-as-in-use", ZipBytes({{"Zorvath.zvtdata", CatalogueBytes("20200101", "same")}}),
            InstallResult::Rejected,
            "Il catalogo dell'aggiornamento (20200101) non e' piu' recente di quello in uso (20200101) e non viene "
            "installato.\n"},
        {"older-than-in-use", ZipBytes({{"Zorvath.zvtdata", CatalogueBytes("20191231", "older")}}),
            InstallResult::Rejected,
            "Il catalogo dell'aggiornamento (20191231) non e' piu' recente di quello in uso (20200101) e non viene "
            "installato.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.Clear();
        const wxString name = Publish(wxString("bad/") + c.name + ".zip", c.archive);
        EXPECT_EQ(Update(s_server->Url() + name), c.result);
        // One problem must give one message, not a second one from a later step that also gave up.
        ASSERT_EQ(messages.Messages().size(), 1u) << messages.Transcript();
        EXPECT_EQ(messages.Messages()[0].kind, "error");
        // The 7 is the length of "error: ". Only the beginning is compared, because several
        // expected texts stop before the detail, such as the rest of the list of missing tables.
        EXPECT_EQ(messages.Transcript().substr(0, c.transcript.size() + 7), "error: " + c.transcript);
        ExpectOldCatalogueInPlace();
    }
}

TEST_F(UpdateTest, DownloadsAndUnpackedCataloguesAreBounded)
{
    const std::string megabyte(1024 * 1024, 'm');
    const wxString exact = Publish("big/exact.bin", megabyte);
    const wxString over = Publish("big/over.bin", megabyte + "!");
    const wxString piece = Publish("big/piece.bin", std::string(65536, 'e'));
    const std::string tooLarge = "error: L'aggiornamento supera il limite di 1 MB e non viene installato.\n";
    // The limit is inclusive: exactly 1 MB passes and one byte more does not. With an announced
    // size the excess is known in advance; without one it can be noticed only while data arrives,
    // which is why the running total is watched too.
    const struct {
        const char* name;
        wxString url;
        bool downloads;
    } cases[] = {
        {"as large as allowed", s_server->Url() + exact, true},
        {"one byte more, announced", s_server->Url() + over, false},
        {"one byte more, unannounced", s_server->Url("nolength") + over, false},
        {"without end", s_server->Url("endless") + piece, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.Clear();
        wxFileOffset most = 0;
        TransferObserver observer;
        observer.chunkWritten = [&](wxFileOffset received) {
            most = std::max(most, received);
            return true;
        };
        // The last argument is the limit in megabytes, set to 1 to keep the test files small.
        const wxString archive = DownloadUpdateFile(c.url, dir.File("tmp"), observer, 1);
        EXPECT_LE(most, static_cast<wxFileOffset>(megabyte.size())) << "more was written than allowed";
        if (c.downloads) {
            EXPECT_EQ(ReadFileBytes(archive), megabyte);
            EXPECT_EQ(messages.Transcript(), "");
            wxRemoveFile(archive);
        } else {
            EXPECT_EQ(archive, wxString());
            EXPECT_EQ(messages.Transcript(), tooLarge);
        }
        ExpectOldCatalogueInPlace();
    }

    // A small archive may unpack to a huge catalogue: it is stopped at the limit.
    messages.Clear();
    const std::string bomb = DeflatedZipBytes("Zorvath.zvtdata", *s_new + std::string(3 * 1024 * 1024, '\0'));
    // Guards the test itself: the archive must be small enough to pass the 1 MB download limit, so
    // that the limit on unpacking is the one being tested.
    ASSERT_LT(bomb.size(), 100u * 1024);
    const wxString name = Publish("big/bomb.zip", bomb);
    const wxString archive = DownloadUpdateFile(s_server->Url() + name, dir.File("tmp"), TransferObserver(), 1);
    ASSERT_FALSE(archive.empty());
    // The limit is passed to the installation separately, since the size of the download says
    // nothing about the size of what it unpacks to.
    EXPECT_EQ(InstallCatalogueArchive(archive, UpdateProof(), live, cataloguePath, archiveVersion, 1),
        InstallResult::TooLarge);
    wxRemoveFile(archive);
    EXPECT_EQ(messages.Transcript(), tooLarge);
    ExpectOldCatalogueInPlace();
    // Within a larger limit the same archive is only a catalogue with slack at its end.
    EXPECT_EQ(Update(s_server->Url() + name), InstallResult::Installed);
    EXPECT_EQ(Marker(), "new");
}

TEST_F(UpdateTest, OnlyHttpAndHttpsAreFollowed)
{
    const wxString archive = Publish("dl/web.zip", ZipBytes({{"Zorvath.zvtdata", *s_new}}));
    const wxString local = "file://" + s_www->File(archive);
    // "127.0.0.1:<port>", where the test server listens.
    const wxString authority = s_server->Url().Mid(7).BeforeFirst('/');
    // The file addresses point to an archive that exists, so their failure comes from the scheme
    // and not from a missing file. The upper-case one shows that letter case does not matter. The
    // last two begin as http and are redirected to another scheme, so the target of a redirect has
    // to be checked as well as the first address.
    const wxString urls[] = {
        local,
        "FILE://" + s_www->File(archive),
        "dict://" + authority + "/d:catalogue",
        "gopher://" + authority + "/1" + archive,
        "ftp://" + authority + "/" + archive,
        s_server->Url("elsewhere") + local,
        s_server->Url("elsewhere") + "gopher://" + authority + "/1plain/" + archive,
    };
    for (const wxString& url : urls) {
        SCOPED_TRACE(url);
        messages.Clear();
        EXPECT_EQ(DownloadUpdateFile(url, dir.File("tmp"), TransferObserver()), wxString());
        EXPECT_EQ(messages.Transcript(), "error: Errore leggendo il file remoto\n");
        ExpectOldCatalogueInPlace();
    }
    // Neither is a version check made through another scheme, even with the files there.
    Publish("local/" + ARCHIVE_VERSION_FILE, "20300101 web.zip");
    Publish("local/" + PROGRAM_VERSION_FILE, "0.81 p");
    messages.Clear();
    // The published version 20300101 would count as newer if it were read, so an incomplete check
    // shows that the local file was not used.
    EXPECT_FALSE(CheckForUpdates("file://" + s_www->File("local/"), "20200101", "0.81", {}).completed);
    EXPECT_EQ(messages.Transcript(), "info: " + std::string(ARCHIVE_OLD_TEXT) + "\n");
    // The same archive by http installs.
    EXPECT_EQ(Update(s_server->Url() + archive), InstallResult::Installed);
}

TEST_F(UpdateTest, TheFilesOfKilledDownloadsGoAtTheNextOne)
{
    const wxString archive = Publish("dl/next.zip", ZipBytes({{"Zorvath.zvtdata", *s_new}}));
    // Left by a download that was killed: nobody holds it.
    WriteFileBytes(dir.File("tmp/KVXabandoned"), std::string(5000, 'p'));
    // Another download still running holds its file locked.
    WriteFileBytes(dir.File("tmp/KVXrunning"), "r");
    const int running = open(dir.File("tmp/KVXrunning").fn_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(running, 0);
    // A flock belongs to the open file and not to the process, so the downloader's own attempt to
    // lock this file fails although it runs in the same process. That lets the test play the part
    // of a second download.
    ASSERT_EQ(flock(running, LOCK_EX), 0);
    // Not ours to remove.
    WriteFileBytes(dir.File("tmp/other.txt"), "o");
    // The link carries the prefix of a download file but leads to someone else's. Neither the link
    // nor its target may disappear.
    ASSERT_EQ(symlink(dir.File("tmp/other.txt").fn_str(), dir.File("tmp/KVXlink").fn_str()), 0);

    const wxString downloaded = DownloadUpdateFile(s_server->Url() + archive, dir.File("tmp"), TransferObserver());
    ASSERT_FALSE(downloaded.empty());
    EXPECT_EQ(ReadFileBytes(downloaded), ReadFileBytes(s_www->File(archive)));
    wxRemoveFile(downloaded);
    // Closing releases the lock, so it must come after the download, whose cleanup has to find the
    // file still held.
    close(running);
    // KVXabandoned is the one file the cleanup removed; the new download was deleted by the test
    // itself.
    EXPECT_EQ(FilesIn(dir.File("tmp")), (std::vector<wxString>{"KVXlink", "KVXrunning", "other.txt"}));
    EXPECT_EQ(messages.Transcript(), "");
}

namespace {

// A message catalogue (GNU .mo, little-endian) holding the given translations.
std::string MoFile(std::vector<std::pair<std::string, std::string>> entries)
{
    // The entry with the empty id is the catalogue's own header, and it states the character set
    // in which the translations are to be read.
    entries.insert(entries.begin(), {"", "Content-Type: text/plain; charset=UTF-8\n"});
    // The format requires the original strings in sorted order, since readers may search them by
    // bisection.
    std::sort(entries.begin(), entries.end());
    const auto word = [](std::string& out, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            out += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    const std::uint32_t count = static_cast<std::uint32_t>(entries.size());
    // The header is seven 4-byte words, 28 bytes. Two tables follow, each with 8 bytes per entry
    // for length and offset, and then the strings. With one translation plus the header entry,
    // count is 2, so the translations table starts at 44 and the strings at 60.
    const std::uint32_t originals = 28;
    const std::uint32_t translations = originals + 8 * count;
    std::uint32_t text = translations + 8 * count;
    std::string out;
    for (std::uint32_t value : {0x950412deu, 0u, count, originals, translations, 0u, text})
        word(out, value);
    std::string strings;
    // The first pass writes the table of originals and the second that of the translations. The
    // strings are gathered separately in the same order, so text remains the offset at which the
    // next one will land in the finished file.
    for (bool translated : {false, true})
        for (const auto& [id, str] : entries) {
            const std::string& string = translated ? str : id;
            word(out, static_cast<std::uint32_t>(string.size()));
            word(out, text);
            strings += string + '\0';
            // The extra 1 is the terminating zero, which takes up space in the file but is not
            // counted in the stored length.
            text += static_cast<std::uint32_t>(string.size()) + 1;
        }
    return out + strings;
}

} // namespace

// The message of an archive that holds no catalogue reaches the user in the
// interface's language.
TEST_F(UpdateTest, TheBrokenArchiveMessageIsTranslated)
{
    TempDir languages;
    wxMkdir(languages.File("pt"));
    WriteFileBytes(languages.File("pt/Corvane.mo"),
        MoFile({{"Errore aprendo l'archivio da scompattare", "Erro ao abrir o arquivo a descompactar"}}));
    {
        // Translations are global to the process. The block confines the change, so the previous
        // state is back before the tests that follow.
        ScopedLocale restored;
        wxFileTranslationsLoader::AddCatalogLookupPathPrefix(languages.Path());
        // wxTranslations::Set takes ownership of the object, so it is not deleted here.
        auto* translations = new wxTranslations;
        wxTranslations::Set(translations);
        translations->SetLanguage("pt");
        ASSERT_TRUE(translations->AddCatalog("Corvane"));

        const wxString name = Publish("bad/translated.zip", "this is not an archive");
        EXPECT_EQ(Update(s_server->Url() + name), InstallResult::NoEntry);
    }
    EXPECT_EQ(messages.Transcript(), "error: Erro ao abrir o arquivo a descompactar\n");
    ExpectOldCatalogueInPlace();
}

TEST_F(UpdateTest, ABackupThatCannotBeMadeLeavesTheOldCatalogueOpen)
{
    // A folder in the backup's place cannot be replaced by a file.
    wxMkdir(cataloguePath + ".bak");
    // A file inside keeps the folder from being empty, so it cannot be quietly removed to make
    // room for the backup.
    WriteFileBytes(cataloguePath + ".bak/keep", "x");
    const wxString name = Publish("dl/blocked.zip", ZipBytes({{"Zorvath.zvtdata", *s_new}}));

    EXPECT_EQ(Update(s_server->Url() + name), InstallResult::NotReplaced);
    EXPECT_EQ(messages.Transcript(),
        "error: " + std::string(DATA_ERROR) + "impossibile rinominare " + cataloguePath.utf8_string() + " in "
            + cataloguePath.utf8_string() + ".bak: al suo posto c'e' una cartella\n");
    EXPECT_TRUE(live.IsOpen());
    EXPECT_EQ(Marker(), "old");
    EXPECT_EQ(archiveVersion, "20200101");
    // Listed by hand because the blocking folder remains beside the catalogue, which
    // ExpectOldCatalogueInPlace would not accept. No unpacked file may be left there.
    EXPECT_EQ(FilesIn(dir.File("app")), (std::vector<wxString>{"Zorvath.zvtdata", "Zorvath.zvtdata.bak"}));
    EXPECT_TRUE(FilesIn(dir.File("tmp")).empty());
}

// The new catalogue is written beside the old one, flushed to the disk and
// renamed over it; a failure at any of these steps leaves the old one open
// and in place, with no backup or partial file beside it.
TEST_F(UpdateTest, AFailureAtAnyStepOfTheReplacementKeepsTheOldCatalogue)
{
    const wxString name = Publish("dl/steps.zip", ZipBytes({{"Zorvath.zvtdata", *s_new}}));
    const std::string catalogue = cataloguePath.utf8_string();
    const std::string folder = dir.File("app/").utf8_string();
    const std::string replaced = std::string(DATA_ERROR) + "impossibile rinominare ";
    // The expected message is split in two because the unpacked file's name has a changing suffix:
    // in the Rename row it stands between begins, which stops at the dot, and ends. Failures while
    // the entry is written, flushed or closed count as an unreadable archive, while those in
    // creating, backing up or renaming count as a catalogue not replaced.
    const struct {
        AtomicWriteStep step;
        InstallResult result;
        std::string begins; // the one message, after "error: "
        std::string ends;
    } cases[] = {
        {AtomicWriteStep::Create, InstallResult::NotReplaced,
            std::string(DATA_ERROR) + "impossibile creare un file nella cartella " + folder, ": errore di sistema 5\n"},
        {AtomicWriteStep::Write, InstallResult::NoDataStream, "Errore getstream archivio da compattare\n", ""},
        {AtomicWriteStep::Sync, InstallResult::NoDataStream, "Errore getstream archivio da compattare\n", ""},
        {AtomicWriteStep::Close, InstallResult::NoDataStream, "Errore getstream archivio da compattare\n", ""},
        {AtomicWriteStep::Backup, InstallResult::NotReplaced,
            replaced + catalogue + " in " + catalogue + ".bak: errore di sistema 5\n", ""},
        {AtomicWriteStep::Rename, InstallResult::NotReplaced, replaced + catalogue + ".",
            " in " + catalogue + ": errore di sistema 5\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        messages.Clear();
        // Downloaded before the failure is switched on, so that it hits the installation and not
        // the download's own file.
        const wxString archive = DownloadUpdateFile(s_server->Url() + name, dir.File("tmp"), TransferObserver());
        ASSERT_FALSE(archive.empty());
        {
            FailWritesAt failure(c.step);
            EXPECT_EQ(InstallCatalogueArchive(archive, UpdateProof(), live, cataloguePath, archiveVersion), c.result);
        }
        wxRemoveFile(archive);
        ASSERT_EQ(messages.Messages().size(), 1u) << messages.Transcript();
        const std::string transcript = messages.Transcript();
        EXPECT_EQ(transcript.substr(0, 7 + c.begins.size()), "error: " + c.begins);
        EXPECT_GE(transcript.size(), c.ends.size());
        // Compares the tail of the message. The min keeps the start position from going below zero
        // when the message is shorter than expected, since the size check above does not stop the
        // test. An empty ends takes an empty tail and matches.
        EXPECT_EQ(transcript.substr(transcript.size() - std::min(transcript.size(), c.ends.size())), c.ends);
        ExpectOldCatalogueInPlace();
    }
    // The same archive installs once nothing fails.
    EXPECT_EQ(Update(s_server->Url() + name), InstallResult::Installed);
    EXPECT_EQ(Marker(), "new");
}

} // namespace

// This overload takes the path of the catalogue in use and a separate destination. The update must
// end up in the user's folder and be opened from there, while the file it started from stays byte
// for byte the same.
TEST_F(UpdateTest, AnUpdateForTheUsersFolderLeavesTheShippedCatalogueAlone)
{
    const wxString good = Publish("user/good.zip", ZipBytes({{"Zorvath.zvtdata", *s_new}}));
    const wxString bad = Publish("user/bad.zip", "this is not an archive");
    enum class Before { NoFolder, OlderCopy, FileInFolderPlace };
    const struct {
        const char* name;
        Before before;
        wxString archive;
        InstallResult result;
        const char* transcript; // its beginning
    } cases[] = {
        {"first update: the folder is made", Before::NoFolder, good, InstallResult::Installed, ""},
        {"an older copy is replaced", Before::OlderCopy, good, InstallResult::Installed, ""},
        {"a bad archive makes no copy", Before::NoFolder, bad, InstallResult::NoEntry,
            "error: Errore aprendo l'archivio da scompattare"},
        {"the folder cannot be made", Before::FileInFolderPlace, good, InstallResult::NotReplaced,
            "error: Si e' verificato un errore di accesso ai dati: impossibile creare un file nella cartella"},
    };
    // Sets the mode explicitly so that it does not depend on the umask of the test run; the user's
    // copy is expected to have 0644 as well.
    ASSERT_EQ(chmod(cataloguePath.fn_str(), 0644), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.Clear();
        // A new home for each case, so that a copy installed by one does not become the older copy
        // of the next.
        TempDir home;
        const wxString userFolder = home.File("data/Corvane");
        const wxString userCopy = userFolder + "/Zorvath.zvtdata";
        if (c.before == Before::OlderCopy) {
            wxFileName::Mkdir(userFolder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
            // Dated between the shipped catalogue (20200101) and the update (20300101), so the
            // update is newer than both.
            WriteFileBytes(userCopy, CatalogueBytes("20250101", "older copy"));
        } else if (c.before == Before::FileInFolderPlace) {
            wxMkdir(home.File("data"));
            // A plain file in the folder's place blocks its creation even for root, whom missing
            // permissions would not stop.
            WriteFileBytes(userFolder, "a file where the folder goes");
        }
        live.Close();
        // After a successful round live is open on the user's copy in a home that is gone, so each
        // case goes back to the shipped catalogue and its version.
        ASSERT_EQ(OpenAndCheckCatalogue(live, cataloguePath, archiveVersion), CatalogueCheckResult::Ok);

        const wxString archive = DownloadUpdateFile(s_server->Url() + c.archive, dir.File("tmp"), TransferObserver());
        ASSERT_FALSE(archive.empty());
        EXPECT_EQ(
            InstallCatalogueArchive(archive, UpdateProof(), live, cataloguePath, userCopy, archiveVersion), c.result);
        wxRemoveFile(archive);

        EXPECT_EQ(messages.Transcript().substr(0, strlen(c.transcript)), c.transcript);
        EXPECT_EQ(ReadFileBytes(cataloguePath), *s_old) << "the shipped catalogue changed";
        EXPECT_EQ(FilesIn(dir.File("app")), std::vector<wxString>{"Zorvath.zvtdata"});
        EXPECT_TRUE(live.IsOpen());
        if (c.result == InstallResult::Installed) {
            // The shipped file was just seen to be unchanged, so this marker can come only from
            // the user's copy: the installation has switched live to it.
            EXPECT_EQ(Marker(), "new");
            EXPECT_EQ(archiveVersion, "20300101");
            EXPECT_EQ(ReadFileBytes(userCopy), *s_new);
            EXPECT_EQ(FilesIn(userFolder), std::vector<wxString>{"Zorvath.zvtdata"});
            struct stat installed;
            ASSERT_EQ(stat(userCopy.fn_str(), &installed), 0);
            EXPECT_EQ(installed.st_mode & 07777, 0644u) << "a private temporary file was left as the catalogue";
        } else {
            // After a failure the shipped catalogue must be the one answering, with its version
            // unchanged and no partial copy at the destination.
            EXPECT_EQ(Marker(), "old");
            EXPECT_EQ(archiveVersion, "20200101");
            EXPECT_FALSE(wxFileName::FileExists(userCopy));
        }
    }
}
