#pragma once

#include <wx/string.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "app/Progress.h"

class wxProgressDialog;

// Shows long work in a progress box, which appears only once the work has
// taken half a second (quick work shows nothing) and then lets the
// interface paint and answer its Cancel button between steps. While it is
// up every other window of the program is disabled.
class WxProgressSink : public ProgressSink {
public:
    static constexpr long long SHOW_AFTER_MS = 500;
    static constexpr long long REFRESH_EVERY_MS = 50;

    // clock: milliseconds from any fixed moment; the steady clock by default.
    explicit WxProgressSink(std::function<long long()> clock = {});
    ~WxProgressSink() override;

    void Begin(const wxString& message, std::uint64_t total, bool cancellable) override;
    bool Update(std::uint64_t done) override;
    void End() override;

    // The box while it is shown.
    wxProgressDialog* Dialog() const { return m_dialog.get(); }

private:
    std::function<long long()> m_clock;
    wxString m_message;
    std::uint64_t m_total = 0;
    bool m_cancellable = false;
    bool m_cancelled = false;
    long long m_started = 0;
    long long m_refreshed = 0;
    std::unique_ptr<wxProgressDialog> m_dialog;
};
