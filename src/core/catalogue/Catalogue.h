#pragma once

#include <wx/string.h>
#include <wx/wxsqlite3.h>

#include <functional>

// Owns the one connection to the catalogue database. Every catalogue query
// of the program runs through Query(), which reports a database error once
// and returns normally with whatever the row callback had already consumed.
class Catalogue {
public:
    using RowReader = std::function<void(wxSQLite3ResultSet& row)>;

    Catalogue() = default;
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    // Opens the file read-only; a missing file is an error, never created.
    // Throws wxSQLite3Exception like the wrapper does.
    void OpenReadOnly(const wxString& path);
    void Close();
    bool IsOpen() const;

    // Runs the query and calls readRow for each row. A database error is
    // reported with ReportDataError; returns false in that case.
    bool Query(const wxString& sql, const RowReader& readRow);

    // Releases the database engine; called at shutdown after Close().
    static void ShutdownEngine();

    wxSQLite3Database& Database() { return m_db; }

private:
    wxSQLite3Database m_db;
};
