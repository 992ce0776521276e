#include <gtest/gtest.h>
#include <wx/filefn.h>

#include "document/Commessa.h"
#include "report/JobReports.h"

namespace {

const char* const HEAD = "<html><head><title>Report</title></head>\n<body>\n";
const char* const TAIL = "</body></html>\n";

const char* const WORKSHOP_COLUMNS
    = "<table border='0' width='100%'>\n<tr><td width='10%' align='left'>Codice</td><td width='8%' "
      "align='left'>Finitura</td><td width='5%' align='right'>Nr</td><td width='72%' align='left'>Descrizione</td>"
      "<td width='5%' align='right'>Tot</td></tr>\n";

const char* const ORDER_COLUMNS
    = "<table border='0' width='100%'>\n<tr><td width='10%' align='left'>Codice</td><td width='8%' "
      "align='left'>Finitura</td><td width='5%' align='right'>Pz</td><td width='72%' align='left'>Descrizione</td>"
      "<td width='5%' align='right'>Conf</td></tr>\n";

const char* const BLOCK_TOP
    = "<table border='0' width='100%'><tr>\n<td width='100%' colspan='2' align='right' valign='top'><img border='0' "
      "src='LogoCorvaneStampe.gif' width='200' height='32'></td></tr><tr><td width='100%' colspan='2'></td></tr><tr>"
      "<td width='70%' valign='top'>";

const ReportHeader HEADER{"Arvenna & Co", "AV <45>", "Ditta & C.\nVia Roma"};

CSerramento Window(const wxString& name, int quantity, int type, int opening)
{
    CSerramento window;
    window.Nome = name;
    window.Quantita = quantity;
    window.LarghezzaAnta = 800;
    window.AltezzaAnta = 1200;
    window.SpessoreVetro = 24;
    window.Tipologia = type;
    window.Apertura = opening;
    window.LarghezzaAntaAffiancata = 700;
    return window;
}

// Two windows: X/F three per window of two, then four per window of one.
void FillSmallJob(CCommessa& job)
{
    job.Cliente = "Rossi & <Figli>";
    job.Descrizione = "Villa\nal lago";
    CSerramento first = Window("Cucina <1>", 2, 0, 1);
    first.Articoli = {CArticolo("", "", "ANTA RIBALTA", 0, "", 0), CArticolo("X", "", "Kit <base>", 5, "F", 3)};
    CSerramento second = Window("Sala", 1, 1, 0);
    second.Articoli = {CArticolo("X", "", "other text", 9, "F", 4), CArticolo("Y&Z", "", "a \"b\"", 2, "", 1)};
    job.AddSerramento(first);
    job.AddSerramento(second);
}

wxString Between(const wxString& text, const wxString& from, const wxString& to)
{
    const size_t start = text.find(from);
    if (start == wxString::npos)
        return "<missing start>";
    const size_t end = text.find(to, start + from.length());
    if (end == wxString::npos)
        return "<missing end>";
    return text.substr(start + from.length(), end - start - from.length());
}

} // namespace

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
        + "<tr><td align='left'>X</td><td align='left'>F</td><td align='right'>10</td><td align='left'>Kit "
          "&lt;base&gt;</td><td align='right'>5</td></tr>\n"
          "<tr><td align='left'>Y&amp;Z</td><td align='left'></td><td align='right'>1</td><td align='left'>a "
          "\"b\"</td><td align='right'>2</td></tr>\n"
          "</table>\n</font>\n"
        + TAIL;
    EXPECT_EQ(BuildOrderReport(job, totals, HEADER), expected);
}

TEST(JobReports, AJobWithoutWindows)
{
    CCommessa job;
    const ReportHeader none;
    EXPECT_EQ(BuildWorkshopReport(job, none), wxString(HEAD) + TAIL);
    EXPECT_EQ(BuildOrderReport(job, OrderTotals(), none),
        wxString(HEAD)
            + "<table border='0' width='100%'><tr><td width='100%' align='right' valign='top'><img border='0' "
              "src='LogoCorvaneStampe.gif' width='200' height='32'></td></tr></table><td width='100%' "
              "colspan='2'></td></tr><tr><br><br>STAMPA PER ORDINE (PEZZI TOTALI PER COMMESSA)<br><br><font size=-2>\n"
            + ORDER_COLUMNS + "</table>\n</font>\n" + TAIL);
}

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
        EXPECT_EQ(Between(BuildOrderReport(job, OrderTotals(), ReportHeader()), "COMMESSA)<br><br>", "<font"), c.order);
        EXPECT_EQ(
            Between(BuildWindowBlock(job, 0, ReportHeader()), "<td width='70%' valign='top'>", "W - "), c.workshop);
    }
}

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
        EXPECT_EQ(Between(block, "</td><td valign='top'><img border='0' src='", "'"), c.picture);
        EXPECT_EQ(block.Contains("Sp. vetro: 24<br>Larghezza anta affiancata:700</td>"), c.secondSash);
    }
}

TEST(JobReports, TotalsOfTheWorkshopPrintSaturate)
{
    CCommessa job;
    CSerramento window = Window("W", 2000000000, 0, 0);
    window.Articoli = {CArticolo("X", "", "", 0, "", 3)};
    job.AddSerramento(window);
    EXPECT_TRUE(BuildWindowBlock(job, 0, ReportHeader()).Contains("<td align='right'>2147483647</td></tr>"));
}

TEST(JobReports, ImagesDirIsBesideTheExecutable)
{
    const wxString dir = ReportImagesDir();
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
    EXPECT_EQ(Between(html, "<font size=-2>\n", "</font>\n"),
        "<table border='0' width='100%'>\n<tr><td width='10%' align='left'>Codice</td><td width='8%' "
        "align='left'>Finitura</td><td width='5%' align='right'>Pz</td><td width='64%' align='left'>Descrizione</td>"
        "<td width='5%' align='right'>Conf</td><td width='8%' align='right'>Confezioni</td></tr>\n"
        "<tr><td align='left'>W</td><td align='left'></td><td align='right'>3</td><td align='left'>sfuso</td>"
        "<td align='right'>0</td><td align='right'></td></tr>\n"
        "<tr><td align='left'>X</td><td align='left'>F</td><td align='right'>10</td><td align='left'>Kit "
        "&lt;base&gt;</td><td align='right'>5</td><td align='right'>2</td></tr>\n"
        "<tr><td align='left'>Y&amp;Z</td><td align='left'></td><td align='right'>1</td><td align='left'>a "
        "\"b\"</td><td align='right'>2</td><td align='right'>1</td></tr>\n"
        "</table>\n");
    // Everything around the table is the order print as without packs.
    const wxString plain = BuildOrderReport(job, totals, HEADER);
    EXPECT_EQ(html.substr(0, html.find("<font size=-2>")), plain.substr(0, plain.find("<font size=-2>")));
}
