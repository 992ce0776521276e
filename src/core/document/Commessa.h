#pragma once

#include <wx/string.h>

#include <cstddef>
#include <vector>

#include "document/JobFileGuard.h"
#include "document/Serramento.h"

class JobFileCache;

// The job: header fields and its windows in the order they were added.
class CCommessa {
public:
    CCommessa() = default;
    CCommessa(const CCommessa&) = delete;
    CCommessa& operator=(const CCommessa&) = delete;

    void AddSerramento(const CSerramento& serramento);
    void ReplaceSerramento(std::size_t index, const CSerramento& serramento);
    // An index at or past the end removes nothing.
    void RemoveSerramento(std::size_t index);
    // An index past the end appends.
    void InsertSerramento(std::size_t index, const CSerramento& serramento);
    // Takes the window at from out and puts it back at to, the others keeping
    // their order; an index at or past the end moves nothing.
    void MoveSerramento(std::size_t from, std::size_t to);
    // Replaces the count windows from index (fewer when the list ends first)
    // with copies of serramenti.
    void ReplaceSerramenti(std::size_t index, std::size_t count, const std::vector<CSerramento>& serramenti);

    // Writes the job file safely (temporary file renamed over the target),
    // with progress. On success sets FilePath and FileVersion; on failure
    // shows an error, leaves any old file, FilePath and FileVersion as they
    // were, returns false. Either way the temporary files an earlier save of
    // path left when it was killed are gone.
    bool Save(const wxString& path);
    // The same taking the windows' parts from cache, which keeps the parts
    // it had to serialise (the job's history's cache: JobHistory::FileCache).
    bool Save(const wxString& path, JobFileCache& cache);

    // Reads the job file, with progress the user may stop. On failure shows
    // one error and leaves the job untouched; stopped, it shows nothing.
    // Loaded, FileVersion is the file's as it was read.
    bool Load(const wxString& path);

    wxString FilePath;
    // The file at FilePath as this job last read or wrote it: another
    // program's change since shows as a different one.
    FileIdentity FileVersion;
    // Whether the job has changes its file lacks: its history's answer, set
    // by the job's session after every command (JobSession), never by hand.
    bool Modificata = false;
    wxString Cliente;
    wxString Descrizione;
    int Estrusore = -1;
    int Profilo = -1;
    std::vector<CSerramento> Serramenti;
};
