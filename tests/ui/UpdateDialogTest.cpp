// The update dialog on screen, against an update folder served by the local
// HTTP test server (the transfers themselves are tested in core_tests).

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <wx/button.h>
#include <wx/config.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/mstream.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/wxsqlite3.h>
#include <wx/zipstrm.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "AppFixture.h"
#include "HttpTestServer.h"
#include "app/KalvexApp.h"
#include "catalogue/CatalogueCheck.h"
#include "update/BrowserLauncher.h"
#include "update/DlgControlloAggiornamenti.h"
#include "update/UpdateCommand.h"
#include "update/UpdateSignature.h"

namespace {

// Builds the zip in memory. Level 0 leaves the catalogue's bytes uncompressed, and the
// damaged-archive test depends on that when it looks for the SQLite header inside the result.
std::string ZipWithCatalogue(const std::string& catalogue)
{
    wxMemoryOutputStream memory;
    {
        wxZipOutputStream zip(memory, 0);
        zip.PutNextEntry("Zorvath.zvtdata");
        zip.Write(catalogue.data(), catalogue.size());
        // Close writes the zip's central directory, so it has to come before the copy out of
        // memory below.
        zip.Close();
    }
    std::string out(memory.GetLength(), '\0');
    memory.CopyTo(out.data(), out.size());
    return out;
}

// The demo catalogue with another structure date: installing it would show.
std::string CatalogueDatedAfterDemo(const TempDir& dir)
{
    const wxString path = dir.File("newer.zvtdata");
    WriteFileBytes(path, ReadFileBytes(CORVANE_OUTPUT_DIR "/Zorvath.zvtdata"));
    wxSQLite3Database db;
    db.Open(path);
    // Row 1 holds the date that the cancelling test reads back from the open database, so a
    // wrongly installed archive would show up there as 20300101.
    db.ExecuteUpdate("UPDATE DATI_SERVIZIO SET testo = '20300101' WHERE ID = 1");
    // The database is closed before its file is read back, so that the bytes are complete and the
    // file can then be removed.
    db.Close();
    const std::string bytes = ReadFileBytes(path);
    wxRemoveFile(path);
    return bytes;
}

// Takes connections and never answers, as a server that hangs does.
class SilentServer {
public:
    // Listens but never calls accept. The kernel completes the connection from the backlog, so a
    // client can connect and send its request and then waits for a reply that does not come.
    SilentServer()
    {
        m_fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The port was left at zero, so bind picks a free one and getsockname tells which. If a
        // step fails, m_port stays 0 and IsListening reports it.
        if (m_fd < 0 || bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(m_fd, 8) != 0
            || getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
    }
    ~SilentServer()
    {
        // The descriptor may be open even when bind or listen failed, so the test is on m_fd and
        // not on the port.
        if (m_fd >= 0)
            close(m_fd);
    }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    bool IsListening() const { return m_port > 0; }
    wxString Url() const { return wxString::Format("http://127.0.0.1:%d/version/", m_port); }

private:
    int m_fd = -1;
    int m_port = 0;
};

// Fixture for the dialog tests. A local server offers the "version" folder, Serve fills it, and
// the Run helpers drive the modal dialog from a timer, because ShowModal does not return until the
// dialog ends.
class UpdateDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        wxMkdir(app.dir.File("version"));
        wxMkdir(app.dir.File("tmp"));
        server = std::make_unique<HttpTestServer>(app.dir.File("version"));
        ASSERT_TRUE(server->IsRunning());
        baseURL = server->Url();
        // The date the served archives are measured against: 20300101 counts as newer, 20200101 as
        // the same and 20190101 as older.
        wxGetApp().m_archiveVersion = "20200101";
    }

    // A null argument leaves the file of an earlier call in place. A test that wants the file
    // missing has to remove it first.
    void Serve(const char* archiveVersionFile, const char* programVersionFile)
    {
        if (archiveVersionFile)
            WriteFileBytes(app.dir.File("version/kvx_versione_archivi.txt"), archiveVersionFile);
        if (programVersionFile)
            WriteFileBytes(app.dir.File("version/kvx_versione_programma.txt"), programVersionFile);
    }

    // Shows the dialog modally; once its check has run, action runs inside
    // the modal loop, then the dialog is closed unless it closed itself.
    // True when the dialog closed by itself.
    bool RunModal(CDlgControlloAggiornamenti& dialog, const std::function<void()>& action = {})
    {
        // Stays true when the dialog ends before the timer finds it ready, as after a failed
        // check; the action is then never run.
        bool closedByItself = true;
        wxTimer timer;
        timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            // Ticks also arrive while the check or a transfer lets events through, so the dialog
            // is left alone until it is idle and still modal.
            if (!dialog.m_controlloEseguito || dialog.m_transferring || !dialog.IsModal())
                return;
            // Stopped before the action, because a download started there handles events itself
            // and further ticks would run the action again inside it.
            timer.Stop();
            if (action)
                action();
            // An action such as a successful installation may already have ended the modal loop;
            // ending it a second time would be an error.
            if (dialog.IsModal()) {
                closedByItself = false;
                dialog.EndModal(wxID_OK);
            }
        });
        timer.Start(20);
        dialog.ShowModal();
        timer.Stop();
        return closedByItself;
    }

    // Runs the update command over parent as the main frame does; once the
    // dialog's check has run, clicks the button press names in it.
    static UpdateCheckOutcome RunCheckClicking(
        wxWindow* parent, const std::function<wxButton*(CDlgControlloAggiornamenti&)>& press)
    {
        // RunUpdateCheck makes the dialog itself and returns after it has closed, so a timer has
        // to look for the window by its id at each tick. If the dialog closes by itself first,
        // nothing is clicked.
        wxTimer timer;
        timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            auto* dialog
                = wxDynamicCast(wxWindow::FindWindowById(CDlgControlloAggiornamenti::ID_DLGCONTROLLOAGGIORNAMENTI),
                    CDlgControlloAggiornamenti);
            if (dialog && dialog->IsModal() && dialog->m_controlloEseguito && !dialog->m_transferring) {
                // One click per run: with the timer stopped, a handler that lets events through
                // cannot be entered again from here. The click therefore has to lead to the
                // dialog's end, or RunUpdateCheck would not return.
                timer.Stop();
                Click(press(*dialog));
            }
        });
        timer.Start(20);
        const UpdateCheckOutcome outcome = RunUpdateCheck(parent);
        timer.Stop();
        return outcome;
    }

    // Collects the names of the visible controls, so that a test can compare the whole layout at
    // once and a control too many fails like one too few. IsShown reads the control's own flag,
    // not its parent's, so the answer still holds after the dialog has closed.
    static std::set<std::string> Shown(CDlgControlloAggiornamenti& dialog)
    {
        const std::map<std::string, wxWindow*> controls = {
            {"nessun", dialog.m_lblNessunAggiornamento},
            {"archivi", dialog.m_lblAggiornamentoArchivi},
            {"btnArchivi", dialog.m_btnScaricaArchivi},
            {"nonFirmato", dialog.m_lblNonFirmato},
            {"programma", dialog.m_lblAggiornamentoProgramma},
            {"btnProgramma", dialog.m_btnScaricaProgramma},
            {"scaricamento", dialog.m_lblScaricamento},
            {"gauge", dialog.m_gaugeScaricamento},
            {"annulla", dialog.m_btnAnnulla},
        };
        std::set<std::string> shown;
        for (const auto& [name, control] : controls)
            if (control->IsShown())
                shown.insert(name);
        return shown;
    }

    // Sends the event straight to the button's handlers and returns when they are done. A click
    // that starts a download thus comes back after the download has ended, which the tests below
    // build on.
    static void Click(wxButton* button)
    {
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }

    // Puts a copy of the demo catalogue in the test folder and opens it as the program's.
    std::string UseCatalogueCopy()
    {
        const std::string demo = ReadFileBytes(CORVANE_OUTPUT_DIR "/Zorvath.zvtdata");
        WriteFileBytes(app.dir.File("Zorvath.zvtdata"), demo);
        KalvexApp& program = wxGetApp();
        // The database in use is closed first, as the same object is about to open the copy.
        program.m_db.Close();
        // The call also stores the copy's own date in m_archiveVersion, in place of the one from
        // SetUp.
        EXPECT_EQ(OpenAndCheckCatalogue(program.m_db, app.dir.File("Zorvath.zvtdata"), program.m_archiveVersion),
            CatalogueCheckResult::Ok);
        return demo;
    }

    // Prepares a dialog that a test shows itself. The address and folders have to be set before
    // ShowModal, since the check runs once the dialog is up.
    void MakeDialog(CDlgControlloAggiornamenti& dialog)
    {
        dialog.Create(nullptr);
        dialog.m_baseURL = baseURL;
        dialog.m_tempDir = app.dir.File("tmp");
        // The catalogue in use and the file to update are the same here, so an installation
        // replaces it in place.
        dialog.m_catalogueFiles = {app.dir.File("Zorvath.zvtdata"), app.dir.File("Zorvath.zvtdata")};
    }

    // Declared before the server, so it is destroyed after it and the served folder outlives the
    // server.
    AppFixture app;
    std::unique_ptr<HttpTestServer> server;
    wxString baseURL;
};

TEST_F(UpdateDialogTest, ShowsWhatTheCheckFound)
{
    const char* const archiveText = "info: Impossibile ottenere le informazioni sull'ultima versione degli archivi. Si "
                                    "consiglia di verificare che la connessione ad internet sia funzionante.\n";
    // The program versions expected here rank as text and not as numbers: 0.81 brings no offer,
    // 0.9 and 0.810 do, and 0.100 does not. The last case has no archive file, so the check fails,
    // the dialog closes itself and no result is shown.
    const struct {
        const char* archiveFile;
        const char* programFile;
        std::set<std::string> shown;
        bool closes;
        std::string transcript;
    } cases[] = {
        {"20300101 Zorvath_20300101.zip", "0.9 corvane-0.9.tar.gz",
            {"archivi", "btnArchivi", "nonFirmato", "programma", "btnProgramma"}, false, ""},
        {"20200101 Zorvath_20200101.zip", "0.100 corvane-0.100.tar.gz", {"nessun"}, false, ""},
        {"20300101 Zorvath_20300101.zip", "0.81 corvane-0.81.tar.gz", {"archivi", "btnArchivi", "nonFirmato"}, false,
            ""},
        {"20190101 Zorvath_20190101.zip", "0.810 corvane-0.810.tar.gz", {"programma", "btnProgramma"}, false, ""},
        {nullptr, "0.9 corvane-0.9.tar.gz", {}, true, archiveText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.archiveFile ? c.archiveFile : "no archive file");
        // Serve leaves the file alone when given null, so the previous case's file would otherwise
        // still be offered.
        if (wxFileExists(app.dir.File("version/kvx_versione_archivi.txt")))
            wxRemoveFile(app.dir.File("version/kvx_versione_archivi.txt"));
        Serve(c.archiveFile, c.programFile);
        app.messages.Clear();
        CDlgControlloAggiornamenti dialog;
        MakeDialog(dialog);
        EXPECT_EQ(RunModal(dialog), c.closes);
        EXPECT_EQ(Shown(dialog), c.shown);
        // A failed check closes the dialog before the searching text is replaced, so the text is
        // still marked as shown in just that case.
        EXPECT_EQ(wxWindow::FindWindowByName("m_lblRicerca", &dialog)->IsShown(), c.closes)
            << "the searching text goes once the answer has come";
        EXPECT_TRUE(dialog.m_btnChiudi->IsShown());
        EXPECT_EQ(app.messages.Transcript(), c.transcript);
    }
}

TEST_F(UpdateDialogTest, CancellingTheDownloadKeepsTheCatalogueAndTheDialog)
{
    Serve("20300101 big.zip", "0.81 p");
    // Large enough to arrive in several pieces, which gives the queued cancel a chance to run. The
    // content is no zip, so a download that went through would end in an error and not in the
    // cancel message.
    WriteFileBytes(app.dir.File("version/big.zip"), std::string(500000, 'z'));
    CDlgControlloAggiornamenti dialog;
    MakeDialog(dialog);
    const bool closed = RunModal(dialog, [&] {
        // Arrives while the download lets events through, as a click would.
        wxTheApp->CallAfter([&] { Click(dialog.m_btnAnnulla); });
        // Blocks until the download is over, which is why the cancel had to be queued beforehand.
        // The checks after it see the dialog as the cancelled download left it, with the transfer
        // controls still visible and both download buttons disabled.
        Click(dialog.m_btnScaricaArchivi);
        EXPECT_EQ(Shown(dialog),
            (std::set<std::string>{"archivi", "btnArchivi", "nonFirmato", "scaricamento", "gauge", "annulla"}));
        EXPECT_FALSE(dialog.m_btnScaricaArchivi->IsEnabled());
        EXPECT_FALSE(dialog.m_btnScaricaProgramma->IsEnabled());
    });
    // Cancelling ends the transfer but not the dialog, so RunModal had to close it.
    EXPECT_FALSE(closed);
    EXPECT_TRUE(dialog.m_annullato);
    EXPECT_EQ(app.messages.Transcript(), "info: Operazione annullata\n");
    EXPECT_FALSE(wxDir(app.dir.File("tmp")).HasFiles());
    EXPECT_TRUE(wxGetApp().m_db.IsOpen());
    EXPECT_EQ(wxGetApp().m_archiveVersion, "20200101");
}

TEST_F(UpdateDialogTest, ClosingTheDialogDuringTheDownloadCancelsIt)
{
    TempDir www;
    // Hides the fixture's server of the same name. This one serves its own folder, and the dialog
    // is pointed at it below through the "slow" address.
    HttpTestServer server(www.Path());
    ASSERT_TRUE(server.IsRunning());
    // A real catalogue has to be open, since the test checks that both the file and the open
    // database are untouched.
    const std::string demo = UseCatalogueCopy();
    const wxString demoDate = wxGetApp().m_archiveVersion;
    // Served "slow": the first 30000 bytes, then a long silence.
    const std::string archive = ZipWithCatalogue(CatalogueDatedAfterDemo(app.dir));
    WriteFileBytes(www.File("Zorvath_20300101.zip"), archive);
    WriteFileBytes(www.File("kvx_versione_archivi.txt"), "20300101 Zorvath_20300101.zip");
    WriteFileBytes(www.File("kvx_versione_programma.txt"), "0.81 p");

    const struct {
        const char* name;
        std::function<void(CDlgControlloAggiornamenti&)> request;
    } requests[] = {
        // What the title bar's close button and the window manager do.
        {"close", [](CDlgControlloAggiornamenti& dialog) { dialog.Close(); }},
        // A real key press, through the display to whichever control has the focus.
        {"escape", [](CDlgControlloAggiornamenti&) { wxUIActionSimulator().Char(WXK_ESCAPE); }},
        {"close button", [](CDlgControlloAggiornamenti& dialog) { Click(dialog.m_btnChiudi); }},
    };
    for (const auto& r : requests) {
        SCOPED_TRACE(r.name);
        app.messages.Clear();
        CDlgControlloAggiornamenti dialog;
        MakeDialog(dialog);
        dialog.m_baseURL = server.Url("slow");
        wxTimer closer;
        closer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            // The gauge shows the bytes received. At 30000 the server has gone silent, so the
            // request is made while the download is surely waiting for more.
            if (dialog.m_gaugeScaricamento->GetValue() >= 30000) {
                closer.Stop();
                r.request(dialog);
            }
        });
        const bool closed = RunModal(dialog, [&] {
            // Started before the click, because the click does not return until the download has
            // ended; a timer started after it could not interrupt anything.
            closer.Start(20);
            Click(dialog.m_btnScaricaArchivi);
        });
        closer.Stop();
        EXPECT_TRUE(closed);
        EXPECT_FALSE(dialog.IsModal());
        // RunModal would have ended the dialog with wxID_OK, so this code shows that the request
        // itself closed it.
        EXPECT_EQ(dialog.GetReturnCode(), wxID_CANCEL);
        EXPECT_TRUE(dialog.m_annullato);
        EXPECT_EQ(dialog.m_gaugeScaricamento->GetValue(), 30000);
        EXPECT_EQ(app.messages.Transcript(), "info: Operazione annullata\n");
        EXPECT_FALSE(wxDir(app.dir.File("tmp")).HasFiles());
        // Compared inside EXPECT_TRUE so that a failure does not print the whole catalogue.
        EXPECT_TRUE(ReadFileBytes(app.dir.File("Zorvath.zvtdata")) == demo) << "the catalogue file changed";
        EXPECT_FALSE(wxFileExists(app.dir.File("Zorvath.zvtdata.bak")));
        wxString date;
        // Asks the database that is still open, which shows that the program went on using the old
        // catalogue and not merely that the file survived.
        EXPECT_TRUE(wxGetApp().m_db.Query(
            "SELECT testo FROM DATI_SERVIZIO WHERE ID = 1", [&](const CatalogueRow& row) { date = row.GetString(0); }));
        EXPECT_EQ(date, demoDate);
        EXPECT_EQ(wxGetApp().m_archiveVersion, demoDate);
    }
}

// Once the check has answered, the close button, Escape and the title bar
// each close the dialog, whatever it found.
TEST_F(UpdateDialogTest, TheCloseButtonEscapeAndTheTitleBarCloseTheDialog)
{
    const struct {
        const char* name;
        std::function<void(CDlgControlloAggiornamenti&)> request;
    } requests[] = {
        {"close button", [](CDlgControlloAggiornamenti& dialog) { Click(dialog.m_btnChiudi); }},
        // A real key press, through the display to whichever control has the focus.
        {"escape", [](CDlgControlloAggiornamenti&) { wxUIActionSimulator().Char(WXK_ESCAPE); }},
        {"title bar", [](CDlgControlloAggiornamenti& dialog) { dialog.Close(); }},
    };
    const struct {
        const char* archiveFile;
        std::set<std::string> shown;
    } checks[] = {
        {"20200101 Zorvath_20200101.zip", {"nessun"}}, // only texts: no other control to take the keys
        {"20300101 Zorvath_20300101.zip", {"archivi", "btnArchivi", "nonFirmato"}},
    };
    for (const auto& check : checks) {
        Serve(check.archiveFile, "0.81 corvane-0.81.tar.gz");
        for (const auto& r : requests) {
            SCOPED_TRACE(std::string(check.archiveFile) + " " + r.name);
            CDlgControlloAggiornamenti dialog;
            MakeDialog(dialog);
            bool requested = false;
            bool stillOpen = false;
            int waited = 0;
            wxTimer timer;
            // RunModal would close the dialog itself after the action, so this timer does the
            // waiting: the first ready tick makes the request and later ticks only count.
            timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
                if (!dialog.m_controlloEseguito || dialog.m_transferring || !dialog.IsModal())
                    return;
                if (!requested) {
                    requested = true;
                    EXPECT_EQ(Shown(dialog), check.shown);
                    EXPECT_FALSE(wxWindow::FindWindowByName("m_lblRicerca", &dialog)->IsShown());
                    EXPECT_EQ(dialog.m_btnChiudi->GetLabelText(), "Chiudi");
                    EXPECT_EQ(wxWindow::FindFocus(), dialog.m_btnChiudi);
                    r.request(dialog);
                } else if (++waited > 100) { // the request did nothing: end it here
                    stillOpen = true;
                    dialog.EndModal(wxID_OK);
                }
            });
            timer.Start(20);
            dialog.ShowModal();
            timer.Stop();
            EXPECT_TRUE(requested);
            EXPECT_FALSE(stillOpen);
            // The fallback above ends with wxID_OK, so wxID_CANCEL can only come from the request.
            EXPECT_EQ(dialog.GetReturnCode(), wxID_CANCEL);
            // The messages are not cleared between rounds, so this also covers the rounds before.
            EXPECT_EQ(app.messages.Transcript(), "");
        }
    }
}

// A server that does not answer leaves the dialog live: it repaints, and its
// close button, Escape and the title bar stop the check and close it at once,
// with nothing to tell.
TEST_F(UpdateDialogTest, ClosingTheDialogDuringTheCheckCancelsIt)
{
    // One server serves the three rounds. Connections are left waiting in its queue, which has
    // room for them.
    SilentServer silent;
    ASSERT_TRUE(silent.IsListening());
    const struct {
        const char* name;
        std::function<void(CDlgControlloAggiornamenti&)> request;
    } requests[] = {
        {"close button", [](CDlgControlloAggiornamenti& dialog) { Click(dialog.m_btnChiudi); }},
        {"escape", [](CDlgControlloAggiornamenti&) { wxUIActionSimulator().Char(WXK_ESCAPE); }},
        {"title bar", [](CDlgControlloAggiornamenti& dialog) { dialog.Close(); }},
    };
    for (const auto& r : requests) {
        SCOPED_TRACE(r.name);
        app.messages.Clear();
        CDlgControlloAggiornamenti dialog;
        MakeDialog(dialog);
        dialog.m_baseURL = silent.Url();
        int ticks = 0;
        bool searching = false;
        wxTimer closer;
        // Ticks only reach the dialog while the check lets events through.
        closer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            // Ticks before the transfer starts are not counted. The first two during it return
            // with ticks at 1 and 2, and the third makes the request, so the dialog has been
            // handling events for a while by then.
            if (!dialog.m_transferring || ++ticks < 3)
                return;
            closer.Stop();
            searching = wxWindow::FindWindowByName("m_lblRicerca", &dialog)->IsShown();
            r.request(dialog);
        });
        // Started before ShowModal, because the check already runs inside that call.
        closer.Start(20);
        dialog.ShowModal();
        closer.Stop();
        // Fewer than three would mean that the check blocked the event loop or ended too early.
        EXPECT_EQ(ticks, 3);
        EXPECT_TRUE(searching);
        EXPECT_TRUE(dialog.m_annullato);
        EXPECT_FALSE(dialog.m_transferring);
        EXPECT_EQ(dialog.GetReturnCode(), wxID_CANCEL);
        // Unlike a cancelled download, which reports "Operazione annullata", a cancelled check
        // closes without a message.
        EXPECT_EQ(app.messages.Transcript(), "");
    }
}

// Holding the publisher's key, a signed offer is shown without the note that
// the update is not signed; a wrong signature is refused with its message.
TEST_F(UpdateDialogTest, TheUnsignedNoteShowsOnlyWithoutAKey)
{
    std::string publicKey, secretKey;
    ASSERT_TRUE(MakeUpdateKeyPair(publicKey, secretKey));
    UpdatePublicKey key;
    // The key type has a fixed size, so the copy relies on MakeUpdateKeyPair giving a key that
    // fits it.
    std::copy(publicKey.begin(), publicKey.end(), key.begin());
    const std::string versionFile = "20300101 Zorvath_20300101.zip";
    Serve(versionFile.c_str(), "0.81 corvane-0.81.tar.gz");
    // The wrong signature is well formed and made with the right key, but over the text with one
    // space added. It therefore tests the match with the served bytes and not the signature's
    // format.
    const struct {
        const char* name;
        std::string signature;
        bool keyHeld;
        std::set<std::string> shown;
        std::string transcript;
    } cases[] = {
        {"no key", "", false, {"archivi", "btnArchivi", "nonFirmato"}, ""},
        {"signed", SignUpdateBytes(versionFile, secretKey), true, {"archivi", "btnArchivi"}, ""},
        {"wrong signature", SignUpdateBytes(versionFile + " ", secretKey), true, {},
            "error: L'aggiornamento non porta una firma valida dell'editore degli archivi: non e' stato "
            "installato.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Written for each case, so that no signature is left over from the one before.
        WriteFileBytes(app.dir.File("version/kvx_versione_archivi.txt.sig"), c.signature);
        app.messages.Clear();
        CDlgControlloAggiornamenti dialog;
        MakeDialog(dialog);
        dialog.m_updateKeys = c.keyHeld ? UpdateKeys{key} : UpdateKeys();
        // An empty set of controls stands for a refused update, and there the dialog is expected
        // to close by itself.
        EXPECT_EQ(RunModal(dialog), c.shown.empty());
        EXPECT_EQ(Shown(dialog), c.shown);
        EXPECT_EQ(app.messages.Transcript(), c.transcript);
    }
}

// After the dialog, closed by the user or by itself after its message, the
// main window has the keyboard again.
TEST_F(UpdateDialogTest, TheMainWindowGetsTheFocusBack)
{
    // RunUpdateCheck creates its own dialog, so the server's address has to reach it through the
    // settings instead of MakeDialog.
    wxConfigBase::Get()->Write("/Settings/UpdateBaseURL", baseURL);
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Corvane");
    auto* text = new wxTextCtrl(frame, wxID_ANY);
    frame->Show();
    // Showing and focusing a window takes effect through events from the display, so they need
    // time to be handled.
    Pump(200);
    const struct {
        const char* name;
        const char* archiveFile; // none: the check fails and the dialog closes itself
    } cases[] = {{"closed", "20200101 Zorvath_20200101.zip"}, {"failed check", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (wxFileExists(app.dir.File("version/kvx_versione_archivi.txt")))
            wxRemoveFile(app.dir.File("version/kvx_versione_archivi.txt"));
        Serve(c.archiveFile, "0.81 p");
        text->SetFocus();
        Pump(100);
        // Without the focus here at the start, finding it here at the end would prove nothing, so
        // the test stops.
        ASSERT_EQ(wxWindow::FindFocus(), text);
        app.messages.Clear();
        // In the failed case the dialog is gone before it is ready to be clicked, so the button is
        // pressed only in the first.
        RunCheckClicking(text, [](CDlgControlloAggiornamenti& dialog) { return dialog.m_btnChiudi; });
        EXPECT_EQ(app.messages.Messages().size(), c.archiveFile ? 0u : 1u) << app.messages.Transcript();
        Pump(300);
        EXPECT_EQ(wxWindow::FindFocus(), text);
        EXPECT_TRUE(frame->IsActive());
    }
    // Destroy puts off deleting a frame until events are handled, so the loop is run once more
    // before the test ends.
    frame->Destroy();
    Pump(20);
}

// A new archive is installed and the dialog closes; a damaged one shows its
// error and nothing else, keeps the old catalogue in use and the dialog open.
TEST_F(UpdateDialogTest, AnArchiveIsInstalledOnlyWhenItIsWhole)
{
    const std::string demo = ReadFileBytes(CORVANE_OUTPUT_DIR "/Zorvath.zvtdata");
    std::string damaged = ZipWithCatalogue(demo);
    // The entry is stored uncompressed, so the header marks where the catalogue starts and 5000
    // bytes on is well inside its data. The zip's structure stays intact, and the fault comes to
    // light when the entry is unpacked.
    damaged[damaged.find("SQLite format 3") + 5000] ^= 0x55; // the entry's checksum no longer matches
    const struct {
        const char* name;
        std::string archive;
        bool installed;
        const char* transcript;
    } cases[] = {
        {"whole", ZipWithCatalogue(demo), true, "info: Aggiornamento archivi terminato\n"},
        {"damaged", damaged, false, "error: Errore getstream archivio da compattare\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app.messages.Clear();
        WriteFileBytes(app.dir.File("Zorvath.zvtdata"), demo);
        KalvexApp& program = wxGetApp();
        program.m_db.Close();
        wxString demoDate;
        ASSERT_EQ(
            OpenAndCheckCatalogue(program.m_db, app.dir.File("Zorvath.zvtdata"), demoDate), CatalogueCheckResult::Ok);
        // Set after opening, which had filled in the real date. The old value stays after a
        // failure and demoDate replaces it after an installation, so the two outcomes can be told
        // apart though both leave the same bytes in the file.
        program.m_archiveVersion = "20120117";
        Serve("20300101 Zorvath_new.zip", "0.81 p");
        WriteFileBytes(app.dir.File("version/Zorvath_new.zip"), c.archive);

        CDlgControlloAggiornamenti dialog;
        MakeDialog(dialog);
        EXPECT_EQ(RunModal(dialog, [&] { Click(dialog.m_btnScaricaArchivi); }), c.installed)
            << "the dialog closes by itself only after an installation";
        // The damaged archive is also received in full, so its failure belongs to the unpacking
        // and not to the transfer.
        EXPECT_EQ(dialog.m_gaugeScaricamento->GetValue(), static_cast<int>(c.archive.size()));
        EXPECT_EQ(app.messages.Transcript(), c.transcript);
        EXPECT_TRUE(program.m_db.IsOpen());
        EXPECT_EQ(program.m_archiveVersion, c.installed ? demoDate : wxString("20120117"));
        EXPECT_EQ(dialog.m_archiviAggiornati, c.installed) << "the frame offers to recompute the job after this";
        EXPECT_TRUE(ReadFileBytes(app.dir.File("Zorvath.zvtdata")) == demo);
        EXPECT_FALSE(wxFileExists(app.dir.File("Zorvath.zvtdata.bak")));
        EXPECT_FALSE(wxDir(app.dir.File("tmp")).HasFiles());
    }
}

TEST_F(UpdateDialogTest, ACatalogueTheUserCannotReplaceIsUpdatedInTheUsersFolder)
{
    const std::string demo = UseCatalogueCopy();
    const wxString shipped = app.dir.File("Zorvath.zvtdata");
    const wxString userCopy = app.dir.File("data/Corvane/Zorvath.zvtdata");
    // The archive holds the same bytes as the shipped file, so comparing contents could not reveal
    // a replacement. A file put in its place would have another inode number.
    struct stat before;
    ASSERT_EQ(stat(shipped.fn_str(), &before), 0);
    KalvexApp& program = wxGetApp();
    // The first path is the catalogue in use and the second is where an update is written. They
    // differ here, as when the shipped file is read-only.
    program.m_catalogueFiles = {shipped, userCopy};
    program.m_archiveVersion = "20120117";
    Serve("20300101 Zorvath_new.zip", "0.81 p");
    WriteFileBytes(app.dir.File("version/Zorvath_new.zip"), ZipWithCatalogue(demo));

    // Set up by hand because MakeDialog would give the dialog one path for both roles and so
    // bypass the two paths set on the program.
    CDlgControlloAggiornamenti dialog;
    dialog.Create(nullptr);
    dialog.m_baseURL = baseURL;
    dialog.m_tempDir = app.dir.File("tmp");
    EXPECT_TRUE(RunModal(dialog, [&] { Click(dialog.m_btnScaricaArchivi); }));
    EXPECT_EQ(app.messages.Transcript(), "info: Aggiornamento archivi terminato\n");
    struct stat after;
    ASSERT_EQ(stat(shipped.fn_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the shipped catalogue was replaced";
    EXPECT_TRUE(ReadFileBytes(userCopy) == demo);
    EXPECT_EQ(program.m_catalogueFiles.path, userCopy) << "the next update and the next start use the copy";
    EXPECT_EQ(program.m_catalogueFiles.updateTarget, userCopy);
    EXPECT_TRUE(program.m_db.IsOpen());
    // The exact date is left open; what counts is that opening the new copy replaced the old
    // value.
    EXPECT_NE(program.m_archiveVersion, "20120117");
}

TEST_F(UpdateDialogTest, TheProgramDownloadOpensTheBrowserAndTellsTheFrame)
{
    // The archive has the date already in use, so the program download is the one offer.
    Serve("20200101 a.zip", "0.9 corvane-0.9.tar.gz");
    wxConfigBase::Get()->Write("/Settings/UpdateBaseURL", baseURL);
    for (const bool browserStarts : {true, false}) {
        SCOPED_TRACE(browserStarts);
        app.messages.Clear();
        wxString opened;
        // Stands in for the real browser and records the address. The previous launcher is kept
        // and put back after the run, because this one refers to variables of the current round.
        const BrowserLauncher previous = SetBrowserLauncher([&](const wxString& url) {
            opened = url;
            return browserStarts;
        });
        // The dialog has to close after the click even if the browser does not start, since the
        // helper presses nothing more and RunUpdateCheck waits for its end.
        const bool browserStarted = RunCheckClicking(nullptr, [](CDlgControlloAggiornamenti& dialog) {
            return dialog.m_btnScaricaProgramma;
        }).programDownloadOpened;
        SetBrowserLauncher(previous);
        EXPECT_EQ(browserStarted, browserStarts);
        // The address is the update folder followed by the second word of the program's version
        // file.
        EXPECT_EQ(opened, baseURL + "corvane-0.9.tar.gz");
        EXPECT_EQ(app.messages.Transcript(),
            browserStarts ? "" : "error: Impossibile avviare il programma di consultazione internet (browser)\n");
    }
}

} // namespace
