#include "report/PrinterCheck.h"

#include <cups/cups.h>
#include <wx/evtloop.h>
#include <wx/intl.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "app/SharedLibrary.h"

namespace {

using Clock = std::chrono::steady_clock;

// One question to the print service, shared with the worker thread that asks
// it: the thread may outlive the wait.
struct Question {
    std::mutex mutex;
    std::condition_variable answered;
    bool finished = false;
    PrinterCheck::Reply reply;
};

// The print service's library, opened on the first question: the program
// starts without it.
struct CupsLibrary {
    decltype(&::cupsGetDests2) getDests = nullptr;
    decltype(&::cupsLastError) lastError = nullptr;
    decltype(&::cupsFreeDests) freeDests = nullptr;
};

const CupsLibrary* Cups()
{
    static const SharedLibrary library("libcups.so.2");
    static const CupsLibrary* const cups = [] {
        static CupsLibrary functions;
        const bool found = library.Find("cupsGetDests2", functions.getDests)
            && library.Find("cupsLastError", functions.lastError) && library.Find("cupsFreeDests", functions.freeDests);
        return found ? &functions : nullptr;
    }();
    return cups;
}

PrinterCheck::Reply AskCups()
{
    PrinterCheck::Reply reply;
    const CupsLibrary* cups = Cups();
    if (!cups)
        return reply; // unanswered: the print service does not answer
    cups_dest_t* dests = nullptr;
    const int count = cups->getDests(CUPS_HTTP_DEFAULT, &dests);
    const ipp_status_t status = cups->lastError();
    for (int i = 0; i < count; ++i)
        reply.printers.emplace_back(dests[i].name);
    cups->freeDests(count, dests);
    // No printers is an answer only when the service itself said so, not when
    // it could not be reached.
    reply.answered = count > 0 || status == IPP_STATUS_OK || status == IPP_STATUS_ERROR_NOT_FOUND;
    return reply;
}

PrinterCheck::Query g_query;
int g_deadlineMilliseconds = 3000;
std::shared_ptr<Question> g_lastQuestion;

bool Finished(Question& question)
{
    std::lock_guard<std::mutex> lock(question.mutex);
    return question.finished;
}

PrinterCheck::Reply AskWithDeadline()
{
    // A service that still owes the previous answer is not asked again, or
    // the worker threads would pile up behind it.
    if (g_lastQuestion && !Finished(*g_lastQuestion))
        return PrinterCheck::Reply();
    auto question = std::make_shared<Question>();
    const PrinterCheck::Query query = g_query ? g_query : PrinterCheck::Query(AskCups);
    try {
        std::thread([question, query] {
            PrinterCheck::Reply reply = query();
            std::lock_guard<std::mutex> lock(question->mutex);
            question->reply = std::move(reply);
            question->finished = true;
            question->answered.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        return PrinterCheck::Reply();
    }
    g_lastQuestion = question;

    // Repaint while waiting, but take no input: nothing may start another
    // print or close a window meanwhile.
    wxWindowDisabler noInput;
    wxBusyCursor busy;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(g_deadlineMilliseconds);
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(question->mutex);
            const Clock::time_point slice = std::min(deadline, Clock::now() + std::chrono::milliseconds(20));
            if (question->answered.wait_until(lock, slice, [&question] { return question->finished; }))
                return question->reply;
        }
        if (Clock::now() >= deadline)
            return PrinterCheck::Reply();
        if (wxEventLoopBase* loop = wxEventLoopBase::GetActive())
            loop->YieldFor(wxEVT_CATEGORY_UI);
    }
}

} // namespace

PrinterCheck::Result PrinterCheck::Check(const wxString& printer)
{
    const Reply reply = AskWithDeadline();
    if (!printer.empty()) {
        const std::string name(printer.utf8_str());
        const bool listed = std::find(reply.printers.begin(), reply.printers.end(), name) != reply.printers.end();
        // Anything but one of the service's printers needs the dialog: without
        // it GTK skips its own printers and would take another one.
        return {listed ? Verdict::Print : Verdict::UseDialog, wxString()};
    }
    // GTK takes the service's default printer, else its first one.
    if (!reply.printers.empty())
        return {Verdict::Print, wxString()};
    if (!reply.answered)
        return {Verdict::Fail, _("Il servizio di stampa non risponde")};
    return {Verdict::Fail, _("Non e' installata nessuna stampante")};
}

PrinterCheck::Query PrinterCheck::SetQuery(Query query)
{
    Query previous = std::move(g_query);
    g_query = std::move(query);
    // A question left hanging belongs to the service that was replaced.
    g_lastQuestion.reset();
    return previous;
}

int PrinterCheck::SetDeadlineMilliseconds(int milliseconds)
{
    const int previous = g_deadlineMilliseconds;
    g_deadlineMilliseconds = milliseconds;
    return previous;
}
