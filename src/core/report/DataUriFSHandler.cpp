/*
 * Serves the content of a "data:" address from memory. OpenFile splits the address at its first
 * comma into header and data, decodes the data and returns it as a stream; PngAddress builds
 * addresses that OpenFile can read back. Register has to run before a document with such addresses
 * is loaded.
 */
#include "report/DataUriFSHandler.h"

#include <wx/base64.h>
#include <wx/datetime.h>
#include <wx/mstream.h>
#include <wx/uri.h>

namespace {

const char* const Scheme = "data:";

} // namespace

bool DataUriFSHandler::CanOpen(const wxString& location) { return location.StartsWith(Scheme); }

wxFSFile* DataUriFSHandler::OpenFile(wxFileSystem&, const wxString& location)
{
    const size_t comma = location.find(',');
    if (!location.StartsWith(Scheme) || comma == wxString::npos)
        return nullptr;
    const size_t start = wxStrlen(Scheme);
    const wxString header = location.substr(start, comma - start);
    const wxString data = location.substr(comma + 1);
    // For "data:image/png;base64,..." the header is "image/png;base64" and the type "image/png";
    // "data:,hi" has an empty header and counts as plain text.
    wxString mimeType = header.BeforeFirst(';').Lower();
    if (mimeType.empty())
        mimeType = "text/plain";

    wxMemoryOutputStream bytes;
    if (header.Lower().EndsWith(";base64")) {
        // An empty buffer is the decoder's only sign of a bad text.
        const wxMemoryBuffer decoded = wxBase64Decode(data, wxBase64DecodeMode_SkipWS);
        if (decoded.IsEmpty() && !data.empty())
            return nullptr;
        bytes.Write(decoded.GetData(), decoded.GetDataLen());
    } else {
        const wxString unescaped = wxURI::Unescape(data);
        const wxScopedCharBuffer text = unescaped.utf8_str();
        bytes.Write(text.data(), text.length());
    }
    // The input stream takes its own copy of the bytes; it cannot copy none.
    wxInputStream* stream
        = bytes.GetLength() > 0 ? new wxMemoryInputStream(bytes) : new wxMemoryInputStream(nullptr, 0);
    return new wxFSFile(stream, location, mimeType, wxString(), wxDateTime::Now());
}

void DataUriFSHandler::Register()
{
    // CanOpen accepts this probe address, so a handler added earlier is found. The file system
    // owns the new one and deletes it.
    if (!wxFileSystem::HasHandlerForPath("data:,"))
        wxFileSystem::AddHandler(new DataUriFSHandler);
}

wxString DataUriFSHandler::PngAddress(const std::string& bytes)
{
    return "data:image/png;base64," + wxBase64Encode(bytes.data(), bytes.size());
}
