/*
 * Builds byte strings for tests, either as SQLite files or as ZIP archives. The SQLite helpers
 * create a database in a temporary folder and return its raw content, so no file has to outlive
 * the call. The ZIP helpers work wholly in memory and copy the finished stream into a string.
 */
#include "UpdateTestSupport.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/mstream.h>
#include <wx/zipstrm.h>

#include <algorithm>

#include "CatalogueFixture.h"
#include "TempDir.h"

std::string CatalogueBytes(const wxString& date, const wxString& marker)
{
    TempDir dir;
    // Enough rows for several pages, so damage in the middle of the file hits table data.
    wxString sql = CompleteCatalogueSql(date) + "CREATE TABLE MARKER (NAME TEXT);INSERT INTO MARKER VALUES ('" + marker
        + "');CREATE TABLE FILLER (TEXT TEXT);";
    // Adds 60 rows of 400 characters, 24000 characters of text in total.
    for (int i = 0; i < 60; ++i)
        sql += "INSERT INTO FILLER VALUES ('" + wxString('x', 400) + "');";
    CreateCatalogueFile(dir.File("c.zvtdata"), sql);
    return ReadFileBytes(dir.File("c.zvtdata"));
}

std::string DatabaseBytes(const wxString& sql)
{
    TempDir dir;
    CreateCatalogueFile(dir.File("d.zvtdata"), sql);
    return ReadFileBytes(dir.File("d.zvtdata"));
}

std::string DeflatedZipBytes(const wxString& name, const std::string& bytes)
{
    wxMemoryOutputStream memory;
    {
        // The inner block ends the archive before its length is taken. Closing writes the central
        // directory, without which the bytes would be no readable ZIP.
        wxZipOutputStream zip(memory, 9);
        zip.PutNextEntry(name);
        zip.Write(bytes.data(), bytes.size());
        zip.Close();
    }
    std::string out(memory.GetLength(), '\0');
    memory.CopyTo(out.data(), out.size());
    return out;
}

std::string ZipBytes(const std::vector<std::pair<wxString, std::string>>& entries)
{
    wxMemoryOutputStream memory;
    {
        wxZipOutputStream zip(memory, 0);
        for (const auto& [name, bytes] : entries) {
            // The stream takes ownership of the entry in PutNextEntry, so it must not be deleted
            // here.
            auto* entry = new wxZipEntry(name);
            entry->SetMethod(wxZIP_METHOD_STORE);
            zip.PutNextEntry(entry);
            zip.Write(bytes.data(), bytes.size());
        }
        zip.Close();
    }
    std::string out(memory.GetLength(), '\0');
    memory.CopyTo(out.data(), out.size());
    return out;
}

std::vector<wxString> FilesIn(const wxString& dir)
{
    std::vector<wxString> names;
    wxDir folder(dir);
    wxString name;
    // The default flags also return subfolders and hidden files, in no guaranteed order.
    for (bool more = folder.GetFirst(&name); more; more = folder.GetNext(&name))
        names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}
