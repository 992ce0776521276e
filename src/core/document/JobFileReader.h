#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>

class CCommessa;

enum class JobFileError {
    None,
    NotXml,    // not well-formed, unreadable, too big, too deep, a DOCTYPE, or counts past the limit
    WrongRoot, // well-formed XML of another program
};

// More windows and articles than this in one file are refused: the counts
// come from the file and would otherwise decide how much memory is taken.
constexpr long MAX_JOB_FILE_RECORDS = 1000000;

// A generous bound on the bytes one window or article takes in a job file:
// the writer's largest window without text is about 1.25 KB, an article
// about 270 bytes. A file larger than the biggest job the counts allow is refused
// before it is read.
constexpr std::uint64_t JOB_FILE_BYTES_PER_RECORD = 2048;

// A job file is six levels deep; anything much deeper is refused before the
// nesting can cost anything.
constexpr int MAX_JOB_FILE_DEPTH = 32;

// The size above which a file is refused unread.
std::uint64_t MaxJobFileBytes();
// Test seam: a smaller limit; 0 restores the real one.
void SetMaxJobFileBytesForTesting(std::uint64_t bytes);

// Reads the job file at path into job, which should be empty, streaming it
// from the disk in pieces. On an error reason receives a translated sentence
// saying why (empty for WrongRoot), and the job may be partly filled: the
// caller reads into a scratch job.
JobFileError ReadJobFile(const wxString& path, CCommessa& job, wxString& reason);

// The same for a job file's bytes already in memory.
JobFileError ParseJobFile(const char* data, std::size_t size, CCommessa& job, wxString& reason);
JobFileError ParseJobFile(const char* data, std::size_t size, CCommessa& job);
