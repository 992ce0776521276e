#include "update/CatalogueUpdate.h"

#include <wx/config.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <memory>
#include <vector>

#include "app/Constants.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueCheck.h"
#include "catalogue/MessageBoxes.h"
#include "update/VersionFile.h"

#ifndef CORVANE_UPDATE_BASE_URL
#define CORVANE_UPDATE_BASE_URL "https://aggiornamenti.zorvath.it/corvane/version/"
#endif

const wxString ARCHIVE_VERSION_FILE = "kvx_versione_archivi.txt";
const wxString PROGRAM_VERSION_FILE = "kvx_versione_programma.txt";

namespace {

void RemoveIfPresent(const wxString& path)
{
    if (!path.empty() && wxFileExists(path))
        wxRemoveFile(path);
}

bool ReadVersionFile(const wxString& url, VersionFile& file)
{
    std::string bytes;
    if (FetchBytes(url, bytes) != TransferStatus::Ok)
        return false;
    file = ParseVersionFile(bytes);
    return true;
}

void ReportFileError(const wxString& path) { ReportDataError(path + ": " + wxSysErrorMsgStr(wxSysErrorCode())); }

// Copies the root entry named like the catalogue into target.
InstallResult Extract(const wxString& archivePath, const wxString& target)
{
    wxFFileInputStream file(archivePath);
    if (!file.IsOk()) {
        ShowErrorBox("Errore aprendo l'archivio da scompattare");
        return InstallResult::NoEntry;
    }
    wxZipInputStream zip(file);
    std::unique_ptr<wxZipEntry> entry;
    for (entry.reset(zip.GetNextEntry()); entry; entry.reset(zip.GetNextEntry()))
        if (!entry->IsDir() && entry->GetInternalName() == CATALOGUE_FILE)
            break;
    if (!entry) {
        ShowErrorBox("Errore aprendo l'archivio da scompattare");
        return InstallResult::NoEntry;
    }
    wxFile out;
    bool ok = zip.OpenEntry(*entry) && out.Create(target, true);
    std::vector<char> buffer(DOWNLOAD_CHUNK_SIZE);
    while (ok && !zip.Eof()) {
        zip.Read(buffer.data(), buffer.size());
        // The archive checks the entry's CRC at its end: a damaged entry fails here.
        if (zip.GetLastError() != wxSTREAM_NO_ERROR && zip.GetLastError() != wxSTREAM_EOF)
            ok = false;
        else if (out.Write(buffer.data(), zip.LastRead()) != zip.LastRead())
            ok = false;
    }
    if (out.IsOpened() && !out.Close())
        ok = false;
    if (!ok) {
        ShowErrorBox("Errore getstream archivio da compattare");
        return InstallResult::NoDataStream;
    }
    return InstallResult::Installed;
}

void Reopen(Catalogue& live, const wxString& cataloguePath, wxString& archiveVersion)
{
    wxString version;
    if (OpenAndCheckCatalogue(live, cataloguePath, version) == CatalogueCheckResult::Ok)
        archiveVersion = version;
}

} // namespace

bool CheckNewCatalogue(const wxString& path)
{
    Catalogue candidate;
    wxString version;
    if (OpenAndCheckCatalogue(candidate, path, version) != CatalogueCheckResult::Ok)
        return false;
    wxString verdict;
    try {
        wxSQLite3ResultSet rows = candidate.Database().ExecuteQuery("PRAGMA integrity_check");
        while (rows.NextRow())
            verdict += (verdict.empty() ? "" : "; ") + rows.GetString(0);
        rows.Finalize();
    } catch (const wxSQLite3Exception& e) {
        verdict = e.GetMessage();
    }
    candidate.Close();
    if (verdict != "ok") {
        ReportDataError(verdict);
        return false;
    }
    return true;
}

wxString UpdateBaseURL()
{
    const wxString fallback = CORVANE_UPDATE_BASE_URL;
    wxConfigBase* config = wxConfigBase::Get(false);
    return config ? config->Read("/Settings/UpdateBaseURL", fallback) : fallback;
}

UpdateCheck CheckForUpdates(const wxString& baseURL, const wxString& archiveVersion, const wxString& programVersion)
{
    UpdateCheck check;
    VersionFile archive;
    if (!ReadVersionFile(baseURL + ARCHIVE_VERSION_FILE, archive)) {
        ShowInfoBox("Impossibile ottenere le informazioni sull'ultima versione degli archivi. Si consiglia di "
                    "verificare che la connessione ad internet sia funzionante.");
        return check;
    }
    if (archive.fileName.empty())
        ShowErrorBox("ERRORE: manca il nome del file da scaricare nel file contenente le informazioni di versione "
                     "per l'aggiornamento archivi");
    VersionFile program;
    if (!ReadVersionFile(baseURL + PROGRAM_VERSION_FILE, program)) {
        ShowInfoBox("Impossibile ottenere le informazioni sull'ultima versione del programma. Si consiglia di "
                    "verificare che la connessione ad internet sia funzionante.");
        return check;
    }
    if (program.fileName.empty())
        ShowErrorBox("ERRORE: manca il nome del file da scaricare nel file contenente le informazioni di versione "
                     "per l'aggiornamento del programma");
    check.completed = true;
    check.archiveFile = archive.fileName;
    check.programFile = program.fileName;
    check.archiveNewer = IsNewerVersion(archive.version, archiveVersion);
    check.programNewer = IsNewerVersion(program.version, programVersion);
    return check;
}

wxString DownloadUpdateFile(const wxString& url, const wxString& tempDir, const TransferObserver& observer)
{
    wxLogNull quiet; // failures are told below, never through the toolkit's log
    const wxString path = wxFileName::CreateTempFileName(tempDir + wxFILE_SEP_PATH + "KVX");
    if (path.empty()) {
        ShowErrorBox(_("Errore durante lo scaricamento dell'aggiornamento"));
        return wxString();
    }
    const TransferStatus status = DownloadToFile(url, path, observer);
    if (status == TransferStatus::Ok)
        return path;
    RemoveIfPresent(path);
    switch (status) {
    case TransferStatus::BadAddress: ShowErrorBox("Errore leggendo il file remoto"); break;
    case TransferStatus::NoAnswer: ShowErrorBox("Errore leggendo lo stream remoto"); break;
    case TransferStatus::Cancelled: ShowInfoBox(_("Operazione annullata")); break;
    default: ShowErrorBox(_("Errore durante lo scaricamento dell'aggiornamento")); break;
    }
    return wxString();
}

InstallResult InstallCatalogueArchive(
    const wxString& archivePath, Catalogue& live, const wxString& cataloguePath, wxString& archiveVersion)
{
    wxLogNull quiet; // a file that is not a ZIP makes the toolkit log an error
    const wxFileName catalogueName(cataloguePath);
    const wxString fresh
        = wxFileName::CreateTempFileName(catalogueName.GetPathWithSep() + catalogueName.GetFullName() + ".new");
    if (fresh.empty()) {
        ReportFileError(catalogueName.GetPathWithSep());
        return InstallResult::NotReplaced;
    }
    const InstallResult extracted = Extract(archivePath, fresh);
    if (extracted != InstallResult::Installed || !CheckNewCatalogue(fresh)) {
        RemoveIfPresent(fresh);
        return extracted != InstallResult::Installed ? extracted : InstallResult::Rejected;
    }

    live.Close();
    const wxString backup = cataloguePath + ".bak";
    RemoveIfPresent(backup);
    if (!wxRenameFile(cataloguePath, backup, true)) {
        ReportFileError(backup);
        RemoveIfPresent(fresh);
        Reopen(live, cataloguePath, archiveVersion);
        return InstallResult::NotReplaced;
    }
    if (!wxRenameFile(fresh, cataloguePath, true)) {
        ReportFileError(cataloguePath);
        RemoveIfPresent(fresh);
        wxRenameFile(backup, cataloguePath, true);
        Reopen(live, cataloguePath, archiveVersion);
        return InstallResult::NotReplaced;
    }
    wxString version;
    if (OpenAndCheckCatalogue(live, cataloguePath, version) == CatalogueCheckResult::Ok) {
        archiveVersion = version;
        RemoveIfPresent(backup);
        return InstallResult::Installed;
    }
    // The checks passed on the fresh file, so this is rare; put the old one back.
    wxRenameFile(backup, cataloguePath, true);
    Reopen(live, cataloguePath, archiveVersion);
    return InstallResult::NotReplaced;
}
