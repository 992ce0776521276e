/*
 * Turns a job into its XML file by appending text straight to a string. JobFileBytes makes the
 * whole document from the same Append functions that can be called separately: head, then start,
 * body and end of each window in order, then tail. Each of these creates its own XmlText at a
 * fixed depth, so nothing but the output string passes between them, and it is the order of calls
 * that makes the tags balance. The values come from the field tables, while the containers and
 * their counts are written here.
 */
#include "document/JobFileWriter.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/Constants.h"
#include "document/Commessa.h"
#include "document/JobFileFields.h"

namespace {

// Characters XML 1.0 cannot carry at all; a file holding them could not be read back.
bool IsXmlChar(wchar_t c)
{
    // The gaps leave out the other control characters, the surrogates D800 to DFFF, and FFFE and
    // FFFF.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

void AppendUtf8(std::string& out, wchar_t c)
{
    const auto u = static_cast<unsigned long>(c);
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        // The lead byte carries the high bits and each following byte six more: U+00E8 becomes C3
        // A8, as E8 >> 6 is 3 and E8 & 3F is 28.
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (u >> 18));
        out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
}

// Writes the job document directly, byte for byte as the toolkit's XML
// writer lays it out with two spaces of indentation (same escaping: &, <,
// > and carriage return), but in one pass without building a tree.
class XmlText {
public:
    // Appends to out, at depth levels of nesting.
    XmlText(std::string& out, std::size_t depth) : m_out(out), m_depth(depth) { }

    void Declaration() { m_out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"; }

    // The tag is indented at the present depth and only what follows goes one level deeper.
    void Open(const std::string& name)
    {
        Indent();
        m_out += '<';
        m_out += name;
        m_out += ">\n";
        ++m_depth;
    }

    void Close(const std::string& name)
    {
        // Lowered before indenting, so the end tag lines up with its start tag. The depth is
        // unsigned, so it must be at least 1 here.
        --m_depth;
        Indent();
        m_out += "</";
        m_out += name;
        m_out += ">\n";
    }

    void Text(const char* name, const wxString& text)
    {
        Indent();
        m_out += '<';
        m_out += name;
        m_out += '>';
        for (wxString::const_iterator it = text.begin(); it != text.end(); ++it) {
            const wchar_t c = *it;
            switch (c) {
            case L'&': m_out += "&amp;"; break;
            case L'<': m_out += "&lt;"; break;
            case L'>': m_out += "&gt;"; break;
            // A parser turns a bare carriage return into a line feed; written as a reference it
            // survives reading.
            case L'\r': m_out += "&#xD;"; break;
            default:
                // A character XML cannot carry is dropped and the rest of the text is kept.
                if (IsXmlChar(c))
                    AppendUtf8(m_out, c);
            }
        }
        m_out += "</";
        m_out += name;
        m_out += ">\n";
    }

    void Int(const char* name, int value)
    {
        Indent();
        // The name goes in twice, beside 6 fixed characters, up to 11 for the number and the
        // ending null, so names may have up to 39 characters.
        char buffer[96];
        const int n = std::snprintf(buffer, sizeof buffer, "<%s>%d</%s>\n", name, value, name);
        m_out.append(buffer, static_cast<std::size_t>(n));
    }

    // Flags are stored as 1 or 0, not as words.
    void Bool(const char* name, bool value) { Int(name, value ? 1 : 0); }

private:
    void Indent() { m_out.append(2 * m_depth, ' '); }

    std::string& m_out;
    std::size_t m_depth;
};

// Depth of a window element: kvx_root > Serramenti > SerramentoN.
constexpr std::size_t WINDOW_DEPTH = 2;

// "Serramento0", "Articolo12"
std::string IndexedName(const char* prefix, std::size_t index) { return prefix + std::to_string(index); }

template <typename Record>
void WriteFields(XmlText& xml, const Record& record, const std::vector<JobFileField<Record>>& fields)
{
    // Only the member pointer matching the field's kind is followed.
    for (const JobFileField<Record>& field : fields) {
        switch (field.kind) {
        case FieldKind::Text: xml.Text(field.name, record.*field.text); break;
        case FieldKind::Int: xml.Int(field.name, record.*field.number); break;
        case FieldKind::Bool: xml.Bool(field.name, record.*field.flag); break;
        }
    }
}

void WriteArticle(XmlText& xml, const CArticolo& a, std::size_t index)
{
    const std::string element = IndexedName("Articolo", index);
    xml.Open(element);
    WriteFields(xml, a, ArticleFieldList());
    xml.Close(element);
}

void WriteWindowBody(XmlText& xml, const CSerramento& s)
{
    WriteFields(xml, s, WindowFieldList());
    xml.Open("Articoli");
    // The count comes before the articles and must equal the elements after it, numbered from 0:
    // three articles are Articolo0 to Articolo2.
    xml.Int("Numero", static_cast<int>(s.Articoli.size()));
    for (std::size_t i = 0; i < s.Articoli.size(); ++i)
        WriteArticle(xml, s.Articoli[i], i);
    xml.Close("Articoli");
}

} // namespace

void AppendJobFileHead(std::string& out, const CCommessa& job)
{
    XmlText xml(out, 0);
    xml.Declaration();
    xml.Open("kvx_root");
    xml.Text("Versione", PROGRAM_VERSION);
    WriteFields(xml, job, HeaderFieldList());
    // Serramenti and kvx_root are left open for the windows to follow; AppendJobFileTail closes
    // them.
    xml.Open("Serramenti");
    xml.Int("Numero", static_cast<int>(job.Serramenti.size()));
}

void AppendWindowBody(std::string& out, const CSerramento& window)
{
    XmlText xml(out, WINDOW_DEPTH + 1);
    WriteWindowBody(xml, window);
}

void AppendWindowStart(std::string& out, std::size_t index)
{
    XmlText xml(out, WINDOW_DEPTH);
    xml.Open(IndexedName("Serramento", index));
}

void AppendWindowEnd(std::string& out, std::size_t index)
{
    // One deeper than the start tag, because Close steps back a level before it indents: from 3 to
    // 2, four spaces.
    XmlText xml(out, WINDOW_DEPTH + 1);
    xml.Close(IndexedName("Serramento", index));
}

void AppendJobFileTail(std::string& out)
{
    // Depth 2 is inside Serramenti: its end tag lands at level 1 and the root's at level 0.
    XmlText xml(out, 2);
    xml.Close("Serramenti");
    xml.Close("kvx_root");
}

// A window with 10 articles counts as 4224 bytes. Long texts may exceed this, which costs only a
// reallocation.
std::size_t EstimatedWindowBytes(const CSerramento& window) { return 1024 + 320 * window.Articoli.size(); }

std::string JobFileBytes(const CCommessa& job)
{
    // Reserving about the final size spares copying a large document while it grows.
    std::size_t size = 1024;
    for (const CSerramento& s : job.Serramenti)
        size += EstimatedWindowBytes(s);
    std::string bytes;
    bytes.reserve(size);
    AppendJobFileHead(bytes, job);
    for (std::size_t i = 0; i < job.Serramenti.size(); ++i) {
        AppendWindowStart(bytes, i);
        AppendWindowBody(bytes, job.Serramenti[i]);
        AppendWindowEnd(bytes, i);
    }
    AppendJobFileTail(bytes);
    return bytes;
}
