/*
 * Feeds CSV text from memory to the parser and compares the resulting table, flattened to plain
 * text, with what is expected. Rows and Problems do the flattening, so a failing case prints both
 * sides readably. Valid inputs must give exact rows and no problem, broken ones an exact list of
 * problems with line and column. The last tests cover the two limits: how many problems are listed
 * and how many records are read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/CsvReader.h"

namespace {

// A table as "line:field|field" rows, one per line, for comparing at a glance.
std::string Rows(const CsvTable& table)
{
    std::string out;
    for (const CsvRow& row : table.rows) {
        out += std::to_string(row.line) + ":";
        for (std::size_t i = 0; i < row.fields.size(); ++i)
            out += (i ? "|" : "") + std::string(row.fields[i].utf8_str());
        out += "\n";
    }
    return out;
}

std::string Problems(const CsvTable& table)
{
    std::string out;
    for (const wxString& problem : table.problems)
        out += std::string(problem.utf8_str()) + "\n";
    return out;
}

// Passes the length along with the pointer, so a zero byte inside the text reaches the parser
// instead of ending it.
CsvTable Parse(const std::string& text) { return ParseCsv(text.data(), text.size()); }

// The rows text uses the form that Rows produces.
struct ReadCase {
    const char* name;
    std::string text;
    std::string rows;
};

TEST(CsvReaderTest, ReadsWhatSpreadsheetsWrite)
{
    // The separator is the first comma or semicolon outside quotes in the header, and it holds for
    // the whole text: after "Nome;Note,x" the line "a,b;c" splits into "a,b" and "c". Line ends
    // inside quotes come out as a plain \n whatever they were, yet still count as source lines.
    const std::vector<ReadCase> cases = {
        {"comma", "Nome,Quantita\nCucina,2\nSala,1\n", "1:Nome|Quantita\n2:Cucina|2\n3:Sala|1\n"},
        {"semicolon, commas are text", "Nome;Quantita\nCucina, lato nord;2\n",
            "1:Nome|Quantita\n2:Cucina, lato nord|2\n"},
        {"the header's first separator wins", "Nome;Note,x\na,b;c\n", "1:Nome|Note,x\n2:a,b|c\n"},
        {"a separator quoted in the header is text", "\"A;B\",C\n1,2\n", "1:A;B|C\n2:1|2\n"},
        {"one column", "Nome\nCucina; sud\n", "1:Nome\n2:Cucina; sud\n"},
        {"CRLF and no final line end", "Nome,Quantita\r\nCucina,2\r\nSala,1",
            "1:Nome|Quantita\n2:Cucina|2\n3:Sala|1\n"},
        {"byte-order mark", "\xEF\xBB\xBFNome;Quantita\nCucina;2\n", "1:Nome|Quantita\n2:Cucina|2\n"},
        {"quotes with separators, doubled quotes and line ends inside",
            "Nome;Quantita\n\"Sala; \"\"grande\"\"\";\"2\"\n\"Due\r\nrighe\nqui\";3\nFine;4\n",
            "1:Nome|Quantita\n2:Sala; \"grande\"|2\n3:Due\nrighe\nqui|3\n6:Fine|4\n"},
        {"empty fields, quoted or not, and a trailing separator", "A,B,C\n,\"\",\n", "1:A|B|C\n2:||\n"},
        {"empty lines are skipped, the lines still counted", "A\n\nx\r\n\r\ny\n\n", "1:A\n3:x\n5:y\n"},
        {"a quote inside an unquoted field is text", "A,B\n5\"2,x\n", "1:A|B\n2:5\"2|x\n"},
        {"blanks are kept", "A,B\n 1 , x\t\n", "1:A|B\n2: 1 | x\t\n"},
        {"UTF-8 text", "Nome\nCamera \xC3\xA8 \xE2\x82\xAC\n", "1:Nome\n2:Camera \xC3\xA8 \xE2\x82\xAC\n"},
        {"the highest code points", "Nome\n\xEF\xBF\xBD \xF4\x8F\xBF\xBF\n",
            "1:Nome\n2:\xEF\xBF\xBD \xF4\x8F\xBF\xBF\n"},
        {"CR alone ends a record, also inside quotes and mixed with the others",
            "Nome;Quantita\rCucina;2\r\rSala;1\r\n\"Due\rrighe\";3\nFine;4\r",
            "1:Nome|Quantita\n2:Cucina|2\n4:Sala|1\n5:Due\nrighe|3\n7:Fine|4\n"},
        {"the separator is looked for on a CR-only first line only", "Nome\rA;B\r", "1:Nome\n2:A;B\n"},
        {"a field of the largest length, quoted or not",
            "A;B\n" + std::string(MAX_CSV_FIELD_BYTES, 'x') + ";\"" + std::string(MAX_CSV_FIELD_BYTES, 'y') + "\"\n",
            "1:A|B\n2:" + std::string(MAX_CSV_FIELD_BYTES, 'x') + "|" + std::string(MAX_CSV_FIELD_BYTES, 'y') + "\n"},
        {"nothing at all", "", ""},
        {"only a byte-order mark and line ends", "\xEF\xBB\xBF\r\n\n", ""},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CsvTable table = Parse(c.text);
        // Checked before the rows, so a valid text that is refused shows the parser's reason
        // first.
        EXPECT_EQ(Problems(table), "");
        EXPECT_EQ(Rows(table), c.rows);
    }
}

// In the expected messages "riga" is the source line and "colonna" the field's position from 1,
// not a character offset: in 3;"Sala the open quote is at column 2.
struct ProblemCase {
    const char* name;
    std::string text;
    std::string problems;
};

TEST(CsvReaderTest, RefusesBrokenQuotesAndText)
{
    const std::vector<ProblemCase> cases = {
        {"a quote never closed, reported where it opens", "A;B\n1;2\n3;\"Sala\n\nfine\n",
            "riga 3, colonna 2: virgolette non chiuse\n"},
        {"text after the closing quote, each one", "A,B\n\"x\"y,1\n2,\"z\" \n",
            "riga 2, colonna 1: testo dopo le virgolette di chiusura\n"
            "riga 3, colonna 2: testo dopo le virgolette di chiusura\n"},
        {"bytes that are not UTF-8", "A;B\nok;Camera \xE8\n", "riga 2, colonna 2: il testo non e' in UTF-8\n"},
        {"a code point above U+10FFFF, a surrogate, a cut sequence",
            "A;B\n\xF4\x90\x80\x80;ok\nok;\xED\xA0\x80\nok;Sala \xE2\x82\n",
            "riga 2, colonna 1: il testo non e' in UTF-8\n"
            "riga 3, colonna 2: il testo non e' in UTF-8\n"
            "riga 4, colonna 2: il testo non e' in UTF-8\n"},
        {"a field one byte too long, quoted or not, a quoted one cut by a line end",
            "A;B\n" + std::string(MAX_CSV_FIELD_BYTES + 1, 'x') + ";1\n2;\"" + std::string(MAX_CSV_FIELD_BYTES, 'y')
                + "\n\"\n",
            "riga 2, colonna 1: il campo supera 1024 byte\nriga 3, colonna 2: il campo supera 1024 byte\n"},
        {"control characters and the non-characters XML cannot carry",
            "A;B;C\nx" + std::string(1, '\0')
                + "y;\x1B[31m;ok\n\x7F;\xC2\x85;\xEF\xBF\xBE\n\xEF\xBF\xBF;\"a\rb\";\"\x0B\"\n",
            "riga 2, colonna 1: carattere non ammesso U+0000\n"
            "riga 2, colonna 2: carattere non ammesso U+001B\n"
            "riga 3, colonna 1: carattere non ammesso U+007F\n"
            "riga 3, colonna 2: carattere non ammesso U+0085\n"
            "riga 3, colonna 3: carattere non ammesso U+FFFE\n"
            "riga 4, colonna 1: carattere non ammesso U+FFFF\n"
            "riga 5, colonna 3: carattere non ammesso U+000B\n"},
    };
    for (const ProblemCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Problems(Parse(c.text)), c.problems);
    }
}

TEST(CsvReaderTest, ListsTheFirstProblemsAndCountsTheRest)
{
    std::string text = "A;B\n";
    for (int i = 0; i < 25; ++i)
        text += "\xFF;ok\n";
    const CsvTable table = Parse(text);
    ASSERT_EQ(table.problems.size(), MAX_LISTED_PROBLEMS);
    EXPECT_EQ(table.problems.front(), "riga 2, colonna 1: il testo non e' in UTF-8");
    EXPECT_EQ(table.problems.back(), "riga 21, colonna 1: il testo non e' in UTF-8");
    EXPECT_EQ(table.unlistedProblems, 5u);
}

TEST(CsvReaderTest, StopsAfterTheRecordsAsked)
{
    const std::string text = "A\n1\n\n2\n";
    const CsvTable cut = ParseCsv(text.data(), text.size(), 2);
    EXPECT_EQ(Rows(cut), "1:A\n2:1\n");
    EXPECT_TRUE(cut.moreRecords);

    const CsvTable whole = ParseCsv(text.data(), text.size(), 3);
    EXPECT_EQ(Rows(whole), "1:A\n2:1\n4:2\n");
    EXPECT_FALSE(whole.moreRecords);
    // Here 3 is the length in bytes and 1 the record limit.
    EXPECT_FALSE(ParseCsv("A\n\n", 3, 1).moreRecords); // only empty lines after the last one
}

} // namespace
