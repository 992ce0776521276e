#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <vector>

// One record of a CSV file.
struct CsvRow {
    int line = 0; // the file line the record starts on, from 1
    std::vector<wxString> fields;
};

// A field holds at most this many bytes: window texts are short labels, and
// each window must fit the bytes a job file allows a record.
constexpr std::size_t MAX_CSV_FIELD_BYTES = 1024;

// Problems beyond this many are only counted: a message naming thousands is read by no one.
constexpr std::size_t MAX_LISTED_PROBLEMS = 20;

// A CSV file as spreadsheets write it.
struct CsvTable {
    std::vector<CsvRow> rows; // the header first
    // Translated, each naming its line; when there is one the table is not to be used.
    std::vector<wxString> problems;   // the first MAX_LISTED_PROBLEMS
    std::size_t unlistedProblems = 0; // the problems after those
    bool moreRecords = false;         // reading stopped at maxRecords with more to come
};

// Reads CSV text in UTF-8, a leading byte-order mark skipped. Fields are
// separated by the comma or the semicolon, whichever the first line uses
// first (a comma when it uses neither: one column); records end with LF,
// CRLF or a CR alone, and empty lines are skipped. A field starting with a double quote is
// quoted: separators and line breaks inside it are text, a doubled quote is
// one quote, and only a separator or the end of the record may follow the
// closing quote. A CRLF or CR inside quotes is read as LF. A field longer
// than MAX_CSV_FIELD_BYTES, or holding a control character other than the
// tab and that LF, or U+FFFE or U+FFFF, is a problem. At most maxRecords
// records are read.
CsvTable ParseCsv(const char* data, std::size_t size, std::size_t maxRecords = SIZE_MAX);
