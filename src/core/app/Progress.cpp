/*
 * Lets only the outermost Progress talk to the installed sink; a shared count of living objects
 * keeps nested ones silent.
 */
#include "app/Progress.h"

namespace {

ProgressSink* g_sink = nullptr;
int g_running = 0;

} // namespace

ProgressSink* SetProgressSink(ProgressSink* sink)
{
    ProgressSink* previous = g_sink;
    g_sink = sink;
    return previous;
}

Progress::Progress(const wxString& message, std::uint64_t total, bool cancellable) : m_cancellable(cancellable)
{
    if (g_running++ == 0 && g_sink) {
        m_sink = g_sink;
        m_sink->Begin(message, total, cancellable);
    }
}

Progress::~Progress()
{
    if (m_sink)
        m_sink->End();
    --g_running;
}

bool Progress::Update(std::uint64_t done)
{
    // After a cancel the sink is not asked again; its false is ignored when the work cannot stop.
    if (m_sink && !m_cancelled && !m_sink->Update(done) && m_cancellable)
        m_cancelled = true;
    return !m_cancelled;
}

bool ProgressRunning() { return g_running > 0; }
