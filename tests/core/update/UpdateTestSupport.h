#pragma once

#include <wx/string.h>

#include <string>
#include <utility>
#include <vector>

// Catalogue files and ZIP archives as the update tests need them.

// An SQLite catalogue with the structure date, every table the program
// reads (empty) and one MARKER row naming it.
std::string CatalogueBytes(const wxString& date, const wxString& marker);

// An SQLite file made from the statements (separated by ';').
std::string DatabaseBytes(const wxString& sql);

// A ZIP archive of one entry, compressed.
std::string DeflatedZipBytes(const wxString& name, const std::string& bytes);

// A ZIP archive holding the given (entry name, bytes) pairs, stored uncompressed.
std::string ZipBytes(const std::vector<std::pair<wxString, std::string>>& entries);

// The files of a folder, sorted, names only.
std::vector<wxString> FilesIn(const wxString& dir);
