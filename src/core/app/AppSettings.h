#pragma once

#include <wx/string.h>

#include "app/RecentFiles.h"
#include "app/SettingsStore.h"

class wxConfigBase;

// The per-user settings, loaded at start-up and written back whenever the
// user changes one (Store) as well as at exit. Where each one is kept in the
// store is SettingsStore's business.
class CAppSettings {
public:
    void LoadSettings(wxConfigBase& config);
    void SaveSettings(wxConfigBase& config) const;
    // Writes the record into the store and the store to its file at once,
    // so that a crash afterwards loses none of it.
    void Store(wxConfigBase& config) const;

    // Catalogue language code from the interface language (a toolkit language id).
    void SetLanguageFromLocale(int language);

    int LanguageID = 4; // never stored
    wxString RagioneSociale;
    // The order outputs add the whole packs to order as a last column.
    bool OrderInPacks = false;
    // The workshop print and the order PDF show each window's drawing with its sizes.
    bool PrintDrawings = true;
    // The folder of the file chosen last in a file dialog, of whatever
    // kind, as earlier versions kept it: where a kind of file that has no
    // folder of its own yet starts.
    wxString LastFolder;
    // The folders of the job files, of the exports (and prints to a file)
    // and of the imported window lists chosen last.
    wxString LastJobFolder;
    wxString LastExportFolder;
    wxString LastImportFolder;
    // Seconds between autosaves of unsaved changes; 0: none.
    int AutosaveSeconds = DEFAULT_AUTOSAVE_SECONDS;
    RecentFiles m_fileHistory;

    bool Maximized = false;
    int x = 50;
    int y = 50;
    int w = 600;
    int h = 400;

    // Options of the last window confirmed, offered to the next new window.
    int Manovra = 0;
    int Fulcro = 0;
    int Apertura = 0;
    int Confezionamento = 0;
    int TipoCerniera = 0;
    int FinituraCernieraID = -1;
    int TipoComando = 0;
    int CodiceComandoID = -1;
    int FinituraComandoID = -1;

    // Extruder and profile of the job saved last, given to every new job.
    int EstrusoreID = -1;
    int ProfiloID = -1;
};
