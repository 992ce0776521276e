#include "mainframe/MainFrame.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include <memory>

#include "app/AppContext.h"
#include "app/Constants.h"
#include "app/KalvexApp.h"
#include "app/WindowLayout.h"

CMainFrame::CMainFrame(
    wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, title, pos, size, style, "frame");
    Centre(wxBOTH);
    const CAppSettings& settings = wxGetApp().m_settings;
    if (GeometryIsValid(settings.x, settings.y, settings.w, settings.h)) {
        Move(settings.x, settings.y);
        SetClientSize(settings.w, settings.h);
    }
    const wxString startFile = wxGetApp().GetStartFile();
    if (startFile.empty() || !wxFileName::FileExists(startFile) || !OpenJobFile(startFile))
        StartNewJob();
}

CMainFrame::~CMainFrame() { StoreGeometry(); }

void CMainFrame::StoreGeometry()
{
    CAppSettings& settings = wxGetApp().m_settings;
    const wxPoint position = GetPosition();
    const wxSize client = GetClientSize();
    if (!IsMaximized() && GeometryIsValid(position.x, position.y, client.GetWidth(), client.GetHeight())) {
        settings.x = position.x;
        settings.y = position.y;
        settings.w = client.GetWidth();
        settings.h = client.GetHeight();
    }
    settings.Maximized = IsMaximized();
}

void CMainFrame::StartNewJob()
{
    KalvexApp& app = wxGetApp();
    app.ResetCommessa();
    app.m_commessa->Estrusore = app.m_settings.EstrusoreID;
    app.m_commessa->Profilo = app.m_settings.ProfiloID;
    SetTitle(_("Nuova commessa") + " - " + PRODUCT_TITLE);
}

bool CMainFrame::OpenJobFile(const wxString& path)
{
    auto loaded = std::make_unique<CCommessa>();
    if (!loaded->Load(path))
        return false;
    KalvexApp& app = wxGetApp();
    app.ResetCommessa();
    app.m_commessa = std::move(loaded);
    CurrentApp().commessa = app.m_commessa.get();
    app.m_settings.m_fileHistory.AddFile(path);
    SetTitle(path + " - " + PRODUCT_TITLE);
    return true;
}
