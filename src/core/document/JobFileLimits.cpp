#include "document/JobFileLimits.h"

namespace {

// Room for the declaration, the job's header fields and the containers.
constexpr std::uint64_t JOB_FILE_FIXED_BYTES = 64 * 1024;

std::uint64_t g_maxBytesForTesting = 0;
long g_recordsFloorForTesting = 0;

} // namespace

std::uint64_t MaxJobFileBytes()
{
    if (g_maxBytesForTesting != 0)
        return g_maxBytesForTesting;
    return JOB_FILE_FIXED_BYTES + static_cast<std::uint64_t>(JOB_FILE_RECORDS_FLOOR) * JOB_FILE_BYTES_PER_RECORD;
}

void SetMaxJobFileBytesForTesting(std::uint64_t bytes) { g_maxBytesForTesting = bytes; }

long MaxJobFileRecords(std::uint64_t fileBytes)
{
    const long floor = g_recordsFloorForTesting != 0 ? g_recordsFloorForTesting : JOB_FILE_RECORDS_FLOOR;
    // Below the byte limit this stays far inside a long.
    const std::uint64_t bySize = fileBytes / JOB_FILE_MIN_BYTES_PER_RECORD;
    return bySize > static_cast<std::uint64_t>(floor) ? static_cast<long>(bySize) : floor;
}

void SetJobFileRecordsFloorForTesting(long records) { g_recordsFloorForTesting = records; }
