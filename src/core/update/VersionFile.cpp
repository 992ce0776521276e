/*
 * Turns the raw bytes of a version file into text, takes its first two words, and compares
 * versions as text. Undecodable input ends as empty fields rather than an error, so callers must
 * test for them.
 */
#include "update/VersionFile.h"

#include "app/UnicodeText.h"

#include <wx/strconv.h>
#include <wx/tokenzr.h>

namespace {

bool StartsWith(const std::string& bytes, const char* prefix, std::size_t length)
{
    // The length is passed explicitly because some marks contain zero bytes, which would end a C
    // string early.
    return bytes.size() >= length && bytes.compare(0, length, prefix, length) == 0;
}

wxString Decode(const std::string& bytes)
{
    // UTF-32 first: its little-endian mark begins with the UTF-16 one.
    if (StartsWith(bytes, "\xFF\xFE\x00\x00", 4))
        return wxString(bytes.data() + 4, wxMBConvUTF32LE(), bytes.size() - 4);
    if (StartsWith(bytes, "\x00\x00\xFE\xFF", 4))
        return wxString(bytes.data() + 4, wxMBConvUTF32BE(), bytes.size() - 4);
    if (StartsWith(bytes, "\xFF\xFE", 2))
        return wxString(bytes.data() + 2, wxMBConvUTF16LE(), bytes.size() - 2);
    if (StartsWith(bytes, "\xFE\xFF", 2))
        return wxString(bytes.data() + 2, wxMBConvUTF16BE(), bytes.size() - 2);
    if (StartsWith(bytes, "\xEF\xBB\xBF", 3))
        return wxString::FromUTF8(bytes.data() + 3, bytes.size() - 3);
    return wxString::FromUTF8(bytes.data(), bytes.size());
}

} // namespace

VersionFile ParseVersionFile(const std::string& bytes)
{
    VersionFile file;
    wxString text = Decode(bytes);
    if (!IsUnicodeText(text))
        text.clear(); // as an answer that cannot be decoded at all
    // wxTOKEN_STRTOK merges adjacent delimiters, so "0.82\r\n\r\na.zip" gives "0.82" and "a.zip"
    // with no empty word between; a single word leaves fileName empty.
    wxStringTokenizer words(text, " \t\r\n", wxTOKEN_STRTOK);
    if (words.HasMoreTokens())
        file.version = words.GetNextToken();
    if (words.HasMoreTokens())
        file.fileName = words.GetNextToken();
    return file;
}

// Equal versions are not newer, and neither is an empty remote one.
bool IsNewerVersion(const wxString& remote, const wxString& local) { return remote.compare(local) > 0; }
