/*
 * Copies a statement's result into memory and serves typed reads from it. The constructor fixes
 * the columns, each AddRow appends one cell per column, and a CatalogueRow then turns a name into
 * an index, checks it and picks the text, the number or the caller's null value. A row only refers
 * to its answer, which must outlive it.
 */
#include "catalogue/CatalogueRow.h"

#include <wx/wxsqlite3.h>

// After the wrapper, whose enumerations reuse some of the engine's macro names.
#include <sqlite3.h>

CatalogueAnswer::CatalogueAnswer(sqlite3_stmt* statement)
{
    const int count = sqlite3_column_count(statement);
    m_columns.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        m_columns.push_back(wxString::FromUTF8(sqlite3_column_name(statement, i)));
    m_bytes = sizeof(*this) + static_cast<std::size_t>(count) * 64;
}

void CatalogueAnswer::AddRow(sqlite3_stmt* statement)
{
    ++m_rows;
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        const int column = static_cast<int>(i);
        Cell cell;
        // The type is asked first, because the engine leaves it undefined once a reading has
        // converted the value.
        cell.null = sqlite3_column_type(statement, column) == SQLITE_NULL;
        if (!cell.null) {
            cell.number = sqlite3_column_int(statement, column);
            // Read after the number: the text reading may convert the value in place.
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            cell.text = wxString::FromUTF8(text);
            // UTF-8 bytes are an upper bound for the characters: 5 bytes with a 4-byte wxChar
            // count as 20.
            m_bytes += static_cast<std::size_t>(sqlite3_column_bytes(statement, column)) * sizeof(wxChar);
        }
        m_bytes += sizeof(Cell);
        m_cells.push_back(std::move(cell));
    }
}

int CatalogueAnswer::FindColumn(const wxString& name) const
{
    if (name.empty())
        return -1;
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i] == name)
            return static_cast<int>(i);
    return -1;
}

const CatalogueAnswer::Cell& CatalogueAnswer::At(std::size_t row, int column) const
{
    // Cells lie row after row: with 8 columns, row 2 and column 3 give cell 19. Nothing is checked
    // here.
    return m_cells[row * m_columns.size() + static_cast<std::size_t>(column)];
}

const CatalogueAnswer::Cell& CatalogueRow::CellAt(int column) const
{
    // FindColumn's -1 for an unknown name ends here too. Only the column is checked, so the row
    // must be below Rows().
    if (column < 0 || static_cast<std::size_t>(column) >= m_answer.Columns())
        throw wxSQLite3Exception(WXSQLITE_ERROR, wxS("Invalid field index"));
    return m_answer.At(m_row, column);
}

int CatalogueRow::Index(const wxString& column) const { return m_answer.FindColumn(column); }

wxString CatalogueRow::GetString(const wxString& column, const wxString& nullValue) const
{
    return GetString(Index(column), nullValue);
}

wxString CatalogueRow::GetString(int column, const wxString& nullValue) const
{
    const CatalogueAnswer::Cell& cell = CellAt(column);
    return cell.null ? nullValue : cell.text;
}

int CatalogueRow::GetInt(const wxString& column, int nullValue) const { return GetInt(Index(column), nullValue); }

int CatalogueRow::GetInt(int column, int nullValue) const
{
    const CatalogueAnswer::Cell& cell = CellAt(column);
    return cell.null ? nullValue : cell.number;
}
