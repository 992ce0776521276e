#pragma once

#include <wx/app.h>
#include <wx/bmpbndl.h>

#include <memory>

#include "app/AppSettings.h"
#include "app/InterfaceLanguage.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueChoice.h"
#include "document/Commessa.h"
#include "mainframe/JobSession.h"
#include "window/WindowContext.h"
#include "window/WindowPicture.h"

class CQDHtmlEasyPrinting;
class wxConfigBase;
class WxMessageSink;
class WxProgressSink;

// The application: prepares the process, opens and checks the catalogue,
// shows the main frame, and owns everything that lives as long as the program.
class KalvexApp : public wxApp {
public:
    KalvexApp();
    ~KalvexApp() override;

    bool OnInit() override;
    int OnExit() override;

    // Replaces the current job with a new, empty one.
    void ResetCommessa();
    wxString GetStartFile() const { return m_startFile; }

    // What the window rules read of the program: the catalogue, LanguageID
    // and the French interface flag, as they are now.
    ProgramContext RulesContext();
    // The same for the current job's header.
    WindowContext CurrentJobRulesContext();

    // Opens the catalogue and checks its structure; ends the process with
    // exit code 1 after showing the reason when that fails.
    void OpenCatalogue();
    void CloseCatalogue();

    // Writes the settings record into the store and the store to its file:
    // called wherever the user changes a setting, so that a crash loses none.
    void StoreSettings();
    // The per-user settings store, made on first use, and the store only if
    // one is open (none once the exit has flushed it).
    wxConfigBase& SettingsConfig();
    wxConfigBase* SettingsConfigIfAny();

    std::unique_ptr<CCommessa> m_commessa;
    Catalogue m_db;
    CAppSettings m_settings;
    // Every change to m_commessa goes through it: the job's history, its
    // autosave and what may be done to it.
    JobSession m_session{m_commessa, m_settings};
    CQDHtmlEasyPrinting* m_printing = nullptr;
    // The window-type pictures, decoded the first time a dialog shows one
    // (WindowPictureBitmap) and shared by every dialog afterwards: decoding
    // all four at start-up kept the main frame waiting.
    wxBitmapBundle m_bmpAntaDestra;
    wxBitmapBundle m_bmpAntaSinistra;
    wxBitmapBundle m_bmpDoppiaAntaDestra;
    wxBitmapBundle m_bmpDoppiaAntaSinistra;
    const wxBitmapBundle& WindowPictureBitmap(WindowPicture picture);
    InterfaceLocale m_locale;
    wxString m_startFile;
    bool m_frenchInterface = false;
    wxString m_archiveVersion;
    // The catalogue file open in m_db and the file an update replaces or
    // creates (the user's copy when the shipped one cannot be replaced).
    CatalogueChoice m_catalogueFiles;

private:
    void SetUpSettingsStore();
    void SetUpLanguage(const wxString& localeFolder);
    void ParseCommandLine(const wxString& startDir);

    std::unique_ptr<WxMessageSink> m_messageSink;
    std::unique_ptr<WxProgressSink> m_progressSink;
};

wxDECLARE_APP(KalvexApp);
