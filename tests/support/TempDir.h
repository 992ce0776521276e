#pragma once

#include <wx/string.h>

#include <cstddef>
#include <string>

// A fresh folder under the system's temporary directory, removed with its
// content when the object goes away.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const wxString& Path() const { return m_path; }
    wxString File(const wxString& name) const;

private:
    wxString m_path;
};

std::string ReadFileBytes(const wxString& path);
// Files (hidden ones included) directly inside dir.
std::size_t CountFilesIn(const wxString& dir);
void WriteFileBytes(const wxString& path, const std::string& bytes);
