#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/filename.h>
#include <wx/radiobox.h>

#include "AppFixture.h"
#include "app/KalvexApp.h"
#include "mainframe/MainFrame.h"
#include "report/HtmlPrinter.h"
#include "report/StampaDialog.h"

namespace {

// Takes the documents the reports hand over instead of printing them.
class RecordingPrinter : public HtmlPrinter {
public:
    RecordingPrinter() : m_previous(SetHtmlPrinter(this)) { }
    ~RecordingPrinter() override { SetHtmlPrinter(m_previous); }

    void SetParentWindow(wxWindow* parent) override { this->parent = parent; }
    void SetMargins(int left, int top, int right, int bottom) override
    {
        margins = wxString::Format("%d %d %d %d", left, top, right, bottom);
    }
    bool PreviewText(const wxString& html, const wxString& baseDir) override
    {
        calls.push_back("preview");
        documents.push_back(html);
        this->baseDir = baseDir;
        return result;
    }
    bool PrintText(const wxString& html, const wxString& baseDir, bool prompt) override
    {
        calls.push_back(prompt ? "print with dialog" : "print");
        documents.push_back(html);
        this->baseDir = baseDir;
        return result;
    }
    bool LastErrorWasCancel() const override { return cancelled; }

    bool result = true;
    bool cancelled = false;
    wxWindow* parent = nullptr;
    wxString margins;
    wxString baseDir;
    std::vector<std::string> calls;
    std::vector<wxString> documents;

private:
    HtmlPrinter* m_previous;
};

class StampaDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame = new CMainFrame(
            nullptr, CMainFrame::ID_FRAME, "Main frame", wxDefaultPosition, wxSize(500, 400), wxDEFAULT_FRAME_STYLE);
        CCommessa& job = *wxGetApp().m_commessa;
        job.Cliente = "Bianchi <&> figli";
        CSerramento window;
        window.Nome = "Cucina";
        window.Quantita = 2;
        window.Articoli.emplace_back("A1", "", "Kit \"base\"", 5, "AG", 3);
        job.AddSerramento(window);
        job.AddSerramento(window);
    }
    void TearDown() override { frame->Destroy(); }

    AppFixture app;
    RecordingPrinter printer;
    CMainFrame* frame = nullptr;
};

} // namespace

TEST_F(StampaDialogTest, DestinationsFollowTheReportType)
{
    CStampaDialog dialog(frame);
    EXPECT_EQ(dialog.GetId(), 10026);
    EXPECT_EQ(dialog.GetTitle(), "Stampa");
    EXPECT_EQ(dialog.m_rbTipoStampa->GetSelection(), 0);
    EXPECT_EQ(dialog.m_rbDestinazione->GetSelection(), 0);
    EXPECT_TRUE(dialog.m_chkStampantePredefinita->GetValue());
    EXPECT_FALSE(dialog.m_rbDestinazione->IsItemEnabled(2));
    EXPECT_FALSE(dialog.m_rbDestinazione->IsItemEnabled(3));

    dialog.m_rbTipoStampa->SetSelection(1);
    dialog.OnTipoStampaSelected();
    EXPECT_TRUE(dialog.m_rbDestinazione->IsItemEnabled(2));
    dialog.m_rbDestinazione->SetSelection(3);
    dialog.m_rbTipoStampa->SetSelection(0);
    dialog.OnTipoStampaSelected();
    EXPECT_EQ(dialog.m_rbDestinazione->GetSelection(), 0) << "back to Video";
    EXPECT_FALSE(dialog.m_rbDestinazione->IsItemEnabled(3));

    for (int destination : {0, 1}) {
        dialog.m_rbDestinazione->SetSelection(destination);
        dialog.UpdateWindowUI(wxUPDATE_UI_RECURSE);
        EXPECT_EQ(dialog.m_chkStampantePredefinita->IsEnabled(), destination == 1);
    }
}

TEST_F(StampaDialogTest, PreviewAndPrintHandTheReportsOver)
{
    CStampaDialog dialog(frame);
    dialog.PrintWorkshopReport();
    dialog.m_rbTipoStampa->SetSelection(1);
    dialog.m_rbDestinazione->SetSelection(1);
    dialog.PrintOrderReport();
    dialog.m_chkStampantePredefinita->SetValue(false);
    dialog.PrintOrderReport();
    EXPECT_EQ(printer.calls, (std::vector<std::string>{"preview", "print", "print with dialog"}));
    EXPECT_EQ(printer.parent, &dialog);
    EXPECT_EQ(printer.margins, "15 25 15 25");
    EXPECT_TRUE(printer.baseDir.EndsWith(wxString(wxFILE_SEP_PATH) + "images")) << printer.baseDir;
    EXPECT_TRUE(printer.documents[0].Contains("Bianchi &lt;&amp;&gt; figli"));
    EXPECT_TRUE(printer.documents[0].Contains("page-break-before"));
    EXPECT_TRUE(printer.documents[1].Contains("STAMPA PER ORDINE (PEZZI TOTALI PER COMMESSA)"));
    EXPECT_EQ(app.messages.Transcript(), "");

    // A failure is reported; the user's cancellation is not.
    printer.result = false;
    dialog.PrintOrderReport();
    EXPECT_EQ(app.messages.Transcript(), "error: Si e' verificato un errore cercando di stampare\n");
    app.messages.Clear();
    printer.cancelled = true;
    dialog.PrintOrderReport();
    EXPECT_EQ(app.messages.Transcript(), "");
}

TEST_F(StampaDialogTest, FileExportsAskBeforeReplacing)
{
    const wxString text = app.dir.File("order.txt");
    const wxString pdf = app.dir.File("order.pdf");
    CStampaDialog dialog(frame);
    app.createPaths = {text, pdf};
    dialog.ExportText();
    dialog.ExportPdf();
    ASSERT_TRUE(wxFileName::FileExists(text));
    ASSERT_TRUE(wxFileName::FileExists(pdf));
    EXPECT_NE(ReadFileBytes(text).find("\"A1 AG\",12,\"Kit \"\"base\"\"\",5\r\n"), std::string::npos)
        << ReadFileBytes(text);
    EXPECT_EQ(ReadFileBytes(pdf).rfind("%PDF", 0), 0u);

    // An existing file: No leaves it alone.
    WriteFileBytes(text, "keep me");
    app.messages.ScriptAnswers({false});
    app.createPaths = {text};
    dialog.ExportText();
    EXPECT_EQ(ReadFileBytes(text), "keep me");
    EXPECT_EQ(app.messages.Messages().size(), 1u);
    EXPECT_EQ(app.messages.Messages()[0].kind, "question");
}

TEST_F(StampaDialogTest, PreviewKeepsTheDialogOpenOtherDestinationsCloseIt)
{
    for (int destination : {0, 1}) {
        CStampaDialog dialog(frame);
        dialog.m_rbDestinazione->SetSelection(destination);
        wxTheApp->CallAfter([&dialog] {
            dialog.OnStampaClick();
            if (dialog.IsModal())
                dialog.EndModal(wxID_OK); // still open after the preview
        });
        EXPECT_EQ(dialog.ShowModal(), destination == 0 ? wxID_OK : wxID_CANCEL) << destination;
    }
    EXPECT_EQ(printer.calls, (std::vector<std::string>{"preview", "print"}));
}
