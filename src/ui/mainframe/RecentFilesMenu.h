#pragma once

class RecentFiles;
class wxMenu;
class wxMenuItem;

// Shows the recent-file list in a menu just above one of its items (the
// "File" menu's "Esci", as desktop programs do), with a separator below the
// files. Entries carry the menu ids of RecentFiles and the labels "&1 path".
class RecentFilesMenu {
public:
    RecentFilesMenu(wxMenu* menu, int followingItemId);

    void Show(const RecentFiles& files);

private:
    wxMenu* m_menu;
    int m_followingItemId;
    wxMenuItem* m_separator = nullptr;
};
