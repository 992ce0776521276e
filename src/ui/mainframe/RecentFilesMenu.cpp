/*
 * Rebuilds the recent-file block of a menu at each Show: the old entries and separator go first,
 * then the current files are inserted before the following item.
 */
#include "mainframe/RecentFilesMenu.h"

#include <wx/menu.h>

#include "app/RecentFiles.h"

RecentFilesMenu::RecentFilesMenu(wxMenu* menu, int followingItemId) : m_menu(menu), m_followingItemId(followingItemId)
{
}

void RecentFilesMenu::Show(const RecentFiles& files)
{
    for (int i = 0; i < RecentFiles::MAX_FILES; ++i)
        if (m_menu->FindItem(RecentFiles::FIRST_MENU_ID + i))
            m_menu->Destroy(RecentFiles::FIRST_MENU_ID + i);
    if (m_separator) {
        m_menu->Destroy(m_separator);
        // Destroy deletes the item, and an empty list sets no new one.
        m_separator = nullptr;
    }
    if (files.GetCount() == 0)
        return;
    std::size_t position = 0;
    if (!m_menu->FindChildItem(m_followingItemId, &position))
        position = m_menu->GetMenuItemCount();
    for (std::size_t i = 0; i < files.GetCount(); ++i) {
        wxString path = files.GetFile(i);
        path.Replace("&", "&&"); // not a mnemonic
        m_menu->Insert(position + i, RecentFiles::FIRST_MENU_ID + static_cast<int>(i),
            wxString::Format("&%d %s", static_cast<int>(i) + 1, path), files.GetFile(i));
    }
    // With the following item at 5 and two files, the entries take 5 and 6 and the separator 7.
    m_separator = m_menu->InsertSeparator(position + files.GetCount());
}
