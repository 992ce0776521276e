// The PDF order print, read back with poppler-utils.

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/translation.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "FailWrites.h"
#include "ScopedLocale.h"
#include "TempDir.h"
#include "app/InterfaceLanguage.h"
#include "document/AtomicFileWriter.h"
#include "document/Commessa.h"
#include "report/OrderTotals.h"
#include "report/PdfDocument.h"
#include "report/PdfExport.h"

namespace {

constexpr double PtPerMm = 72.0 / 25.4;
constexpr double Tolerance = 0.3; // points

const char* const Logo = CORVANE_OUTPUT_DIR "/images/LogoCorvaneStampe.png";

std::string Run(const std::string& command)
{
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

std::string Quoted(const wxString& path) { return "'" + path.utf8_string() + "'"; }

std::string Tool(const std::string& tool, const wxString& pdf, const std::string& options = "")
{
    return Run(tool + " " + options + " " + Quoted(pdf) + (tool == "pdftotext" ? " -" : "") + " 2>&1");
}

struct Word {
    int page;
    double xMin, yMin, xMax, yMax;
    std::string text;
};

std::vector<Word> Words(const wxString& pdf)
{
    const std::string xhtml = Tool("pdftotext", pdf, "-bbox");
    static const std::regex item(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<Word> words;
    int page = 0;
    for (auto it = std::sregex_iterator(xhtml.begin(), xhtml.end(), item); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        if (m.str(0) == "<page ")
            ++page;
        else
            words.push_back(
                {page, std::stod(m.str(1)), std::stod(m.str(2)), std::stod(m.str(3)), std::stod(m.str(4)), m.str(5)});
    }
    return words;
}

const Word* Find(const std::vector<Word>& words, const std::string& text)
{
    for (const Word& w : words)
        if (w.text == text)
            return &w;
    ADD_FAILURE() << "no word " << text;
    return nullptr;
}

int PageCount(const wxString& pdf)
{
    std::smatch m;
    const std::string info = Tool("pdfinfo", pdf);
    return std::regex_search(info, m, std::regex(R"(Pages:\s+(\d+))")) ? std::stoi(m.str(1)) : -1;
}

// Two windows: X/RAL9010 3 x 2 + 4 x 1 = 10 pieces, the same code in another
// finish, a Cyrillic description and a header line that no total takes up.
void SmallJob(CCommessa& job)
{
    job.Cliente = "Impresa Bianchi";
    job.Descrizione = "Villa al lago\n\nPiano terra";
    CSerramento first;
    first.Quantita = 2;
    first.Articoli.emplace_back("", "", "ANTA RIBALTA", 0, "", 0);
    first.Articoli.emplace_back("7150.10", "", "Kit anta ribalta", 10, "RAL9010", 3);
    first.Articoli.emplace_back("7150.10", "", "Kit anta ribalta", 10, "ARG", 1);
    first.Articoli.emplace_back("AB-20", "", "Комплект поворотно-откидной", 5, "", 2);
    job.AddSerramento(first);
    CSerramento second;
    second.Quantita = 1;
    second.Articoli.emplace_back("7150.10", "", "Kit anta ribalta", 10, "RAL9010", 4);
    job.AddSerramento(second);
}

const char* const Company = "Serramenti Rossi S.r.l.\n\nVia Po 3, Torino";

wxString WriteSmallJob(const TempDir& dir, const wxString& logo = Logo)
{
    CCommessa job;
    SmallJob(job);
    OrderTotals totals;
    BuildOrderTotals(job, totals);
    const wxString path = dir.File("ordine.pdf");
    wxString error;
    EXPECT_TRUE(WriteOrderPdf(job, totals, Company, logo, path, error)) << error;
    EXPECT_EQ(error, "");
    return path;
}

OrderTotals ManyEntries(int count)
{
    OrderTotals totals;
    for (int i = 0; i < count; ++i) {
        const wxString code = wxString::Format("A%03d", i);
        totals[code + "!F!"] = OrderLine{code, wxString::Format("Articolo %d", i), "", 1, i + 1};
    }
    return totals;
}

} // namespace

TEST(PdfExport, HeadingsAndRowsReadBackInOrder)
{
    TempDir dir;
    const std::string text = Tool("pdftotext", WriteSmallJob(dir), "-layout");
    // Each line must come after the previous one; empty company and
    // description pieces are skipped, totals go in key order.
    const char* const expected[] = {
        R"(^\s*Serramenti Rossi S\.r\.l\.$)",
        R"(^\s*Via Po 3, Torino$)",
        R"(^\s*STAMPA PER ORDINE \(PEZZI TOTALI PER COMMESSA\)$)",
        R"(^\s*Impresa Bianchi$)",
        R"(^\s*Villa al lago$)",
        R"(^\s*Piano terra$)",
        R"(^\s*Codice\s+Finitura\s+Pz\s+Descrizione\s+Conf$)",
        R"(^\s*7150\.10\s+ARG\s+2\s+Kit anta ribalta\s+10$)",
        R"(^\s*7150\.10\s+RAL9010\s+10\s+Kit anta ribalta\s+10$)",
        R"(^\s*AB-20\s+4\s+Комплект поворотно-откидной\s+5$)",
        R"(^\s*Pagina 1 di 1$)",
    };
    std::vector<std::string> lines;
    std::size_t start = 0, end;
    while ((end = text.find('\n', start)) != std::string::npos) {
        if (text.find_first_not_of(" \f", start) < end)
            lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    std::size_t next = 0;
    for (const char* pattern : expected) {
        const std::regex re(pattern);
        while (next < lines.size() && !std::regex_search(lines[next], re))
            ++next;
        ASSERT_LT(next, lines.size()) << "missing or out of order: " << pattern << "\n" << text;
        ++next;
    }
    EXPECT_EQ(next, lines.size()) << "unexpected lines after the table:\n" << text;
}

TEST(PdfExport, A4PageWithEmbeddedLiberationSansAndTheLogo)
{
    TempDir dir;
    const wxString pdf = WriteSmallJob(dir);
    const std::string info = Tool("pdfinfo", pdf);
    EXPECT_TRUE(std::regex_search(info, std::regex(R"(Page size:\s+595\.276 x 841\.89 pts \(A4\))"))) << info;
    EXPECT_EQ(PageCount(pdf), 1);

    const std::string fonts = Tool("pdffonts", pdf);
    // name, type, encoding, then emb sub uni
    EXPECT_TRUE(std::regex_search(fonts, std::regex(R"(LiberationSans\S*\s.*\byes\s+yes\s+yes)"))) << fonts;

    // 800 x 128 pixels over 49 mm: 414.7 pixels per inch both ways.
    const std::string images = Tool("pdfimages", pdf, "-list");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(
        images, m, std::regex(R"(\n\s*1\s+\d+\s+image\s+800\s+128\s.*?\s(\d+)\s+(\d+)\s+\S+\s+\S+\s*\n)")))
        << images;
    EXPECT_NEAR(std::stoi(m.str(1)), 800 / (49 / 25.4), 1.0);
    EXPECT_NEAR(std::stoi(m.str(2)), 800 / (49 / 25.4), 1.0);
}

TEST(PdfExport, ColumnsAndLinesSitWhereTheLayoutPutsThem)
{
    TempDir dir;
    const std::vector<Word> words = Words(WriteSmallJob(dir));
    struct Edge {
        const char* word;
        bool right; // right edge of a right-aligned cell, else left edge
        double mm;  // cell edge with the 1 mm inner margin
    };
    const Edge edges[] = {
        {"Serramenti", false, 16},
        {"STAMPA", false, 16},
        {"Codice", false, 16},
        {"Finitura", false, 34},
        {"Pz", true, 52},
        {"Descrizione", false, 54},
        {"Conf", true, 192},
        {"7150.10", false, 16},
        {"ARG", false, 34},
        {"2", true, 52},
        {"Kit", false, 54},
        {"Комплект", false, 54},
        {"AB-20", false, 16},
    };
    for (const Edge& e : edges) {
        const Word* w = Find(words, e.word);
        ASSERT_NE(w, nullptr);
        EXPECT_NEAR(e.right ? w->xMax : w->xMin, e.mm * PtPerMm, Tolerance) << e.word;
    }

    // Vertical steps between lines of the same font size: 6 mm per heading
    // line (no line for the empty pieces), 6 more for each gap, 5 per row.
    struct Step {
        const char* from;
        const char* to;
        double mm;
    };
    const Step steps[] = {
        {"Serramenti", "Via", 6},
        {"Via", "STAMPA", 12},
        {"STAMPA", "Impresa", 12},
        {"Impresa", "Villa", 6},
        {"Villa", "Piano", 6},
        {"Codice", "ARG", 5},
        {"ARG", "RAL9010", 5},
        {"RAL9010", "AB-20", 5},
    };
    for (const Step& s : steps) {
        const Word* from = Find(words, s.from);
        const Word* to = Find(words, s.to);
        ASSERT_TRUE(from && to);
        EXPECT_NEAR(to->yMin - from->yMin, s.mm * PtPerMm, Tolerance) << s.from << " -> " << s.to;
    }
    // The first company line's cell starts at y 37 mm, below the logo's bottom (25 + 49 * 128 / 800 = 32.84 mm).
    const Word* first = Find(words, "Serramenti");
    ASSERT_NE(first, nullptr);
    EXPECT_GT(first->yMin, 37 * PtPerMm);
    EXPECT_LT(first->yMax, 43 * PtPerMm);
}

TEST(PdfExport, TheDescriptionAddsItsLinesAndOneGapBeforeTheTable)
{
    // Distance from the client line down to the table's header, against the
    // job without description (header straight after the client line).
    struct Case {
        const char* description;
        double extra; // mm
    };
    const Case cases[] = {{"", 0}, {"Una riga", 12}, {"Prima\nSeconda", 18}, {"\n\n", 6}};
    double base = 0;
    for (const Case& c : cases) {
        TempDir dir;
        CCommessa job;
        job.Cliente = "Cliente";
        job.Descrizione = c.description;
        const wxString path = dir.File("o.pdf");
        wxString error;
        ASSERT_TRUE(WriteOrderPdf(job, OrderTotals(), "", Logo, path, error)) << error;
        const std::vector<Word> words = Words(path);
        const Word* client = Find(words, "Cliente");
        const Word* header = Find(words, "Codice");
        ASSERT_TRUE(client && header);
        for (const Word& w : words)
            EXPECT_FALSE(w.yMin > header->yMax && w.yMax < (297 - 20) * PtPerMm)
                << w.text << ": a table without entries has only its header";
        const double gap = header->yMin - client->yMin;
        if (c.extra == 0)
            base = gap;
        EXPECT_NEAR(gap - base, c.extra * PtPerMm, Tolerance) << "description: " << c.description;
    }
}

TEST(PdfExport, ALongTableContinuesOnNumberedPagesUnderItsHeaderRowAgain)
{
    TempDir dir;
    CCommessa job;
    job.Cliente = "Cliente";
    const int entries = 120; // about 36 rows on the first page, 52 on each further one
    const wxString path = dir.File("lungo.pdf");
    wxString error;
    ASSERT_TRUE(WriteOrderPdf(job, ManyEntries(entries), "Ditta", Logo, path, error)) << error;
    ASSERT_EQ(PageCount(path), 3);

    const std::vector<Word> words = Words(path);
    std::vector<const Word*> headers;
    std::vector<const Word*> codes;
    for (const Word& w : words) {
        if (w.text == "Codice")
            headers.push_back(&w);
        if (std::regex_match(w.text, std::regex(R"(A\d{3})")))
            codes.push_back(&w);
    }
    ASSERT_EQ(headers.size(), 3u);
    for (int page = 2; page <= 3; ++page) {
        SCOPED_TRACE(page);
        const Word& header = *headers[page - 1];
        EXPECT_EQ(header.page, page);
        // The header row at the top margin, in the columns of the first page's.
        EXPECT_GT(header.yMin, 10 * PtPerMm);
        EXPECT_LT(header.yMax, 15 * PtPerMm);
        EXPECT_NEAR(header.xMin, headers[0]->xMin, Tolerance);
        const std::string text
            = Tool("pdftotext", path, "-layout -f " + std::to_string(page) + " -l " + std::to_string(page));
        EXPECT_TRUE(std::regex_search(text, std::regex(R"(^\s*Codice\s+Finitura\s+Pz\s+Descrizione\s+Conf\n)")))
            << text;
    }
    ASSERT_EQ(codes.size(), static_cast<std::size_t>(entries));
    for (int i = 0; i < entries; ++i) {
        const Word& w = *codes[i];
        EXPECT_EQ(w.text, wxString::Format("A%03d", i).utf8_string());
        EXPECT_NEAR(w.xMin, 16 * PtPerMm, Tolerance) << w.text;
        EXPECT_LT(w.yMax, (297 - 20) * PtPerMm) << w.text << " reaches into the bottom margin";
        if (i == 0)
            continue;
        const Word& before = *codes[i - 1];
        if (w.page == before.page) {
            EXPECT_NEAR(w.yMin - before.yMin, 5 * PtPerMm, Tolerance) << w.text;
        } else {
            EXPECT_EQ(w.page, before.page + 1) << w.text;
            // The row that did not fit comes right under the repeated header.
            EXPECT_NEAR(w.yMin - headers[w.page - 1]->yMin, 5 * PtPerMm, Tolerance) << w.text;
            // It did not fit: one more row would have reached into the bottom margin.
            EXPECT_GT(before.yMin + 5 * PtPerMm, (297 - 20 - 5) * PtPerMm) << before.text;
        }
    }
    EXPECT_EQ(codes.back()->page, 3);

    // Every page says which it is of how many, at the bottom, ending with the table.
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        const std::string text = Tool("pdftotext", path, "-f " + std::to_string(page) + " -l " + std::to_string(page));
        EXPECT_NE(text.find("Pagina " + std::to_string(page) + " di 3"), std::string::npos) << text;
        const Word* total = nullptr;
        for (const Word& w : words)
            if (w.page == page && w.text == "3" && w.yMin > (297 - 20) * PtPerMm)
                total = &w;
        ASSERT_NE(total, nullptr);
        EXPECT_NEAR(total->xMax, 192 * PtPerMm, Tolerance);
        EXPECT_LT(total->yMax, (297 - 10) * PtPerMm);
    }
}

TEST(PdfExport, AFailedWriteLeavesNoFile)
{
    const AtomicWriteStep steps[] = {AtomicWriteStep::Create, AtomicWriteStep::Write, AtomicWriteStep::Sync,
        AtomicWriteStep::Close, AtomicWriteStep::Rename};
    CCommessa job;
    SmallJob(job);
    OrderTotals totals;
    BuildOrderTotals(job, totals);
    for (AtomicWriteStep step : steps) {
        TempDir dir;
        wxString error;
        bool written = true;
        {
            const FailWritesAt failure(step);
            written = WriteOrderPdf(job, totals, Company, Logo, dir.File("o.pdf"), error);
        }
        EXPECT_FALSE(written) << static_cast<int>(step);
        EXPECT_NE(error, "") << static_cast<int>(step);
        EXPECT_EQ(CountFilesIn(dir.Path()), 0u) << static_cast<int>(step);
    }

    TempDir dir;
    wxString error;
    EXPECT_FALSE(WriteOrderPdf(job, totals, Company, Logo, dir.File("missing") + "/o.pdf", error));
    EXPECT_NE(error, "");
    EXPECT_FALSE(wxDirExists(dir.File("missing")));
}

TEST(PdfExport, AMissingOrBrokenLogoLeavesThePageWithoutLogo)
{
    TempDir dir;
    const wxString broken = dir.File("broken.png");
    WriteFileBytes(broken, "not a picture");
    for (const wxString& logo : {dir.File("none.png"), broken}) {
        const wxString pdf = WriteSmallJob(dir, logo);
        const std::string images = Tool("pdfimages", pdf, "-list");
        EXPECT_EQ(images.find(" image "), std::string::npos) << images;
        EXPECT_NE(Tool("pdftotext", pdf).find("Kit anta ribalta"), std::string::npos);
    }
}

TEST(PdfExport, HeadingsFollowTheInterfaceLanguage)
{
    TempDir dir;
    std::string text;
    {
        ScopedLocale restored;
        InterfaceLocale locale;
        locale.Init(LanguageForCanonicalName("ru_RU"), CORVANE_OUTPUT_DIR "/languages");
        text = Tool("pdftotext", WriteSmallJob(dir), "-layout");
    }
    EXPECT_TRUE(std::regex_search(text, std::regex(R"(\n\s*Артикул\s+Отделка\s+.*Описание)"))) << text;
    EXPECT_EQ(text.find("Codice"), std::string::npos);
}

TEST(PdfDocument, UsesLiberationSansAndSaysSoWhenAFontIsMissing)
{
    PdfDocument standard;
    EXPECT_EQ(standard.FontFamily(), "Liberation Sans");
    EXPECT_EQ(standard.FontNote(), "");

    PdfDocument substitute("No Such Font Corvane");
    EXPECT_NE(substitute.FontFamily(), "No Such Font Corvane");
    EXPECT_NE(substitute.FontFamily(), "");
    EXPECT_NE(substitute.FontNote().Find("No Such Font Corvane"), wxNOT_FOUND) << substitute.FontNote();
    EXPECT_NE(substitute.FontNote().Find(substitute.FontFamily()), wxNOT_FOUND) << substitute.FontNote();

    // The substitute still prints.
    substitute.AddPage();
    substitute.Cell(50, 6, "Ferramenta");
    std::string bytes;
    wxString error;
    ASSERT_TRUE(substitute.SaveTo(bytes, error)) << error;
    TempDir dir;
    const wxString path = dir.File("s.pdf");
    WriteFileBytes(path, bytes);
    EXPECT_NE(Tool("pdftotext", path).find("Ferramenta"), std::string::npos);
    EXPECT_FALSE(substitute.SaveTo(bytes, error));
}

TEST(PdfExport, ALongDescriptionWrapsInItsRowWhileNumbersStayWhole)
{
    TempDir dir;
    CCommessa job;
    OrderTotals totals;
    // The longest short description of the catalogue, about 150 mm at 8 pt.
    const wxString longest = "Базовый поворотно-откидной комплект, накладной, традиционное управление, шир. 801-1700 "
                             "мм, пром. упак. 20 шт.";
    totals["QXA060D.20!F!AG"] = OrderLine{"QXA060D.20", longest, "AG", 20, 12000};
    totals["QXB!F!"] = OrderLine{"QXB", "Kit", "", 5, 1};
    const wxString path = dir.File("o.pdf");
    wxString error;
    ASSERT_TRUE(WriteOrderPdf(job, totals, "", Logo, path, error)) << error;
    const std::vector<Word> words = Words(path);
    const Word* description = Find(words, "Базовый");
    const Word* code = Find(words, "QXA060D.20");
    const Word* next = Find(words, "QXB");
    ASSERT_TRUE(description && code && next);
    EXPECT_NEAR(description->xMin, 54 * PtPerMm, Tolerance);
    EXPECT_NEAR(description->yMin, code->yMin, Tolerance) << "the first line stays where a single line is";

    // All of the description, in its column, on two lines.
    std::string text;
    std::vector<double> lines;
    for (const Word& w : words) {
        if (w.yMin < code->yMin - Tolerance || w.yMin >= next->yMin || w.xMin < 53 * PtPerMm || w.xMin > 182 * PtPerMm)
            continue;
        EXPECT_LE(w.xMax, 182 * PtPerMm + Tolerance) << w.text << " runs over the pack size";
        text += (text.empty() ? "" : " ") + w.text;
        if (lines.empty() || std::abs(lines.back() - w.yMin) > Tolerance)
            lines.push_back(w.yMin);
    }
    EXPECT_EQ(text, longest.utf8_string());
    ASSERT_EQ(lines.size(), 2u);
    const double lineStep = lines[1] - lines[0];
    EXPECT_GT(lineStep, 2.8 * PtPerMm);
    EXPECT_LT(lineStep, 3.6 * PtPerMm);
    // The row is taller by the second line; the next row follows it.
    EXPECT_NEAR(next->yMin - code->yMin, 5 * PtPerMm + lineStep, Tolerance);
    EXPECT_EQ(Tool("pdftotext", path).find("…"), std::string::npos) << "no ellipsis";

    const Word* pieces = Find(words, "12000"); // wider than its 6 mm cell: runs out to the left
    ASSERT_NE(pieces, nullptr);
    EXPECT_NEAR(pieces->xMax, 52 * PtPerMm, Tolerance);
    EXPECT_NEAR(pieces->yMin, code->yMin, Tolerance);
    const Word* pack = nullptr; // "20" beside the first line, not the one inside the description
    for (const Word& w : words)
        if (w.text == "20" && w.xMin > 183 * PtPerMm)
            pack = &w;
    ASSERT_NE(pack, nullptr);
    EXPECT_NEAR(pack->xMax, 192 * PtPerMm, Tolerance);
    EXPECT_NEAR(pack->yMin, code->yMin, Tolerance);
}

// A wrapped row that does not fit at the bottom of a page moves whole to
// the next one.
TEST(PdfExport, AWrappedRowNeverSplitsAcrossPages)
{
    const wxString longest = "Базовый поворотно-откидной комплект, накладной, традиционное управление, шир. 801-1700 "
                             "мм, пром. упак. 20 шт.";
    // Rows of one line fill the first page up to where a two-line row no
    // longer fits but a one-line one would.
    bool moved = false;
    for (int filler = 38; filler <= 50 && !moved; ++filler) {
        SCOPED_TRACE(filler);
        TempDir dir;
        OrderTotals totals = ManyEntries(filler);
        totals["B!F!"] = OrderLine{"B", longest, "", 1, 1};
        const wxString path = dir.File("o.pdf");
        wxString error;
        ASSERT_TRUE(WriteOrderPdf(CCommessa(), totals, "", Logo, path, error)) << error;
        const std::vector<Word> words = Words(path);
        const Word* first = Find(words, "Базовый");
        const Word* last = Find(words, "шт.");
        const Word* before = Find(words, wxString::Format("A%03d", filler - 1).utf8_string());
        ASSERT_TRUE(first && last && before);
        EXPECT_EQ(first->page, last->page);
        EXPECT_LT(last->yMax, (297 - 20) * PtPerMm);
        if (first->page == 2) {
            moved = true;
            EXPECT_EQ(before->page, 1);
            // Room was left for a row of one line (from 5 mm below the row before).
            EXPECT_LE(before->yMin / PtPerMm + 5 + 5, 297 - 20 + 1.5);
        }
    }
    EXPECT_TRUE(moved);
}

// A text drawn again is drawn as it was laid out for its own font size,
// alignment and ellipsis, however often it comes back.
TEST(PdfDocument, ATextDrawnAgainKeepsItsSizeAlignmentAndEllipsis)
{
    PdfDocument pdf;
    pdf.AddPage();
    for (const double points : {10.0, 8.0}) {
        pdf.SetFont(points);
        for (int again = 0; again < 3; ++again) {
            pdf.Cell(60, 6, "Ferramenta");
            pdf.Cell(40, 6, "Ferramenta", PdfDocument::Align::Right);
            pdf.Cell(20, 6, "Maniglia Maniglia Maniglia", PdfDocument::Align::Left, PdfDocument::Overflow::Ellipsis);
            pdf.Cell(60, 6, "Maniglia Maniglia Maniglia");
            pdf.Ln();
        }
    }
    std::string bytes;
    wxString error;
    ASSERT_TRUE(pdf.SaveTo(bytes, error)) << error;
    TempDir dir;
    const wxString path = dir.File("again.pdf");
    WriteFileBytes(path, bytes);

    std::vector<std::vector<Word>> rows(6);
    for (const Word& w : Words(path))
        rows.at(static_cast<std::size_t>((w.yMin / PtPerMm - 10) / 6)).push_back(w);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        SCOPED_TRACE(r);
        const std::vector<Word>& row = rows[r];
        ASSERT_GE(row.size(), 5u);
        const double scale = r < 3 ? 1.0 : 0.8;
        const std::vector<Word>& first = rows[r < 3 ? 0 : 3];
        const Word& left = row[0];
        const Word& right = row[1];
        EXPECT_EQ(left.text, "Ferramenta");
        EXPECT_EQ(right.text, "Ferramenta");
        EXPECT_NEAR(left.xMin, 11 * PtPerMm, Tolerance);
        EXPECT_NEAR(right.xMax, 109 * PtPerMm, Tolerance);
        EXPECT_NEAR(left.xMax - left.xMin, (rows[0][0].xMax - rows[0][0].xMin) * scale, Tolerance);
        EXPECT_NEAR(right.xMax - right.xMin, left.xMax - left.xMin, Tolerance);
        // The ellipsised text ends inside its cell; the same text beside it runs whole.
        double ellipsisEnd = 0;
        for (const Word& w : row)
            if (w.xMin < 130 * PtPerMm && w.xMin > 110 * PtPerMm)
                ellipsisEnd = std::max(ellipsisEnd, w.xMax);
        EXPECT_LE(ellipsisEnd, 129 * PtPerMm + Tolerance);
        EXPECT_NEAR(row.back().xMax, first.back().xMax, Tolerance);
        EXPECT_GT(row.back().xMax, 150 * PtPerMm * scale);
    }
}

// With packs the last column "Confezioni" ends the table at 193 mm as before:
// it takes 16 mm from the description, so the pack size moves to 167-177.
TEST(PdfExport, PacksAddTheLastColumnWithinTheTableWidth)
{
    TempDir dir;
    CCommessa job;
    OrderTotals totals;
    totals["A1!F!RAL9010"] = OrderLine{"A1", "Cerniera", "RAL9010", 5, 12};
    totals["A2!F!"] = OrderLine{"A2", "Sfuso", "", 0, 7};
    // A description long enough to reach the pack sizes.
    totals["Q!F!"] = OrderLine{"Q",
        "Базовый поворотно-откидной комплект, накладной, традиционное управление, шир. 801-1700 мм, пром. упак. 20 шт.",
        "", 20, 41};
    const wxString path = dir.File("o.pdf");
    wxString error;
    ASSERT_TRUE(WriteOrderPdf(job, totals, "", Logo, path, error, true)) << error;
    const std::vector<Word> words = Words(path);

    const Word* heading = Find(words, "Confezioni");
    const Word* conf = Find(words, "Conf");
    ASSERT_TRUE(heading && conf);
    EXPECT_NEAR(heading->xMax, 192 * PtPerMm, Tolerance);
    EXPECT_NEAR(conf->xMax, 176 * PtPerMm, Tolerance);

    // Per row, the words right of the description: pack size, then packs.
    const auto rowTail = [&words](const char* code) {
        std::string tail;
        const Word* first = Find(words, code);
        if (!first)
            return tail;
        for (const Word& w : words)
            if (w.page == first->page && std::abs(w.yMin - first->yMin) < 1 && w.xMin > 160 * PtPerMm)
                tail += w.text + "@" + std::to_string(static_cast<int>(std::lround(w.xMax / PtPerMm))) + " ";
        return tail;
    };
    EXPECT_EQ(rowTail("A1"), "5@176 3@192 ");
    EXPECT_EQ(rowTail("A2"), "0@176 "); // no pack size: the packs cell stays empty
    EXPECT_EQ(rowTail("Q"), "20@176 3@192 ");

    // The long description wraps before the pack size.
    const Word* description = Find(words, "Базовый");
    ASSERT_NE(description, nullptr);
    double descriptionEnd = 0;
    for (const Word& w : words)
        if (w.yMin == description->yMin && w.xMin >= description->xMin && w.xMin < 165 * PtPerMm)
            descriptionEnd = std::max(descriptionEnd, w.xMax);
    EXPECT_LE(descriptionEnd, 166 * PtPerMm + Tolerance);
    EXPECT_GT(descriptionEnd, 140 * PtPerMm) << "wrapped far too early";

    EXPECT_NE(Tool("pdftotext", path, "-layout").find("Confezioni"), std::string::npos);
}

TEST(PdfExport, WithoutPacksThereIsNoPacksColumn)
{
    TempDir dir;
    const std::vector<Word> words = Words(WriteSmallJob(dir));
    for (const Word& w : words)
        EXPECT_NE(w.text, "Confezioni");
    const Word* conf = Find(words, "Conf");
    ASSERT_NE(conf, nullptr);
    EXPECT_NEAR(conf->xMax, 192 * PtPerMm, Tolerance);
}

// The drawings section: after the order page, the heading and each window's
// name above its drawing, the sizes as text; two drawings to a page. The
// pages before it are those of the document without drawings, and a job
// without windows has no section.
TEST(PdfExport, DrawingsFormALastSectionAfterTheOrderTable)
{
    TempDir dir;
    CCommessa job;
    SmallJob(job);
    job.Serramenti.clear();
    const auto add = [&job](const char* name, int width, int height, int type, int second) {
        CSerramento window;
        window.Nome = name;
        window.Quantita = 2;
        window.LarghezzaAnta = width;
        window.AltezzaAnta = height;
        window.SpessoreVetro = 24;
        window.Tipologia = type;
        window.LarghezzaAntaAffiancata = second;
        window.Articoli.emplace_back("7150.10", "", "Kit anta ribalta", 10, "RAL9010", 1);
        job.AddSerramento(window);
    };
    add("Cucina", 800, 1200, 0, 0);
    add("Sala", 700, 1500, 1, 650);
    add("Bagno", 600, 900, 0, 0);
    add("Scala", 480, 0, 0, 0);
    OrderTotals totals;
    BuildOrderTotals(job, totals);
    const wxString plain = dir.File("plain.pdf");
    const wxString drawn = dir.File("drawn.pdf");
    wxString error;
    ASSERT_TRUE(WriteOrderPdf(job, totals, Company, Logo, plain, error)) << error;
    ASSERT_TRUE(WriteOrderPdf(job, totals, Company, Logo, drawn, error, false, true)) << error;

    EXPECT_EQ(PageCount(plain), 1);
    EXPECT_EQ(PageCount(drawn), 3);
    // The same first page but for its number.
    std::string firstPage = Tool("pdftotext", drawn, "-layout -f 1 -l 1");
    const std::size_t number = firstPage.find("Pagina 1 di 3");
    ASSERT_NE(number, std::string::npos) << firstPage;
    firstPage.replace(number, 13, "Pagina 1 di 1");
    EXPECT_EQ(firstPage, Tool("pdftotext", plain, "-layout"));
    EXPECT_NE(Tool("pdftotext", drawn, "-f 3 -l 3").find("Pagina 3 di 3"), std::string::npos);
    EXPECT_EQ(Tool("pdftotext", plain, "").find("Disegni"), std::string::npos);

    const std::vector<Word> words = Words(drawn);
    const Word* heading = Find(words, "Disegni");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->page, 2);
    EXPECT_NE(Tool("pdftotext", drawn, "-f 2 -l 2").find("Disegni dei serramenti\n"), std::string::npos);
    const struct {
        const char* name;
        int page;
        std::vector<std::string> figures;
    } windows[] = {
        {"Cucina", 2, {"800", "1200"}},
        {"Sala", 2, {"700", "650", "1500"}},
        {"Bagno", 3, {"600", "900"}},
        {"Scala", 3, {"480", "?"}},
    };
    double below = heading->yMax;
    int page = heading->page;
    for (const auto& window : windows) {
        SCOPED_TRACE(window.name);
        const Word* name = Find(words, window.name);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->page, window.page);
        if (name->page == page) {
            EXPECT_GT(name->yMin, below) << "each drawing below the one before";
        }
        EXPECT_NEAR(name->xMin, 15 * PtPerMm + 1 * PtPerMm, 1.0); // a cell at x 15 with its inner margin
        double bottom = name->yMax;
        for (const std::string& figure : window.figures) {
            // The first such figure on the window's page below its name.
            const Word* found = nullptr;
            for (const Word& w : words)
                if (w.text == figure && w.page == name->page && w.yMin > name->yMax && (!found || w.yMin < found->yMin))
                    found = &w;
            ASSERT_NE(found, nullptr) << figure;
            bottom = std::max(bottom, found->yMax);
        }
        below = bottom;
        page = name->page;
    }
    // The caption of each drawing: glass thickness and quantity.
    EXPECT_EQ(std::count_if(words.begin(), words.end(), [](const Word& w) { return w.text == "Vetro"; }), 4);

    CCommessa empty;
    const wxString none = dir.File("none.pdf");
    ASSERT_TRUE(WriteOrderPdf(empty, OrderTotals(), Company, Logo, none, error, false, true)) << error;
    EXPECT_EQ(PageCount(none), 1);
    EXPECT_EQ(Tool("pdftotext", none, "").find("Disegni"), std::string::npos);
}

// A composed document is laid out twice, but drawn once: each page carries
// its number and the page count, whatever font the content left set.
TEST(PdfDocument, ComposeNumbersEveryPageWithThePageCount)
{
    PdfDocument pdf;
    int runs = 0;
    pdf.Compose(
        [&runs](PdfDocument& d) {
            ++runs;
            EXPECT_EQ(d.PageCount(), 0) << "each run starts on a fresh document";
            EXPECT_EQ(d.Counting(), runs == 1);
            d.AddPage();
            d.Cell(50, 6, "Prima");
            d.SetFont(14);
            d.AddPage();
            d.Cell(50, 6, "Seconda");
            d.Ln();
            d.SetY(274);
            d.Cell(50, 6, "Terza"); // does not fit: a fourth page
        },
        [](int page, int pages) { return wxString::Format("Foglio %d/%d", page, pages); }, 150);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(pdf.PageCount(), 3);
    std::string bytes;
    wxString error;
    ASSERT_TRUE(pdf.SaveTo(bytes, error)) << error;
    TempDir dir;
    const wxString path = dir.File("c.pdf");
    WriteFileBytes(path, bytes);
    ASSERT_EQ(PageCount(path), 3);
    const std::string text = Tool("pdftotext", path);
    for (const char* once : {"Prima", "Seconda", "Terza", "Foglio 1/3", "Foglio 2/3", "Foglio 3/3"}) {
        const std::size_t at = text.find(once);
        EXPECT_NE(at, std::string::npos) << once;
        EXPECT_EQ(text.find(once, at + 1), std::string::npos) << once << " drawn twice";
    }
    const std::vector<Word> words = Words(path);
    for (const Word& w : words) {
        if (w.text.rfind("1/3", 0) == 0 || w.text == "2/3" || w.text == "3/3") {
            EXPECT_NEAR(w.xMax, 149 * PtPerMm, Tolerance);
            EXPECT_GT(w.yMin, 282 * PtPerMm);
            EXPECT_NEAR(w.yMax - w.yMin, 8 * 1.117, 0.2) << "8 points whatever the content's font";
        }
    }
    const Word* third = Find(words, "Terza");
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->page, 3);
    EXPECT_LT(third->yMin, 12 * PtPerMm);
}

// The page start runs on every page a break begins, not on pages added on
// purpose, and a row kept whole moves to the next page under it.
TEST(PdfDocument, PageBreaksStartTheirPagesWithThePageStart)
{
    PdfDocument pdf;
    pdf.AddPage();
    int starts = 0;
    pdf.SetPageStart([&starts](PdfDocument& d) {
        ++starts;
        d.Cell(40, 5, "Testata");
        d.Ln();
    });
    pdf.SetY(270);
    pdf.EnsureRoom(5);
    EXPECT_EQ(pdf.PageCount(), 1) << "5 mm still fit";
    pdf.EnsureRoom(8);
    EXPECT_EQ(pdf.PageCount(), 2);
    EXPECT_DOUBLE_EQ(pdf.GetY(), 15);
    pdf.SetY(275);
    pdf.Cell(40, 5, "Riga"); // a cell that does not fit breaks the page too
    EXPECT_EQ(pdf.PageCount(), 3);
    pdf.AddPage();
    EXPECT_EQ(starts, 2);
    pdf.SetPageStart(nullptr);
    pdf.SetY(275);
    pdf.EnsureRoom(8);
    EXPECT_EQ(starts, 2);
    EXPECT_DOUBLE_EQ(pdf.GetY(), 10);

    // A wrapping cell is as high as its lines, one line height of the font
    // (1.117 of 8 points) each after the first.
    pdf.SetFont(8);
    EXPECT_DOUBLE_EQ(pdf.WrappedHeight(30, 5, "Kit"), 5);
    EXPECT_NEAR(pdf.WrappedHeight(30, 5, "Kit anta ribalta base con forbice"), 5 + 3.15, 0.05);
    EXPECT_NEAR(pdf.WrappedHeight(20, 5, "Kit anta ribalta base con forbice"), 5 + 2 * 3.15, 0.05);
}
