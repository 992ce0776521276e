#pragma once

#include <wx/string.h>

#include <cstddef>

// What the parser reports, in document order. Element names and character
// data are UTF-8. A handler may throw std::bad_alloc: the parse then fails
// with the out-of-memory reason.
class XmlStreamHandler {
public:
    virtual ~XmlStreamHandler() = default;
    virtual void StartElement(const char* name) = 0;
    virtual void EndElement() = 0;
    // Character data arrives in pieces; entity references come as pieces of their own.
    virtual void CharacterData(const char* text, std::size_t length) = 0;
    virtual void StartCdata() = 0;
    virtual void EndCdata() = 0;
    // A comment or a processing instruction: it splits the text around it.
    virtual void OtherMarkup() = 0;
};

// A streaming XML parser over expat, fed piece by piece, that refuses early
// what no job file looks like: a start that is not '<' (after an optional
// byte order mark and white space, UTF-16 included), a DOCTYPE, and nesting
// deeper than maxDepth. Encodings are those of the toolkit's XML documents:
// expat's own plus any 8-bit encoding the toolkit can convert.
class XmlStreamParser {
public:
    XmlStreamParser(XmlStreamHandler& handler, int maxDepth);
    ~XmlStreamParser();
    XmlStreamParser(const XmlStreamParser&) = delete;
    XmlStreamParser& operator=(const XmlStreamParser&) = delete;

    // Parses the next piece of the file; last marks the end of the file.
    // Returns false once the document is refused; Reason() then says why.
    bool Feed(const char* data, std::size_t size, bool last);

    // Stops the parse from inside a handler.
    void Fail(const wxString& reason);

    bool Failed() const { return m_failed; }
    // A translated sentence for the user.
    const wxString& Reason() const { return m_reason; }

    static wxString OutOfMemoryReason();

private:
    enum class Start { Unknown, Xml, NotXml };
    Start CheckStart(const char* data, std::size_t size, bool last);
    Start ScanUnits(const unsigned char* bytes, std::size_t size);
    wxString ParserErrorReason() const;

    static void OnStartElement(void* self, const char* name, const char** attributes);
    static void OnEndElement(void* self, const char* name);
    static void OnCharacterData(void* self, const char* text, int length);
    static void OnStartCdata(void* self);
    static void OnEndCdata(void* self);
    static void OnComment(void* self, const char* text);
    static void OnProcessingInstruction(void* self, const char* target, const char* data);
    static void OnStartDoctype(
        void* self, const char* name, const char* systemId, const char* publicId, int hasInternalSubset);
    template <typename Call> static void Guarded(void* self, Call call);

    XmlStreamHandler& m_handler;
    struct XML_ParserStruct* m_parser;
    const int m_maxDepth;
    int m_depth = 0;
    bool m_parsing = false;
    bool m_failed = false;
    wxString m_reason;

    // Leading bytes seen while the start of the file is still undecided.
    Start m_start = Start::Unknown;
    unsigned char m_head[4] = {};
    std::size_t m_headSize = 0;
    std::size_t m_unitSize = 1; // 2 for UTF-16
    bool m_bigEndian = false;
    std::size_t m_pending = 0; // bytes of the unit being read that were seen already
    unsigned m_unit = 0;
};
