#pragma once

#include <wx/string.h>

#include "update/HttpTransfer.h"
#include "update/UpdateSignature.h"

class Catalogue;
class wxConfigBase;

// The update subsystem's steps without any window: the version check, the
// download of a remote file and the installation of a catalogue archive.
// Each shows its own messages through the message seam.

extern const wxString ARCHIVE_VERSION_FILE; // "kvx_versione_archivi.txt"
extern const wxString PROGRAM_VERSION_FILE; // "kvx_versione_programma.txt"

// The base address of the update server (its path ends in "/version/"): the
// one in the settings store, or the build's default when the store has none
// or there is no store.
wxString UpdateBaseURL(wxConfigBase* config);

// The largest update downloaded or unpacked, in MB: the one in the settings
// store, or the default when the store has none or there is no store.
int UpdateLimitMB(wxConfigBase* config);
// The same for the program's own store, if it has one.
int CurrentUpdateLimitMB();

struct UpdateCheck {
    bool completed = false; // both version files were read
    bool cancelled = false; // the observer stopped it; nothing was shown
    bool archiveNewer = false;
    bool programNewer = false;
    wxString archiveFile; // to download from the base address
    wxString programFile;
    // The signatures found for the archive offered; without trusted keys the
    // update is not signed and the window says so.
    UpdateProof proof;
};

// Reads both version files and compares them with the catalogue's structure
// date and the program's version. Stops at the first file it cannot read.
// With trusted keys, also reads the signatures beside the archive version
// file and the archive it names, and stops when the version file's fails.
// observer.waiting is called while the server has not answered; false cancels.
UpdateCheck CheckForUpdates(const wxString& baseURL, const wxString& archiveVersion, const wxString& programVersion,
    const UpdateKeys& keys, const TransferObserver& observer = TransferObserver());

// Downloads url (http or https) into a new file named "KVX..." in tempDir
// and returns its path, or an empty text when the download failed, was
// cancelled or grew past limitMB (the user has been told, and no file is
// left behind). The files of downloads that were killed are removed first.
wxString DownloadUpdateFile(const wxString& url, const wxString& tempDir, const TransferObserver& observer,
    int limitMB = CurrentUpdateLimitMB());

// The start-up checks, every table and column the program reads, and
// SQLite's integrity check of every page on top, with their messages: a
// catalogue that fails here is never installed. version receives its date.
bool CheckNewCatalogue(const wxString& path, wxString& version);
bool CheckNewCatalogue(const wxString& path);

enum class InstallResult {
    Installed,    // the new catalogue is open
    NoEntry,      // not a ZIP archive, or no catalogue at its root
    NoDataStream, // the entry could not be read
    Rejected,     // the new catalogue is broken, incomplete, or not newer than the one in use
    NotReplaced,  // the catalogue file could not be swapped
    TooLarge,     // the catalogue in the archive is larger than allowed
    Unverified,   // a trusted key is held and the signatures do not prove the archive
};

// Takes the catalogue out of the ZIP archive (no more than limitMB of it),
// checks it, and only then swaps it for the live catalogue at cataloguePath
// (live is closed and reopened, archiveVersion receives the new structure
// date). A catalogue not newer than archiveVersion is refused. On every outcome but
// Installed the old catalogue is open again and unchanged. The archive
// itself is left to the caller. proof is checked before the archive is opened.
InstallResult InstallCatalogueArchive(const wxString& archivePath, const UpdateProof& proof, Catalogue& live,
    const wxString& cataloguePath, wxString& archiveVersion, int limitMB = CurrentUpdateLimitMB());

// The same, where the new catalogue goes to targetPath while the live one is
// open at livePath (a shipped catalogue the user cannot replace; the copy goes
// into the user's data folder, which is made when missing). On success live
// is open at targetPath; on every other outcome it is open at livePath again.
InstallResult InstallCatalogueArchive(const wxString& archivePath, const UpdateProof& proof, Catalogue& live,
    const wxString& livePath, const wxString& targetPath, wxString& archiveVersion,
    int limitMB = CurrentUpdateLimitMB());
