/*
 * Imports a list of windows from CSV text, all of it or none. A file is first opened, checked and
 * read within a byte limit, then its bytes go through the same path as data already in memory:
 * parse the records, match the header to window fields, read one window per row. Problems are
 * gathered along the way so that one attempt can show many of them, and a single one is enough to
 * leave the result without windows.
 */
#include "document/WindowListImport.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <wx/intl.h>
#include <wx/numformatter.h>

#include <cerrno>

#include <climits>
#include <cstdint>
#include <string>

#include "app/PosixFile.h"
#include "document/CsvReader.h"
#include "document/JobFileFields.h"
#include "document/JobFileLimits.h"

namespace {

// 0 means that the usual limit applies.
std::size_t g_maxBytesForTesting = 0;

wxString TooLarge()
{
    return wxString::Format(_("il file supera %s byte, piu' di quanti ne occupino %s serramenti"),
        wxNumberFormatter::ToString(static_cast<wxLongLong_t>(MaxWindowListBytes())),
        wxNumberFormatter::ToString(static_cast<long>(MAX_WINDOW_LIST_ROWS)));
}

using Kind = WindowField::Kind;

// Case does not matter, so "nome" finds Nome. The result points into the shared field table and
// stays valid after the call.
const WindowField* FindField(const wxString& name)
{
    for (const WindowField& field : WindowFieldList())
        if (name.CmpNoCase(field.name) == 0)
            return &field;
    return nullptr;
}

// Just space and tab: other white space stays in the text, and in a number cell makes it fail.
bool IsBlank(wxUniChar c) { return c == ' ' || c == '\t'; }

// A text of blanks alone comes out empty, as begin then meets end.
wxString Trimmed(const wxString& text)
{
    std::size_t begin = 0;
    std::size_t end = text.length();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

// A whole number: an optional sign and digits, within the range of int.
bool ParseWholeNumber(const wxString& text, int& value)
{
    // value is written only on success, so a caller's variable keeps its content when the text is
    // refused.
    std::size_t i = 0;
    bool negative = false;
    if (i < text.length() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Catches the empty text and a sign with no digits after it.
    if (i == text.length())
        return false;
    // The negative side reaches one further, 2147483648 against 2147483647. INT_MIN is widened
    // before the minus because its opposite does not fit in an int.
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(INT_MIN) : INT_MAX;
    std::int64_t magnitude = 0;
    for (; i < text.length(); ++i) {
        const wxUniChar c = text[i];
        if (c < '0' || c > '9')
            return false;
        magnitude = magnitude * 10 + (static_cast<int>(c.GetValue()) - '0');
        // Testing after every digit keeps the 64-bit sum from overflowing: it never gets beyond
        // 2147483648 * 10 + 9.
        if (magnitude > limit)
            return false;
    }
    value = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
}

// A cell as the message shows it: a whole paragraph pasted into a cell would hide the rest.
wxString Shown(const wxString& text)
{
    constexpr std::size_t MAX_SHOWN = 40;
    return text.length() <= MAX_SHOWN ? text : text.substr(0, MAX_SHOWN) + wxString::FromUTF8("\xE2\x80\xA6");
}

// Goes on after a problem instead of stopping, so the user sees the faults of several rows at
// once. Windows are added even when a cell was refused; ImportWindowList clears them afterwards.
class ListReader {
public:
    explicit ListReader(WindowListImport& result) : m_result(result) { }

    void Read(const CsvTable& table)
    {
        if (table.rows.empty()) {
            Problem(_("il file non contiene l'intestazione delle colonne"));
            return;
        }
        ReadHeader(table.rows.front());
        for (std::size_t i = 1; i < table.rows.size(); ++i)
            ReadRow(table.rows[i]);
    }

    std::size_t Unlisted() const { return m_unlisted; }

private:
    struct Column {
        wxString name; // as the header writes it
        const WindowField* field = nullptr;
    };

    void Problem(const wxString& text)
    {
        // Past the limit problems are only counted, and SetProblems turns that count into the
        // closing line.
        if (m_result.problems.size() < MAX_LISTED_PROBLEMS)
            m_result.problems.push_back(text);
        else
            ++m_unlisted;
    }

    // Adds one column per header field, unknown and repeated ones too, so that the same index
    // serves m_columns and the fields of a row.
    void ReadHeader(const CsvRow& header)
    {
        for (std::size_t i = 0; i < header.fields.size(); ++i) {
            Column column;
            column.name = Trimmed(header.fields[i]);
            column.field = FindField(column.name);
            const int number = static_cast<int>(i) + 1;
            if (!column.field) {
                Problem(wxString::Format(
                    _("riga %d, colonna %d (%s): colonna sconosciuta"), header.line, number, column.name));
            } else {
                // The first column of a name keeps the field. Columns already refused have a null
                // field and cannot match here, where column.field is set.
                for (const Column& earlier : m_columns)
                    if (earlier.field == column.field) {
                        Problem(wxString::Format(
                            _("riga %d, colonna %d (%s): colonna ripetuta"), header.line, number, column.name));
                        // Without a field ReadRow passes over the column, so the repeated cells do
                        // not overwrite those of the first.
                        column.field = nullptr;
                        break;
                    }
            }
            m_columns.push_back(column);
        }
    }

    void ReadRow(const CsvRow& row)
    {
        // With a field too many or too few, there is no telling which cell belongs to which
        // column, so none of the row is read.
        if (row.fields.size() != m_columns.size()) {
            Problem(wxString::Format(_("riga %d: %d campi invece di %d"), row.line, static_cast<int>(row.fields.size()),
                static_cast<int>(m_columns.size())));
            return;
        }
        CSerramento window;
        for (std::size_t i = 0; i < m_columns.size(); ++i) {
            const WindowField* field = m_columns[i].field;
            if (field)
                ReadCell(*field, row.fields[i], window, row.line, static_cast<int>(i) + 1, m_columns[i].name);
        }
        m_result.windows.push_back(std::move(window));
    }

    void ReadCell(
        const WindowField& field, const wxString& cell, CSerramento& window, int line, int number, const wxString& name)
    {
        if (field.kind == Kind::Text) {
            // Text is kept as written, outer blanks included; trimming applies to numbers and
            // flags.
            window.*field.text = cell;
            return;
        }
        // A blank cell counts as not given: Quantita then stays 0 and PalettoID stays -1.
        const wxString text = Trimmed(cell);
        if (text.empty())
            return; // the record's default
        int value = 0;
        if (!ParseWholeNumber(text, value)) {
            Problem(wxString::Format(
                _("riga %d, colonna %d (%s): \"%s\" non e' un numero intero"), line, number, name, Shown(cell)));
        } else if (field.kind == Kind::Int) {
            // Numbers beyond the range of int never get here: ParseWholeNumber refuses them and
            // they are reported as not whole.
            window.*field.number = value;
        } else if (value == 0 || value == 1) {
            // Stricter than the job file, where a nonzero number is true. The comparison is by
            // value, so "01" and "+1" pass as 1.
            window.*field.flag = value == 1;
        } else {
            Problem(
                wxString::Format(_("riga %d, colonna %d (%s): \"%s\" non e' 0 o 1"), line, number, name, Shown(cell)));
        }
    }

    WindowListImport& m_result;
    std::vector<Column> m_columns;
    std::size_t m_unlisted = 0;
};

// Listed as read, then one line counting the problems left out.
void SetProblems(WindowListImport& result, std::vector<wxString> listed, std::size_t unlisted)
{
    // The list is taken by value, so a caller may move result.problems itself in and have it put
    // back here with the closing line added.
    result.problems = std::move(listed);
    if (unlisted > 0)
        result.problems.push_back(
            wxString::Format(wxPLURAL("... e %s altro problema", "... e altri %s problemi", unlisted),
                wxNumberFormatter::ToString(static_cast<wxLongLong_t>(unlisted))));
}

wxString ReadFailure(const wxString& reason) { return wxString::Format(_("Impossibile leggere il file: %s"), reason); }

} // namespace

std::size_t MaxWindowListBytes()
{
    return g_maxBytesForTesting != 0 ? g_maxBytesForTesting
                                     : static_cast<std::size_t>(MAX_WINDOW_LIST_ROWS * JOB_FILE_BYTES_PER_RECORD);
}

// Passing 0 brings the usual limit back.
void SetMaxWindowListBytesForTesting(std::size_t bytes) { g_maxBytesForTesting = bytes; }

// Checks run from the cheapest to the most detailed, and the first stage that fails decides the
// message: size, number of records, CSV syntax, then header and cells.
WindowListImport ImportWindowList(const char* data, std::size_t size)
{
    WindowListImport result;
    if (size > MaxWindowListBytes()) {
        result.problems.push_back(TooLarge());
        return result;
    }
    // The header and one record more than a list may hold, to know there are too many.
    CsvTable table = ParseCsv(data, size, MAX_WINDOW_LIST_ROWS + 2);
    // With a maximum of 10 windows, say, up to 12 records are asked for: 11 are the header and a
    // full list, and a twelfth proves there are too many.
    if (table.moreRecords || table.rows.size() > MAX_WINDOW_LIST_ROWS + 1) {
        result.problems.push_back(
            wxString::Format(_("l'elenco contiene piu' di %s serramenti, troppi per una commessa"),
                wxNumberFormatter::ToString(static_cast<long>(MAX_WINDOW_LIST_ROWS))));
        return result;
    }
    // Cells are not looked at when the CSV itself is faulty, as their limits could be wrong.
    if (!table.problems.empty()) {
        SetProblems(result, std::move(table.problems), table.unlistedProblems);
        return result;
    }
    ListReader reader(result);
    reader.Read(table);
    if (!result.problems.empty()) {
        result.windows.clear();
        SetProblems(result, std::move(result.problems), reader.Unlisted());
    }
    return result;
}

// The checks after opening use the descriptor, not the path, so they concern the same file that is
// then read.
WindowListImport ImportWindowListFile(const wxString& path)
{
    WindowListImport failed;
    // Not blocking on opening, for a named pipe without a writer: it is refused below.
    const UniqueFd file(open(path.fn_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat st;
    // When opening failed fstat is not called, so errno still holds the reason from open.
    if (!file.IsOpen() || fstat(file.Get(), &st) != 0) {
        failed.problems.push_back(ReadFailure(SystemErrorText(errno)));
        return failed;
    }
    // Opening a directory for reading succeeds, so it has to be told apart here.
    if (S_ISDIR(st.st_mode)) {
        failed.problems.push_back(ReadFailure(SystemErrorText(EISDIR)));
        return failed;
    }
    if (!S_ISREG(st.st_mode)) {
        failed.problems.push_back(ReadFailure(_("non e' un file regolare")));
        return failed;
    }
    // Refuses an oversized file before any memory is set aside for it.
    if (static_cast<std::uint64_t>(st.st_size) > MaxWindowListBytes()) {
        failed.problems.push_back(TooLarge());
        return failed;
    }
    // Non-blocking mode was needed for opening alone; the reads below are to wait for their data.
    const int flags = fcntl(file.Get(), F_GETFL);
    if (flags < 0 || fcntl(file.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
        failed.problems.push_back(ReadFailure(SystemErrorText(errno)));
        return failed;
    }
    // One byte more than allowed, for a file that grew since it was looked at.
    std::string bytes(MaxWindowListBytes() + 1 < static_cast<std::size_t>(st.st_size) + 1
            ? MaxWindowListBytes() + 1
            : static_cast<std::size_t>(st.st_size) + 1,
        '\0');
    // The buffer is the smaller of limit and file size, plus one. With both at 1000 it holds 1001
    // bytes, and filling it shows the file is too large. An empty file still gets one byte, so
    // bytes[0] exists.
    const ssize_t n = ReadUpTo(file.Get(), &bytes[0], bytes.size());
    if (n < 0) {
        failed.problems.push_back(ReadFailure(SystemErrorText(errno)));
        return failed;
    }
    // Cuts off the part that was not filled, which would otherwise reach the parser as zero bytes.
    bytes.resize(static_cast<std::size_t>(n));
    if (bytes.size() > MaxWindowListBytes()) {
        failed.problems.push_back(TooLarge());
        return failed;
    }
    return ImportWindowList(bytes.data(), bytes.size());
}

// Puts the heading first and then each problem on a line of its own, in the order they were
// listed.
wxString WindowListRefusal(const wxString& path, const std::vector<wxString>& problems)
{
    wxString message = wxString::Format(_("Nessun serramento importato da %s:"), path);
    for (const wxString& problem : problems)
        message += "\n" + problem;
    return message;
}
