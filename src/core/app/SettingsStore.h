#pragma once

#include <wx/string.h>

#include <cstddef>
#include <vector>

class CAppSettings;
class wxConfigBase;

// The autosave interval, in seconds, the options offer.
constexpr int MIN_AUTOSAVE_SECONDS = 10;
constexpr int MAX_AUTOSAVE_SECONDS = 600;
constexpr int DEFAULT_AUTOSAVE_SECONDS = 30;

// The memory the undo history may hold, in megabytes.
constexpr int MIN_HISTORY_MEGABYTES = 16;
constexpr int MAX_HISTORY_MEGABYTES = 65536;
constexpr int DEFAULT_HISTORY_MEGABYTES = 256;

// The largest update, in MB, downloaded or unpacked: a few times the
// catalogue's size.
constexpr int MIN_UPDATE_LIMIT_MB = 1;
constexpr int MAX_UPDATE_LIMIT_MB = 4096;
constexpr int DEFAULT_UPDATE_LIMIT_MB = 64;

// A window's place and client size as stored; -1 for what is not.
struct StoredLayout {
    int x = -1;
    int y = -1;
    int w = -1;
    int h = -1;
};

// Every setting of the program as it lies in the per-user store: the keys,
// how each value is written and what an absent or damaged one reads as.
// It works on the store it is handed and never looks for the toolkit's own,
// so the same code serves the program, the command-line tool and the tests.
class SettingsStore {
public:
    explicit SettingsStore(wxConfigBase& config) : m_config(config) { }

    // The record loaded at start-up; "ui_language", the layouts, the window
    // list's columns and the update server are read where they are used.
    void Load(CAppSettings& settings) const;
    void Save(const CAppSettings& settings);

    // "/Settings/AutosaveSeconds": 30 by default, a stored value brought
    // within 10 s to 10 minutes; 0 (also for a stored 0 or a negative value)
    // means no autosave.
    int AutosaveSeconds() const;

    // "/Settings/HistoryMegabytes", set by hand: 256 by default (also for
    // 0, a negative or a damaged value), a stored value brought within 16 MB
    // to 64 GB.
    int HistoryMegabytes() const;

    // "/Settings/UpdateBaseURL", set by hand to use another update server.
    wxString UpdateBaseURL(const wxString& fallback) const;
    // "/Settings/UpdateKeys": the base64 public keys of the update publisher,
    // separated by commas, trusted beside the build's own; empty when unset.
    wxString UpdateKeys() const;

    // "/Settings/UpdateLimitMB": 64 by default, a stored value brought within
    // 1 to 4096; bounds both the downloaded archive and the catalogue in it.
    int UpdateLimitMB() const;

    // "/Settings/ui_language": a language's canonical name such as "it_IT",
    // "default", or empty when none is stored.
    wxString UiLanguage() const;
    void SetUiLanguage(const wxString& canonicalName);

    // The window list's column widths the user chose, kept as pixel widths
    // separated by commas ("180,70,90"). Read back only when there are
    // exactly `count` of them and each is a usable width; otherwise none
    // (the list lays its columns out itself).
    std::vector<int> WindowListColumns(std::size_t count) const;
    void SetWindowListColumns(const std::vector<int>& widths);

    // A window's place and size; the groups are a dialog's, by its window
    // identifier, and the print preview's.
    static wxString DialogLayoutGroup(int windowId);
    static wxString PreviewLayoutGroup();
    StoredLayout Layout(const wxString& group) const;
    void SetLayout(const wxString& group, const StoredLayout& layout);

    // The text form of the column widths; none unless every item is a whole
    // number of pixels from 1 to 10000.
    static wxString FormatColumnWidths(const std::vector<int>& widths);
    static std::vector<int> ParseColumnWidths(const wxString& text);

private:
    wxConfigBase& m_config;
};
