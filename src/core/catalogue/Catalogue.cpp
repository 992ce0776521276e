#include "catalogue/Catalogue.h"

#include "catalogue/MessageBoxes.h"

void Catalogue::OpenReadOnly(const wxString& path)
{
    m_db.Open(path, wxEmptyString, WXSQLITE_OPEN_READONLY);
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
        ReportDataError(e.GetMessage());
        return false;
    }
}

void Catalogue::ShutdownEngine() { wxSQLite3Database::ShutdownSQLite(); }
