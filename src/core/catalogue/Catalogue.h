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
    // How long a query waits for another program's lock on the file before
    // it fails: long enough for a short write, short enough to tell the user.
    static constexpr int BUSY_TIMEOUT_MS = 2000;
    void Close();
    bool IsOpen() const;

    // Runs the query and calls readRow for each row. A database error is
    // reported (ReportError); returns false in that case.
    bool Query(const wxString& sql, const RowReader& readRow);

    // Reports a database error with ReportDataError, or, when another program
    // holds the file locked, says so with the file's path.
    void ReportError(const wxSQLite3Exception& error) const;

    // Releases the database engine; called at shutdown after Close().
    static void ShutdownEngine();

    wxSQLite3Database& Database() { return m_db; }

private:
    wxSQLite3Database m_db;
    wxString m_path; // absolute, for the messages
};
