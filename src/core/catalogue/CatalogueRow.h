#pragma once

#include <wx/string.h>

#include <cstddef>
#include <vector>

struct sqlite3_stmt;

// The whole answer of one catalogue query, read once from the engine: the
// catalogue does not change while it is open, so an answer can be handed out
// again for the same query text.
class CatalogueAnswer {
public:
    // Takes the names of the statement's columns.
    explicit CatalogueAnswer(sqlite3_stmt* statement);

    // Appends the row the statement stands on.
    void AddRow(sqlite3_stmt* statement);

    std::size_t Rows() const { return m_rows; }
    std::size_t Columns() const { return m_columns.size(); }

    // The first column of that name, exactly as spelt; -1 when there is none.
    int FindColumn(const wxString& name) const;

    struct Cell {
        bool null = true;
        int number = 0; // the engine's integer reading of the value
        wxString text;  // its text, as UTF-8 read by the toolkit
    };
    const Cell& At(std::size_t row, int column) const;

    // Rough size in bytes, for the cache's bound.
    std::size_t Bytes() const { return m_bytes; }

private:
    std::vector<wxString> m_columns;
    std::vector<Cell> m_cells;
    std::size_t m_rows = 0;
    std::size_t m_bytes = 0;
};

// One row of an answer, as a query's row reader sees it. A column asked by a
// name or an index the answer does not have throws wxSQLite3Exception, like
// the database wrapper's result sets do, and the query reports it.
class CatalogueRow {
public:
    CatalogueRow(const CatalogueAnswer& answer, std::size_t row) : m_answer(answer), m_row(row) { }

    wxString GetString(const wxString& column, const wxString& nullValue = wxEmptyString) const;
    wxString GetString(int column, const wxString& nullValue = wxEmptyString) const;
    int GetInt(const wxString& column, int nullValue = 0) const;
    int GetInt(int column, int nullValue = 0) const;

private:
    const CatalogueAnswer::Cell& CellAt(int column) const;
    int Index(const wxString& column) const;

    const CatalogueAnswer& m_answer;
    std::size_t m_row;
};
