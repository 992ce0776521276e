#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

class wxConfigBase;

// The recently opened or saved job files, most recent first. Stored under
// the current settings group as "file1" to "file9" (every slot written,
// empty ones too), the layout the toolkit's file history reads and writes.
class RecentFiles {
public:
    static constexpr int MAX_FILES = 9;
    static constexpr int FIRST_MENU_ID = 5051; // menu ids 5051 to 5059

    // Moves path to the front; the oldest entry drops off when full.
    void AddFile(const wxString& path);
    void RemoveFile(std::size_t index);
    void RemovePath(const wxString& path);
    std::size_t GetCount() const { return m_files.size(); }
    const wxString& GetFile(std::size_t index) const { return m_files[index]; }

    void Load(const wxConfigBase& config);
    void Save(wxConfigBase& config) const;

private:
    wxArrayString m_files;
};
