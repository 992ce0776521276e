#include "catalogue/Catalogue.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include <sqlite3.h>

#include "catalogue/MessageBoxes.h"

void Catalogue::OpenReadOnly(const wxString& path)
{
    wxFileName absolute(path);
    absolute.MakeAbsolute();
    m_path = absolute.GetFullPath();
    m_db.Open(path, wxEmptyString, WXSQLITE_OPEN_READONLY);
    m_db.SetBusyTimeout(BUSY_TIMEOUT_MS); // the engine's default here is a silent minute
    // A file that is not a database opens without complaint; the first read fails.
    m_db.ExecuteScalar("SELECT count(*) FROM sqlite_master");
}

void Catalogue::Close()
{
    if (m_db.IsOpen())
        m_db.Close();
}

bool Catalogue::IsOpen() const { return m_db.IsOpen(); }

bool Catalogue::Query(const wxString& sql, const RowReader& readRow)
{
    try {
        wxSQLite3ResultSet rows = m_db.ExecuteQuery(sql);
        while (rows.NextRow())
            readRow(rows);
        rows.Finalize();
        return true;
    } catch (const wxSQLite3Exception& e) {
        ReportError(e);
        return false;
    }
}

void Catalogue::ReportError(const wxSQLite3Exception& error) const
{
    if ((error.GetErrorCode() & 0xff) == SQLITE_BUSY)
        ShowErrorBox(_("Il catalogo e' in uso da un altro programma.") + "\n" + m_path);
    else
        ReportDataError(error.GetMessage());
}

void Catalogue::ShutdownEngine() { wxSQLite3Database::ShutdownSQLite(); }
