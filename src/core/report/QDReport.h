#pragma once

#include <wx/string.h>

#include <vector>

// One column of a report table: the title arrives already translated.
struct ReportColumn {
    ReportColumn(const wxString& title_, int align_, int width_) : title(title_), align(align_), width(width_) { }

    wxString title;
    int align; // 0 left, 1 center, 2 right
    int width; // percent of the table width
};

// Builds one HTML table for the printed reports: columns first, then rows cell
// by cell, then the markup. Cells are inserted as they are (they may carry
// markup), so callers escape user texts themselves. Calls out of order, or a
// row with the wrong number of cells, throw std::runtime_error: they are
// programming errors.
class CQDReport {
public:
    CQDReport() = default;

    void AddColumn(const ReportColumn& column);
    void RowBegin();
    void RowAddColumn(const wxString& cell);
    void RowAddColumn(int value);
    void RowAddColumnOrBlank(int value); // empty cell for 0
    void RowEnd();
    wxString GetTableHtmlCode() const;
    // The same table with its header row only: a printed page repeats it
    // above the rows it continues with.
    wxString GetHeaderHtmlCode() const;

private:
    enum State { STATE_NORMAL = 0, STATE_ADD_ROW = 1 };

    void AppendCell(const wxString& cell);
    wxString TableHtml(const wxString& rows) const;

    int m_state = STATE_NORMAL;
    std::vector<ReportColumn> m_columns;
    wxString m_rowsHtml;
    std::vector<wxString> m_currentRow;
};
