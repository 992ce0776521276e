#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/filename.h>
#include <wx/gtk/print.h>
#include <wx/html/htmprint.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/radiobox.h>
#include <wx/stdpaths.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <memory>

#include "AppFixture.h"
#include "FailWrites.h"
#include "FakePrintService.h"
#include "MainFrameFixture.h"
#include "SampleWindows.h"
#include "app/KalvexApp.h"
#include "app/SharedLibrary.h"
#include "mainframe/MainFrame.h"
#include "report/DataUriFSHandler.h"
#include "report/GtkCalls.h"
#include "report/HtmlPrinter.h"
#include "report/JobReports.h"
#include "report/QDHtmlEasyPrinting.h"
#include "report/ReportPreviewFrame.h"
#include "report/StampaDialog.h"

#include <X11/Xlib.h>

namespace {

// The program's own printing object in place of the recorder.
class RealPrinting : public CQDHtmlEasyPrinting {
public:
    RealPrinting() : CQDHtmlEasyPrinting("Corvane"), m_previous(SetHtmlPrinter(this)) { }
    ~RealPrinting() override { SetHtmlPrinter(m_previous); }

private:
    HtmlPrinter* m_previous;
};

// Stops the toolkit's printer at its print dialog, which it opens whether or
// not the dialog is to be shown, and keeps what the printer handed it; GTK
// itself never starts printing. Any other box is refused too, except the
// print dialog of the program under test.
class PrintDialogCatcher : public wxModalDialogHook {
public:
    struct Seen {
        bool shown;
        wxPrintDialogData data;
    };

    PrintDialogCatcher() { Register(); }
    ~PrintDialogCatcher() override { Unregister(); }

    std::vector<Seen> printDialogs;
    int otherBoxes = 0;

protected:
    int Enter(wxDialog* dialog) override
    {
        if (dynamic_cast<CStampaDialog*>(dialog))
            return wxID_NONE;
        if (auto* print = dynamic_cast<wxGtkPrintDialog*>(dialog))
            printDialogs.push_back({print->GetShowDialog(), print->GetPrintDialogData()});
        else
            ++otherBoxes;
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override { }
};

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
    void SetPageHeader(const wxString& html) override { pageHeader = html; }
    bool PreviewText(const wxString& html, const wxString& baseDir) override
    {
        return Record("preview", html, baseDir);
    }
    bool PrintText(const wxString& html, const wxString& baseDir, bool prompt) override
    {
        return Record(prompt ? "print with dialog" : "print", html, baseDir);
    }
    bool LastErrorWasCancel() const override { return cancelled; }
    wxString LastErrorReason() const override { return reason; }

    bool result = true;
    bool cancelled = false;
    wxString reason;
    wxWindow* parent = nullptr;
    wxString margins;
    wxString pageHeader;
    wxString baseDir;
    std::vector<std::string> calls;
    std::vector<wxString> documents;
    std::vector<wxString> pageHeaders;       // the page header of each call
    std::vector<std::size_t> messagesBefore; // messages shown before each call

private:
    bool Record(const char* call, const wxString& html, const wxString& baseDir)
    {
        calls.push_back(call);
        documents.push_back(html);
        pageHeaders.push_back(pageHeader);
        this->baseDir = baseDir;
        if (messages)
            messagesBefore.push_back(messages->Messages().size());
        return result;
    }

    HtmlPrinter* m_previous;

public:
    const MessageRecorder* messages = nullptr;
};

class StampaDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame = NewMainFrame();
        CCommessa& job = *wxGetApp().m_commessa;
        job.Cliente = "Bianchi <&> figli";
        CSerramento window;
        window.Nome = "Cucina";
        window.Quantita = 2;
        window.Articoli.emplace_back("A1", "", "Kit \"base\"", 5, "AG", 3);
        job.AddSerramento(window);
        job.AddSerramento(window);
        printer.messages = &app.messages;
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

// A name typed without an extension gets the export's; replacing a file is
// asked first and No goes back to the file dialog; every file written is
// named in an info box.
TEST_F(StampaDialogTest, ExportsAddTheirExtensionAskBeforeReplacingAndSayWhereTheyWrote)
{
    const wxString typed = app.dir.File("ordine");
    CStampaDialog dialog(frame);
    app.createPaths = {typed, typed};
    dialog.ExportText();
    dialog.ExportPdf(); // the text export's file is no reason to ask
    EXPECT_FALSE(wxFileName::Exists(typed));
    ASSERT_TRUE(wxFileName::FileExists(typed + ".txt"));
    ASSERT_TRUE(wxFileName::FileExists(typed + ".pdf"));
    EXPECT_NE(ReadFileBytes(typed + ".txt").find("\"A1 AG\",12,\"Kit \"\"base\"\"\",5\r\n"), std::string::npos)
        << ReadFileBytes(typed + ".txt");
    EXPECT_EQ(ReadFileBytes(typed + ".pdf").rfind("%PDF", 0), 0u);
    EXPECT_EQ(
        app.messages.Transcript(), "info: File creato:\n" + typed + ".txt\ninfo: File creato:\n" + typed + ".pdf\n");

    // An existing file: No shows the file dialog again where the user was,
    // and the file stays as it was.
    const wxString other = app.dir.File("altro.txt");
    WriteFileBytes(typed + ".txt", "keep me");
    app.messages.Clear();
    app.messages.ScriptAnswers({false});
    app.createPaths = {typed, other};
    app.dialogFolders.clear();
    app.dialogNames.clear();
    dialog.ExportText();
    EXPECT_EQ(ReadFileBytes(typed + ".txt"), "keep me");
    ASSERT_EQ(app.dialogFolders.size(), 2u);
    EXPECT_EQ(app.dialogFolders[1], app.dir.Path());
    EXPECT_EQ(app.dialogNames[1], "ordine.txt");
    EXPECT_TRUE(wxFileName::FileExists(other));
    EXPECT_EQ(app.messages.Transcript(),
        "question: Il file da creare esiste gia': sei sicuro di volerlo sostituire?\ninfo: File creato:\n" + other
            + "\n");

    // No, then cancelling the file dialog: nothing is written or said.
    app.messages.Clear();
    app.messages.ScriptAnswers({false});
    app.createPaths = {typed, ""};
    dialog.ExportPdf();
    EXPECT_EQ(
        app.messages.Transcript(), "question: Il file da creare esiste gia': sei sicuro di volerlo sostituire?\n");
    EXPECT_NE(ReadFileBytes(typed + ".pdf").find("%PDF"), std::string::npos);

    // Yes replaces it.
    app.messages.Clear();
    app.messages.ScriptAnswers({true});
    app.createPaths = {typed + ".txt"};
    dialog.ExportText();
    EXPECT_NE(ReadFileBytes(typed + ".txt"), "keep me");
    EXPECT_EQ(app.messages.Messages().back().text, "File creato:\n" + typed + ".txt");
}

// The export dialogs start in the folder of the last export (else the one
// earlier versions kept, else the documents) with the job's name and the
// export's extension, else the client's as the frame shows it.
TEST_F(StampaDialogTest, ExportDialogsProposeTheLastExportFolderAndANameFromTheJob)
{
    CAppSettings& settings = wxGetApp().m_settings;
    const wxString old = app.dir.File("vecchia");
    const wxString exports = app.dir.File("ordini");
    ASSERT_TRUE(wxFileName::Mkdir(old));
    ASSERT_TRUE(wxFileName::Mkdir(exports));
    settings.LastFolder = old;
    frame->m_txtCliente->ChangeValue("Bianchi / Rossi"); // typed, not saved yet
    CStampaDialog dialog(frame);
    app.createPaths = {"", exports + "/primo", ""};
    dialog.ExportText();
    dialog.ExportPdf();
    Job().FilePath = app.dir.File("cantiere.zvt");
    dialog.ExportText();
    ASSERT_EQ(app.dialogFolders.size(), 3u);
    EXPECT_EQ(app.dialogFolders[0], old);
    EXPECT_EQ(app.dialogNames[0], "Bianchi Rossi.txt");
    EXPECT_EQ(app.dialogNames[1], "Bianchi Rossi.pdf");
    EXPECT_EQ(app.dialogFolders[2], exports) << "where the last export went";
    EXPECT_EQ(app.dialogNames[2], "cantiere.txt");
    EXPECT_EQ(settings.LastExportFolder, exports);
    EXPECT_EQ(settings.LastFolder, old);
}

// Windows that give the order nothing are named before every order output,
// which then goes ahead as it was; the workshop print shows every window.
TEST_F(StampaDialogTest, WindowsLeftOutOfTheOrderAreToldBeforeEveryOrderOutput)
{
    CSerramento incomplete;
    incomplete.Nome = "Bagno";
    incomplete.Quantita = 1;
    incomplete.Articoli.emplace_back("", "", "ANTA RIBALTA", 0, "", 0);
    Job().AddSerramento(incomplete);
    const std::string notice = "info: 1 serramento senza articoli non e' nell'ordine:\nBagno\n";

    CStampaDialog dialog(frame);
    dialog.PrintWorkshopReport();
    EXPECT_EQ(app.messages.Transcript(), "");
    for (int destination : {0, 1}) {
        dialog.m_rbDestinazione->SetSelection(destination);
        dialog.PrintOrderReport();
        EXPECT_EQ(app.messages.Transcript(), notice);
        app.messages.Clear();
    }
    ASSERT_EQ(printer.messagesBefore, (std::vector<std::size_t>{0, 1, 1})) << "told before the document went out";
    EXPECT_TRUE(printer.documents[1].Contains("<td align='left'>A1</td>")) << "the order itself is as it was";

    // Before the file dialog: said even when the export is then cancelled.
    app.createPaths = {""};
    dialog.ExportText();
    EXPECT_EQ(app.messages.Transcript(), notice);
    app.messages.Clear();
    const wxString pdf = app.dir.File("o.pdf");
    app.createPaths = {pdf};
    dialog.ExportPdf();
    EXPECT_EQ(app.messages.Transcript(), notice + "info: File creato:\n" + pdf + "\n");
}

// Enter prints: "Stampa" is the default button.
TEST_F(StampaDialogTest, StampaIsTheDefaultButton)
{
    CStampaDialog dialog(frame);
    wxWindow* item = dialog.GetDefaultItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetId(), CStampaDialog::ID_STAMPA);
    EXPECT_EQ(dynamic_cast<wxButton*>(item)->GetLabelText(), "Stampa");

    // The Enter key in the dialog runs the print (a preview: the dialog stays).
    wxTheApp->CallAfter([&dialog] {
        dialog.m_rbTipoStampa->SetFocus();
        Pump(200);
        wxUIActionSimulator().Char(WXK_RETURN);
        Pump(300);
        dialog.EndModal(wxID_OK);
    });
    dialog.ShowModal();
    EXPECT_EQ(printer.calls, (std::vector<std::string>{"preview"}));
}

// The order print repeats its table's header row on every page after the
// first; the workshop print has none.
TEST_F(StampaDialogTest, TheOrderPrintRepeatsItsHeaderRowOnEveryFurtherPage)
{
    CStampaDialog dialog(frame);
    dialog.PrintOrderReport();
    dialog.PrintWorkshopReport();
    wxGetApp().m_settings.OrderInPacks = true;
    dialog.m_rbDestinazione->SetSelection(1);
    dialog.PrintOrderReport();
    ASSERT_EQ(printer.pageHeaders.size(), 3u);
    EXPECT_EQ(printer.pageHeaders[0], BuildOrderPageHeader(false));
    EXPECT_EQ(printer.pageHeaders[1], "");
    EXPECT_EQ(printer.pageHeaders[2], BuildOrderPageHeader(true));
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

TEST_F(StampaDialogTest, ThePrinterIsOfferedEveryPageOfTheReport)
{
    struct Case {
        bool useDefault;     // "Usa la stampante predefinita"
        const char* current; // the printer chosen before; empty: the default one
        bool dialogShown;
        int questions; // to the print service
    };
    const Case cases[] = {
        {true, "", false, 1},
        {false, "", true, 0},
        // A printer of GTK's own, chosen in its dialog earlier: usable only there.
        {true, "Print to File", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(wxString::Format("default %d, printer '%s'", c.useDefault, c.current));
        FakePrintService service;
        service.Answer({"Officina"});
        RealPrinting printing;
        printing.GetPrintData()->SetPrinterName(c.current);
        PrintDialogCatcher catcher;
        CStampaDialog dialog(frame);
        dialog.m_rbDestinazione->SetSelection(1);
        dialog.m_chkStampantePredefinita->SetValue(c.useDefault);
        dialog.PrintWorkshopReport();

        ASSERT_EQ(catcher.printDialogs.size(), 1u);
        EXPECT_EQ(catcher.printDialogs[0].shown, c.dialogShown);
        wxPrintDialogData data = catcher.printDialogs[0].data;
        EXPECT_TRUE(data.GetAllPages()) << "GTK preselects the range from..to otherwise";
        EXPECT_EQ(data.GetMinPage(), 1);
        EXPECT_EQ(data.GetFromPage(), 1);
        EXPECT_EQ(data.GetToPage(), data.GetMaxPage());
        EXPECT_EQ(data.GetPrintData().GetPrinterName(), c.current);
        EXPECT_EQ(service.Questions(), c.questions);
        EXPECT_EQ(catcher.otherBoxes, 0);
        EXPECT_EQ(app.messages.Transcript(), "") << "a cancelled print shows nothing";
    }

    // Paginated as the printer does it, the printout of the two windows
    // covers two pages and selects both.
    CQDHtmlEasyPrinting printing("Corvane");
    printing.SetMargins(15, 25, 15, 25);
    std::unique_ptr<wxHtmlPrintout> printout(printing.CreatePrintout());
    printout->SetHtmlText(BuildWorkshopReport(*wxGetApp().m_commessa, ReportHeader()), ReportImagesDir(), true);
    const wxSize a4(827, 1169); // 100 dpi
    wxBitmap paper(a4);
    wxMemoryDC dc(paper);
    printout->SetDC(&dc);
    printout->SetPPIScreen(96, 96);
    printout->SetPPIPrinter(100, 100);
    printout->SetPageSizePixels(a4.x, a4.y);
    printout->SetPaperRectPixels(wxRect(a4));
    printout->SetPageSizeMM(210, 297);
    PrintDialogCatcher catcher; // a document too wide would ask first
    printout->OnPreparePrinting();
    printout->SetDC(nullptr);
    int minPage = 0, maxPage = 0, fromPage = 0, toPage = 0;
    printout->GetPageInfo(&minPage, &maxPage, &fromPage, &toPage);
    EXPECT_EQ(catcher.otherBoxes, 0);
    EXPECT_EQ(wxString::Format("%d %d %d %d", minPage, maxPage, fromPage, toPage), "1 2 1 2");
}

// GTK's "Print to File" printer proposes the export folder and a name from
// the job, not the program's working folder; a file chosen elsewhere in the
// printer dialog makes its folder the next exports' one.
TEST_F(StampaDialogTest, PrintingToAFileProposesTheExportFolderAndTheJobsName)
{
    // Answers the printer dialog with OK, the file given chosen in it.
    class ChooseFile : public wxModalDialogHook {
    public:
        explicit ChooseFile(const wxString& path) : m_path(path) { Register(); }
        ~ChooseFile() override { Unregister(); }
        std::vector<wxString> proposed;

    protected:
        int Enter(wxDialog* dialog) override
        {
            auto* print = dynamic_cast<wxGtkPrintDialog*>(dialog);
            if (!print)
                return wxID_CANCEL;
            wxPrintData& data = print->GetPrintDialogData().GetPrintData();
            proposed.push_back(PrintToFilePath(data));
            if (m_path.empty())
                return wxID_CANCEL;
            SetPrintToFilePath(data, m_path);
            return wxID_OK;
        }
        void Exit(wxDialog*) override { }

    private:
        wxString m_path;
    };

    CAppSettings& settings = wxGetApp().m_settings;
    const wxString exports = app.dir.File("ordini");
    const wxString elsewhere = app.dir.File("altrove");
    ASSERT_TRUE(wxFileName::Mkdir(exports));
    ASSERT_TRUE(wxFileName::Mkdir(elsewhere));
    settings.LastExportFolder = exports;
    frame->m_txtCliente->ChangeValue("Rossi & Figli");
    FakePrintService service;
    service.Answer({"Officina"});
    RealPrinting printing;
    CStampaDialog dialog(frame);
    dialog.m_rbDestinazione->SetSelection(1);
    dialog.m_chkStampantePredefinita->SetValue(false);
    {
        ChooseFile cancel("");
        dialog.PrintWorkshopReport();
        Job().FilePath = app.dir.File("cantiere.zvt");
        dialog.PrintWorkshopReport();
        ASSERT_EQ(cancel.proposed.size(), 2u);
        EXPECT_EQ(cancel.proposed[0], exports + "/Rossi & Figli.pdf");
        EXPECT_EQ(cancel.proposed[1], exports + "/cantiere.pdf");
    }
    EXPECT_EQ(settings.LastExportFolder, exports) << "a cancelled print chooses nothing";
    {
        ChooseFile choose(elsewhere + "/stampa.pdf");
        dialog.PrintWorkshopReport();
        ASSERT_EQ(choose.proposed.size(), 1u);
    }
    EXPECT_EQ(settings.LastExportFolder, elsewhere);
    // Without any folder kept, the documents folder.
    settings.LastExportFolder.clear();
    ChooseFile cancel("");
    dialog.PrintWorkshopReport();
    ASSERT_EQ(cancel.proposed.size(), 1u);
    EXPECT_EQ(cancel.proposed[0], wxStandardPaths::Get().GetDocumentsDir() + "/cantiere.pdf");
    EXPECT_EQ(app.messages.Transcript(), "");
}

TEST_F(StampaDialogTest, WithoutAUsablePrinterTheDefaultPrinterFailsWithTheReason)
{
    struct Case {
        bool hangs;
        const char* reason;
    };
    const Case cases[] = {
        {false, "Non e' installata nessuna stampante"},
        {true, "Il servizio di stampa non risponde"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        FakePrintService service;
        service.Answer({});
        RealPrinting printing;
        PrintDialogCatcher catcher;
        CStampaDialog dialog(frame);
        dialog.m_rbDestinazione->SetSelection(1);
        // A cancelled print dialog first: its cancellation must not hide the failure.
        dialog.m_chkStampantePredefinita->SetValue(false);
        dialog.PrintWorkshopReport();
        ASSERT_EQ(catcher.printDialogs.size(), 1u);
        EXPECT_EQ(app.messages.Transcript(), "");

        if (c.hangs)
            service.Hang();
        dialog.m_chkStampantePredefinita->SetValue(true);
        wxTheApp->CallAfter([&dialog] { dialog.OnStampaClick(); });
        EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL) << "the dialog closes as after any print";
        EXPECT_EQ(catcher.printDialogs.size(), 1u) << "the toolkit's printer is not started";
        EXPECT_EQ(app.messages.Transcript(),
            std::string("error: Si e' verificato un errore cercando di stampare\n") + c.reason + "\n");
        app.messages.Clear();
    }
}

TEST_F(StampaDialogTest, AFailedPdfExportSaysWhichFileAndWhy)
{
    const wxString pdf = app.dir.File("order.pdf");
    CStampaDialog dialog(frame);
    app.createPaths = {pdf};
    {
        FailWritesAt failure(AtomicWriteStep::Rename);
        dialog.ExportPdf();
    }
    EXPECT_FALSE(wxFileName::FileExists(pdf));
    ASSERT_EQ(app.messages.Messages().size(), 1u);
    const wxArrayString lines = wxSplit(app.messages.Messages()[0].text, '\n', '\0');
    ASSERT_EQ(lines.size(), 3u) << app.messages.Transcript();
    EXPECT_EQ(lines[0], "Impossibile creare il file");
    EXPECT_EQ(lines[1], pdf);
    EXPECT_TRUE(lines[2].Contains(wxSysErrorMsgStr(EIO))) << lines[2];
}

// The option of the settings adds the packs to the order print and to both
// file exports; the workshop print is left as it is.
TEST_F(StampaDialogTest, TheOrderOutputsCountWholePacksWhenTheOptionIsOn)
{
    const wxString text = app.dir.File("order.txt");
    const wxString pdf = app.dir.File("order.pdf");
    const wxString workshopBefore = [this] {
        CStampaDialog dialog(frame);
        dialog.PrintWorkshopReport();
        return printer.documents.back();
    }();

    wxGetApp().m_settings.OrderInPacks = true;
    CStampaDialog dialog(frame);
    dialog.PrintOrderReport();
    dialog.PrintWorkshopReport();
    app.createPaths = {text, pdf};
    dialog.ExportText();
    dialog.ExportPdf();
    ASSERT_EQ(printer.documents.size(), 3u);
    // 2 windows x 2 x 3 pieces = 12 in packs of 5: 3 packs.
    EXPECT_TRUE(printer.documents[1].Contains("<td width='8%' align='right'>Confezioni</td></tr>\n"))
        << printer.documents[1];
    EXPECT_TRUE(printer.documents[1].Contains("<td align='right'>5</td><td align='right'>3</td></tr>\n"));
    EXPECT_EQ(printer.documents[2], workshopBefore);
    EXPECT_EQ(
        ReadFileBytes(text), "Codice,Pz,Descrizione,Conf,Confezioni\r\n\"A1 AG\",12,\"Kit \"\"base\"\"\",5,3\r\n");
    std::string pdfText;
    if (FILE* pipe = popen(("pdftotext -layout '" + pdf.utf8_string() + "' -").c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            pdfText.append(buffer, n);
        pclose(pipe);
    }
    EXPECT_NE(pdfText.find("Confezioni"), std::string::npos) << pdfText;
    EXPECT_EQ(app.messages.Transcript(), "info: File creato:\n" + text + "\ninfo: File creato:\n" + pdf + "\n");
}

// The option "Disegni quotati nelle stampe" (on unless turned off) puts the
// window drawings into the workshop print and the PDF; the order print
// stays as it is.
TEST_F(StampaDialogTest, TheWorkshopPrintAndThePdfCarryTheDrawingsWhenTheOptionIsOn)
{
    ASSERT_TRUE(wxGetApp().m_settings.PrintDrawings);
    const wxString drawing = "<img border='0' src='data:image/png;base64,";
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        wxGetApp().m_settings.PrintDrawings = on;
        printer.documents.clear();
        const wxString pdf = app.dir.File(on ? "on.pdf" : "off.pdf");
        CStampaDialog dialog(frame);
        dialog.PrintWorkshopReport();
        dialog.PrintOrderReport();
        app.createPaths = {pdf};
        dialog.ExportPdf();
        ASSERT_EQ(printer.documents.size(), 2u);
        const wxString& workshop = printer.documents[0];
        EXPECT_EQ(workshop.Contains(drawing), on);
        EXPECT_EQ(workshop.Contains("src='SingolaLGrande.gif'"), !on);
        EXPECT_FALSE(printer.documents[1].Contains("data:"));
        std::string text;
        if (FILE* pipe = popen(("pdftotext '" + pdf.utf8_string() + "' -").c_str(), "r")) {
            char buffer[4096];
            std::size_t n;
            while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
                text.append(buffer, n);
            pclose(pipe);
        }
        EXPECT_NE(text.find("STAMPA PER ORDINE"), std::string::npos);
        EXPECT_EQ(text.find("Disegni dei serramenti") != std::string::npos, on) << text;
        EXPECT_EQ(app.messages.Transcript(), "info: File creato:\n" + pdf + "\n");
        app.messages.Clear();
    }
}

namespace {

// The preview frame on the screen, if any.
ReportPreviewFrame* OpenPreview()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* preview = dynamic_cast<ReportPreviewFrame*>(window))
            if (!preview->IsBeingDeleted() && preview->IsShown())
                return preview;
    return nullptr;
}

// What a window manager sends for the title bar's close button or Alt+F4:
// a WM_DELETE_WINDOW message to the window.
void SendCloseRequest(wxTopLevelWindow* window)
{
    static const SharedLibrary gtk("libgtk-3.so.0");
    static const SharedLibrary gdk("libgdk-3.so.0");
    void* (*widgetWindow)(void*) = nullptr;
    unsigned long (*xid)(void*) = nullptr;
    ASSERT_TRUE(gtk.Find("gtk_widget_get_window", widgetWindow));
    ASSERT_TRUE(gdk.Find("gdk_x11_window_get_xid", xid));
    void* gdkWindow = widgetWindow(window->GetHandle());
    ASSERT_NE(gdkWindow, nullptr);
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = xid(gdkWindow);
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    XCloseDisplay(display);
}

// The preview's page at its zoom, in screen pixels: the preview shows the
// paper at its real size at 100%.
wxSize PageOnScreen(int zoom)
{
    const wxSize ppi = wxGetDisplayPPI();
    return wxSize(int(210 / 25.4 * ppi.x * zoom / 100), int(297 / 25.4 * ppi.y * zoom / 100));
}

} // namespace

// The preview opens large with the page fitted and the keyboard, closes on
// the window manager's request while the print dialog stays open, gives the
// focus back to the print dialog and comes back where it was left.
TEST_F(StampaDialogTest, ThePreviewClosesLikeAnyWindowAndComesBackAsItWasLeft)
{
    RealPrinting printing;
    frame->m_txtCliente->ChangeValue("Bianchi");
    CStampaDialog dialog(frame);
    struct Seen {
        wxString printToFile;
        wxSize size;
        int zoom = 0;
        wxSize canvas;
        wxArrayString zooms;
        bool closed = false;
        bool dialogOpen = false;
        wxWindow* focus = nullptr;
        wxSize sizeLeft;
        wxSize sizeAgain;
    } seen;
    wxTheApp->CallAfter([&] {
        dialog.OnStampaClick(); // "Video"
        Pump(300);
        ReportPreviewFrame* preview = OpenPreview();
        if (preview) {
            seen.printToFile = PrintToFilePath(*printing.GetPrintData());
            seen.size = preview->GetSize();
            wxPrintPreviewBase* shown = preview->GetControlBar()->GetPrintPreview();
            seen.zoom = shown->GetZoom();
            seen.canvas = shown->GetCanvas()->GetClientSize();
            for (wxWindow* child : preview->GetControlBar()->GetChildren())
                if (auto* choice = dynamic_cast<wxChoice*>(child))
                    seen.zooms = choice->GetStrings();
            preview->SetClientSize(760, 520);
            Pump(100);
            seen.sizeLeft = preview->GetClientSize();
            SendCloseRequest(preview);
            Pump(500);
            seen.closed = OpenPreview() == nullptr;
            seen.dialogOpen = dialog.IsModal();
            seen.focus = wxWindow::FindFocus();
            if (!seen.closed)
                preview->Close(true); // not to keep the test waiting
            Pump(100);
        }
        // The next preview opens as the last one was left.
        dialog.OnStampaClick();
        Pump(300);
        if (ReportPreviewFrame* again = OpenPreview()) {
            seen.sizeAgain = again->GetClientSize();
            again->Close(true);
            Pump(100);
        }
        dialog.EndModal(wxID_OK);
    });
    dialog.ShowModal();

    const wxRect screen = wxDisplay(0u).GetClientArea();
    EXPECT_GE(seen.size.y, screen.height * 85 / 100) << "most of the screen's height";
    EXPECT_LE(seen.size.y, screen.height);
    // The largest zoom of the list at which the whole page fits.
    ASSERT_GT(seen.zoom, 0);
    EXPECT_LE(PageOnScreen(seen.zoom).y, seen.canvas.y);
    EXPECT_LE(PageOnScreen(seen.zoom).x, seen.canvas.x);
    const int index = seen.zooms.Index(wxString::Format("%d%%", seen.zoom));
    ASSERT_NE(index, wxNOT_FOUND) << seen.zoom;
    if (index + 1 < static_cast<int>(seen.zooms.size())) {
        long larger = 0;
        ASSERT_TRUE(seen.zooms[index + 1].BeforeFirst('%').ToLong(&larger));
        EXPECT_GT(PageOnScreen(int(larger)).y, seen.canvas.y - 40) << "a larger zoom would not fit";
    }
    EXPECT_TRUE(seen.closed) << "the close request of the window manager was ignored";
    EXPECT_TRUE(seen.dialogOpen);
    ASSERT_NE(seen.focus, nullptr);
    EXPECT_EQ(seen.focus->GetId(), CStampaDialog::ID_STAMPA);
    // Its print button offers printing to a file where an export would go.
    EXPECT_EQ(seen.printToFile, wxStandardPaths::Get().GetDocumentsDir() + "/Bianchi.pdf");
    EXPECT_EQ(seen.sizeLeft, wxSize(760, 520));
    EXPECT_EQ(seen.sizeAgain, seen.sizeLeft);
    EXPECT_EQ(printer.calls, std::vector<std::string>()) << "the real printing object previewed";
    EXPECT_EQ(app.messages.Transcript(), "");
}

namespace {

// The workshop print of one 800 x 1200 window laid out by the toolkit's
// HTML printing as it lays out a page, in a bitmap.
wxImage RenderWorkshopPrint(bool drawings)
{
    CCommessa job;
    CSerramento window = SashWindow(800, 1200);
    window.Nome = "Cucina";
    job.AddSerramento(window);
    wxBitmap page(700, 400, 24);
    {
        wxMemoryDC dc(page);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        wxHtmlDCRenderer renderer;
        renderer.SetDC(&dc);
        renderer.SetSize(700, 400);
        renderer.SetHtmlText(BuildWorkshopReport(job, ReportHeader(), drawings), ReportImagesDir());
        renderer.Render(0, 0);
    }
    return page.ConvertToImage();
}

// Pixels of the drawing's glass fill.
int GlassPixels(const wxImage& image)
{
    int count = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            count += std::abs(image.GetRed(x, y) - 0xdc) <= 2 && std::abs(image.GetGreen(x, y) - 0xeb) <= 2
                && std::abs(image.GetBlue(x, y) - 0xf7) <= 2;
    return count;
}

} // namespace

// The toolkit's HTML printing reads the drawing held in the document through
// the program's "data:" handler and draws it where the fixed picture was.
TEST(WorkshopDrawings, TheHtmlPrintingDrawsTheDrawingHeldInTheDocument)
{
    AppFixture app;
    DataUriFSHandler::Register();
    const wxImage drawn = RenderWorkshopPrint(true);
    const wxImage fixed = RenderWorkshopPrint(false);
    // The sash of 800 x 1200 fills about a quarter of the 200 x 188 place.
    EXPECT_GT(GlassPixels(drawn), 2000);
    EXPECT_EQ(GlassPixels(fixed), 0);
}
