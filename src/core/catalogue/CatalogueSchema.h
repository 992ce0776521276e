#pragma once

#include <wx/string.h>

#include <vector>

class wxSQLite3Database;

// Every table and column that a catalogue query of the program reads. A
// catalogue lacking one of them would fail those queries at every use, so a
// new catalogue is checked against this list before it replaces the one in
// use. Extra tables and columns are allowed.
struct CatalogueTable {
    const char* name;
    std::vector<const char*> columns;
};

const std::vector<CatalogueTable>& CatalogueSchema();

// "TABLE" for each table of the list that db lacks, "TABLE.COLUMN" for each
// missing column of a table it has; empty when nothing is missing. Names are
// compared as the engine does, without regard to case. Throws
// wxSQLite3Exception like the wrapper does.
std::vector<wxString> MissingCatalogueColumns(wxSQLite3Database& db);
