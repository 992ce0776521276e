#pragma once

#include <wx/filesys.h>

#include <string>

// Opens "data:" addresses ("data:[<media type>][;base64],<data>") for the
// toolkit's virtual file system, so an HTML report can carry its own images
// and reads the same in the print preview, on paper and in a browser. The
// toolkit's HTML printing reads images through that file system, and the
// toolkit itself brings no such handler.
class DataUriFSHandler : public wxFileSystemHandler {
public:
    bool CanOpen(const wxString& location) override;
    wxFSFile* OpenFile(wxFileSystem& fs, const wxString& location) override;

    // Adds the handler to the file system once; further calls do nothing.
    static void Register();

    // The address of a PNG image held in bytes.
    static wxString PngAddress(const std::string& bytes);
};
