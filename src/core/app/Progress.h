#pragma once

#include <wx/string.h>

#include <cstdint>

// Long work on the interface thread (opening, saving or importing a large
// job, computing every window again) tells how far it has got through one
// installed sink: the program shows a progress box, tests record what they
// are told, the command-line tool installs none and shows nothing.
class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    // Work of total steps begins; message, already translated, says what it
    // is. cancellable: the work can stop half-way and leave everything as it was.
    virtual void Begin(const wxString& message, std::uint64_t total, bool cancellable) = 0;
    // done of the total steps are done. False when the user asked to stop.
    virtual bool Update(std::uint64_t done) = 0;
    virtual void End() = 0;
};

// Installs the sink (nullptr: none) and returns the previous one.
ProgressSink* SetProgressSink(ProgressSink* sink);

// One piece of long work, reported from its start to its end. Work begun
// while another runs counts as part of that one and reports nothing itself.
class Progress {
public:
    Progress(const wxString& message, std::uint64_t total, bool cancellable);
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    // Reports done steps. False once the user has asked to stop work that
    // can stop: it then stops and changes nothing. Work that cannot stop is
    // never told to.
    bool Update(std::uint64_t done);
    bool Cancelled() const { return m_cancelled; }

private:
    ProgressSink* m_sink = nullptr; // none when silent
    bool m_cancellable;
    bool m_cancelled = false;
};

// Whether long work is running: a timer that fires while its progress box
// lets events through must not start work of its own on the same data.
bool ProgressRunning();
