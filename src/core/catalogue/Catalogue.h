#pragma once

#include <wx/string.h>
#include <wx/wxsqlite3.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "catalogue/CatalogueRow.h"

struct sqlite3;

// Owns the one connection to the catalogue database. Every catalogue query
// of the program runs through Query(), which reports a database error once
// and returns normally with whatever the row callback had already consumed.
//
// The catalogue does not change while it is open (an update installs a new
// file and reopens it), so the answer to a query text is read from the engine
// once and kept until the catalogue is closed: a window's bill of materials
// asks the same few questions again and again.
class Catalogue {
public:
    using RowReader = std::function<void(const CatalogueRow& row)>;

    Catalogue() = default;
    ~Catalogue();
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    // Opens the file read-only; a missing file is an error, never created.
    // Throws wxSQLite3Exception like the wrapper does.
    void OpenReadOnly(const wxString& path);
    // How long a query waits for another program's lock on the file before
    // it fails: long enough for a short write, short enough to tell the user.
    static constexpr int BUSY_TIMEOUT_MS = 2000;
    // Closes the file and forgets every answer read from it.
    void Close();
    bool IsOpen() const;

    // Runs the query and calls readRow for each row. A database error is
    // reported (ReportError); returns false in that case.
    bool Query(const wxString& sql, const RowReader& readRow);

    // Reports a database error with ReportDataError, or, when another program
    // holds the file locked, says so with the file's path.
    void ReportError(const wxSQLite3Exception& error) const;

    // While one of these lives, the queries that reach the engine share one
    // read transaction, started at the first of them: the file is then locked
    // and checked for changes once, not at every query. They nest.
    class ReadScope {
    public:
        explicit ReadScope(Catalogue& catalogue);
        ~ReadScope();
        ReadScope(const ReadScope&) = delete;
        ReadScope& operator=(const ReadScope&) = delete;

    private:
        Catalogue& m_catalogue;
    };

    // Releases the database engine; called at shutdown after Close().
    static void ShutdownEngine();

    wxSQLite3Database& Database() { return m_db; }

    // Answers kept, for tests and benchmarks.
    std::size_t CachedAnswers() const { return m_answers.size(); }

private:
    // The wrapper keeps the engine's handle to itself and its subclasses.
    class Connection : public wxSQLite3Database {
    public:
        sqlite3* Handle() { return static_cast<sqlite3*>(GetDatabaseHandle()); }
    };

    void ReadAnswer(const std::wstring& key, const wxString& sql, const RowReader& readRow);
    void BeginReadIfScoped();
    void EndRead();
    void Forget();

    Connection m_db;
    wxString m_path; // absolute, for the messages
    // By the query's text as the program builds it: no conversion to the
    // engine's UTF-8 unless the engine is asked.
    std::unordered_map<std::wstring, std::shared_ptr<const CatalogueAnswer>> m_answers;
    std::size_t m_answerBytes = 0;
    int m_scopes = 0;
    bool m_reading = false; // a read transaction of the scopes is open
};
