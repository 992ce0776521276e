#pragma once

#include <wx/string.h>

#include <cstddef>
#include <vector>

// One record of a CSV file.
struct CsvRow {
    int line = 0; // the file line the record starts on, from 1
    std::vector<wxString> fields;
};

// A CSV file as spreadsheets write it.
struct CsvTable {
    std::vector<CsvRow> rows; // the header first
    // Translated, each naming its line; when there is one the table is not to be used.
    std::vector<wxString> problems;
};

// Reads CSV text in UTF-8, a leading byte-order mark skipped. Fields are
// separated by the comma or the semicolon, whichever the first line uses
// first (a comma when it uses neither: one column); records end with LF or
// CRLF, and empty lines are skipped. A field starting with a double quote is
// quoted: separators and line breaks inside it are text, a doubled quote is
// one quote, and only a separator or the end of the record may follow the
// closing quote. A CRLF inside quotes is read as LF.
CsvTable ParseCsv(const char* data, std::size_t size);
