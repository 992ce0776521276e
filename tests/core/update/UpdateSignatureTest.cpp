// Signed updates: the publisher's tool makes the key pair and signs what it
// publishes; the program installs an archive only when both signatures
// verify with a key it trusts, or, holding no key, as an unsigned update.

#include <gtest/gtest.h>
#include <wx/config.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/memconf.h>

#include <sys/stat.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "HttpTestServer.h"
#include "MessageRecorder.h"
#include "TempDir.h"
#include "UpdateTestSupport.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueCheck.h"
#include "update/CatalogueUpdate.h"
#include "update/UpdateSignature.h"

namespace {

// Compared with the recorder's whole transcript, so a refusal must be reported exactly once and
// with nothing else beside it.
const char* const REFUSED = "error: L'aggiornamento non porta una firma valida dell'editore degli archivi: non e' "
                            "stato installato.\n";

// Runs the tool with a private home; stderr goes to dir/stderr.txt.
int Cli(const TempDir& dir, const std::string& arguments)
{
    // The folder serves as the tool's home and receives stderr.txt, so two runs in one TempDir
    // share settings and overwrite each other's error output.
    const std::string home(dir.Path().utf8_str());
    const std::string command = "HOME='" + home + "' XDG_CONFIG_HOME='" + home
        + "' '" CORVANE_OUTPUT_DIR "/corvane-cli' --lang it_IT " + arguments + " >/dev/null 2>'" + home
        + "/stderr.txt'";
    // The wait status is unpacked to the exit code. An abnormal end becomes -1 and so cannot pass
    // for the exit code 1 of a refusal.
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Root(const TempDir& dir) { return std::string(dir.Path().utf8_str()); }

UpdateKeys KeyIn(const wxString& path) { return ParseUpdateKeys(wxString::FromUTF8(ReadFileBytes(path))); }

// The mask drops the file type bits, so a regular file's 0100600 becomes 0600. A failed stat gives
// 0, so a missing file cannot pass for one with the right mode.
mode_t ModeOf(const wxString& path)
{
    struct stat st { };
    return stat(static_cast<const char*>(path.fn_str()), &st) == 0 ? (st.st_mode & 07777) : 0;
}

TEST(UpdateKeyTest, MakeKeyWritesAPrivateSecretAndItsPublicHalfAndNeverOverwrites)
{
    TempDir dir;
    ASSERT_EQ(Cli(dir, "make-key --output '" + Root(dir) + "/keys'"), 0) << ReadFileBytes(dir.File("stderr.txt"));
    EXPECT_EQ(FilesIn(dir.File("keys")), (std::vector<wxString>{"update-key.pub", "update-key.secret"}));
    EXPECT_EQ(ModeOf(dir.File("keys/update-key.secret")), 0600u);
    const std::string secret = ReadFileBytes(dir.File("keys/update-key.secret"));
    EXPECT_EQ(secret.size(), UPDATE_SECRET_KEY_SIZE);
    const std::string pub = ReadFileBytes(dir.File("keys/update-key.pub"));
    ASSERT_FALSE(pub.empty());
    // find returns the first newline, so finding it at the last position proves both that the text
    // ends with one and that there is no other. Without a newline, npos would fail the comparison.
    EXPECT_EQ(pub.find('\n'), pub.size() - 1) << "one line";
    const UpdateKeys keys = KeyIn(dir.File("keys/update-key.pub"));
    ASSERT_EQ(keys.size(), 1u);
    // The public half is the secret key's: what it signs verifies.
    UpdateProof proof;
    proof.keys = keys;
    // The signature covers the exact bytes of the version file, final newline included.
    proof.versionFile = "20300101 Zorvath_20300101.zip\n";
    proof.versionSignature = SignUpdateBytes(proof.versionFile, secret);
    EXPECT_EQ(proof.versionSignature.size(), UPDATE_SIGNATURE_SIZE);
    EXPECT_EQ(VerifyVersionFile(proof), ProofVerdict::Verified);

    // A second run into the same folder must fail and leave both halves as they were. Replacing
    // the secret would leave programs that trust the old public key unable to verify later
    // updates.
    EXPECT_EQ(Cli(dir, "make-key --output '" + Root(dir) + "/keys'"), 1);
    EXPECT_NE(ReadFileBytes(dir.File("stderr.txt")).find("holds a key already"), std::string::npos);
    EXPECT_EQ(ReadFileBytes(dir.File("keys/update-key.secret")), secret);
    EXPECT_EQ(ReadFileBytes(dir.File("keys/update-key.pub")), pub);
}

TEST(UpdateKeyTest, TrustedKeysComeFromTheSettingAndAMistypedOneTrustsNothing)
{
    std::string pub, secret;
    ASSERT_TRUE(MakeUpdateKeyPair(pub, secret));
    std::string other, otherSecret;
    ASSERT_TRUE(MakeUpdateKeyPair(other, otherSecret));
    const wxString a = wxString::FromUTF8(EncodeBase64(pub));
    const wxString b = wxString::FromUTF8(EncodeBase64(other));
    wxMemoryConfig config;
    EXPECT_TRUE(TrustedUpdateKeys(&config).empty()) << "the build trusts no key by default";
    // A missing configuration is allowed and yields no keys, the same as one without the setting.
    EXPECT_TRUE(TrustedUpdateKeys(nullptr).empty());
    // Spaces around an entry are trimmed and the empty entries left by the trailing commas are
    // dropped, so this text yields two keys, in the order written.
    config.Write("/Settings/UpdateKeys", " " + a + " , " + b + ",,");
    UpdateKeys keys = TrustedUpdateKeys(&config);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(std::string(keys[0].begin(), keys[0].end()), pub);
    EXPECT_EQ(std::string(keys[1].begin(), keys[1].end()), other);

    UpdateProof proof;
    proof.versionFile = "20300101 Zorvath_20300101.zip\n";
    // Signed with the second key of the list, so verification has to try beyond the first key to
    // succeed.
    proof.versionSignature = SignUpdateBytes(proof.versionFile, otherSecret);
    proof.keys = keys;
    EXPECT_EQ(VerifyVersionFile(proof), ProofVerdict::Verified);
    // Not base64, or not 32 bytes: held, yet nothing verifies with it.
    for (const wxString& typo : {wxString("not-base64!"), wxString::FromUTF8(EncodeBase64("sixteen bytes!!!"))}) {
        SCOPED_TRACE(typo);
        config.Write("/Settings/UpdateKeys", typo);
        proof.keys = TrustedUpdateKeys(&config);
        // The unusable entry must still count as a key. An empty list means that unsigned updates
        // are accepted, so dropping the typo would silently turn the check off.
        EXPECT_EQ(proof.keys.size(), 1u);
        EXPECT_EQ(VerifyVersionFile(proof), ProofVerdict::Refused);
        // Without a signature the verdict must still be Refused, because the list is not empty.
        // The signature is made again below for the mixed list and for the next typo.
        proof.versionSignature.clear();
        EXPECT_EQ(VerifyVersionFile(proof), ProofVerdict::Refused) << "unsigned is not let in";
        proof.versionSignature = SignUpdateBytes(proof.versionFile, otherSecret);
        config.Write("/Settings/UpdateKeys", typo + "," + b);
        proof.keys = TrustedUpdateKeys(&config);
        EXPECT_EQ(VerifyVersionFile(proof), ProofVerdict::Verified) << "the good key beside it still counts";
    }
}

TEST(UpdateKeyTest, AWrongSecretKeyPublishesNothing)
{
    TempDir dir;
    WriteFileBytes(dir.File("new.zvtdata"), CatalogueBytes("20300101", "new"));
    WriteFileBytes(dir.File("bad.secret"), "not a key");
    // The key is checked before anything is published: the tool exits with 1, names the file at
    // fault and does not create the output folder.
    EXPECT_EQ(Cli(dir,
                  "make-update '" + Root(dir) + "/new.zvtdata' --output '" + Root(dir) + "/out' --key '" + Root(dir)
                      + "/bad.secret'"),
        1);
    EXPECT_NE(ReadFileBytes(dir.File("stderr.txt")).find("bad.secret: not a secret key"), std::string::npos);
    EXPECT_FALSE(wxDirExists(dir.File("out")));
}

// A server published by the tool, signed with the key in keys/, and a live
// catalogue in app/.
class Publication {
public:
    // Uses EXPECT throughout, because gtest's ASSERT macros return from the function and cannot be
    // used in a constructor. A failed step is recorded and the setup goes on.
    Publication()
    {
        EXPECT_EQ(Cli(dir, "make-key --output '" + Root(dir) + "/keys'"), 0);
        // An unrelated key pair, well formed but never used to sign, for the cases where the
        // program trusts the wrong publisher.
        EXPECT_EQ(Cli(dir, "make-key --output '" + Root(dir) + "/other'"), 0);
        WriteFileBytes(dir.File("new.zvtdata"), CatalogueBytes("20300101", "new"));
        EXPECT_EQ(Cli(dir,
                      "make-update '" + Root(dir) + "/new.zvtdata' --output '" + Root(dir)
                          + "/www/version' --program-file corvane-0.81.tar.gz --key '" + Root(dir)
                          + "/keys/update-key.secret'"),
            0)
            << ReadFileBytes(dir.File("stderr.txt"));
        wxMkdir(dir.File("app"));
        WriteFileBytes(dir.File("app/Zorvath.zvtdata"), CatalogueBytes("20200101", "old"));
        // Kept so that a case can show afterwards that the original catalogue file was not
        // touched.
        liveBytes = ReadFileBytes(dir.File("app/Zorvath.zvtdata"));
    }

    wxString Served(const wxString& name) const { return dir.File("www/version/" + name); }

    // What one update run led to. When nothing is offered no install is tried and result keeps its
    // initial NoEntry, so it only has meaning when offered is true.
    struct Outcome {
        bool offered = false;
        InstallResult result = InstallResult::NoEntry;
        wxString marker; // of the catalogue open afterwards
        std::string messages;
    };

    // The program's update as the window and corvane-cli run it; the new
    // catalogue goes to a user folder that does not exist yet.
    Outcome Update(const UpdateKeys& keys)
    {
        // The server runs only within this call, so changes to the published files must be made
        // before Update is called.
        HttpTestServer server(dir.File("www"));
        EXPECT_TRUE(server.IsRunning());
        MessageRecorder messages;
        Outcome outcome;
        const wxString base = server.Url() + "version/";
        const wxString livePath = dir.File("app/Zorvath.zvtdata");
        Catalogue live;
        wxString version;
        EXPECT_EQ(OpenAndCheckCatalogue(live, livePath, version), CatalogueCheckResult::Ok);
        // The keys are already needed here, since a version file that fails verification is not
        // offered at all. The proof returned with the check is handed to the install, which judges
        // the archive with it.
        const UpdateCheck check = CheckForUpdates(base, version, "0.81", keys);
        outcome.offered = check.completed && check.archiveNewer;
        if (outcome.offered) {
            const wxString archive = DownloadUpdateFile(base + check.archiveFile, dir.Path(), TransferObserver());
            EXPECT_FALSE(archive.empty());
            // The open catalogue and the target are different paths: the new one goes under user/,
            // so the file in app/ must stay as it was even after a successful install.
            outcome.result = InstallCatalogueArchive(
                archive, check.proof, live, livePath, dir.File("user/data/Zorvath.zvtdata"), version);
            // The downloaded copy is removed whether the install succeeded or was refused.
            wxRemoveFile(archive);
        }
        // Runs after a refusal as well, which shows that the old catalogue is still open and
        // readable then.
        live.Query("SELECT NAME FROM MARKER", [&](const CatalogueRow& row) { outcome.marker = row.GetString(0); });
        live.Close();
        outcome.messages = messages.Transcript();
        return outcome;
    }

    TempDir dir;
    std::string liveBytes;
};

TEST(SignedUpdateTest, TheToolSignsTheArchiveAndItsVersionFileAndPublishesTheSameFiles)
{
    Publication signedOne;
    EXPECT_EQ(FilesIn(signedOne.dir.File("www/version")),
        (std::vector<wxString>{"Zorvath_20300101.zip", "Zorvath_20300101.zip.sig", ARCHIVE_VERSION_FILE,
            ARCHIVE_VERSION_FILE + ".sig", PROGRAM_VERSION_FILE}));
    EXPECT_EQ(ReadFileBytes(signedOne.Served("Zorvath_20300101.zip.sig")).size(), UPDATE_SIGNATURE_SIZE);
    EXPECT_EQ(ReadFileBytes(signedOne.Served(ARCHIVE_VERSION_FILE + ".sig")).size(), UPDATE_SIGNATURE_SIZE);
    // Without --key the same files are written, with nothing beside them.
    TempDir plain;
    // The same input bytes are published again without a key, so differences in the output could
    // only come from signing.
    WriteFileBytes(plain.File("new.zvtdata"), ReadFileBytes(signedOne.dir.File("new.zvtdata")));
    ASSERT_EQ(Cli(plain,
                  "make-update '" + Root(plain) + "/new.zvtdata' --output '" + Root(plain)
                      + "/out' --program-file corvane-0.81.tar.gz"),
        0);
    EXPECT_EQ(FilesIn(plain.File("out")),
        (std::vector<wxString>{"Zorvath_20300101.zip", ARCHIVE_VERSION_FILE, PROGRAM_VERSION_FILE}));
    // Signing may only add the .sig files. The archive and both version files must be byte for
    // byte what an unsigned run writes.
    for (const wxString& name : {wxString("Zorvath_20300101.zip"), ARCHIVE_VERSION_FILE, PROGRAM_VERSION_FILE})
        EXPECT_EQ(ReadFileBytes(plain.File("out/" + name)), ReadFileBytes(signedOne.Served(name))) << name;
}

TEST(SignedUpdateTest, OnlyWhatATrustedKeySignedIsInstalled)
{
    using Change = std::function<void(Publication&)>;
    const Change nothing = [](Publication&) {};
    const Change removeSignatures = [](Publication& p) {
        wxRemoveFile(p.Served("Zorvath_20300101.zip.sig"));
        wxRemoveFile(p.Served(ARCHIVE_VERSION_FILE + ".sig"));
    };
    // Flips one bit in the middle of the archive. Its name and length stay the same and the
    // version file still verifies, so the archive is offered and only its own signature gives the
    // change away.
    const Change tamperArchive = [](Publication& p) {
        std::string bytes = ReadFileBytes(p.Served("Zorvath_20300101.zip"));
        bytes[bytes.size() / 2] ^= 0x01;
        WriteFileBytes(p.Served("Zorvath_20300101.zip"), bytes);
    };
    // Announces a later date while the old signature stays in place. The signature no longer fits
    // the text, so the update is refused at the check, before a download.
    const Change tamperVersionFile
        = [](Publication& p) { WriteFileBytes(p.Served(ARCHIVE_VERSION_FILE), "20400101 Zorvath_20300101.zip\n"); };
    // A genuine signature of the publisher, made for another archive of the same name.
    const Change otherArchiveSignature = [](Publication& p) {
        const std::string root = Root(p.dir);
        // The same date gives the same archive name, and only the marker differs. The signature
        // copied below is therefore valid in itself but belongs to other bytes.
        WriteFileBytes(p.dir.File("other.zvtdata"), CatalogueBytes("20300101", "other"));
        ASSERT_EQ(Cli(p.dir,
                      "make-update '" + root + "/other.zvtdata' --output '" + root + "/www2' --key '" + root
                          + "/keys/update-key.secret'"),
            0);
        WriteFileBytes(
            p.Served("Zorvath_20300101.zip.sig"), ReadFileBytes(p.dir.File("www2/Zorvath_20300101.zip.sig")));
    };
    const Change noArchiveSignature = [](Publication& p) { wxRemoveFile(p.Served("Zorvath_20300101.zip.sig")); };
    // A signature of the wrong length must be refused just like a missing one, not treated as an
    // unsigned update.
    const Change shortArchiveSignature
        = [](Publication& p) { WriteFileBytes(p.Served("Zorvath_20300101.zip.sig"), std::string(63, 'x')); };
    enum class Keys { Publisher, Other, Both, None };
    struct Case {
        const char* what;
        Change change;
        Keys keys;
        bool offered; // the check offered the archive
        InstallResult result;
    };
    // Two signatures decide in turn. A bad or missing one on the version file means no offer, so
    // the result column stays NoEntry. A bad or missing one on the archive comes to light after
    // the offer and gives Unverified. With no key held neither is required, so signed and unsigned
    // updates both install.
    const Case cases[] = {
        {"signed", nothing, Keys::Publisher, true, InstallResult::Installed},
        {"signed, one of two keys", nothing, Keys::Both, true, InstallResult::Installed},
        {"signed, no key held", nothing, Keys::None, true, InstallResult::Installed},
        {"unsigned, no key held", removeSignatures, Keys::None, true, InstallResult::Installed},
        {"unsigned, key held", removeSignatures, Keys::Publisher, false, InstallResult::NoEntry},
        {"wrong key", nothing, Keys::Other, false, InstallResult::NoEntry},
        {"tampered version file", tamperVersionFile, Keys::Publisher, false, InstallResult::NoEntry},
        {"tampered archive", tamperArchive, Keys::Publisher, true, InstallResult::Unverified},
        {"signature of another archive", otherArchiveSignature, Keys::Publisher, true, InstallResult::Unverified},
        {"archive signature missing", noArchiveSignature, Keys::Publisher, true, InstallResult::Unverified},
        {"archive signature cut short", shortArchiveSignature, Keys::Publisher, true, InstallResult::Unverified},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh publication with new keys, because the changes damage the served
        // files and an install creates the user folder.
        Publication p;
        c.change(p);
        UpdateKeys keys;
        const UpdateKeys publisher = KeyIn(p.dir.File("keys/update-key.pub"));
        const UpdateKeys other = KeyIn(p.dir.File("other/update-key.pub"));
        ASSERT_EQ(publisher.size(), 1u);
        ASSERT_EQ(other.size(), 1u);
        // The other key goes in first, so with Both the publisher's key is second and verification
        // must get past one that does not match.
        if (c.keys == Keys::Other || c.keys == Keys::Both)
            keys.push_back(other[0]);
        if (c.keys == Keys::Publisher || c.keys == Keys::Both)
            keys.push_back(publisher[0]);
        const Publication::Outcome outcome = p.Update(keys);
        EXPECT_EQ(outcome.offered, c.offered);
        // The result is compared only when an install was tried.
        if (c.offered) {
            EXPECT_EQ(outcome.result, c.result);
        }
        const bool installed = c.offered && c.result == InstallResult::Installed;
        EXPECT_EQ(outcome.marker, installed ? "new" : "old");
        // The refusal is expected in the cases without an offer too, so the check itself must
        // report a version file that does not verify.
        EXPECT_EQ(outcome.messages, installed ? "" : REFUSED);
        // Refused before anything was made for the new catalogue.
        EXPECT_EQ(wxDirExists(p.dir.File("user")), installed);
        // No temporary or backup file may be left beside the live catalogue, whether the update
        // was installed or refused.
        EXPECT_EQ(FilesIn(p.dir.File("app")), std::vector<wxString>{"Zorvath.zvtdata"});
        EXPECT_EQ(ReadFileBytes(p.dir.File("app/Zorvath.zvtdata")), p.liveBytes);
    }
}

} // namespace
