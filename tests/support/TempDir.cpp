/*
 * Makes and removes unique temporary folders and reads or writes whole files as raw bytes.
 */
#include "TempDir.h"

#include <wx/dir.h>
#include <wx/filename.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

TempDir::TempDir()
{
    wxString base = wxFileName::GetTempDir() + "/corvane-test-XXXXXX";
    std::string pattern(base.utf8_str());
    // mkdtemp replaces the six X in place, so pattern afterwards holds the real path.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    m_path = wxString::FromUTF8(pattern);
}

TempDir::~TempDir() { wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE); }

wxString TempDir::File(const wxString& name) const { return m_path + "/" + name; }

std::string ReadFileBytes(const wxString& path)
{
    std::ifstream in(std::string(path.fn_str()), std::ios::binary);
    std::ostringstream bytes;
    // A file that cannot be opened yields an empty string, just like an empty file.
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteFileBytes(const wxString& path, const std::string& bytes)
{
    std::ofstream out(std::string(path.fn_str()), std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::size_t CountFilesIn(const wxString& dir)
{
    wxArrayString files;
    // Without wxDIR_DIRS the search does not enter subfolders.
    return wxDir::GetAllFiles(dir, &files, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
}
