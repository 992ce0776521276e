#include "app/WxProgressSink.h"

#include <wx/app.h>
#include <wx/progdlg.h>

#include <chrono>

#include "app/Constants.h"

namespace {

// The box's gauge counts to this; the work's own total may exceed an int.
constexpr int GAUGE_RANGE = 1000;

long long SteadyMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

WxProgressSink::WxProgressSink(std::function<long long()> clock)
    : m_clock(clock ? std::move(clock) : std::function<long long()>(SteadyMilliseconds))
{
}

WxProgressSink::~WxProgressSink() = default;

void WxProgressSink::Begin(const wxString& message, std::uint64_t total, bool cancellable)
{
    m_message = message;
    m_total = total;
    m_cancellable = cancellable;
    m_cancelled = false;
    m_started = m_clock();
    m_refreshed = m_started;
    m_dialog.reset();
}

bool WxProgressSink::Update(std::uint64_t done)
{
    if (m_cancelled)
        return false;
    const long long now = m_clock();
    if (!m_dialog) {
        if (now - m_started < SHOW_AFTER_MS)
            return true;
        long style = wxPD_APP_MODAL | wxPD_AUTO_HIDE | wxPD_ELAPSED_TIME | wxPD_REMAINING_TIME;
        if (m_cancellable)
            style |= wxPD_CAN_ABORT;
        m_dialog = std::make_unique<wxProgressDialog>(
            PRODUCT_TITLE, m_message, GAUGE_RANGE, wxTheApp->GetTopWindow(), style);
    } else if (now - m_refreshed < REFRESH_EVERY_MS) {
        return true; // the box is refreshed a few times a second, not at every step
    }
    m_refreshed = now;
    // Never the full range: the toolkit's box would end itself there.
    int value = GAUGE_RANGE - 1;
    if (m_total > 0 && done < m_total)
        value = static_cast<int>(done * GAUGE_RANGE / m_total);
    const bool goOn = m_total > 0 ? m_dialog->Update(value) : m_dialog->Pulse();
    if (!goOn && m_cancellable)
        m_cancelled = true;
    return !m_cancelled;
}

void WxProgressSink::End() { m_dialog.reset(); }
