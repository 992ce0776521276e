/*
 * Replaces PrinterCheck's query and deadline with scripted ones for the object's lifetime, while
 * tests steer the reply through a State shared under one mutex.
 */
#include "FakePrintService.h"

FakePrintService::FakePrintService()
{
    std::shared_ptr<State> state = m_state;
    m_previousQuery = PrinterCheck::SetQuery([state] {
        std::unique_lock<std::mutex> lock(state->mutex);
        ++state->questions;
        ++state->running;
        state->changed.wait(lock, [&state] { return !state->hang; });
        --state->running;
        state->changed.notify_all();
        // The reply is copied before the lock goes, since a return value is built before locals
        // are destroyed.
        return state->reply;
    });
    m_previousDeadline = PrinterCheck::SetDeadlineMilliseconds(200);
}

FakePrintService::~FakePrintService()
{
    // Goes first, so a query hung in the wait ends before the previous one returns.
    Release();
    PrinterCheck::SetQuery(m_previousQuery);
    PrinterCheck::SetDeadlineMilliseconds(m_previousDeadline);
}

void FakePrintService::Answer(std::vector<std::string> printers)
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->reply.answered = true;
    m_state->reply.printers = std::move(printers);
}

void FakePrintService::Unreachable()
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->reply = PrinterCheck::Reply();
}

void FakePrintService::Hang()
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->hang = true;
}

void FakePrintService::Release()
{
    std::unique_lock<std::mutex> lock(m_state->mutex);
    m_state->hang = false;
    m_state->changed.notify_all();
    // The wait gives up the mutex, which a woken query needs to lower running.
    m_state->changed.wait(lock, [this] { return m_state->running == 0; });
}

int FakePrintService::Questions() const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->questions;
}
