#pragma once

#include <wx/string.h>

#include <cstddef>
#include <string>

// Replaces the file at path with data without ever truncating it in place:
// the bytes go to a new sibling file created exclusively, which is flushed to
// disk, closed with its error checked and renamed over the target. On any
// failure the old file is left byte for byte as it was, the temporary file is
// removed, error receives a readable reason and false is returned.
bool WriteFileAtomically(const wxString& path, const char* data, std::size_t size, wxString& error);

// Test seam: makes the next writes fail at the given step.
enum class AtomicWriteStep { None, Create, Write, Sync, Close, Rename };
void FailAtomicWritesAtForTesting(AtomicWriteStep step);

// Where a safe write failed, and the system's error number.
struct AtomicWriteFailure {
    AtomicWriteStep step = AtomicWriteStep::None;
    int error = 0;
};

// The readable reason for a failure, translated: for the interface thread,
// as translations are looked up there only.
wxString AtomicWriteFailureText(const AtomicWriteFailure& failure);

// The same safe write for content handed over in pieces, the file never
// held whole in memory. It touches no toolkit object and looks nothing up in
// the translations, so it may run on a worker thread; a failure is kept as
// step and error number. Write as often as needed, then Commit; an output
// destroyed uncommitted leaves the target as it was.
class AtomicFileOutput {
public:
    // path in the file system's encoding.
    explicit AtomicFileOutput(const std::string& path);
    ~AtomicFileOutput();
    AtomicFileOutput(const AtomicFileOutput&) = delete;
    AtomicFileOutput& operator=(const AtomicFileOutput&) = delete;

    // False once any step has failed: what follows is not written.
    bool Write(const char* data, std::size_t size);
    bool Commit();
    const AtomicWriteFailure& Failure() const { return m_failure; }

private:
    bool Put(const char* data, std::size_t size);
    bool Flush();
    bool Fail(AtomicWriteStep step, int error);

    std::string m_target;
    std::string m_temp;
    int m_fd = -1;
    bool m_tempMade = false;
    bool m_failed = false;
    bool m_committed = false;
    AtomicWriteFailure m_failure;
    std::string m_buffer; // small pieces gathered into fewer system calls
};
