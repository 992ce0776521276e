#pragma once

#include <cstdint>

// The counts of a job file decide how many records are made, and a count of a
// few bytes can ask for many default ones. A file may declare this many
// windows and articles however small it is...
constexpr long JOB_FILE_RECORDS_FLOOR = 1000000;
// ...and more only as it is larger: every window or article the writer
// writes takes well over this many bytes (an empty article about 150), so
// whatever the program saves, it opens, while the memory a file can ask for
// stays a small multiple of its size.
constexpr std::uint64_t JOB_FILE_MIN_BYTES_PER_RECORD = 64;

// How many windows and articles a file of fileBytes may declare.
long MaxJobFileRecords(std::uint64_t fileBytes);
// Test seam: a smaller floor; 0 restores the real one.
void SetJobFileRecordsFloorForTesting(long records);

// A generous bound on the bytes one window or article takes in a job file:
// the writer's largest window without text is about 1.25 KB, an article
// about 270 bytes. A file larger than the floor's worth of records at this
// size (2 GB) is refused before it is read, and the writer refuses to save a
// job that would not fit in it.
constexpr std::uint64_t JOB_FILE_BYTES_PER_RECORD = 2048;

// A job file is six levels deep; anything much deeper is refused before the
// nesting can cost anything.
constexpr int MAX_JOB_FILE_DEPTH = 32;

// The size above which a file is refused unread.
std::uint64_t MaxJobFileBytes();
// Test seam: a smaller limit; 0 restores the real one.
void SetMaxJobFileBytesForTesting(std::uint64_t bytes);
