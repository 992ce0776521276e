/*
 * Builds SQLite catalogue files for tests from SQL text. The string builders produce a schema, and
 * the file builders run it statement by statement, the script variant passing through the plain
 * one.
 */
#include "CatalogueFixture.h"

#include "catalogue/CatalogueSchema.h"

#include <wx/wxsqlite3.h>

#include <sstream>
#include <string>

#include "TempDir.h"

void CreateCatalogueFile(const wxString& path, const wxString& sql)
{
    wxSQLite3Database db;
    db.Open(path);
    // One transaction for the whole script avoids a commit to disk for each statement.
    db.ExecuteUpdate("BEGIN");
    // ExecuteUpdate runs one statement; the wrapper's batch call is not in every build.
    wxString rest = sql;
    // The text is cut at every semicolon, so no quoted value may contain one.
    while (!rest.Trim(false).empty()) {
        const wxString statement = rest.BeforeFirst(';');
        rest = rest.AfterFirst(';');
        if (!statement.Strip(wxString::both).empty())
            db.ExecuteUpdate(statement);
    }
    db.ExecuteUpdate("COMMIT");
    db.Close();
}

void CreateCatalogueFileFromScript(const wxString& path, const wxString& scriptPath)
{
    std::string sql;
    std::istringstream lines(ReadFileBytes(scriptPath));
    // Without a "--", find returns npos and substr keeps the whole line.
    for (std::string line; std::getline(lines, line);)
        sql += line.substr(0, line.find("--")) + "\n";
    CreateCatalogueFile(path, wxString::FromUTF8(sql));
}

wxString StructureDateSql(const wxString& date)
{
    wxString sql = "CREATE TABLE DATI_SERVIZIO (ID INTEGER PRIMARY KEY, testo TEXT);";
    if (!date.empty())
        sql += "INSERT INTO DATI_SERVIZIO (ID, testo) VALUES (1, '" + date + "');";
    return sql;
}

wxString CompleteCatalogueSql(const wxString& date)
{
    wxString sql = StructureDateSql(date);
    for (const CatalogueTable& table : CatalogueSchema()) {
        // StructureDateSql has already created this table, and creating it twice would fail.
        if (wxString(table.name) == "DATI_SERVIZIO")
            continue;
        wxString columns;
        for (const char* column : table.columns)
            columns += (columns.empty() ? "" : ", ") + wxString(column);
        sql += wxString::Format("CREATE TABLE %s (%s);", table.name, columns);
    }
    return sql;
}
