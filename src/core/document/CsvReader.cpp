#include "document/CsvReader.h"

#include "app/UnicodeText.h"

#include <wx/intl.h>

#include <string>

namespace {

bool LineEndAt(const char* data, std::size_t size, std::size_t pos)
{
    return data[pos] == '\n' || (data[pos] == '\r' && pos + 1 < size && data[pos + 1] == '\n');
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
        else if (!quoted && c == '\n')
            break;
    }
    return ',';
}

class CsvParser {
public:
    CsvParser(const char* data, std::size_t size) : m_data(data), m_size(size) { }

    CsvTable Parse()
    {
        static const char BOM[] = "\xEF\xBB\xBF";
        if (m_size >= 3 && std::string(m_data, 3) == BOM)
            m_pos = 3;
        m_separator = FindSeparator(m_data, m_size, m_pos);
        while (m_pos < m_size) {
            if (LineEndAt(m_data, m_size, m_pos)) {
                SkipLineEnd();
                continue;
            }
            if (!ParseRecord())
                break;
        }
        return std::move(m_table);
    }

private:
    void SkipLineEnd()
    {
        m_pos += m_data[m_pos] == '\r' ? 2 : 1;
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
                    m_table.problems.push_back(
                        wxString::Format(_("riga %d, colonna %d: virgolette non chiuse"), fieldLine, column));
                    return false;
                }
                if (m_pos < m_size && m_data[m_pos] != m_separator && !LineEndAt(m_data, m_size, m_pos)) {
                    m_table.problems.push_back(wxString::Format(
                        _("riga %d, colonna %d: testo dopo le virgolette di chiusura"), m_line, column));
                    SkipUnquoted();
                }
            } else {
                const std::size_t start = m_pos;
                SkipUnquoted();
                field.assign(m_data + start, m_pos - start);
            }
            row.fields.push_back(ToText(field, fieldLine, column));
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
            if (LineEndAt(m_data, m_size, m_pos)) {
                field += '\n';
                SkipLineEnd();
                continue;
            }
            field += c;
            ++m_pos;
        }
        return false;
    }

    void SkipUnquoted()
    {
        while (m_pos < m_size && m_data[m_pos] != m_separator && !LineEndAt(m_data, m_size, m_pos))
            ++m_pos;
    }

    wxString ToText(const std::string& bytes, int line, int column)
    {
        // The toolkit gives an empty text for bytes it cannot decode.
        const wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
        if ((text.empty() && !bytes.empty()) || !IsUnicodeText(text)) {
            m_table.problems.push_back(
                wxString::Format(_("riga %d, colonna %d: il testo non e' in UTF-8"), line, column));
            return wxString();
        }
        return text;
    }

    const char* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
    int m_line = 1;
    char m_separator = ',';
    CsvTable m_table;
};

} // namespace

CsvTable ParseCsv(const char* data, std::size_t size) { return CsvParser(data, size).Parse(); }
