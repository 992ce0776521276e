/*
 * Turns each finished row into markup at once and gathers it in m_rowsHtml, while the header row
 * is made anew from m_columns at every request. m_state divides the work: cells go into
 * m_currentRow only between RowBegin and RowEnd, and both getters, which share TableHtml, answer
 * only outside a row.
 */
#include "report/QDReport.h"

#include <stdexcept>

#include "catalogue/Formatting.h"

namespace {

wxString AlignKeyword(int align)
{
    switch (align) {
    case 0: return "left";
    case 1: return "center";
    case 2: return "right";
    // An unknown alignment is no error: the cell gets an empty align attribute.
    default: return wxString();
    }
}

} // namespace

// Columns belong before the first RowEnd: rows already turned into markup do not gain a cell for a
// later one.
void CQDReport::AddColumn(const ReportColumn& column) { m_columns.push_back(column); }

void CQDReport::RowBegin()
{
    if (m_state != STATE_NORMAL)
        throw std::runtime_error("Called CQDReport::RowBegin in non-normal state");
    m_currentRow.clear();
    m_state = STATE_ADD_ROW;
}

void CQDReport::AppendCell(const wxString& cell)
{
    if (m_state != STATE_ADD_ROW)
        throw std::runtime_error("Called CQDReport::RowAddColumn in non-AddRow state");
    m_currentRow.push_back(cell);
}

void CQDReport::RowAddColumn(const wxString& cell) { AppendCell(cell); }

void CQDReport::RowAddColumn(int value) { AppendCell(FormatInt(value)); }

void CQDReport::RowAddColumnOrBlank(int value) { AppendCell(FormatIntOrEmpty(value)); }

void CQDReport::RowEnd()
{
    if (m_state != STATE_ADD_ROW)
        throw std::runtime_error("Called CQDReport::RowEnd in non-AddRow state");
    // Checked before the state changes, so with 3 cells for 4 columns the row stays open after the
    // throw. Equal sizes also keep m_currentRow[i] in range in the loop below.
    if (m_currentRow.size() != m_columns.size())
        throw std::runtime_error(
            "CQDReport::RowEnd: the number of elements in the row does not match the number of columns");
    m_state = STATE_NORMAL;
    wxString row = "<tr>";
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        row << "<td align='" << AlignKeyword(m_columns[i].align) << "'>" << m_currentRow[i] << "</td>";
    row << "</tr>\n";
    m_rowsHtml << row;
}

wxString CQDReport::GetTableHtmlCode() const { return TableHtml(m_rowsHtml); }

wxString CQDReport::GetHeaderHtmlCode() const { return TableHtml(wxString()); }

wxString CQDReport::TableHtml(const wxString& rows) const
{
    if (m_state != STATE_NORMAL)
        throw std::runtime_error("Called CQDReport::GetTableHtmlCode in non-normal state");
    wxString html = "<table border='0' width='100%'>\n<tr>";
    for (const ReportColumn& column : m_columns)
        html << "<td width='" << FormatInt(column.width) << "%' align='" << AlignKeyword(column.align) << "'>"
             << column.title << "</td>";
    html << "</tr>\n" << rows << "</table>\n";
    return html;
}
