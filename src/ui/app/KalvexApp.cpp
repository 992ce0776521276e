/*
 * Starts the program and shuts it down, and holds the state that other code reaches through
 * wxGetApp: settings, catalogue, session, current job and pictures. OnInit builds these in order
 * of need: message sinks, settings, language, command line, catalogue, then the main frame. OnExit
 * saves the settings and takes things down, with the sinks removed last. The context methods pack
 * the catalogue, language and job into the values that the window rules work from.
 */
#include "app/KalvexApp.h"

#include <wx/cmdline.h>
#include <wx/config.h>
#include <wx/filename.h>
#include <wx/fs_arc.h>
#include <wx/fs_inet.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/stdpaths.h>

#include <cstdlib>

#include "app/Constants.h"
#include "app/InstallLayout.h"
#include "app/SettingsStore.h"
#include "app/StateFolder.h"
#include "app/WxMessageSink.h"
#include "app/WxProgressSink.h"
#include "catalogue/CatalogueCheck.h"
#include "mainframe/MainFrame.h"
#include "report/QDHtmlEasyPrinting.h"
#include "resources/WindowPictures.h"

wxIMPLEMENT_APP_NO_MAIN(KalvexApp);

KalvexApp::KalvexApp() = default;

KalvexApp::~KalvexApp() = default;

bool KalvexApp::OnInit()
{
    wxDISABLE_ASSERTS_IN_RELEASE_BUILD();

    // The sinks are installed before the other steps, so messages and progress from those have
    // somewhere to go.
    m_messageSink = std::make_unique<WxMessageSink>();
    SetMessageSink(m_messageSink.get());
    m_progressSink = std::make_unique<WxProgressSink>();
    SetProgressSink(m_progressSink.get());

    // A relative job path on the command line means relative to where the
    // user started the program, so remember that before moving.
    const wxString startDir = wxGetCwd();
    wxSetWorkingDirectory(ExecutableFolder());

    // The toolkit derives the location of the settings from these names, so they are set before
    // the store is first used.
    SetVendorName("Zorvath");
    SetAppName("Corvane");
    SetUpSettingsStore();
    m_settings.LoadSettings(SettingsConfig());
    // Turns megabytes into bytes: 64 becomes 67108864. The conversion to size_t comes before the
    // shift, because 2048 shifted as a 32-bit int would overflow.
    m_session.SetHistoryMemory(std::size_t(SettingsStore(SettingsConfig()).HistoryMegabytes()) << 20);
    m_printing = new CQDHtmlEasyPrinting("Corvane", nullptr);

    // The stored language is read from the settings, so they must be ready by now. The catalogue
    // is opened after this, with the interface language already set.
    SetUpLanguage(ProgramInstallLayout().localeFolder);
    ParseCommandLine(startDir);
    OpenCatalogue();

    wxImage::AddHandler(new wxXPMHandler);
    wxImage::AddHandler(new wxPNGHandler);
    wxImage::AddHandler(new wxJPEGHandler);
    wxImage::AddHandler(new wxGIFHandler);

    auto* frame = new CMainFrame(
        nullptr, CMainFrame::ID_FRAME, _("Main frame"), wxDefaultPosition, wxSize(500, 400), wxDEFAULT_FRAME_STYLE);
    frame->Show(true);
    // The work of a program that ended without saving comes back once the
    // frame is on screen; from now on this program's own work is kept too.
    const wxString stateFolder = UserStateFolder();
    frame->StartAutosave(stateFolder, m_settings.AutosaveSeconds);
    // Runs from the event loop after OnInit has returned, so the folder is captured by value; a
    // reference to the local would be dangling by then.
    frame->CallAfter([frame, stateFolder] { frame->OfferLeftOverAutosaves(stateFolder); });

    wxFileSystem::AddHandler(new wxInternetFSHandler);
    wxFileSystem::AddHandler(new wxArchiveFSHandler);
    return true;
}

int KalvexApp::OnExit()
{
    // The settings are written while the store still exists; it is deleted further down.
    if (wxConfigBase* config = SettingsConfigIfAny())
        m_settings.SaveSettings(*config);
    delete m_printing;
    m_printing = nullptr;
    // Autosave is detached from the session before the job is released.
    m_session.SetAutosave(nullptr);
    m_commessa.reset();
    CloseCatalogue();
    delete wxConfigBase::Set(nullptr); // flushes the store
    SetProgressSink(nullptr);
    SetMessageSink(nullptr);
    return wxApp::OnExit();
}

void KalvexApp::StoreSettings()
{
    if (wxConfigBase* config = SettingsConfigIfAny())
        m_settings.Store(*config);
}

wxConfigBase& KalvexApp::SettingsConfig() { return *wxConfigBase::Get(); }

// Passing false returns null when there is no store, where SettingsConfig would create one on
// demand. This is why saving at exit tests the pointer.
wxConfigBase* KalvexApp::SettingsConfigIfAny() { return wxConfigBase::Get(false); }

void KalvexApp::ResetCommessa() { m_session.Reset(); }

ProgramContext KalvexApp::RulesContext() { return {m_db, m_settings.LanguageID, m_frenchInterface}; }

WindowContext KalvexApp::CurrentJobRulesContext()
{
    // Without an open job the context is built from a default CCommessa, so callers need not check
    // for one.
    if (!m_commessa)
        return WindowContext::For(RulesContext(), CCommessa());
    return WindowContext::For(RulesContext(), *m_commessa);
}

void KalvexApp::OpenCatalogue()
{
    m_archiveVersion.clear();
    m_catalogueFiles = ChooseProgramCatalogue();
    // A catalogue that fails to open or to pass its check ends the process with status 1, before
    // the main frame is created.
    if (OpenAndCheckCatalogue(m_db, m_catalogueFiles.path, m_archiveVersion) != CatalogueCheckResult::Ok)
        std::exit(1);
}

void KalvexApp::CloseCatalogue()
{
    // The database is closed before the engine it runs on is shut down.
    m_db.Close();
    Catalogue::ShutdownEngine();
}

void KalvexApp::SetUpSettingsStore()
{
    // $XDG_CONFIG_HOME/Corvane.conf; the toolkit does not create the folder.
    wxStandardPaths::Get().SetFileLayout(wxStandardPaths::FileLayout_XDG);
    const wxString dir = wxStandardPaths::Get().GetUserConfigDir();
    // The full flag also creates missing parent folders.
    if (!wxFileName::DirExists(dir))
        wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
}

void KalvexApp::SetUpLanguage(const wxString& localeFolder)
{
    const int language = DefaultLanguage(ReadStoredLanguage(SettingsConfig()));
    m_locale.Init(language, localeFolder);
    // The French flag and the settings' language both come from the locale after Init, not from
    // the number requested. RulesContext passes both on.
    m_frenchInterface = IsFrenchCanonicalName(m_locale.GetCanonicalName());
    m_settings.SetLanguageFromLocale(m_locale.GetLanguage());
}

void KalvexApp::ParseCommandLine(const wxString& startDir)
{
    static const wxCmdLineEntryDesc description[] = {
        {wxCMD_LINE_PARAM, nullptr, nullptr, "nome file progetto", wxCMD_LINE_VAL_STRING, wxCMD_LINE_PARAM_OPTIONAL},
        {wxCMD_LINE_NONE, nullptr, nullptr, nullptr, wxCMD_LINE_VAL_NONE, 0},
    };
    // Silences the toolkit's log messages until the function returns.
    wxLogNull quiet;
    wxCmdLineParser parser(description, argc, argv);
    // Parse gives 0 on success, and false keeps it from showing the usage text. A command line it
    // cannot read is treated like an empty one: the program starts without a file.
    if (parser.Parse(false) != 0 || parser.GetParamCount() == 0)
        return;
    wxFileName path(parser.GetParam(0));
    // The working directory has already moved to the program's folder, so startDir is given
    // explicitly: "../casa.zvt" started from /home/lavori becomes /home/casa.zvt.
    path.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_TILDE | wxPATH_NORM_ABSOLUTE | wxPATH_NORM_LONG, startDir);
    m_startFile = path.GetFullPath();
}

const wxBitmapBundle& KalvexApp::WindowPictureBitmap(WindowPicture picture)
{
    wxBitmapBundle* slot = &m_bmpAntaSinistra;
    switch (picture) {
    case WindowPicture::SingleLeft: slot = &m_bmpAntaSinistra; break;
    case WindowPicture::DoubleLeft: slot = &m_bmpDoppiaAntaSinistra; break;
    case WindowPicture::SingleRight: slot = &m_bmpAntaDestra; break;
    case WindowPicture::DoubleRight: slot = &m_bmpDoppiaAntaDestra; break;
    }
    // Each picture is decoded when first asked for and then kept in its member, so the returned
    // reference lasts as long as the application object. A slot that is still not valid after
    // decoding is tried again on the next call.
    if (!slot->IsOk())
        *slot = DecodeWindowPicture(picture);
    return *slot;
}
