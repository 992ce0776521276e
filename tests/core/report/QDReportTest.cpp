#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "report/QDReport.h"

namespace {

void AddFiveColumns(CQDReport& report)
{
    report.AddColumn(ReportColumn("Codice", 0, 10));
    report.AddColumn(ReportColumn("Finitura", 0, 8));
    report.AddColumn(ReportColumn("Nr", 2, 5));
    report.AddColumn(ReportColumn("Descrizione", 0, 72));
    report.AddColumn(ReportColumn("Tot", 2, 5));
}

std::string FailureOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no exception";
}

} // namespace

TEST(QDReport, FiveColumnsAndOneRow)
{
    CQDReport report;
    AddFiveColumns(report);
    report.RowBegin();
    report.RowAddColumn("A");
    report.RowAddColumn("B");
    report.RowAddColumn(3);
    report.RowAddColumn("D");
    report.RowAddColumn(6);
    report.RowEnd();
    EXPECT_EQ(report.GetTableHtmlCode(),
        "<table border='0' width='100%'>\n"
        "<tr><td width='10%' align='left'>Codice</td><td width='8%' align='left'>Finitura</td>"
        "<td width='5%' align='right'>Nr</td><td width='72%' align='left'>Descrizione</td>"
        "<td width='5%' align='right'>Tot</td></tr>\n"
        "<tr><td align='left'>A</td><td align='left'>B</td><td align='right'>3</td><td align='left'>D</td>"
        "<td align='right'>6</td></tr>\n"
        "</table>\n");
}

TEST(QDReport, NumericCellsAlignmentsAndMarkupInCells)
{
    CQDReport report;
    report.AddColumn(ReportColumn("a", 0, 1));
    report.AddColumn(ReportColumn("b", 1, 2));
    report.AddColumn(ReportColumn("c", 2, 3));
    report.AddColumn(ReportColumn("d", 3, 4));
    report.AddColumn(ReportColumn("e", -1, 5));
    report.RowBegin();
    report.RowAddColumnOrBlank(0);
    report.RowAddColumn(0);
    report.RowAddColumnOrBlank(-7);
    report.RowAddColumn(-12);
    report.RowAddColumn("<b>x</b> & y"); // cells go in as they are
    report.RowEnd();
    EXPECT_EQ(report.GetTableHtmlCode(),
        "<table border='0' width='100%'>\n"
        "<tr><td width='1%' align='left'>a</td><td width='2%' align='center'>b</td><td width='3%' align='right'>c</td>"
        "<td width='4%' align=''>d</td><td width='5%' align=''>e</td></tr>\n"
        "<tr><td align='left'></td><td align='center'>0</td><td align='right'>-7</td><td align=''>-12</td>"
        "<td align=''><b>x</b> & y</td></tr>\n"
        "</table>\n");
}

TEST(QDReport, NoRowsAndNoColumns)
{
    CQDReport headerOnly;
    headerOnly.AddColumn(ReportColumn("T", 1, 100));
    EXPECT_EQ(headerOnly.GetTableHtmlCode(),
        "<table border='0' width='100%'>\n<tr><td width='100%' align='center'>T</td></tr>\n</table>\n");

    CQDReport empty;
    empty.RowBegin();
    empty.RowEnd();
    empty.RowBegin();
    empty.RowEnd();
    EXPECT_EQ(empty.GetTableHtmlCode(),
        "<table border='0' width='100%'>\n<tr></tr>\n<tr></tr>\n<tr></tr>\n</table>\n"); // header and two rows
}

TEST(QDReport, MisuseThrowsTheFixedMessages)
{
    const std::string wrongCount
        = "CQDReport::RowEnd: the number of elements in the row does not match the number of columns";
    struct Case {
        const char* name;
        std::function<void(CQDReport&)> misuse;
        std::string message;
    } cases[] = {
        {"RowBegin twice",
            [](CQDReport& r) {
                r.RowBegin();
                r.RowBegin();
            },
            "Called CQDReport::RowBegin in non-normal state"},
        {"RowEnd without a row", [](CQDReport& r) { r.RowEnd(); }, "Called CQDReport::RowEnd in non-AddRow state"},
        {"text cell outside a row", [](CQDReport& r) { r.RowAddColumn("x"); },
            "Called CQDReport::RowAddColumn in non-AddRow state"},
        {"number cell outside a row", [](CQDReport& r) { r.RowAddColumn(1); },
            "Called CQDReport::RowAddColumn in non-AddRow state"},
        {"blank cell outside a row", [](CQDReport& r) { r.RowAddColumnOrBlank(1); },
            "Called CQDReport::RowAddColumn in non-AddRow state"},
        {"table while a row is open",
            [](CQDReport& r) {
                r.RowBegin();
                r.GetTableHtmlCode();
            },
            "Called CQDReport::GetTableHtmlCode in non-normal state"},
        {"four cells of five",
            [](CQDReport& r) {
                r.RowBegin();
                for (int i = 0; i < 4; ++i)
                    r.RowAddColumn(i);
                r.RowEnd();
            },
            wrongCount},
        {"six cells of five",
            [](CQDReport& r) {
                r.RowBegin();
                for (int i = 0; i < 6; ++i)
                    r.RowAddColumn(i);
                r.RowEnd();
            },
            wrongCount},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQDReport report;
        AddFiveColumns(report);
        EXPECT_EQ(FailureOf([&] { c.misuse(report); }), c.message);
    }
}

TEST(QDReport, AFailedRowEndKeepsTheRowOpen)
{
    CQDReport report;
    report.AddColumn(ReportColumn("a", 0, 50));
    report.AddColumn(ReportColumn("b", 0, 50));
    report.RowBegin();
    report.RowAddColumn("1");
    EXPECT_THROW(report.RowEnd(), std::runtime_error);
    report.RowAddColumn("2"); // still in the row: the cell is accepted
    report.RowEnd();
    EXPECT_EQ(report.GetTableHtmlCode(),
        "<table border='0' width='100%'>\n<tr><td width='50%' align='left'>a</td><td width='50%' align='left'>b</td>"
        "</tr>\n<tr><td align='left'>1</td><td align='left'>2</td></tr>\n</table>\n");
}
