// The printouts of the reports, paginated and drawn as the printer does it.

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/html/htmprint.h>
#include <wx/modalhook.h>

#include <memory>
#include <vector>

#include "AppFixture.h"
#include "document/Commessa.h"
#include "report/JobReports.h"
#include "report/OrderTotals.h"
#include "report/QDHtmlEasyPrinting.h"
#include "report/ReportPrintout.h"

namespace {

const wxSize A4(827, 1169); // at 100 dpi
constexpr double PIXELS_PER_MM = 100 / 25.4;

// Refuses every box: a printout that asks something fails the test.
class NoBoxes : public wxModalDialogHook {
public:
    NoBoxes() { Register(); }
    ~NoBoxes() override { Unregister(); }
    int boxes = 0;

protected:
    int Enter(wxDialog*) override
    {
        ++boxes;
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override { }
};

struct Pages {
    std::vector<wxImage> images;
};

// Paginates the printout on A4 paper and draws each page.
Pages Print(wxHtmlPrintout& printout)
{
    NoBoxes noBoxes;
    wxBitmap paper(A4);
    Pages pages;
    {
        wxMemoryDC dc(paper);
        printout.SetDC(&dc);
        printout.SetPPIScreen(96, 96);
        printout.SetPPIPrinter(100, 100);
        printout.SetPageSizePixels(A4.x, A4.y);
        printout.SetPaperRectPixels(wxRect(A4));
        printout.SetPageSizeMM(210, 297);
        printout.OnPreparePrinting();
        int minPage = 0, maxPage = 0, from = 0, to = 0;
        printout.GetPageInfo(&minPage, &maxPage, &from, &to);
        for (int page = minPage; page <= maxPage; ++page) {
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            printout.OnPrintPage(page);
            dc.SelectObject(wxNullBitmap);
            pages.images.push_back(paper.ConvertToImage());
            dc.SelectObject(paper);
        }
        printout.SetDC(nullptr);
    }
    EXPECT_EQ(noBoxes.boxes, 0);
    return pages;
}

// Dark pixels between the two heights, in millimetres from the top.
int Ink(const wxImage& page, double fromMm, double toMm)
{
    int count = 0;
    for (int y = int(fromMm * PIXELS_PER_MM); y < int(toMm * PIXELS_PER_MM) && y < page.GetHeight(); ++y)
        for (int x = 0; x < page.GetWidth(); ++x)
            count += page.GetRed(x, y) < 128;
    return count;
}

bool SameBand(const wxImage& a, const wxImage& b, double fromMm, double toMm)
{
    for (int y = int(fromMm * PIXELS_PER_MM); y < int(toMm * PIXELS_PER_MM); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            if (a.GetRed(x, y) != b.GetRed(x, y) || a.GetGreen(x, y) != b.GetGreen(x, y))
                return false;
    return true;
}

// An order of 120 articles: about three pages.
wxString LongOrder()
{
    CCommessa job;
    job.Cliente = "Rossi";
    CSerramento window;
    window.Quantita = 1;
    for (int i = 0; i < 120; ++i)
        window.Articoli.emplace_back(wxString::Format("A%03d", i), "", "Kit anta ribalta", 10, "AG", 1);
    job.AddSerramento(window);
    OrderTotals totals;
    BuildOrderTotals(job, totals);
    return BuildOrderReport(job, totals, ReportHeader());
}

} // namespace

// The order print's pages after the first start with the table's header
// row, in the top margin, and every page is numbered in the bottom margin;
// the body keeps its place, size and page breaks.
TEST(ReportPrintout, TheOrderPrintRepeatsItsHeaderAndNumbersItsPagesAroundAnUnchangedBody)
{
    AppFixture app;
    const wxString html = LongOrder();

    CQDHtmlEasyPrinting printing("Corvane");
    printing.SetMargins(15, 25, 15, 25);
    wxHtmlPrintout plain; // the toolkit's own, without header or footer
    plain.SetMargins(*printing.GetPageSetupData());
    plain.SetHtmlText(html, ReportImagesDir(), true);
    printing.SetPageHeader(BuildOrderPageHeader());
    std::unique_ptr<ReportPrintout> ours(printing.CreatePrintout());
    ASSERT_EQ(ours->RepeatedHeader(), BuildOrderPageHeader());
    ours->SetHtmlText(html, ReportImagesDir(), true);

    const Pages before = Print(plain);
    const Pages after = Print(*ours);
    ASSERT_EQ(after.images.size(), before.images.size());
    ASSERT_GE(after.images.size(), 3u);
    const std::size_t count = after.images.size();
    for (std::size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(i + 1);
        const wxImage& page = after.images[i];
        EXPECT_TRUE(SameBand(page, before.images[i], 25, 297 - 25)) << "the body is as without header and footer";
        EXPECT_EQ(Ink(before.images[i], 0, 25) + Ink(before.images[i], 297 - 25, 297), 0);
        EXPECT_EQ(Ink(page, 0, 25) > 0, i > 0) << "the header row above every page's body but the first";
        EXPECT_GT(Ink(page, 297 - 25, 297 - 10), 0) << "the page number";
        EXPECT_EQ(ours->PageFooter(int(i) + 1),
            wxString::Format("<p align='right'><font size=-2>Pagina %d di %d</font></p>", int(i) + 1, int(count)));
    }
    // The header row is the body's own first row, drawn again.
    EXPECT_GT(Ink(after.images[1], 15, 25), Ink(after.images[0], 25, 297 - 25) / 200);

    // The workshop print is numbered but repeats nothing.
    CCommessa job;
    CSerramento window;
    window.Nome = "Cucina";
    window.Quantita = 1;
    job.AddSerramento(window);
    job.AddSerramento(window);
    printing.SetPageHeader(wxString());
    std::unique_ptr<ReportPrintout> workshop(printing.CreatePrintout());
    workshop->SetHtmlText(BuildWorkshopReport(job, ReportHeader()), ReportImagesDir(), true);
    const Pages pages = Print(*workshop);
    ASSERT_EQ(pages.images.size(), 2u);
    for (const wxImage& page : pages.images) {
        EXPECT_EQ(Ink(page, 0, 25), 0);
        EXPECT_GT(Ink(page, 297 - 25, 297 - 10), 0);
    }
    EXPECT_EQ(workshop->PageFooter(2), "<p align='right'><font size=-2>Pagina 2 di 2</font></p>");
}
