#include "document/CsvReader.h"

#include "app/UnicodeText.h"

#include <wx/intl.h>

#include <algorithm>
#include <string>

namespace {

// LF, CRLF, or a CR alone as older spreadsheets on the Mac write it.
bool LineEndAt(const char* data, std::size_t pos) { return data[pos] == '\n' || data[pos] == '\r'; }

// A character no window text may hold: the C0 and C1 controls but for the tab
// and the line feed of a quoted line break, DEL, and what XML cannot carry.
bool IsRefusedChar(wxUniChar c)
{
    const wxUint32 u = c.GetValue();
    if (u == '\t' || u == '\n')
        return false;
    return u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0xFFFE || u == 0xFFFF;
}

// The separator is whichever of the two the first line uses first, outside quotes.
char FindSeparator(const char* data, std::size_t size, std::size_t pos)
{
    bool quoted = false;
    for (; pos < size; ++pos) {
        const char c = data[pos];
        if (c == '"')
            quoted = !quoted; // a doubled quote toggles twice
        else if (!quoted && (c == ',' || c == ';'))
            return c;
        else if (!quoted && (c == '\n' || c == '\r'))
            break;
    }
    return ',';
}

class CsvParser {
public:
    CsvParser(const char* data, std::size_t size, std::size_t maxRecords)
        : m_data(data), m_size(size), m_maxRecords(maxRecords)
    {
    }

    CsvTable Parse()
    {
        static const char BOM[] = "\xEF\xBB\xBF";
        if (m_size >= 3 && std::string(m_data, 3) == BOM)
            m_pos = 3;
        m_separator = FindSeparator(m_data, m_size, m_pos);
        while (m_pos < m_size) {
            if (LineEndAt(m_data, m_pos)) {
                SkipLineEnd();
                continue;
            }
            if (m_table.rows.size() == m_maxRecords) {
                m_table.moreRecords = true;
                break;
            }
            if (!ParseRecord())
                break;
        }
        return std::move(m_table);
    }

private:
    void SkipLineEnd()
    {
        const bool crlf = m_data[m_pos] == '\r' && m_pos + 1 < m_size && m_data[m_pos + 1] == '\n';
        m_pos += crlf ? 2 : 1;
        ++m_line;
    }

    // False when the rest of the file cannot be read as records.
    bool ParseRecord()
    {
        CsvRow row;
        row.line = m_line;
        for (;;) {
            std::string field;
            const int column = static_cast<int>(row.fields.size()) + 1;
            const int fieldLine = m_line;
            if (m_pos < m_size && m_data[m_pos] == '"') {
                if (!ParseQuoted(field)) {
                    Problem(wxString::Format(_("riga %d, colonna %d: virgolette non chiuse"), fieldLine, column));
                    return false;
                }
                if (m_pos < m_size && m_data[m_pos] != m_separator && !LineEndAt(m_data, m_pos)) {
                    Problem(wxString::Format(
                        _("riga %d, colonna %d: testo dopo le virgolette di chiusura"), m_line, column));
                    SkipUnquoted();
                }
            } else {
                const std::size_t start = m_pos;
                SkipUnquoted();
                field.assign(m_data + start, std::min(m_pos - start, MAX_CSV_FIELD_BYTES + 1));
            }
            if (field.size() > MAX_CSV_FIELD_BYTES) {
                Problem(wxString::Format(_("riga %d, colonna %d: il campo supera %d byte"), fieldLine, column,
                    static_cast<int>(MAX_CSV_FIELD_BYTES)));
                row.fields.emplace_back();
            } else {
                row.fields.push_back(ToText(field, fieldLine, column));
            }
            if (m_pos < m_size && m_data[m_pos] == m_separator) {
                ++m_pos;
                continue;
            }
            if (m_pos < m_size)
                SkipLineEnd();
            break;
        }
        m_table.rows.push_back(std::move(row));
        return true;
    }

    // From the opening quote to just past the closing one; false when the file ends first.
    bool ParseQuoted(std::string& field)
    {
        ++m_pos;
        while (m_pos < m_size) {
            const char c = m_data[m_pos];
            if (c == '"') {
                if (m_pos + 1 < m_size && m_data[m_pos + 1] == '"') {
                    field += '"';
                    m_pos += 2;
                    continue;
                }
                ++m_pos;
                return true;
            }
            // Past the bound the rest is only skipped: the field is refused anyway.
            const bool room = field.size() <= MAX_CSV_FIELD_BYTES;
            if (LineEndAt(m_data, m_pos)) {
                if (room)
                    field += '\n';
                SkipLineEnd();
                continue;
            }
            if (room)
                field += c;
            ++m_pos;
        }
        return false;
    }

    void SkipUnquoted()
    {
        while (m_pos < m_size && m_data[m_pos] != m_separator && !LineEndAt(m_data, m_pos))
            ++m_pos;
    }

    wxString ToText(const std::string& bytes, int line, int column)
    {
        // The toolkit gives an empty text for bytes it cannot decode.
        const wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
        if ((text.empty() && !bytes.empty()) || !IsUnicodeText(text)) {
            Problem(wxString::Format(_("riga %d, colonna %d: il testo non e' in UTF-8"), line, column));
            return wxString();
        }
        for (const wxUniChar c : text)
            if (IsRefusedChar(c)) {
                Problem(wxString::Format(_("riga %d, colonna %d: carattere non ammesso U+%04X"), line, column,
                    static_cast<unsigned>(c.GetValue())));
                return wxString();
            }
        return text;
    }

    void Problem(const wxString& text)
    {
        if (m_table.problems.size() < MAX_LISTED_PROBLEMS)
            m_table.problems.push_back(text);
        else
            ++m_table.unlistedProblems;
    }

    const char* m_data;
    std::size_t m_size;
    std::size_t m_maxRecords;
    std::size_t m_pos = 0;
    int m_line = 1;
    char m_separator = ',';
    CsvTable m_table;
};

} // namespace

CsvTable ParseCsv(const char* data, std::size_t size, std::size_t maxRecords)
{
    return CsvParser(data, size, maxRecords).Parse();
}
