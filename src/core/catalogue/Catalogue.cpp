#include "catalogue/Catalogue.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include <sqlite3.h>

#include <memory>

#include "catalogue/MessageBoxes.h"

namespace {

// Answers kept beyond this many bytes are all forgotten: a long session or a
// job of many different windows never holds more than this.
constexpr std::size_t MAX_ANSWER_BYTES = 32 * 1024 * 1024;

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// A SELECT reads the data and nothing else; a PRAGMA or a transaction
// statement also passes for reading with the engine, but must run every time.
bool IsSelect(sqlite3_stmt* statement, const std::string& sql)
{
    std::size_t start = sql.find_first_not_of(" \t\r\n");
    if (start == std::string::npos || sql.size() - start < 6 || sqlite3_stmt_readonly(statement) == 0)
        return false;
    static const char keyword[] = "SELECT";
    for (std::size_t i = 0; i < 6; ++i)
        if ((sql[start + i] & ~0x20) != keyword[i])
            return false;
    return true;
}

// As the wrapper words the engine's errors.
wxSQLite3Exception EngineError(sqlite3* db, int code)
{
    return wxSQLite3Exception(code, wxString::FromUTF8(sqlite3_errmsg(db)));
}

} // namespace

Catalogue::~Catalogue()
{
    try {
        Close();
    } catch (const wxSQLite3Exception&) {
    }
}

void Catalogue::OpenReadOnly(const wxString& path)
{
    wxFileName absolute(path);
    absolute.MakeAbsolute();
    m_path = absolute.GetFullPath();
    Close();
    m_db.Open(path, wxEmptyString, WXSQLITE_OPEN_READONLY);
    m_db.SetBusyTimeout(BUSY_TIMEOUT_MS); // the engine's default here is a silent minute
    // A file that is not a database opens without complaint; the first read fails.
    m_db.ExecuteScalar("SELECT count(*) FROM sqlite_master");
}

void Catalogue::Close()
{
    Forget();
    m_reading = false;
    if (m_db.IsOpen())
        m_db.Close();
}

void Catalogue::Forget()
{
    m_answers.clear();
    m_answerBytes = 0;
}

bool Catalogue::IsOpen() const { return m_db.IsOpen(); }

bool Catalogue::Query(const wxString& sql, const RowReader& readRow)
{
    try {
        std::wstring key(sql.wc_str(), sql.length());
        const auto found = m_answers.find(key);
        if (found == m_answers.end()) {
            ReadAnswer(key, sql, readRow);
            return true;
        }
        // Held here: a row reader that runs another query may make the cache forget it.
        const std::shared_ptr<const CatalogueAnswer> answer = found->second;
        for (std::size_t row = 0; row < answer->Rows(); ++row)
            readRow(CatalogueRow(*answer, row));
        return true;
    } catch (const wxSQLite3Exception& e) {
        ReportError(e);
        return false;
    }
}

// Steps the statement, handing each row to readRow as soon as it is read, so
// that an error part way keeps what came before it; only a whole answer of a
// statement that reads and does not write is kept.
void Catalogue::ReadAnswer(const std::wstring& key, const wxString& text, const RowReader& readRow)
{
    if (!m_db.IsOpen())
        throw wxSQLite3Exception(WXSQLITE_ERROR, wxS("No Database opened"));
    BeginReadIfScoped();
    const std::string sql(text.utf8_str());
    sqlite3* db = m_db.Handle();
    sqlite3_stmt* prepared = nullptr;
    const int prepareCode = sqlite3_prepare_v2(db, sql.c_str(), -1, &prepared, nullptr);
    const Statement statement(prepared);
    if (prepareCode != SQLITE_OK)
        throw EngineError(db, prepareCode);
    if (!statement) // blanks or a comment only: nothing to run
        return;

    auto answer = std::make_shared<CatalogueAnswer>(statement.get());
    for (;;) {
        const int code = sqlite3_step(statement.get());
        if (code == SQLITE_DONE)
            break;
        if (code != SQLITE_ROW)
            throw EngineError(db, code);
        answer->AddRow(statement.get());
        readRow(CatalogueRow(*answer, answer->Rows() - 1));
    }
    if (IsSelect(statement.get(), sql)) {
        const std::size_t bytes = answer->Bytes() + key.size() * sizeof(wchar_t);
        if (m_answerBytes + bytes > MAX_ANSWER_BYTES)
            Forget();
        m_answerBytes += bytes;
        m_answers[key] = std::move(answer);
    }
}

void Catalogue::BeginReadIfScoped()
{
    if (m_scopes == 0 || m_reading)
        return;
    sqlite3* db = m_db.Handle();
    // Failing to start it is not the user's concern: each query still reports its own errors.
    if (sqlite3_get_autocommit(db) != 0 && sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK)
        m_reading = true;
}

void Catalogue::EndRead()
{
    if (!m_reading)
        return;
    m_reading = false;
    // Some errors end the transaction by themselves.
    if (m_db.IsOpen() && sqlite3_get_autocommit(m_db.Handle()) == 0)
        sqlite3_exec(m_db.Handle(), "COMMIT", nullptr, nullptr, nullptr);
}

Catalogue::ReadScope::ReadScope(Catalogue& catalogue) : m_catalogue(catalogue) { ++m_catalogue.m_scopes; }

Catalogue::ReadScope::~ReadScope()
{
    if (--m_catalogue.m_scopes == 0)
        m_catalogue.EndRead();
}

void Catalogue::ReportError(const wxSQLite3Exception& error) const
{
    if ((error.GetErrorCode() & 0xff) == SQLITE_BUSY)
        ShowErrorBox(_("Il catalogo e' in uso da un altro programma.") + "\n" + m_path);
    else
        ReportDataError(error.GetMessage());
}

void Catalogue::ShutdownEngine() { wxSQLite3Database::ShutdownSQLite(); }
