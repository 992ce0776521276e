#pragma once

#include <wx/string.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "app/Progress.h"

// Records the long work reported instead of showing it, and asks to stop
// when told to. Installed for its lifetime.
class ProgressRecorder : public ProgressSink {
public:
    struct Report {
        wxString message;
        std::uint64_t total = 0;
        bool cancellable = false;
        std::vector<std::uint64_t> updates; // each done count reported, in order
        bool ended = false;
    };

    ProgressRecorder();
    ~ProgressRecorder() override;

    void Begin(const wxString& message, std::uint64_t total, bool cancellable) override;
    bool Update(std::uint64_t done) override;
    void End() override;

    // Asks to stop at the first update that reports at least done steps.
    void CancelAt(std::uint64_t done) { m_cancelAt = done; }

    const std::vector<Report>& Reports() const { return m_reports; }

private:
    ProgressSink* m_previous;
    std::vector<Report> m_reports;
    std::optional<std::uint64_t> m_cancelAt;
};
