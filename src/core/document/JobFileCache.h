#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CCommessa;

// The job file's bytes at one moment, made of parts it shares with the cache
// that took it. Nothing in it changes after it is taken and it holds no
// toolkit text, so another thread may write it out.
class JobFileSnapshot {
public:
    // Hands a piece of the file to write; false stops the writing.
    using PieceWriter = std::function<bool(const char* data, std::size_t size)>;

    std::uint64_t Size() const { return m_size; }
    std::size_t WindowCount() const { return m_windows.size(); }

    // The file's bytes: what JobFileBytes gave for the job when it was taken.
    std::string Bytes() const;
    // The same bytes in order, piece by piece; windowWritten, when given,
    // hears of each window written. False when write stopped it.
    bool WriteTo(const PieceWriter& write, const std::function<void(std::size_t)>& windowWritten = {}) const;

private:
    friend class JobFileCache;
    std::string m_head;
    std::vector<std::shared_ptr<const std::string>> m_windows;
    std::uint64_t m_size = 0;
};

// Each window's part of the job file, serialised once and kept until the
// window changes, so that the file of a large job is put together without
// serialising it again. The owner says which windows changed: the history
// does, as every change, undo and redo of the job passes through it.
// Interface thread only; what it hands out in snapshots is shared safely.
class JobFileCache {
public:
    // The job is another one (new, opened, recovered): nothing kept is its.
    void Drop();
    // The removed windows from position were replaced by the inserted ones.
    void WindowsReplaced(std::size_t position, std::size_t removed, std::size_t inserted);

    // The windows of job the cache has not serialised yet.
    std::size_t Missing(const CCommessa& job);
    // Serialises the windows the cache lacks, in job order, asking more
    // after each (with how many it serialised in this call) whether to go
    // on. True when none is missing any more.
    bool Fill(const CCommessa& job, const std::function<bool(std::size_t)>& more = {});
    // The same for about budget at most, one window at least.
    bool FillFor(const CCommessa& job, std::chrono::steady_clock::duration budget);

    // The job's file as it is now; the windows the cache lacks are
    // serialised first.
    JobFileSnapshot Snapshot(const CCommessa& job);

private:
    void Fit(const CCommessa& job);

    bool m_fitted = false; // the entries stand for the job's windows, one each
    std::vector<std::shared_ptr<const std::string>> m_windows;
    std::size_t m_missing = 0;
    std::uint64_t m_bodyBytes = 0; // of the windows serialised
    std::size_t m_next = 0;        // no entry before it is missing
};
