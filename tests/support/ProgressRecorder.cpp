/*
 * Stands in as the progress sink while it lives and files each piece of work as one report. The
 * last report is the open one until End() marks it, and calls that break this order fail the
 * running test.
 */
#include "ProgressRecorder.h"

#include <gtest/gtest.h>

ProgressRecorder::ProgressRecorder() : m_previous(SetProgressSink(this)) { }

ProgressRecorder::~ProgressRecorder() { SetProgressSink(m_previous); }

void ProgressRecorder::Begin(const wxString& message, std::uint64_t total, bool cancellable)
{
    EXPECT_TRUE(m_reports.empty() || m_reports.back().ended) << "work begun inside other work";
    m_reports.push_back({message, total, cancellable, {}, false});
}

bool ProgressRecorder::Update(std::uint64_t done)
{
    if (m_reports.empty() || m_reports.back().ended) {
        ADD_FAILURE() << "progress outside any work";
        return true;
    }
    m_reports.back().updates.push_back(done);
    // False asks the caller to stop: after CancelAt(3), updates 1 and 2 return true, 3 and above
    // false.
    return !(m_cancelAt && done >= *m_cancelAt);
}

void ProgressRecorder::End()
{
    if (m_reports.empty() || m_reports.back().ended)
        ADD_FAILURE() << "work ended twice";
    else
        m_reports.back().ended = true;
}
