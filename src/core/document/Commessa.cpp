/*
 * Edits a job's list of windows in memory and moves the whole job to and from its file. Both ways
 * keep the job consistent on failure: saving commits the output before recording the new path and
 * file identity, and loading fills a separate job before anything here is replaced. Errors are
 * shown to the user from here, so callers get just a bool. Modificata is not touched by these
 * functions; callers keep it up to date.
 */
#include "document/Commessa.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/numformatter.h>

#include <algorithm>
#include <string>
#include <utility>

#include "app/Progress.h"
#include "catalogue/MessageBoxes.h"
#include "document/AtomicFileWriter.h"
#include "document/JobFileCache.h"
#include "document/JobFileReader.h"
#include "document/JobFileWriter.h"

void CCommessa::AddSerramento(const CSerramento& serramento) { Serramenti.push_back(serramento); }

// The index must already name a window, since operator[] does no range check.
void CCommessa::ReplaceSerramento(std::size_t index, const CSerramento& serramento) { Serramenti[index] = serramento; }

void CCommessa::RemoveSerramento(std::size_t index)
{
    if (index < Serramenti.size())
        Serramenti.erase(Serramenti.begin() + static_cast<std::ptrdiff_t>(index));
}

// An index past the end appends: with 4 windows, index 9 becomes 4.
void CCommessa::InsertSerramento(std::size_t index, const CSerramento& serramento)
{
    Serramenti.insert(Serramenti.begin() + static_cast<std::ptrdiff_t>(std::min(index, Serramenti.size())), serramento);
}

// The index to is where the window ends up, counted after the move. With A B C D E, moving 1 to 3
// gives A C D B E, and moving 3 to 1 gives A D B C E.
void CCommessa::MoveSerramento(std::size_t from, std::size_t to)
{
    if (from >= Serramenti.size() || to >= Serramenti.size() || from == to)
        return;
    const auto begin = Serramenti.begin();
    const auto f = static_cast<std::ptrdiff_t>(from);
    const auto t = static_cast<std::ptrdiff_t>(to);
    // Rotating the run between the two indexes moves one window without copying any.
    if (from < to)
        std::rotate(begin + f, begin + f + 1, begin + t + 1);
    else
        std::rotate(begin + t, begin + f, begin + f + 1);
}

// The new run may differ in length from the one it replaces. It must not be this job's own list,
// which the erase changes before the insert reads from it.
void CCommessa::ReplaceSerramenti(std::size_t index, std::size_t count, const std::vector<CSerramento>& serramenti)
{
    const std::size_t first = std::min(index, Serramenti.size());
    // Clamping count to what remains, instead of adding first, keeps a huge count from
    // overflowing. With 5 windows, index 3 and count 4 give the range 3 to 5.
    const std::size_t last = first + std::min(count, Serramenti.size() - first);
    Serramenti.erase(Serramenti.begin() + static_cast<std::ptrdiff_t>(first),
        Serramenti.begin() + static_cast<std::ptrdiff_t>(last));
    Serramenti.insert(Serramenti.begin() + static_cast<std::ptrdiff_t>(first), serramenti.begin(), serramenti.end());
}

bool CCommessa::Save(const wxString& path)
{
    JobFileCache scratch;
    return Save(path, scratch);
}

bool CCommessa::Save(const wxString& path, JobFileCache& cache)
{
    // Serialising the windows the cache lacks, then writing every window.
    const std::size_t missing = cache.Missing(*this);
    // A window missing from the cache counts twice, once serialised and once written: 10 windows
    // with 3 missing make 13 steps, and writing continues from step 3.
    Progress progress(wxString::Format(_("Salvataggio di %s in corso..."), wxFileName(path).GetFullName()),
        missing + Serramenti.size(), false);
    cache.Fill(*this, [&progress](std::size_t done) { return progress.Update(done); });
    const JobFileSnapshot snapshot = cache.Snapshot(*this);
    // What the program saves, it must be able to open again.
    if (snapshot.Size() > MaxJobFileBytes()) {
        const wxString reason = wxString::Format(_("La commessa e' troppo grande: il file supererebbe i %s byte che il "
                                                   "programma puo' aprire."),
            wxNumberFormatter::ToString(static_cast<wxLongLong_t>(MaxJobFileBytes())));
        ShowErrorBox(_("Impossibile salvare il file") + "\n" + path + "\n" + reason);
        return false;
    }
    // Reached once the size check has passed, so an oversized job leaves the disk untouched.
    RemoveLeftoverTemporaries(std::string(path.fn_str()));
    AtomicFileOutput output{std::string(path.fn_str())};
    // The && commits just when every byte was written.
    const bool written
        = snapshot.WriteTo([&output](const char* data, std::size_t size) { return output.Write(data, size); },
              [&progress, missing](std::size_t windows) { progress.Update(missing + windows); })
        && output.Commit();
    if (!written) {
        ShowErrorBox(_("Impossibile salvare il file") + "\n" + path + "\n" + AtomicWriteFailureText(output.Failure()));
        return false;
    }
    FilePath = path;
    // Taken from the output itself, not by looking path up again, where another program might have
    // put a different file meanwhile.
    FileVersion = FileIdentity::From(output.Written());
    return true;
}

bool CCommessa::Load(const wxString& path)
{
    if (!wxFileName::FileExists(path)) {
        ShowErrorBox(_("Il file specificato e' inesistente"));
        return false;
    }
    // Taken before reading: a change while it is read shows at the next save.
    const FileIdentity version = FileIdentity::Of(path);
    // Autosave::TakeOver relies on a failed load leaving its job untouched.
    CCommessa loaded;
    wxString reason;
    const JobFileError error = ReadJobFile(path, loaded, reason);
    if (error == JobFileError::Cancelled)
        return false; // the user's own choice: nothing to tell
    if (error == JobFileError::NotXml) {
        ShowErrorBox(_("Impossibile caricare il file di dati.") + "\n" + path + "\n" + reason);
        return false;
    }
    if (error == JobFileError::WrongRoot) {
        ShowErrorBox(_("Impossibile proseguire: questo non e' un file di dati valido per questo programma."));
        return false;
    }
    // A field newly read from the file must be moved across here too, or it is lost with the
    // temporary job.
    Cliente = std::move(loaded.Cliente);
    Descrizione = std::move(loaded.Descrizione);
    Estrusore = loaded.Estrusore;
    Profilo = loaded.Profilo;
    Serramenti = std::move(loaded.Serramenti);
    FilePath = path;
    FileVersion = version;
    return true;
}
