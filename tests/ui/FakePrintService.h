#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "report/PrinterCheck.h"

// Stands in for the print service while it lives: it answers with a list of
// printers, says it cannot be reached, or hangs until released. The printer
// check gets a short deadline, so a hanging service costs a test little.
class FakePrintService {
public:
    FakePrintService();
    ~FakePrintService();
    FakePrintService(const FakePrintService&) = delete;
    FakePrintService& operator=(const FakePrintService&) = delete;

    void Answer(std::vector<std::string> printers);
    void Unreachable();
    void Hang();
    // Lets a hanging question return and waits until it has.
    void Release();
    // How many times the service was asked.
    int Questions() const;

private:
    // Shared with the worker threads, which may outlive this object.
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        PrinterCheck::Reply reply;
        bool hang = false;
        int questions = 0;
        int running = 0;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
    PrinterCheck::Query m_previousQuery;
    int m_previousDeadline;
};
