/*
 * Keeps a list of paths without duplicates, newest first, and copies it to and from numbered
 * configuration entries, relative to the group the caller has made current.
 */
#include "app/RecentFiles.h"

#include <wx/confbase.h>

namespace {

wxString SlotKey(std::size_t slot) { return wxString::Format("file%d", static_cast<int>(slot) + 1); }

} // namespace

void RecentFiles::AddFile(const wxString& path)
{
    // Removing the old entry first makes a reopened file move: adding C to A, B, C gives C, A, B.
    const int existing = m_files.Index(path);
    if (existing != wxNOT_FOUND)
        m_files.RemoveAt(static_cast<std::size_t>(existing));
    m_files.Insert(path, 0);
    if (m_files.size() > MAX_FILES)
        m_files.RemoveAt(MAX_FILES, m_files.size() - MAX_FILES);
}

void RecentFiles::RemoveFile(std::size_t index)
{
    if (index < m_files.size())
        m_files.RemoveAt(index);
}

void RecentFiles::RemovePath(const wxString& path)
{
    const int index = m_files.Index(path);
    if (index != wxNOT_FOUND)
        m_files.RemoveAt(static_cast<std::size_t>(index));
}

void RecentFiles::Load(const wxConfigBase& config)
{
    // Like the toolkit: read slots in order until the first empty one.
    m_files.clear();
    wxString path;
    while (m_files.size() < MAX_FILES && config.Read(SlotKey(m_files.size()), &path) && !path.empty())
        m_files.push_back(path);
}

void RecentFiles::Save(wxConfigBase& config) const
{
    // With two files, slots 3 to 9 are overwritten with empty text; otherwise paths from a longer
    // list saved earlier would return at the next Load.
    for (std::size_t slot = 0; slot < MAX_FILES; ++slot)
        config.Write(SlotKey(slot), slot < m_files.size() ? m_files[slot] : wxString());
}
