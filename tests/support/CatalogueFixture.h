#pragma once

#include <wx/string.h>

// Builds an SQLite file at path from SQL statements (separated by ';').
void CreateCatalogueFile(const wxString& path, const wxString& sql);

// The same from an SQL script file, without its "--" comments (which may
// hold the statement separator).
void CreateCatalogueFileFromScript(const wxString& path, const wxString& scriptPath);

// A minimal schema holding the structure date row; date may be empty for no row.
wxString StructureDateSql(const wxString& date);

// The same with every table and column the program reads, all empty: the
// least that a new catalogue must hold to be installed.
wxString CompleteCatalogueSql(const wxString& date);
