/*
 * Checks the HTML of the workshop and order prints by comparing it with literal text, so a changed
 * tag, space or line break makes a test fail. Most tests fill a job with small windows, build
 * totals from it where the order print needs them, and then compare the whole document or a piece
 * cut out between two marks. The drawings test goes one step further: it opens the PNGs embedded
 * in the page and inspects their size and colours. The totals do not follow later changes to the
 * job, so they are built after the last window is added.
 */
#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/filesys.h>

#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "SampleWindows.h"
#include "document/Commessa.h"
#include "report/DataUriFSHandler.h"
#include "report/JobReports.h"

namespace {

const char* const HEAD = "<html><head><title>Report</title></head>\n<body>\n";
const char* const TAIL = "</body></html>\n";

// The widths add up to 100 percent: 10 + 8 + 5 + 72 + 5. The table stays open here; the expected
// texts append rows and the closing tag.
const char* const WORKSHOP_COLUMNS
    = "<table border='0' width='100%'>\n<tr><td width='10%' align='left'>Codice</td><td width='8%' "
      "align='left'>Finitura</td><td width='5%' align='right'>Nr</td><td width='72%' align='left'>Descrizione</td>"
      "<td width='5%' align='right'>Tot</td></tr>\n";

// Same widths as the workshop columns, but the third column holds pieces for the whole job and the
// last one the pack size instead of a total.
const char* const ORDER_COLUMNS
    = "<table border='0' width='100%'>\n<tr><td width='10%' align='left'>Codice</td><td width='8%' "
      "align='left'>Finitura</td><td width='5%' align='right'>Pz</td><td width='72%' align='left'>Descrizione</td>"
      "<td width='5%' align='right'>Conf</td></tr>\n";

// Ends inside an open cell, where the client, description and window name follow.
// ClientAndDescriptionBlocks uses that last cell tag as its start mark, so the two must change
// together.
const char* const BLOCK_TOP
    = "<table border='0' width='100%'><tr>\n<td width='100%' colspan='2' align='right' valign='top'><img border='0' "
      "src='LogoCorvaneStampe.gif' width='200' height='32'></td></tr><tr><td width='100%' colspan='2'></td></tr><tr>"
      "<td width='70%' valign='top'>";

// The first two texts appear in the workshop print and the third in the order print. The markup
// characters and the line break are there to show up as entities and br tags.
const ReportHeader HEADER{"Arvenna & Co", "AV <45>", "Ditta & C.\nVia Roma"};

// Builds a window with a sash of 800 x 1200 and no articles of its own choosing; callers assign
// Articoli themselves when a test needs given rows.
CSerramento Window(const wxString& name, int quantity, int type, int opening)
{
    CSerramento window = SashWindow(800, 1200, quantity);
    window.Nome = name;
    window.Tipologia = type;
    window.Apertura = opening;
    // Set for every type, also those without a second sash, so that a missing "anta affiancata"
    // line can only come from the type and not from a zero width.
    window.LarghezzaAntaAffiancata = 700;
    return window;
}

// Two windows: X/F three per window of two, then four per window of one.
void FillSmallJob(CCommessa& job)
{
    job.Cliente = "Rossi & <Figli>";
    job.Descrizione = "Villa\nal lago";
    CSerramento first = Window("Cucina <1>", 2, 0, 1);
    // The first article has no code and no pieces: the workshop print shows it as a row with only
    // its description, while the order totals leave it out.
    first.Articoli = {CArticolo("", "", "ANTA RIBALTA", 0, "", 0), CArticolo("X", "", "Kit <base>", 5, "F", 3)};
    CSerramento second = Window("Sala", 1, 1, 0);
    // X/F comes back with another description and pack size 9. The merged order line lists both
    // descriptions but keeps the pack size 5 of the first window.
    second.Articoli = {CArticolo("X", "", "other text", 9, "F", 4), CArticolo("Y&Z", "", "a \"b\"", 2, "", 1)};
    job.AddSerramento(first);
    job.AddSerramento(second);
}

// Cuts out the text after the first occurrence of one mark up to the next occurrence of the other.
// A mark that is not found yields a text no test expects, so the comparison fails and its message
// tells which end was missing.
wxString Between(const wxString& text, const wxString& from, const wxString& to)
{
    const size_t start = text.find(from);
    if (start == wxString::npos)
        return "<missing start>";
    // The search begins past the start mark, so an end mark that also occurs inside the start
    // mark, such as a single quote, is not matched too early.
    const size_t end = text.find(to, start + from.length());
    if (end == wxString::npos)
        return "<missing end>";
    return text.substr(start + from.length(), end - start - from.length());
}

// The PNG behind a "data:" address as the HTML printing opens it.
cairo_surface_t* OpenPng(const wxString& address)
{
    // The handler has to be registered before OpenFile, or the file system has nothing that
    // understands "data:" addresses.
    DataUriFSHandler::Register();
    wxFileSystem fs;
    std::unique_ptr<wxFSFile> file(fs.OpenFile(address, wxFS_READ | wxFS_SEEKABLE));
    // Null means the address could not be opened. A PNG that cannot be decoded gives a non-null
    // surface with an error status instead, so callers check both. The caller owns the returned
    // surface.
    if (!file)
        return nullptr;
    wxInputStream* stream = file->GetStream();
    // The stream belongs to the file object. Cairo reads the whole picture before this call
    // returns, so the file may be released right after it.
    return cairo_image_surface_create_from_png_stream(
        [](void* closure, unsigned char* data, unsigned int length) {
            // Cairo needs exactly the number of bytes it asks for; a shorter read means the data
            // ended early and is reported as an error.
            return static_cast<wxInputStream*>(closure)->Read(data, length).LastRead() == length
                ? CAIRO_STATUS_SUCCESS
                : CAIRO_STATUS_READ_ERROR;
        },
        stream);
}

// Share of the pixels for which keep says yes.
double Share(cairo_surface_t* image, bool (*keep)(unsigned r, unsigned g, unsigned b))
{
    // Cairo requires a flush before the pixel memory is read directly, so that pending drawing has
    // reached it.
    cairo_surface_flush(image);
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    // Rows are stepped by the stride, since a row in memory may be longer than four bytes times
    // the width.
    const int stride = cairo_image_surface_get_stride(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    long count = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint32_t pixel;
            // Each pixel is a 32-bit number in the machine's byte order with red in bits 16 to 23,
            // green in 8 to 15 and blue in 0 to 7. Copying it out whole keeps the shifts below
            // independent of byte order.
            std::memcpy(&pixel, data + y * stride + 4 * x, 4);
            count += keep((pixel >> 16) & 0xff, (pixel >> 8) & 0xff, pixel & 0xff);
        }
    return double(count) / (double(width) * height);
}

} // namespace

// Pins the complete document for two windows, with a page break between them but none before the
// first. The last column is pieces times windows: 3 x 2 = 6 for X in the first window, 4 x 1 = 4
// in the second.
TEST(JobReports, WorkshopReportByteForByte)
{
    CCommessa job;
    FillSmallJob(job);
    const wxString expected = wxString(HEAD) + BLOCK_TOP
        + "Rossi &amp; &lt;Figli&gt;<br><br>Villa<br>al lago<br><br>Cucina &lt;1&gt; - Quantita': 2<br><br>"
          "Arvenna &amp; Co - AV &lt;45&gt;<br><br>Larghezza: 800 - Altezza: 1200 - Sp. vetro: 24</td>"
          "<td valign='top'><img border='0' src='SingolaRGrande.gif' width='200' height='188'></td>"
          "</tr></table><br><br><font size=-2>\n"
        + WORKSHOP_COLUMNS
        + "<tr><td align='left'></td><td align='left'></td><td align='right'></td><td align='left'>ANTA RIBALTA</td>"
          "<td align='right'></td></tr>\n"
          "<tr><td align='left'>X</td><td align='left'>F</td><td align='right'>3</td><td align='left'>Kit "
          "&lt;base&gt;</td><td align='right'>6</td></tr>\n"
          "</table>\n</font>\n"
          "<div style='page-break-before:always'></div>"
        + BLOCK_TOP
        + "Rossi &amp; &lt;Figli&gt;<br><br>Villa<br>al lago<br><br>Sala - Quantita': 1<br><br>"
          "Arvenna &amp; Co - AV &lt;45&gt;<br><br>Larghezza: 800 - Altezza: 1200 - Sp. vetro: 24"
          "<br>Larghezza anta affiancata:700</td>"
          "<td valign='top'><img border='0' src='DoppiaLGrande.gif' width='200' height='188'></td>"
          "</tr></table><br><br><font size=-2>\n"
        + WORKSHOP_COLUMNS
        + "<tr><td align='left'>X</td><td align='left'>F</td><td align='right'>4</td><td align='left'>other "
          "text</td><td align='right'>4</td></tr>\n"
          "<tr><td align='left'>Y&amp;Z</td><td align='left'></td><td align='right'>1</td><td align='left'>a "
          "\"b\"</td><td align='right'>1</td></tr>\n"
          "</table>\n</font>\n"
        + TAIL;
    EXPECT_EQ(BuildWorkshopReport(job, HEADER), expected);
}

// X/F is one row for the whole job: 3 x 2 + 4 x 1 = 10 pieces. The "ANTA RIBALTA" line has no code
// and so no row.
TEST(JobReports, OrderReportByteForByte)
{
    CCommessa job;
    FillSmallJob(job);
    OrderTotals totals;
    BuildOrderTotals(job, totals);
    const wxString expected = wxString(HEAD)
        + "<table border='0' width='100%'><tr><td width='100%' align='right' valign='top'><img border='0' "
          "src='LogoCorvaneStampe.gif' width='200' height='32'></td></tr></table><td width='100%' "
          "colspan='2'></td></tr><tr>"
          "Ditta &amp; C.<br>Via Roma<br><br>STAMPA PER ORDINE (PEZZI TOTALI PER COMMESSA)<br><br>"
          "Rossi &amp; &lt;Figli&gt;<br>Villa<br>al lago<br><br><font size=-2>\n"
        + ORDER_COLUMNS
        // The two windows describe X/F differently: both descriptions are shown.
        + "<tr><td align='left'>X</td><td align='left'>F</td><td align='right'>10</td><td align='left'>Kit "
          "&lt;base&gt; / other text</td><td align='right'>5</td></tr>\n"
          "<tr><td align='left'>Y&amp;Z</td><td align='left'></td><td align='right'>1</td><td align='left'>a "
          "\"b\"</td><td align='right'>2</td></tr>\n"
          "</table>\n</font>\n"
        + TAIL;
    EXPECT_EQ(BuildOrderReport(job, totals, HEADER), expected);
}

// The page header of the order print is the table's header row, in the
// table's font, with and without the packs column.
TEST(JobReports, TheOrderPageHeaderIsTheTablesHeaderRow)
{
    CCommessa job;
    FillSmallJob(job);
    OrderTotals totals;
    BuildOrderTotals(job, totals);
    for (const bool packs : {false, true}) {
        SCOPED_TRACE(packs);
        const wxString html = BuildOrderReport(job, totals, HEADER, packs);
        const wxString headerRow = html.substr(html.find("<font size=-2>\n"));
        const wxString pageHeader = BuildOrderPageHeader(packs);
        // The 6 is the length of "</tr>" plus its line break, so the cut ends right after the
        // first row, which is the header.
        EXPECT_EQ(pageHeader, headerRow.substr(0, headerRow.find("</tr>\n") + 6) + "</table>\n</font>\n");
        EXPECT_EQ(pageHeader.Contains("Confezioni"), packs);
    }
    // Without an argument the page header is the one without packs.
    EXPECT_EQ(BuildOrderPageHeader(), wxString("<font size=-2>\n") + ORDER_COLUMNS + "</table>\n</font>\n");
}

TEST(JobReports, AJobWithoutWindows)
{
    CCommessa job;
    const ReportHeader none;
    // No windows means no blocks at all, while the order print below still has its title and a
    // table of only the header row. With empty company lines the two breaks before the title
    // remain.
    EXPECT_EQ(BuildWorkshopReport(job, none), wxString(HEAD) + TAIL);
    EXPECT_EQ(BuildOrderReport(job, OrderTotals(), none),
        wxString(HEAD)
            + "<table border='0' width='100%'><tr><td width='100%' align='right' valign='top'><img border='0' "
              "src='LogoCorvaneStampe.gif' width='200' height='32'></td></tr></table><td width='100%' "
              "colspan='2'></td></tr><tr><br><br>STAMPA PER ORDINE (PEZZI TOTALI PER COMMESSA)<br><br><font size=-2>\n"
            + ORDER_COLUMNS + "</table>\n</font>\n" + TAIL);
}

// The two prints space these texts differently. The order print drops the gap when both are empty
// and puts one break between them; the workshop print keeps two breaks after the client even when
// there is none.
TEST(JobReports, ClientAndDescriptionBlocks)
{
    struct Case {
        const char* client;
        const char* description;
        const char* order;    // between the title and the table
        const char* workshop; // in front of the window's name
    } cases[] = {
        {"", "", "", "<br><br>"},
        {"C", "", "C<br><br>", "C<br><br>"},
        {"", "a\nb", "a<br>b<br><br>", "<br><br>a<br>b<br><br>"},
        {"C", "d", "C<br>d<br><br>", "C<br><br>d<br><br>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.client + wxString("|") + c.description);
        CCommessa job;
        job.Cliente = c.client;
        job.Descrizione = c.description;
        job.AddSerramento(Window("W", 1, 0, 0));
        // Empty totals are enough, because only the text in front of the table is compared.
        EXPECT_EQ(Between(BuildOrderReport(job, OrderTotals(), ReportHeader()), "COMMESSA)<br><br>", "<font"), c.order);
        EXPECT_EQ(
            Between(BuildWindowBlock(job, 0, ReportHeader()), "<td width='70%' valign='top'>", "W - "), c.workshop);
    }
}

// Opening 1 selects the R picture, 0 and 2 the L one. Types 1 and 2 both use the double picture,
// but only type 1 prints the width of the second sash.
TEST(JobReports, PictureAndSecondSashLineFollowTheWindowType)
{
    struct Case {
        int type;
        int opening;
        const char* picture;
        bool secondSash;
    } cases[] = {
        {0, 0, "SingolaLGrande.gif", false},
        {0, 1, "SingolaRGrande.gif", false},
        {0, 2, "SingolaLGrande.gif", false},
        {1, 0, "DoppiaLGrande.gif", true},
        {1, 1, "DoppiaRGrande.gif", true},
        {1, 2, "DoppiaLGrande.gif", true},
        {2, 1, "DoppiaRGrande.gif", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << "/" << c.opening);
        CCommessa job;
        job.AddSerramento(Window("W", 1, c.type, c.opening));
        const wxString block = BuildWindowBlock(job, 0, ReportHeader());
        EXPECT_EQ(Between(block, "<img border='0' src='", "'"), "LogoCorvaneStampe.gif");
        // The first image of a block is the logo, so the longer mark with the cell tags is needed
        // to reach the window's picture.
        EXPECT_EQ(Between(block, "</td><td valign='top'><img border='0' src='", "'"), c.picture);
        EXPECT_EQ(block.Contains("Sp. vetro: 24<br>Larghezza anta affiancata:700</td>"), c.secondSash);
    }
}

TEST(JobReports, TotalsOfTheWorkshopPrintSaturate)
{
    CCommessa job;
    // The quantity itself fits an int, but three pieces per window make 6,000,000,000, which is
    // held at 2,147,483,647 instead of wrapping round.
    CSerramento window = Window("W", 2000000000, 0, 0);
    window.Articoli = {CArticolo("X", "", "", 0, "", 3)};
    job.AddSerramento(window);
    EXPECT_TRUE(BuildWindowBlock(job, 0, ReportHeader()).Contains("<td align='right'>2147483647</td></tr>"));
}

TEST(JobReports, ImagesDirIsBesideTheExecutable)
{
    const wxString dir = ReportImagesDir();
    // The conversion to wxString comes first because adding a character to a plain literal would
    // move the pointer instead of joining texts.
    EXPECT_TRUE(dir.EndsWith(wxString(wxFILE_SEP_PATH) + "images")) << dir;
    EXPECT_TRUE(wxIsAbsolutePath(dir)) << dir;
}

TEST(JobReports, OrderReportWithPacksAddsTheLastColumn)
{
    CCommessa job;
    FillSmallJob(job);
    CSerramento third = Window("Bagno", 3, 0, 0);
    third.Articoli = {CArticolo("W", "", "sfuso", 0, "", 1)}; // no pack size: an empty cell
    job.AddSerramento(third);
    OrderTotals totals;
    BuildOrderTotals(job, totals);
    const wxString html = BuildOrderReport(job, totals, HEADER, true);
    // Packs are rounded up: 10 pieces in packs of 5 make 2, and 1 piece in packs of 2 makes 1. W
    // comes first although its window was added last, since rows follow the key order. The
    // description gives up 8 percent, from 72 to 64, for the new column.
    EXPECT_EQ(Between(html, "<font size=-2>\n", "</font>\n"),
        "<table border='0' width='100%'>\n<tr><td width='10%' align='left'>Codice</td><td width='8%' "
        "align='left'>Finitura</td><td width='5%' align='right'>Pz</td><td width='64%' align='left'>Descrizione</td>"
        "<td width='5%' align='right'>Conf</td><td width='8%' align='right'>Confezioni</td></tr>\n"
        "<tr><td align='left'>W</td><td align='left'></td><td align='right'>3</td><td align='left'>sfuso</td>"
        "<td align='right'>0</td><td align='right'></td></tr>\n"
        "<tr><td align='left'>X</td><td align='left'>F</td><td align='right'>10</td><td align='left'>Kit "
        "&lt;base&gt; / other text</td><td align='right'>5</td><td align='right'>2</td></tr>\n"
        "<tr><td align='left'>Y&amp;Z</td><td align='left'></td><td align='right'>1</td><td align='left'>a "
        "\"b\"</td><td align='right'>2</td><td align='right'>1</td></tr>\n"
        "</table>\n");
    // Everything around the table is the order print as without packs.
    const wxString plain = BuildOrderReport(job, totals, HEADER);
    EXPECT_EQ(html.substr(0, html.find("<font size=-2>")), plain.substr(0, plain.find("<font size=-2>")));
}

// With drawings each window's fixed picture gives way to its drawing: a PNG
// held in the document, at three pixels per HTML pixel, in the picture's
// place. Put the fixed pictures back and the document is the one without.
TEST(JobReports, DrawingsTakeThePlaceOfTheFixedPictures)
{
    CCommessa job;
    FillSmallJob(job);
    // Changed before both documents are built, because the height is also printed as text and the
    // two must agree outside the pictures.
    job.Serramenti[1].AltezzaAnta = 0; // drawn as far as it can be
    const wxString plain = BuildWorkshopReport(job, HEADER);
    const wxString drawn = BuildWorkshopReport(job, HEADER, true);
    // The four fixed window pictures share this ending and the logo does not, so the logo may
    // stay.
    EXPECT_FALSE(drawn.Contains("Grande.gif"));

    const wxString tag = "</td><td valign='top'><img border='0' src='";
    wxString restored = drawn;
    std::vector<wxString> addresses;
    // The names are in window order: the first window is type 0 with opening 1, the second type 1
    // with opening 0. Replacing an address removes it from the text, so the next search finds the
    // following window's drawing.
    for (const char* picture : {"SingolaRGrande.gif", "DoppiaLGrande.gif"}) {
        const size_t start = restored.find(tag + "data:image/png;base64,");
        ASSERT_NE(start, wxString::npos) << picture;
        const size_t from = start + tag.length();
        // Base64 contains no single quote, so the next one closes the src attribute.
        const size_t to = restored.find('\'', from);
        addresses.push_back(restored.substr(from, to - from));
        restored.replace(from, to - from, picture);
    }
    EXPECT_EQ(restored, plain);
    EXPECT_NE(addresses[0], addresses[1]);

    for (const wxString& address : addresses) {
        cairo_surface_t* image = OpenPng(address);
        ASSERT_NE(image, nullptr);
        ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
        // Three times the 200 x 188 of the img tag.
        EXPECT_EQ(cairo_image_surface_get_width(image), 600);
        EXPECT_EQ(cairo_image_surface_get_height(image), 564);
        // The glass fill of the sashes and the dark lines and figures.
        EXPECT_GT(
            Share(image, [](unsigned r, unsigned g, unsigned b) { return r == 0xdc && g == 0xeb && b == 0xf7; }), 0.05);
        // Of the 338,400 pixels more than 1,692 must be dark; the glass colour above is matched
        // exactly, so blended edge pixels do not count towards it.
        EXPECT_GT(
            Share(image, [](unsigned r, unsigned g, unsigned b) { return r < 0x70 && g < 0x70 && b < 0x70; }), 0.005);
        cairo_surface_destroy(image);
    }

    // A single window's block follows the same switch.
    EXPECT_TRUE(BuildWindowBlock(job, 0, HEADER, true).Contains(tag + "data:image/png;base64,"));
    EXPECT_TRUE(BuildWindowBlock(job, 0, HEADER).Contains(tag + "SingolaRGrande.gif'"));
}
