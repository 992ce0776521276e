#include "document/WindowListImport.h"

#include <wx/intl.h>

#include <climits>
#include <cstdint>
#include <string>

#include "app/PosixFile.h"
#include "document/CsvReader.h"
#include "document/JobFileFields.h"

namespace {

using Kind = WindowField::Kind;

const WindowField* FindField(const wxString& name)
{
    for (const WindowField& field : WindowFieldList())
        if (name.CmpNoCase(field.name) == 0)
            return &field;
    return nullptr;
}

bool IsBlank(wxUniChar c) { return c == ' ' || c == '\t'; }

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
    std::size_t i = 0;
    bool negative = false;
    if (i < text.length() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.length())
        return false;
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(INT_MIN) : INT_MAX;
    std::int64_t magnitude = 0;
    for (; i < text.length(); ++i) {
        const wxUniChar c = text[i];
        if (c < '0' || c > '9')
            return false;
        magnitude = magnitude * 10 + (static_cast<int>(c.GetValue()) - '0');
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

private:
    struct Column {
        wxString name; // as the header writes it
        const WindowField* field = nullptr;
    };

    void Problem(const wxString& text) { m_result.problems.push_back(text); }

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
                for (const Column& earlier : m_columns)
                    if (earlier.field == column.field) {
                        Problem(wxString::Format(
                            _("riga %d, colonna %d (%s): colonna ripetuta"), header.line, number, column.name));
                        column.field = nullptr;
                        break;
                    }
            }
            m_columns.push_back(column);
        }
    }

    void ReadRow(const CsvRow& row)
    {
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
            window.*field.text = cell;
            return;
        }
        const wxString text = Trimmed(cell);
        if (text.empty())
            return; // the record's default
        int value = 0;
        if (!ParseWholeNumber(text, value)) {
            Problem(wxString::Format(
                _("riga %d, colonna %d (%s): \"%s\" non e' un numero intero"), line, number, name, Shown(cell)));
        } else if (field.kind == Kind::Int) {
            window.*field.number = value;
        } else if (value == 0 || value == 1) {
            window.*field.flag = value == 1;
        } else {
            Problem(
                wxString::Format(_("riga %d, colonna %d (%s): \"%s\" non e' 0 o 1"), line, number, name, Shown(cell)));
        }
    }

    WindowListImport& m_result;
    std::vector<Column> m_columns;
};

} // namespace

WindowListImport ImportWindowList(const char* data, std::size_t size)
{
    WindowListImport result;
    const CsvTable table = ParseCsv(data, size);
    if (!table.problems.empty()) {
        result.problems = table.problems;
        return result;
    }
    ListReader(result).Read(table);
    if (!result.problems.empty())
        result.windows.clear();
    return result;
}

WindowListImport ImportWindowListFile(const wxString& path)
{
    std::string bytes;
    wxString error;
    if (!ReadWholeFile(path, bytes, error)) {
        WindowListImport failed;
        failed.problems.push_back(wxString::Format(_("Impossibile leggere il file: %s"), error));
        return failed;
    }
    return ImportWindowList(bytes.data(), bytes.size());
}

wxString WindowListRefusal(const wxString& path, const std::vector<wxString>& problems)
{
    wxString message = wxString::Format(_("Nessun serramento importato da %s:"), path);
    for (const wxString& problem : problems)
        message += "\n" + problem;
    return message;
}
