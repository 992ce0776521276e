#include "MainFrameFixture.h"

#include "AppFixture.h"
#include "app/KalvexApp.h"
#include "mainframe/MainFrame.h"

CCommessa& Job() { return *wxGetApp().m_commessa; }

std::string OneWindowJobFile(const char* client)
{
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvx_root><Cliente>") + client
        + "</Cliente><Estrusore>2</Estrusore><Profilo>201</Profilo><Serramenti><Numero>1</Numero>"
          "<Serramento0><Nome>Cucina</Nome><Quantita>3</Quantita></Serramento0></Serramenti></kvx_root>\n";
}

CMainFrame* NewMainFrame()
{
    return new CMainFrame(
        nullptr, CMainFrame::ID_FRAME, "Main frame", wxDefaultPosition, wxSize(500, 400), wxDEFAULT_FRAME_STYLE);
}

void CloseMainFrame(CMainFrame* frame)
{
    frame->Destroy();
    Pump(20);
}
