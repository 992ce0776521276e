/*
 * Moves settings between a CAppSettings object and the configuration, and answers single questions
 * such as the interface language or the window list's column widths. Load fills the object, with
 * fallbacks for absent entries, and Save writes the same keys back, apart from empty folders and
 * the geometry of a maximised frame. Both walk the same two tables of keys and member pointers,
 * which keeps reading and writing matched. The update entries, history size, language, column
 * widths and dialog layouts go through their own methods, and Save leaves them untouched.
 */
#include "app/SettingsStore.h"

#include <wx/confbase.h>
#include <wx/tokenzr.h>

#include <algorithm>
#include <utility>

#include "app/AppSettings.h"

namespace {

// The groups of the record. The file keeps its groups in the order they were
// first written, so Save writes them in the order earlier versions did.
const wxString MAINFRAME_LAYOUT = "/Mainframe/Layout/";
const wxString SETTINGS = "/Settings/";
// The trailing slash matters: wxConfigPathChanger enters the part before the last slash, so
// without it the list would land in "/Settings".
const wxString RECENT_FILES = "/Settings/MRU/";
const wxString WINDOW_DEFAULTS = "/Settings/DefaultSerramenti/";

// The keys below are joined from SETTINGS at start-up, so they must stay after it: objects in one
// source file are initialised from top to bottom.
const wxString AUTOSAVE_SECONDS = SETTINGS + "AutosaveSeconds";
const wxString HISTORY_MEGABYTES = SETTINGS + "HistoryMegabytes";
const wxString UPDATE_BASE_URL = SETTINGS + "UpdateBaseURL";
const wxString UPDATE_KEYS = SETTINGS + "UpdateKeys";
const wxString UPDATE_LIMIT_MB = SETTINGS + "UpdateLimitMB";
const wxString UI_LANGUAGE = SETTINGS + "ui_language";
const wxString WINDOW_LIST_COLUMNS = SETTINGS + "WindowListColumns";
const wxString PREVIEW_LAYOUT = SETTINGS + "Preview";
const wxString DIALOG_LAYOUTS = "/WindowsLayout/";

// A hand-edited or damaged entry must not hide a column or make one absurd.
constexpr long MAX_COLUMN_WIDTH = 10000;

// Goes through long, the integer type the configuration reads, and returns the fallback when the
// entry is absent.
int ReadInt(const wxConfigBase& config, const wxString& key, int fallback)
{
    long value = fallback;
    config.Read(key, &value, fallback);
    return static_cast<int>(value);
}

// The window options remembered for the next new window, and the job's
// extruder and profile, with the value each has when absent.
struct WindowDefault {
    const char* key;
    // Pointer to the member the entry fills, so one loop can serve every row.
    int CAppSettings::*field;
    int fallback;
};
// Load and Save both walk this table, so a row added here is read and written with no further
// change. Renaming a key would orphan the values already stored under it.
const WindowDefault WINDOW_DEFAULT_FIELDS[] = {
    {"Manovra", &CAppSettings::Manovra, 0},
    {"Fulcro", &CAppSettings::Fulcro, 0},
    {"Apertura", &CAppSettings::Apertura, 0},
    {"Confezionamento", &CAppSettings::Confezionamento, 0},
    {"TipoCerniera", &CAppSettings::TipoCerniera, 0},
    {"FinituraCernieraID", &CAppSettings::FinituraCernieraID, -1},
    {"TipoComando", &CAppSettings::TipoComando, 0},
    {"CodiceComandoID", &CAppSettings::CodiceComandoID, -1},
    {"FinituraComandoID", &CAppSettings::FinituraComandoID, -1},
    {"EstrusoreID", &CAppSettings::EstrusoreID, -1},
    {"ProfiloID", &CAppSettings::ProfiloID, -1},
};

// The folders remembered for the file dialogs: written only once known.
const std::pair<const char*, wxString CAppSettings::*> FOLDER_FIELDS[] = {
    {"LastFolder", &CAppSettings::LastFolder},
    {"LastJobFolder", &CAppSettings::LastJobFolder},
    {"LastExportFolder", &CAppSettings::LastExportFolder},
    {"LastImportFolder", &CAppSettings::LastImportFolder},
};

} // namespace

void SettingsStore::Load(CAppSettings& settings) const
{
    settings.x = ReadInt(m_config, MAINFRAME_LAYOUT + "x", 50);
    settings.y = ReadInt(m_config, MAINFRAME_LAYOUT + "y", 50);
    settings.w = ReadInt(m_config, MAINFRAME_LAYOUT + "w", 600);
    settings.h = ReadInt(m_config, MAINFRAME_LAYOUT + "h", 400);
    m_config.Read(MAINFRAME_LAYOUT + "Maximized", &settings.Maximized, false);

    {
        // The list reads its own keys, relative to its group.
        const wxConfigPathChanger group(&m_config, RECENT_FILES);
        // The relative names "file1", "file2" and so on resolve in the group entered above. The
        // end of the block restores the previous path.
        settings.m_fileHistory.Load(m_config);
    }

    m_config.Read(SETTINGS + "RagioneSociale", &settings.RagioneSociale, wxString());
    m_config.Read(SETTINGS + "OrderInPacks", &settings.OrderInPacks, false);
    m_config.Read(SETTINGS + "PrintDrawings", &settings.PrintDrawings, true);
    for (const auto& [key, field] : FOLDER_FIELDS)
        m_config.Read(SETTINGS + key, &(settings.*field), wxString());
    // Taken through the accessor so that the object holds the corrected value: a stored -5 loads
    // as 0, and the next Save writes 0 back.
    settings.AutosaveSeconds = AutosaveSeconds();

    for (const WindowDefault& d : WINDOW_DEFAULT_FIELDS)
        settings.*d.field = ReadInt(m_config, WINDOW_DEFAULTS + d.key, d.fallback);
}

void SettingsStore::Save(const CAppSettings& settings)
{
    // A maximised frame keeps the normal geometry stored by an earlier run.
    if (!settings.Maximized) {
        m_config.Write(MAINFRAME_LAYOUT + "x", settings.x);
        m_config.Write(MAINFRAME_LAYOUT + "y", settings.y);
        m_config.Write(MAINFRAME_LAYOUT + "w", settings.w);
        m_config.Write(MAINFRAME_LAYOUT + "h", settings.h);
    }
    m_config.Write(MAINFRAME_LAYOUT + "Maximized", settings.Maximized);

    m_config.Write(SETTINGS + "RagioneSociale", settings.RagioneSociale);
    m_config.Write(SETTINGS + "OrderInPacks", settings.OrderInPacks);
    m_config.Write(SETTINGS + "PrintDrawings", settings.PrintDrawings);
    // Skipping an empty folder leaves its stored entry as it was, so emptying the field in memory
    // does not erase a folder remembered earlier.
    for (const auto& [key, field] : FOLDER_FIELDS)
        if (!(settings.*field).empty())
            m_config.Write(SETTINGS + key, settings.*field);
    m_config.Write(AUTOSAVE_SECONDS, settings.AutosaveSeconds);

    {
        // The same group as in Load, or the list would be written where it is never looked for.
        const wxConfigPathChanger group(&m_config, RECENT_FILES);
        settings.m_fileHistory.Save(m_config);
    }

    for (const WindowDefault& d : WINDOW_DEFAULT_FIELDS)
        m_config.Write(WINDOW_DEFAULTS + d.key, settings.*d.field);
}

int SettingsStore::UpdateLimitMB() const
{
    long megabytes = DEFAULT_UPDATE_LIMIT_MB;
    m_config.Read(UPDATE_LIMIT_MB, &megabytes, static_cast<long>(DEFAULT_UPDATE_LIMIT_MB));
    // Clamped while still a long, so that a huge entry becomes the maximum instead of being cut by
    // the conversion to int.
    return static_cast<int>(std::clamp<long>(megabytes, MIN_UPDATE_LIMIT_MB, MAX_UPDATE_LIMIT_MB));
}

int SettingsStore::AutosaveSeconds() const
{
    long seconds = DEFAULT_AUTOSAVE_SECONDS;
    m_config.Read(AUTOSAVE_SECONDS, &seconds, static_cast<long>(DEFAULT_AUTOSAVE_SECONDS));
    // Zero or less gives 0 ahead of the clamp, so the minimum applies to positive values only.
    if (seconds <= 0)
        return 0;
    return static_cast<int>(std::clamp<long>(seconds, MIN_AUTOSAVE_SECONDS, MAX_AUTOSAVE_SECONDS));
}

int SettingsStore::HistoryMegabytes() const
{
    long megabytes = DEFAULT_HISTORY_MEGABYTES;
    // An absent, zero or negative entry gives the default rather than the minimum; only a positive
    // one is clamped.
    if (!m_config.Read(HISTORY_MEGABYTES, &megabytes) || megabytes <= 0)
        return DEFAULT_HISTORY_MEGABYTES;
    return static_cast<int>(std::clamp<long>(megabytes, MIN_HISTORY_MEGABYTES, MAX_HISTORY_MEGABYTES));
}

wxString SettingsStore::UpdateBaseURL(const wxString& fallback) const
{
    return m_config.Read(UPDATE_BASE_URL, fallback);
}

wxString SettingsStore::UpdateKeys() const { return m_config.Read(UPDATE_KEYS, wxString()); }

// Returns the stored text unchecked, or an empty string when there is none; whether it names a
// known language is for the caller to find out.
wxString SettingsStore::UiLanguage() const
{
    wxString stored;
    m_config.Read(UI_LANGUAGE, &stored, wxString());
    return stored;
}

void SettingsStore::SetUiLanguage(const wxString& canonicalName) { m_config.Write(UI_LANGUAGE, canonicalName); }

std::vector<int> SettingsStore::WindowListColumns(std::size_t count) const
{
    wxString text;
    if (!m_config.Read(WINDOW_LIST_COLUMNS, &text))
        return {};
    std::vector<int> widths = ParseColumnWidths(text);
    // Widths are matched to columns by position, so a list of another length is dropped whole:
    // "120,80" for three columns gives an empty result, the same as nothing stored.
    if (widths.size() != count)
        return {};
    return widths;
}

void SettingsStore::SetWindowListColumns(const std::vector<int>& widths)
{
    m_config.Write(WINDOW_LIST_COLUMNS, FormatColumnWidths(widths));
}

// The name has no slash at its end, as Layout and SetLayout add it: window 120 gives
// "/WindowsLayout/120", and its x is read from "/WindowsLayout/120/x".
wxString SettingsStore::DialogLayoutGroup(int windowId) { return DIALOG_LAYOUTS + wxString::Format("%d", windowId); }

wxString SettingsStore::PreviewLayoutGroup() { return PREVIEW_LAYOUT; }

// Each of the four values falls back to -1 on its own, so a partly stored layout comes back with
// -1 only where an entry is absent.
StoredLayout SettingsStore::Layout(const wxString& group) const
{
    const wxString prefix = group + "/";
    return StoredLayout{ReadInt(m_config, prefix + "x", -1), ReadInt(m_config, prefix + "y", -1),
        ReadInt(m_config, prefix + "w", -1), ReadInt(m_config, prefix + "h", -1)};
}

void SettingsStore::SetLayout(const wxString& group, const StoredLayout& layout)
{
    const wxString prefix = group + "/";
    m_config.Write(prefix + "x", layout.x);
    m_config.Write(prefix + "y", layout.y);
    m_config.Write(prefix + "w", layout.w);
    m_config.Write(prefix + "h", layout.h);
}

// Writes what ParseColumnWidths reads: 120 and 80 become "120,80", and no widths become an empty
// text.
wxString SettingsStore::FormatColumnWidths(const std::vector<int>& widths)
{
    wxString text;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        if (i > 0)
            text += ",";
        text << widths[i];
    }
    return text;
}

std::vector<int> SettingsStore::ParseColumnWidths(const wxString& text)
{
    std::vector<int> widths;
    // Empty items are kept, also at the end, so that "120,,80" and "120," are refused; dropping
    // them would shift later widths to the wrong column.
    wxStringTokenizer items(text, ",", wxTOKEN_RET_EMPTY_ALL);
    while (items.HasMoreTokens()) {
        const wxString item = items.GetNextToken().Strip(wxString::both);
        long width = 0;
        // One bad item refuses the whole list. IsNumber lets a sign through, so "-5" is stopped by
        // the lower bound; 10000 is still accepted and 10001 is not.
        if (item.empty() || !item.IsNumber() || !item.ToLong(&width) || width < 1 || width > MAX_COLUMN_WIDTH)
            return {};
        widths.push_back(static_cast<int>(width));
    }
    return widths;
}
