#pragma once

#include <wx/string.h>

#include <cstddef>

#include "document/JobFileLimits.h"

class CCommessa;

enum class JobFileError {
    None,
    NotXml,    // not well-formed, unreadable, too big, too deep, a DOCTYPE, or counts past the limit
    WrongRoot, // well-formed XML of another program
    Cancelled, // the user stopped the reading (ReadJobFile's progress)
};

// Reads the job file at path into job, which should be empty, streaming it
// from the disk in pieces, with progress the user may stop (Progress.h). On
// an error reason receives a translated sentence saying why (empty for
// WrongRoot and Cancelled), and the job may be partly filled: the caller
// reads into a scratch job.
JobFileError ReadJobFile(const wxString& path, CCommessa& job, wxString& reason);

// The same for a job file's bytes already in memory.
JobFileError ParseJobFile(const char* data, std::size_t size, CCommessa& job, wxString& reason);
JobFileError ParseJobFile(const char* data, std::size_t size, CCommessa& job);
