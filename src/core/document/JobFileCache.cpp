/*
 * Puts a job file together from a head, one serialised body per window and a tail, so that a
 * changed window costs only its own serialisation. WindowsReplaced empties the entries of changed
 * windows, Fill serialises the empty ones, and Snapshot fills what is left and shares the bodies
 * with a JobFileSnapshot, whose WriteTo puts the numbered tags around them. Bodies are made
 * without the window's index, so they stay usable when windows before them are added or removed.
 */
#include "document/JobFileCache.h"

#include <algorithm>

#include "document/Commessa.h"
#include "document/JobFileWriter.h"

std::string JobFileSnapshot::Bytes() const
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(m_size));
    WriteTo([&bytes](const char* data, std::size_t size) {
        bytes.append(data, size);
        return true;
    });
    return bytes;
}

bool JobFileSnapshot::WriteTo(const PieceWriter& write, const std::function<void(std::size_t)>& windowWritten) const
{
    if (!write(m_head.data(), m_head.size()))
        return false;
    std::string tag;
    for (std::size_t i = 0; i < m_windows.size(); ++i) {
        tag.clear();
        AppendWindowStart(tag, i);
        const std::string& body = *m_windows[i];
        if (!write(tag.data(), tag.size()) || !write(body.data(), body.size()))
            return false;
        tag.clear();
        AppendWindowEnd(tag, i);
        if (!write(tag.data(), tag.size()))
            return false;
        if (windowWritten)
            windowWritten(i + 1);
    }
    std::string tail;
    AppendJobFileTail(tail);
    return write(tail.data(), tail.size());
}

void JobFileCache::Drop()
{
    m_fitted = false;
    m_windows.clear();
    m_windows.shrink_to_fit();
    m_missing = 0;
    m_bodyBytes = 0;
    m_next = 0;
}

void JobFileCache::WindowsReplaced(std::size_t position, std::size_t removed, std::size_t inserted)
{
    if (!m_fitted)
        return; // filled from the job itself when next asked
    if (position > m_windows.size() || removed > m_windows.size() - position) {
        Drop(); // not the job the entries stand for: start again rather than keep a wrong part
        return;
    }
    const auto first = m_windows.begin() + static_cast<std::ptrdiff_t>(position);
    const auto last = first + static_cast<std::ptrdiff_t>(removed);
    // The totals are adjusted while the entries can still be read. With 5 filled windows,
    // replacing 2 at position 1 by 3 leaves 6 entries, 3 of them missing. Erasing drops only the
    // cache's share of the bytes; snapshots taken earlier keep theirs.
    for (auto it = first; it != last; ++it) {
        if (*it)
            m_bodyBytes -= (*it)->size();
        else
            --m_missing;
    }
    const auto at = m_windows.erase(first, last);
    m_windows.insert(at, inserted, nullptr);
    m_missing += inserted;
    // Entries before position did not move, so the search for a missing one restarts there at the
    // latest.
    m_next = std::min(m_next, position);
}

void JobFileCache::Fit(const CCommessa& job)
{
    // A count that does not match means changes went by unheard: keep nothing.
    if (m_fitted && m_windows.size() == job.Serramenti.size())
        return;
    m_windows.assign(job.Serramenti.size(), nullptr);
    m_missing = m_windows.size();
    m_bodyBytes = 0;
    m_next = 0;
    m_fitted = true;
}

std::size_t JobFileCache::Missing(const CCommessa& job)
{
    Fit(job);
    return m_missing;
}

bool JobFileCache::Fill(const CCommessa& job, const std::function<bool(std::size_t)>& more)
{
    Fit(job);
    std::size_t done = 0;
    while (m_missing > 0) {
        // Needs no end check: m_missing above zero means a null entry exists, and none lies before
        // m_next.
        while (m_windows[m_next])
            ++m_next;
        auto bytes = std::make_shared<std::string>();
        const CSerramento& window = job.Serramenti[m_next];
        bytes->reserve(EstimatedWindowBytes(window));
        AppendWindowBody(*bytes, window);
        m_bodyBytes += bytes->size();
        m_windows[m_next++] = std::move(bytes);
        --m_missing;
        ++done;
        // Asked after the work, so a call with windows missing serialises at least one, even when
        // FillFor's budget is zero.
        if (m_missing > 0 && more && !more(done))
            break;
    }
    return m_missing == 0;
}

bool JobFileCache::FillFor(const CCommessa& job, std::chrono::steady_clock::duration budget)
{
    const auto deadline = std::chrono::steady_clock::now() + budget;
    return Fill(job, [deadline](std::size_t) { return std::chrono::steady_clock::now() < deadline; });
}

namespace {

// Bytes of the start and end tags of window index: "Serramento" and its number, twice.
std::uint64_t WindowTagBytes(std::size_t index)
{
    static const std::uint64_t first = [] {
        std::string tags;
        AppendWindowStart(tags, 0);
        AppendWindowEnd(tags, 0);
        return static_cast<std::uint64_t>(tags.size());
    }();
    std::uint64_t digits = 1;
    for (std::size_t rest = index / 10; rest > 0; rest /= 10)
        ++digits;
    // The tags measured for index 0 already count one digit each; index 123 has three, which adds
    // 2 * 2 bytes.
    return first + 2 * (digits - 1);
}

} // namespace

JobFileSnapshot JobFileCache::Snapshot(const CCommessa& job)
{
    Fill(job);
    JobFileSnapshot snapshot;
    AppendJobFileHead(snapshot.m_head, job);
    std::string tail;
    AppendJobFileTail(tail);
    std::uint64_t size = snapshot.m_head.size() + tail.size() + m_bodyBytes;
    for (std::size_t i = 0; i < m_windows.size(); ++i)
        size += WindowTagBytes(i);
    // Copies pointers, not text: later changes replace the cache's entries and leave the
    // snapshot's bodies as they are.
    snapshot.m_windows = m_windows;
    snapshot.m_size = size;
    return snapshot;
}
