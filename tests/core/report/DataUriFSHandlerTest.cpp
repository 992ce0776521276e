// "data:" addresses read through the toolkit's virtual file system, as the
// HTML printing reads the images of the workshop print.

#include <gtest/gtest.h>
#include <wx/filesys.h>
#include <wx/mstream.h>

#include <memory>
#include <string>

#include "report/DataUriFSHandler.h"

namespace {

// The bytes behind an address, or "<none>" when the file system cannot open it.
std::string Open(const wxString& address, wxString* mimeType = nullptr)
{
    DataUriFSHandler::Register();
    wxFileSystem fs;
    std::unique_ptr<wxFSFile> file(fs.OpenFile(address, wxFS_READ | wxFS_SEEKABLE));
    if (!file)
        return "<none>";
    if (mimeType)
        *mimeType = file->GetMimeType();
    wxInputStream* stream = file->GetStream();
    EXPECT_TRUE(stream->IsSeekable());
    std::string bytes;
    char buffer[1024];
    while (stream->Read(buffer, sizeof buffer).LastRead() > 0)
        bytes.append(buffer, stream->LastRead());
    return bytes;
}

} // namespace

TEST(DataUriFSHandler, OpensWhatTheAddressHolds)
{
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff", 17);
    ASSERT_EQ(DataUriFSHandler::PngAddress(png), "data:image/png;base64,iVBORw0KGgoAAAANSUhEUv8=");
    const struct {
        wxString address;
        std::string bytes;
        const char* mimeType;
    } cases[] = {
        {DataUriFSHandler::PngAddress(png), png, "image/png"},
        {"data:image/PNG;BASE64,iVBO Rw0K\nGgo=", "\x89PNG\r\n\x1a\n", "image/png"},
        {"data:,a%20b%2C%C3%A8", "a b,\xc3\xa8", "text/plain"},
        {"data:text/html;charset=utf-8,<b>x</b>", "<b>x</b>", "text/html"},
        {"data:,", "", "text/plain"},
        {"data:image/png;base64,", "", "image/png"},
        {"data:image/png;base64,@@@@", "<none>", ""},
        {"data:image/png;base64", "<none>", ""},
        {"image/png;base64,iVBO", "<none>", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        wxString mimeType;
        EXPECT_EQ(Open(c.address, &mimeType), c.bytes);
        EXPECT_EQ(mimeType, c.mimeType);
    }
    // Picture names and local paths stay with the other handlers.
    DataUriFSHandler handler;
    EXPECT_FALSE(handler.CanOpen("SingolaLGrande.gif"));
    EXPECT_FALSE(handler.CanOpen("file:/tmp/data:,x"));
}
