#include "update/CatalogueUpdate.h"

#include <wx/config.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/Constants.h"
#include "app/PosixFile.h"
#include "app/SettingsStore.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueCheck.h"
#include "catalogue/CatalogueSchema.h"
#include "catalogue/MessageBoxes.h"
#include "document/AtomicFileWriter.h"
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

TransferStatus ReadVersionFile(
    const wxString& url, VersionFile& file, const TransferObserver& observer, std::string* received = nullptr)
{
    std::string bytes;
    const TransferStatus status = FetchBytes(url, bytes, observer);
    if (status != TransferStatus::Ok)
        return status;
    file = ParseVersionFile(bytes);
    if (received)
        *received = bytes;
    return status;
}

// A missing signature reads as none: the verdict tells it from a wrong one.
TransferStatus FetchSignature(const wxString& url, std::string& signature, const TransferObserver& observer)
{
    const TransferStatus status = FetchBytes(url + SIGNATURE_SUFFIX, signature, observer);
    if (status != TransferStatus::Ok)
        signature.clear();
    return status;
}

void ReportUnproven()
{
    ShowErrorBox(_("L'aggiornamento non porta una firma valida dell'editore degli archivi: non e' stato installato."));
}

// Why a file operation failed, in the user's language.
wxString FileErrorReason(int error)
{
    switch (error) {
    case EACCES:
    case EPERM: return _("permesso negato");
    case ENOSPC:
    case EDQUOT: return _("spazio su disco esaurito");
    case EROFS: return _("disco in sola lettura");
    case EISDIR: return _("al suo posto c'e' una cartella");
    case ENOENT: return _("file non trovato");
    case EBUSY: return _("file in uso");
    default: return wxString::Format(_("errore di sistema %d"), error);
    }
}

// what: the failed operation; the reason follows it.
void ReportFileError(const wxString& what, int error) { ReportDataError(what + ": " + FileErrorReason(error)); }

// Renames in place, never by copying, so that the replacement is whole or
// not at all; errno tells why it failed.
bool RenameFile(const wxString& from, const wxString& to)
{
    return std::rename(static_cast<const char*>(from.fn_str()), static_cast<const char*>(to.fn_str())) == 0;
}

// A new file is made private (mode 0600); the installed catalogue takes the
// old one's mode, and its owner and group where the process may set them,
// so that other accounts sharing the program's folder can still open it.
bool TakeOverAttributes(const wxString& from, const wxString& to)
{
    struct stat old;
    if (stat(static_cast<const char*>(from.fn_str()), &old) != 0)
        return false;
    const UniqueFd fd(open(static_cast<const char*>(to.fn_str()), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.IsOpen())
        return false;
    if (fchown(fd.Get(), old.st_uid, old.st_gid) != 0) {
        // Not root: the group alone may still be ours to give.
        if (errno != EPERM || (fchown(fd.Get(), static_cast<uid_t>(-1), old.st_gid) != 0 && errno != EPERM))
            return false;
    }
    // After the owner, which may clear the set-id bits.
    if (fchmod(fd.Get(), old.st_mode & 07777) != 0)
        return false;
    // The content is on the disk already; the new attributes go with it if they can.
    fsync(fd.Get());
    return true;
}

constexpr wxFileOffset MEGABYTE = 1024 * 1024;

void ReportTooLarge(int limitMB)
{
    ShowErrorBox(wxString::Format(_("L'aggiornamento supera il limite di %d MB e non viene installato."), limitMB));
}

// The prefix of the temporary files of the downloads.
const char* const DOWNLOAD_PREFIX = "KVX";

// A download holds this lock on its file while it runs; a file left by a
// download that was killed has none, and goes.
void RemoveAbandonedDownloads(const wxString& tempDir)
{
    wxDir dir;
    if (!wxDir::Exists(tempDir) || !dir.Open(tempDir))
        return;
    std::vector<wxString> names;
    wxString name;
    for (bool more = dir.GetFirst(&name, wxString(DOWNLOAD_PREFIX) + "*", wxDIR_FILES); more; more = dir.GetNext(&name))
        names.push_back(name);
    for (const wxString& each : names) {
        const wxString path = tempDir + wxFILE_SEP_PATH + each;
        const UniqueFd fd(
            open(static_cast<const char*>(path.fn_str()), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat info;
        // Only our own plain files, and only those no download holds.
        if (!fd.IsOpen() || fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != geteuid())
            continue;
        if (flock(fd.Get(), LOCK_EX | LOCK_NB) == 0)
            unlink(static_cast<const char*>(path.fn_str()));
    }
}

// Refuses a catalogue that would not replace the one in use with a newer one:
// a version file may name any archive.
bool IsNewerThanInUse(const wxString& fresh, const wxString& inUse)
{
    if (inUse.empty() || IsNewerVersion(fresh, inUse))
        return true;
    ShowErrorBox(wxString::Format(
        _("Il catalogo dell'aggiornamento (%s) non e' piu' recente di quello in uso (%s) e non viene installato."),
        fresh, inUse));
    return false;
}

// Copies the root entry named like the catalogue into fresh, no more than
// limitMB of it, and finishes fresh on the disk.
InstallResult Extract(const wxString& archivePath, AtomicFileOutput& fresh, int limitMB)
{
    wxFFileInputStream file(archivePath);
    if (!file.IsOk()) {
        ShowErrorBox(_("Errore aprendo l'archivio da scompattare"));
        return InstallResult::NoEntry;
    }
    wxZipInputStream zip(file);
    std::unique_ptr<wxZipEntry> entry;
    for (entry.reset(zip.GetNextEntry()); entry; entry.reset(zip.GetNextEntry()))
        if (!entry->IsDir() && entry->GetInternalName() == CATALOGUE_FILE)
            break;
    if (!entry) {
        ShowErrorBox(_("Errore aprendo l'archivio da scompattare"));
        return InstallResult::NoEntry;
    }
    const wxFileOffset limit = limitMB * MEGABYTE;
    // The size the archive announces may be false: the bytes are counted too.
    if (entry->GetSize() > limit) {
        ReportTooLarge(limitMB);
        return InstallResult::TooLarge;
    }
    bool ok = zip.OpenEntry(*entry);
    std::vector<char> buffer(DOWNLOAD_CHUNK_SIZE);
    wxFileOffset total = 0;
    while (ok && !zip.Eof()) {
        zip.Read(buffer.data(), buffer.size());
        total += static_cast<wxFileOffset>(zip.LastRead());
        if (total > limit) {
            ReportTooLarge(limitMB);
            return InstallResult::TooLarge;
        }
        // The archive checks the entry's CRC at its end: a damaged entry fails here.
        if (zip.GetLastError() != wxSTREAM_NO_ERROR && zip.GetLastError() != wxSTREAM_EOF)
            ok = false;
        else if (!fresh.Write(buffer.data(), zip.LastRead()))
            ok = false;
    }
    if (!ok || !fresh.Finish()) {
        ShowErrorBox(_("Errore getstream archivio da compattare"));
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
    wxString version;
    return CheckNewCatalogue(path, version);
}

bool CheckNewCatalogue(const wxString& path, wxString& version)
{
    Catalogue candidate;
    if (OpenAndCheckCatalogue(candidate, path, version) != CatalogueCheckResult::Ok)
        return false;
    wxString verdict;
    try {
        // A catalogue without them would fail those queries at every use.
        const std::vector<wxString> missing = MissingCatalogueColumns(candidate.Database());
        if (!missing.empty()) {
            candidate.Close();
            wxString names;
            for (const wxString& name : missing)
                names += (names.empty() ? "" : ", ") + name;
            ReportDataError(wxString::Format(_("il catalogo non contiene: %s"), names));
            return false;
        }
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

int UpdateLimitMB(wxConfigBase* config)
{
    return config ? SettingsStore(*config).UpdateLimitMB() : DEFAULT_UPDATE_LIMIT_MB;
}

int CurrentUpdateLimitMB() { return UpdateLimitMB(wxConfigBase::Get(false)); }

wxString UpdateBaseURL(wxConfigBase* config)
{
    const wxString fallback = CORVANE_UPDATE_BASE_URL;
    return config ? SettingsStore(*config).UpdateBaseURL(fallback) : fallback;
}

UpdateCheck CheckForUpdates(const wxString& baseURL, const wxString& archiveVersion, const wxString& programVersion,
    const UpdateKeys& keys, const TransferObserver& observer)
{
    UpdateCheck check;
    check.proof.keys = keys;
    VersionFile archive;
    TransferStatus status
        = ReadVersionFile(baseURL + ARCHIVE_VERSION_FILE, archive, observer, &check.proof.versionFile);
    if (status == TransferStatus::Cancelled) {
        check.cancelled = true;
        return check;
    }
    if (status != TransferStatus::Ok) {
        ShowInfoBox(_("Impossibile ottenere le informazioni sull'ultima versione degli archivi. Si consiglia di "
                      "verificare che la connessione ad internet sia funzionante."));
        return check;
    }
    if (archive.fileName.empty())
        ShowErrorBox(_("ERRORE: manca il nome del file da scaricare nel file contenente le informazioni di versione "
                       "per l'aggiornamento archivi"));
    VersionFile program;
    status = ReadVersionFile(baseURL + PROGRAM_VERSION_FILE, program, observer);
    if (status == TransferStatus::Cancelled) {
        check.cancelled = true;
        return check;
    }
    if (status != TransferStatus::Ok) {
        ShowInfoBox(_("Impossibile ottenere le informazioni sull'ultima versione del programma. Si consiglia di "
                      "verificare che la connessione ad internet sia funzionante."));
        return check;
    }
    if (program.fileName.empty())
        ShowErrorBox(_("ERRORE: manca il nome del file da scaricare nel file contenente le informazioni di versione "
                       "per l'aggiornamento del programma"));
    check.completed = true;
    check.archiveFile = archive.fileName;
    check.programFile = program.fileName;
    check.archiveNewer = IsNewerVersion(archive.version, archiveVersion);
    check.programNewer = IsNewerVersion(program.version, programVersion);
    if (!keys.empty() && check.archiveNewer) {
        check.completed = false;
        if (FetchSignature(baseURL + ARCHIVE_VERSION_FILE, check.proof.versionSignature, observer)
                == TransferStatus::Cancelled
            || FetchSignature(baseURL + archive.fileName, check.proof.archiveSignature, observer)
                == TransferStatus::Cancelled) {
            check.cancelled = true;
            return check;
        }
        if (VerifyVersionFile(check.proof) != ProofVerdict::Verified) {
            ReportUnproven();
            return check;
        }
        check.completed = true;
    }
    return check;
}

wxString DownloadUpdateFile(const wxString& url, const wxString& tempDir, const TransferObserver& observer, int limitMB)
{
    wxLogNull quiet; // failures are told below, never through the toolkit's log
    RemoveAbandonedDownloads(tempDir);
    const wxString path = wxFileName::CreateTempFileName(tempDir + wxFILE_SEP_PATH + DOWNLOAD_PREFIX);
    // Held until the download ends; the lock goes with the process if it is killed.
    const UniqueFd lock(
        path.empty() ? -1 : open(static_cast<const char*>(path.fn_str()), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (path.empty() || !lock.IsOpen() || flock(lock.Get(), LOCK_EX | LOCK_NB) != 0) {
        RemoveIfPresent(path);
        ShowErrorBox(_("Errore durante lo scaricamento dell'aggiornamento"));
        return wxString();
    }
    const TransferStatus status = DownloadToFile(url, path, observer, limitMB * MEGABYTE);
    if (status == TransferStatus::Ok)
        return path;
    RemoveIfPresent(path);
    switch (status) {
    case TransferStatus::TooLarge: ReportTooLarge(limitMB); break;
    case TransferStatus::BadAddress: ShowErrorBox(_("Errore leggendo il file remoto")); break;
    case TransferStatus::NoAnswer: ShowErrorBox(_("Errore leggendo lo stream remoto")); break;
    case TransferStatus::Cancelled: ShowInfoBox(_("Operazione annullata")); break;
    default: ShowErrorBox(_("Errore durante lo scaricamento dell'aggiornamento")); break;
    }
    return wxString();
}

InstallResult InstallCatalogueArchive(const wxString& archivePath, const UpdateProof& proof, Catalogue& live,
    const wxString& cataloguePath, wxString& archiveVersion, int limitMB)
{
    return InstallCatalogueArchive(archivePath, proof, live, cataloguePath, cataloguePath, archiveVersion, limitMB);
}

InstallResult InstallCatalogueArchive(const wxString& archivePath, const UpdateProof& proof, Catalogue& live,
    const wxString& livePath, const wxString& targetPath, wxString& archiveVersion, int limitMB)
{
    // Nothing of an archive the publisher did not sign is read or written.
    if (VerifyArchiveFile(proof, archivePath) == ProofVerdict::Refused) {
        ReportUnproven();
        return InstallResult::Unverified;
    }
    wxLogNull quiet; // a file that is not a ZIP makes the toolkit log an error
    const wxFileName targetName(targetPath);
    // The user's data folder may not exist yet; a failure shows below as a
    // file that cannot be created there.
    if (!wxFileName::DirExists(targetName.GetPath()))
        wxFileName::Mkdir(targetName.GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    // Made beside the file it replaces, so that renaming it there is whole or
    // not at all; whatever does not become the catalogue goes with it. A
    // link in the catalogue's place is replaced like a file.
    // An install killed while unpacking left its new file there: it goes now.
    RemoveLeftoverTemporaries(std::string(targetPath.fn_str()));
    AtomicFileOutput fresh(std::string(targetPath.fn_str()), AtomicFileOutput::Link::Replace);
    if (fresh.Failure().step == AtomicWriteStep::Create) {
        ReportFileError(
            wxString::Format(_("impossibile creare un file nella cartella %s"), targetName.GetPathWithSep()),
            fresh.Failure().error);
        return InstallResult::NotReplaced;
    }
    const InstallResult extracted = Extract(archivePath, fresh, limitMB);
    const wxString freshPath(fresh.TempPath().c_str(), *wxConvFileName);
    if (extracted != InstallResult::Installed)
        return extracted;
    wxString freshVersion;
    if (!CheckNewCatalogue(freshPath, freshVersion) || !IsNewerThanInUse(freshVersion, archiveVersion))
        return InstallResult::Rejected;
    // A first copy in the user's folder takes the mode of the catalogue in use.
    const bool replacing = wxFileName::FileExists(targetPath);
    const wxString model = replacing ? targetPath : livePath;
    if (!TakeOverAttributes(model, freshPath)) {
        const int error = errno;
        ReportFileError(wxString::Format(_("impossibile assegnare a %s i permessi di %s"), freshPath, model), error);
        return InstallResult::NotReplaced;
    }

    live.Close();
    // The old catalogue is kept aside until the new one has opened.
    const wxString backup = targetPath + ".bak";
    if (!fresh.Commit(replacing ? std::string(backup.fn_str()) : std::string())) {
        const AtomicWriteFailure& failure = fresh.Failure();
        if (failure.step == AtomicWriteStep::Backup)
            ReportFileError(wxString::Format(_("impossibile rinominare %s in %s"), targetPath, backup), failure.error);
        else
            ReportFileError(
                wxString::Format(_("impossibile rinominare %s in %s"), freshPath, targetPath), failure.error);
        Reopen(live, livePath, archiveVersion);
        return InstallResult::NotReplaced;
    }
    wxString version;
    if (OpenAndCheckCatalogue(live, targetPath, version) == CatalogueCheckResult::Ok) {
        archiveVersion = version;
        if (replacing)
            RemoveIfPresent(backup);
        return InstallResult::Installed;
    }
    // The checks passed on the fresh file, so this is rare; put the old one back.
    if (replacing)
        RenameFile(backup, targetPath);
    else
        RemoveIfPresent(targetPath);
    Reopen(live, livePath, archiveVersion);
    return InstallResult::NotReplaced;
}
