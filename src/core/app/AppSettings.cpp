#include "app/AppSettings.h"

#include <wx/confbase.h>

#include <algorithm>

#include "app/InterfaceLanguage.h"

namespace {

int ReadInt(const wxConfigBase& config, const char* key, int fallback)
{
    long value = fallback;
    config.Read(key, &value, fallback);
    return static_cast<int>(value);
}

} // namespace

int AutosaveSeconds(const wxConfigBase& config)
{
    long seconds = DEFAULT_AUTOSAVE_SECONDS;
    config.Read("/Settings/AutosaveSeconds", &seconds, static_cast<long>(DEFAULT_AUTOSAVE_SECONDS));
    if (seconds <= 0)
        return 0;
    return static_cast<int>(std::clamp<long>(seconds, MIN_AUTOSAVE_SECONDS, MAX_AUTOSAVE_SECONDS));
}

void CAppSettings::LoadSettings(wxConfigBase& config)
{
    config.SetPath("/Mainframe/Layout");
    x = ReadInt(config, "x", 50);
    y = ReadInt(config, "y", 50);
    w = ReadInt(config, "w", 600);
    h = ReadInt(config, "h", 400);
    config.Read("Maximized", &Maximized, false);

    config.SetPath("/Settings/MRU");
    m_fileHistory.Load(config);

    config.SetPath("/Settings");
    config.Read("RagioneSociale", &RagioneSociale, wxString());
    config.Read("OrderInPacks", &OrderInPacks, false);
    config.Read("PrintDrawings", &PrintDrawings, true);
    config.Read("LastFolder", &LastFolder, wxString());
    config.Read("LastJobFolder", &LastJobFolder, wxString());
    config.Read("LastExportFolder", &LastExportFolder, wxString());
    config.Read("LastImportFolder", &LastImportFolder, wxString());
    AutosaveSeconds = ::AutosaveSeconds(config);

    config.SetPath("/Settings/DefaultSerramenti");
    Manovra = ReadInt(config, "Manovra", 0);
    Fulcro = ReadInt(config, "Fulcro", 0);
    Apertura = ReadInt(config, "Apertura", 0);
    Confezionamento = ReadInt(config, "Confezionamento", 0);
    TipoCerniera = ReadInt(config, "TipoCerniera", 0);
    FinituraCernieraID = ReadInt(config, "FinituraCernieraID", -1);
    TipoComando = ReadInt(config, "TipoComando", 0);
    CodiceComandoID = ReadInt(config, "CodiceComandoID", -1);
    FinituraComandoID = ReadInt(config, "FinituraComandoID", -1);
    EstrusoreID = ReadInt(config, "EstrusoreID", -1);
    ProfiloID = ReadInt(config, "ProfiloID", -1);
    config.SetPath("/");
}

void CAppSettings::SaveSettings(wxConfigBase& config) const
{
    config.SetPath("/Mainframe/Layout");
    // A maximised frame keeps the normal geometry stored by an earlier run.
    if (!Maximized) {
        config.Write("x", x);
        config.Write("y", y);
        config.Write("w", w);
        config.Write("h", h);
    }
    config.Write("Maximized", Maximized);

    config.SetPath("/Settings");
    config.Write("RagioneSociale", RagioneSociale);
    config.Write("OrderInPacks", OrderInPacks);
    config.Write("PrintDrawings", PrintDrawings);
    if (!LastFolder.empty())
        config.Write("LastFolder", LastFolder);
    if (!LastJobFolder.empty())
        config.Write("LastJobFolder", LastJobFolder);
    if (!LastExportFolder.empty())
        config.Write("LastExportFolder", LastExportFolder);
    if (!LastImportFolder.empty())
        config.Write("LastImportFolder", LastImportFolder);
    config.Write("AutosaveSeconds", AutosaveSeconds);

    config.SetPath("/Settings/MRU");
    m_fileHistory.Save(config);

    config.SetPath("/Settings/DefaultSerramenti");
    config.Write("Manovra", Manovra);
    config.Write("Fulcro", Fulcro);
    config.Write("Apertura", Apertura);
    config.Write("Confezionamento", Confezionamento);
    config.Write("TipoCerniera", TipoCerniera);
    config.Write("FinituraCernieraID", FinituraCernieraID);
    config.Write("TipoComando", TipoComando);
    config.Write("CodiceComandoID", CodiceComandoID);
    config.Write("FinituraComandoID", FinituraComandoID);
    config.Write("EstrusoreID", EstrusoreID);
    config.Write("ProfiloID", ProfiloID);
    config.SetPath("/");
}

void CAppSettings::Store(wxConfigBase& config) const
{
    SaveSettings(config);
    config.Flush();
}

void CAppSettings::SetLanguageFromLocale(int language) { LanguageID = CatalogueLanguageFor(language); }
