#pragma once

#include <cstddef>

class CCommessa;

enum class JobFileError {
    None,
    NotXml,    // not well-formed, unreadable, a DOCTYPE, or counts past the limit
    WrongRoot, // well-formed XML of another program
};

// More windows and articles than this in one file are refused: the counts
// come from the file and would otherwise decide how much memory is taken.
constexpr long MAX_JOB_FILE_RECORDS = 1000000;

// Reads the job file's bytes into job, which should be empty. On an error
// the job may be partly filled: the caller reads into a scratch job.
JobFileError ParseJobFile(const char* data, std::size_t size, CCommessa& job);
