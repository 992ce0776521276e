/*
 * Builds the main frame and the job files that the UI suites share, and answers the window dialog
 * in code. FrameWithJob writes its XML to disk and opens it through the frame, so a test starts
 * from a job that has really been loaded.
 */
#include "MainFrameFixture.h"

#include "AppFixture.h"
#include "app/KalvexApp.h"
#include "mainframe/MainFrame.h"
#include "window/DatiSerramentoDialog.h"
#include "window/WindowEditor.h"

CCommessa& Job() { return *wxGetApp().m_commessa; }

std::string OneWindowJobFile(const char* client)
{
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvx_root><Cliente>") + client
        + "</Cliente><Estrusore>2</Estrusore><Profilo>201</Profilo><Serramenti><Numero>1</Numero>"
          "<Serramento0><Nome>Cucina</Nome><Quantita>3</Quantita></Serramento0></Serramenti></kvx_root>\n";
}

void FrameWithJob::SetUp()
{
    frame = NewMainFrame();
    frame->Show();
    path = app.dir.File("villa.zvt");
    WriteFileBytes(path, m_xml);
    ASSERT_TRUE(frame->OpenJobFile(path));
}

void FrameWithJob::TearDown() { CloseMainFrame(frame); }

CMainFrame* NewMainFrame()
{
    return new CMainFrame(
        nullptr, CMainFrame::ID_FRAME, "Main frame", wxDefaultPosition, wxSize(500, 400), wxDEFAULT_FRAME_STYLE);
}

void CloseMainFrame(CMainFrame* frame)
{
    // A top-level window is deleted later by the event loop, so events are pumped to let that
    // happen.
    frame->Destroy();
    Pump(20);
}

int FillAndConfirm(wxDialog* shown, const std::function<void(WindowEditor&)>& fill)
{
    auto* dialog = dynamic_cast<CDatiSerramentoDialog*>(shown);
    if (!dialog)
        return wxID_CANCEL;
    // Loads the current values first, so fill has to set only what it changes.
    dialog->TransferDataToWindow();
    WindowEditor& editor = dialog->Editor();
    fill(editor);
    editor.UpdateArticles();
    // Copies the edited fields back to the controls, which are read again on confirming.
    dialog->TransferDataToWindow();
    return dialog->Validate() && dialog->TransferDataFromWindow() ? wxID_OK : wxID_CANCEL;
}

// Order matters: an earlier choice decides what the next list offers.
void ChooseFirstHardware(WindowEditor& editor)
{
    editor.TransferDataFromWindow();
    editor.FillHingeTypes();
    editor.m_choTipoCerniera.Select(0);
    editor.TransferDataFromWindow();
    editor.FillHingeFinishes();
    editor.m_choFinituraCerniera.Select(0);
    editor.m_choCodiceComando.Select(0);
    editor.TransferDataFromWindow();
    editor.FillHandleFinishes();
    editor.m_choFinituraComando.Select(0);
}
