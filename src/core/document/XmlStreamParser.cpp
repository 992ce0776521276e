#include "document/XmlStreamParser.h"

#include <expat.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/strconv.h>

#include <limits>
#include <new>

namespace {

bool IsXmlSpace(unsigned c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Encodings expat does not know: the toolkit reads 8-bit ones by converting
// every byte on its own (an unknown name converts as ISO-8859-1). Bytes that
// do not give exactly one character are invalid in the document.
int OnUnknownEncoding(void*, const XML_Char* name, XML_Encoding* info)
{
    wxLogNull quiet;
    const wxCSConv conv(wxString::FromUTF8(name));
    info->map[0] = 0;
    for (int byte = 1; byte < 256; ++byte) {
        const char in = static_cast<char>(byte);
        wchar_t out[2] = {};
        const std::size_t length = conv.ToWChar(out, 2, &in, 1);
        info->map[byte] = length == 1 ? static_cast<int>(out[0]) : -1;
    }
    info->data = nullptr;
    info->convert = nullptr;
    info->release = nullptr;
    return XML_STATUS_OK;
}

// Expat's messages are English and technical; the user gets ours.
wxString ErrorText(XML_Error code)
{
    switch (code) {
    case XML_ERROR_SYNTAX: return _("sintassi non valida");
    case XML_ERROR_NO_ELEMENTS: return _("il documento e' vuoto o incompleto");
    case XML_ERROR_INVALID_TOKEN: return _("carattere o marcatore non valido");
    case XML_ERROR_UNCLOSED_TOKEN: return _("marcatore incompleto");
    case XML_ERROR_PARTIAL_CHAR: return _("carattere incompleto");
    case XML_ERROR_TAG_MISMATCH: return _("il tag di chiusura non corrisponde a quello di apertura");
    case XML_ERROR_DUPLICATE_ATTRIBUTE: return _("attributo ripetuto");
    case XML_ERROR_JUNK_AFTER_DOC_ELEMENT: return _("contenuto dopo la fine del documento");
    case XML_ERROR_UNDEFINED_ENTITY: return _("entita' non definita");
    case XML_ERROR_BAD_CHAR_REF: return _("riferimento a un carattere non valido");
    case XML_ERROR_MISPLACED_XML_PI: return _("dichiarazione XML fuori posto");
    case XML_ERROR_XML_DECL: return _("dichiarazione XML non valida");
    case XML_ERROR_UNKNOWN_ENCODING: return _("codifica dei caratteri sconosciuta");
    case XML_ERROR_INCORRECT_ENCODING: return _("i caratteri non corrispondono alla codifica dichiarata");
    case XML_ERROR_UNCLOSED_CDATA_SECTION: return _("sezione CDATA non chiusa");
    default: return _("documento XML non valido");
    }
}

} // namespace

wxString XmlStreamParser::OutOfMemoryReason() { return _("Memoria insufficiente per leggere il file."); }

XmlStreamParser::XmlStreamParser(XmlStreamHandler& handler, int maxDepth)
    : m_handler(handler), m_parser(XML_ParserCreate(nullptr)), m_maxDepth(maxDepth)
{
    if (!m_parser)
        throw std::bad_alloc();
    XML_SetUserData(m_parser, this);
    XML_SetElementHandler(m_parser, OnStartElement, OnEndElement);
    XML_SetCharacterDataHandler(m_parser, OnCharacterData);
    XML_SetCdataSectionHandler(m_parser, OnStartCdata, OnEndCdata);
    XML_SetCommentHandler(m_parser, OnComment);
    XML_SetProcessingInstructionHandler(m_parser, OnProcessingInstruction);
    XML_SetStartDoctypeDeclHandler(m_parser, OnStartDoctype);
    XML_SetUnknownEncodingHandler(m_parser, OnUnknownEncoding, nullptr);
}

XmlStreamParser::~XmlStreamParser() { XML_ParserFree(m_parser); }

void XmlStreamParser::Fail(const wxString& reason)
{
    if (m_failed)
        return;
    m_failed = true;
    m_reason = reason;
    if (m_parsing)
        XML_StopParser(m_parser, XML_FALSE);
}

bool XmlStreamParser::Feed(const char* data, std::size_t size, bool last)
{
    if (m_failed)
        return false;
    if (m_start == Start::Unknown) {
        m_start = CheckStart(data, size, last);
        if (m_start == Start::Unknown && last)
            m_start = Start::NotXml;
        if (m_start == Start::NotXml) {
            Fail(_("Il file non e' un file XML."));
            return false;
        }
    }
    // Expat takes int lengths: hand large pieces over in parts.
    const std::size_t most = static_cast<std::size_t>(std::numeric_limits<int>::max() / 2);
    do {
        const std::size_t part = size < most ? size : most;
        size -= part;
        m_parsing = true;
        const XML_Status status = XML_Parse(m_parser, data, static_cast<int>(part), last && size == 0);
        m_parsing = false;
        if (status != XML_STATUS_OK) {
            if (!m_failed) {
                m_failed = true;
                m_reason = ParserErrorReason();
            }
            return false;
        }
        data += part;
    } while (size > 0);
    return !m_failed;
}

// Looks at the first units of the file, after an optional byte order mark:
// white space may come first, then a job file starts with '<'. Decided as
// soon as one unit that is not white space is seen.
XmlStreamParser::Start XmlStreamParser::CheckStart(const char* data, std::size_t size, bool last)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    std::size_t at = 0;
    if (m_headSize < sizeof m_head) {
        // The byte order mark and the width of a unit are told by the first four bytes.
        while (m_headSize < sizeof m_head && at < size)
            m_head[m_headSize++] = bytes[at++];
        if (m_headSize < sizeof m_head && !last)
            return Start::Unknown;
        std::size_t bom = 0;
        if (m_headSize >= 3 && m_head[0] == 0xEF && m_head[1] == 0xBB && m_head[2] == 0xBF) {
            bom = 3;
        } else if (m_headSize >= 2 && m_head[0] == 0xFE && m_head[1] == 0xFF) {
            bom = 2;
            m_unitSize = 2;
            m_bigEndian = true;
        } else if (m_headSize >= 2 && m_head[0] == 0xFF && m_head[1] == 0xFE) {
            bom = 2;
            m_unitSize = 2;
        } else if (m_headSize >= 2 && (m_head[0] == 0 || m_head[1] == 0)) {
            // UTF-16 without a byte order mark, as expat recognises it
            m_unitSize = 2;
            m_bigEndian = m_head[0] == 0;
        }
        // The head bytes past the mark are the first units.
        const Start verdict = ScanUnits(m_head + bom, m_headSize - bom);
        if (verdict != Start::Unknown)
            return verdict;
    }
    return ScanUnits(bytes + at, size - at);
}

XmlStreamParser::Start XmlStreamParser::ScanUnits(const unsigned char* bytes, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i) {
        if (m_unitSize == 2) {
            const unsigned shift = (m_pending == 0) == m_bigEndian ? 8 : 0;
            m_unit |= static_cast<unsigned>(bytes[i]) << shift;
            if (++m_pending < 2)
                continue;
        } else {
            m_unit = bytes[i];
        }
        const unsigned unit = m_unit;
        m_unit = 0;
        m_pending = 0;
        if (unit == '<')
            return Start::Xml;
        if (!IsXmlSpace(unit))
            return Start::NotXml;
    }
    return Start::Unknown;
}

wxString XmlStreamParser::ParserErrorReason() const
{
    const XML_Error code = XML_GetErrorCode(m_parser);
    if (code == XML_ERROR_NO_MEMORY)
        return XmlStreamParser::OutOfMemoryReason();
    // Expat counts columns from 0; people count from 1.
    return wxString::Format(_("Errore XML alla riga %lu, colonna %lu: %s."),
        static_cast<unsigned long>(XML_GetCurrentLineNumber(m_parser)),
        static_cast<unsigned long>(XML_GetCurrentColumnNumber(m_parser)) + 1, ErrorText(code));
}

// Handlers run inside expat, which is C: nothing may be thrown through it.
template <typename Call> void XmlStreamParser::Guarded(void* self, Call call)
{
    auto* parser = static_cast<XmlStreamParser*>(self);
    if (parser->m_failed)
        return;
    try {
        call(*parser);
    } catch (const std::bad_alloc&) {
        parser->Fail(XmlStreamParser::OutOfMemoryReason());
    }
}

void XmlStreamParser::OnStartElement(void* self, const char* name, const char**)
{
    Guarded(self, [name](XmlStreamParser& p) {
        if (++p.m_depth > p.m_maxDepth)
            p.Fail(_("Gli elementi del file sono annidati troppo in profondita'."));
        else
            p.m_handler.StartElement(name);
    });
}

void XmlStreamParser::OnEndElement(void* self, const char*)
{
    Guarded(self, [](XmlStreamParser& p) {
        --p.m_depth;
        p.m_handler.EndElement();
    });
}

void XmlStreamParser::OnCharacterData(void* self, const char* text, int length)
{
    Guarded(self, [=](XmlStreamParser& p) { p.m_handler.CharacterData(text, static_cast<std::size_t>(length)); });
}

void XmlStreamParser::OnStartCdata(void* self)
{
    Guarded(self, [](XmlStreamParser& p) { p.m_handler.StartCdata(); });
}

void XmlStreamParser::OnEndCdata(void* self)
{
    Guarded(self, [](XmlStreamParser& p) { p.m_handler.EndCdata(); });
}

void XmlStreamParser::OnComment(void* self, const char*)
{
    Guarded(self, [](XmlStreamParser& p) { p.m_handler.OtherMarkup(); });
}

void XmlStreamParser::OnProcessingInstruction(void* self, const char*, const char*)
{
    Guarded(self, [](XmlStreamParser& p) { p.m_handler.OtherMarkup(); });
}

// Entity declarations would change the text in ways the writer never does.
void XmlStreamParser::OnStartDoctype(void* self, const char*, const char*, const char*, int)
{
    Guarded(
        self, [](XmlStreamParser& p) { p.Fail(_("Il file contiene una dichiarazione DOCTYPE, che non e' ammessa.")); });
}
