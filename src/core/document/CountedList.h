#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// Matches exactly prefix + index in plain decimal ("Serramento0", not
// "Serramento00"). Indices at or past maxRecords are never read, as no count
// that is read can reach them.
bool IndexedName(const char* name, std::string_view prefix, long maxRecords, long& index);

// A count as the file states it; counts are never negative.
long ReadCount(const std::string& text);

// How many windows and articles a file may still ask for: its records limit
// less what the lists being read hold.
class RecordBudget {
public:
    explicit RecordBudget(long max) : m_max(max) { }

    long Max() const { return m_max; }
    // A file whose size is not known beforehand (a pipe) may declare more as more of it is read.
    void Raise(long max)
    {
        if (max > m_max)
            m_max = max;
    }
    bool Reserve(long records)
    {
        if (records > m_max - m_used)
            return false;
        m_used += records;
        return true;
    }
    void Release(long records) { m_used -= records; }
    void Clear() { m_used = 0; }

private:
    long m_max;
    long m_used = 0;
};

// One counted list of a job file, Serramenti or Articoli: a Numero that says
// how many records there are, and elements prefix0, prefix1, ... that fill
// them. Numero may follow the elements it counts: those read before it wait,
// by index, and are placed once it is known. Every record the list makes,
// waiting or placed, is taken from the budget; a list that passes it is
// dropped and reads nothing more.
template <typename Record> class CountedList {
public:
    // A record read before the count.
    struct Waiting {
        Record record;
        long innerRecords = 0; // held by the lists inside it
        bool over = false;     // a list inside it passed the limit
    };

    // records: where the list's records go.
    CountedList(const char* prefix, std::vector<Record>& records, RecordBudget& budget)
        : m_prefix(prefix), m_records(records), m_budget(budget)
    {
    }

    // The list's element starts (again: only the last one counts). What an
    // earlier one took is given back.
    void Restart()
    {
        m_budget.Release(m_taken);
        m_taken = 0;
        m_numeroSeen = false;
        m_countKnown = false;
        m_count = 0;
        m_over = false;
        m_waiting.clear();
        m_records = std::vector<Record>();
    }

    // Whether the element named name is the list's count: its first Numero only.
    bool IsCount(const char* name)
    {
        if (m_numeroSeen || std::string_view(name) != "Numero")
            return false;
        m_numeroSeen = true;
        return true;
    }

    // The record the element named name is read into: its place once the
    // count is known, else one that waits for the count (waiting then points
    // at it). Null when the element is not read: another name, an index at
    // or past the count or the limit, or a list past the limit.
    Record* Place(const char* name, Waiting*& waiting)
    {
        waiting = nullptr;
        long index = 0;
        if (m_over || !IndexedName(name, m_prefix, m_budget.Max(), index))
            return nullptr;
        if (m_countKnown)
            return index < m_count ? &m_records[static_cast<std::size_t>(index)] : nullptr;
        const auto [it, added] = m_waiting.try_emplace(index);
        if (added) {
            if (!m_budget.Reserve(1)) {
                m_waiting.erase(it);
                Drop();
                return nullptr;
            }
            ++m_taken;
        }
        waiting = &it->second;
        return &it->second.record;
    }

    // The count is read: that many default records are made and those that
    // waited take their places; the others, and what they held, are given back.
    void SetCount(long count)
    {
        if (m_over)
            return;
        m_countKnown = true;
        m_count = count;
        const long waiting = static_cast<long>(m_waiting.size());
        m_budget.Release(waiting);
        m_taken -= waiting;
        for (auto it = m_waiting.begin(); it != m_waiting.end();) {
            if (it->first >= count) {
                m_budget.Release(it->second.innerRecords);
                it = m_waiting.erase(it);
            } else {
                ++it;
            }
        }
        if (count == 0)
            return;
        if (!m_budget.Reserve(count)) {
            Drop();
            return;
        }
        m_taken += count;
        m_records.assign(static_cast<std::size_t>(count), Record());
        for (auto& [index, entry] : m_waiting) {
            if (entry.over) {
                Drop();
                return;
            }
            m_records[static_cast<std::size_t>(index)] = std::move(entry.record);
        }
        m_waiting.clear();
    }

    // The list's element ends: without a count, what waited is never read.
    void End()
    {
        const long waiting = static_cast<long>(m_waiting.size());
        m_budget.Release(waiting);
        m_taken -= waiting;
        m_waiting.clear();
    }

    // Passed the limit: the list reads nothing more and holds no record.
    void Drop()
    {
        m_over = true;
        m_waiting.clear();
        m_records = std::vector<Record>();
    }

    bool Over() const { return m_over; }
    // Whether the list, as read, gives its records to whatever holds it.
    bool HasRecords() const { return !m_over && m_countKnown && m_count > 0; }

    // The records now belong to the record holding the list, which is read
    // to its end: returns how many the list took, and forgets them.
    long HandOver()
    {
        const long taken = m_taken;
        m_taken = 0;
        return taken;
    }

private:
    const std::string_view m_prefix;
    std::vector<Record>& m_records;
    RecordBudget& m_budget;
    long m_taken = 0;
    bool m_numeroSeen = false;
    bool m_countKnown = false;
    long m_count = 0;
    bool m_over = false;
    std::unordered_map<long, Waiting> m_waiting;
};
