#pragma once

#include <wx/string.h>

#include <cstddef>

// Replaces the file at path with data without ever truncating it in place:
// the bytes go to a new sibling file created exclusively, which is flushed to
// disk, closed with its error checked and renamed over the target. On any
// failure the old file is left byte for byte as it was, the temporary file is
// removed, error receives a readable reason and false is returned.
bool WriteFileAtomically(const wxString& path, const char* data, std::size_t size, wxString& error);

// Test seam: makes the next writes fail at the given step.
enum class AtomicWriteStep { None, Create, Write, Sync, Close, Rename };
void FailAtomicWritesAtForTesting(AtomicWriteStep step);
