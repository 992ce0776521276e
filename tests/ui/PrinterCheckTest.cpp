/*
 * Checks when PrinterCheck lets a print go ahead, fails it with a reason or leaves the choice to
 * the dialog. The first two tests script a FakePrintService and count the questions it gets; the
 * last one asks through libcups, with a server address that refuses the connection.
 */
#include <gtest/gtest.h>
#include <wx/utils.h>

#include <fstream>
#include <iterator>
#include <string>

#include "FakePrintService.h"
#include "ScopedEnv.h"
#include "report/PrinterCheck.h"

namespace {

using Verdict = PrinterCheck::Verdict;

const char* const NO_PRINTER = "Non e' installata nessuna stampante";
const char* const NO_SERVICE = "Il servizio di stampa non risponde";

} // namespace

TEST(PrinterCheck, FollowsWhatTheServiceSays)
{
    enum Service { ANSWERS, UNREACHABLE };
    struct Case {
        const char* printer; // the current printer; empty: the default one
        Service service;
        std::vector<std::string> printers;
        Verdict verdict;
        const char* reason;
    };
    // An empty list and no answer both leave no printer, but give different reasons. A named
    // printer that the service does not confirm leads to the dialog, not to a failure.
    const Case cases[] = {
        {"", ANSWERS, {"Officina"}, Verdict::Print, ""},
        {"", ANSWERS, {}, Verdict::Fail, NO_PRINTER},
        {"", UNREACHABLE, {}, Verdict::Fail, NO_SERVICE},
        {"Ufficio", ANSWERS, {"Officina", "Ufficio"}, Verdict::Print, ""},
        // Chosen in GTK's dialog but none of the service's printers.
        {"Print to File", ANSWERS, {"Officina"}, Verdict::UseDialog, ""},
        {"Print to File", ANSWERS, {}, Verdict::UseDialog, ""},
        {"Ufficio", UNREACHABLE, {}, Verdict::UseDialog, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.printer) + (c.service == ANSWERS ? " answers" : " unreachable"));
        // A new fake for each case, so the count of questions below covers one check.
        FakePrintService service;
        if (c.service == ANSWERS)
            service.Answer(c.printers);
        else
            service.Unreachable();
        const PrinterCheck::Result result = PrinterCheck::Check(c.printer);
        EXPECT_EQ(result.verdict, c.verdict);
        EXPECT_EQ(result.reason, c.reason);
        EXPECT_EQ(service.Questions(), 1);
    }
}

TEST(PrinterCheck, AServiceThatHangsIsGivenUpAndNotAskedAgainUntilItAnswers)
{
    FakePrintService service;
    // Set before the hang, this is the list that lets the check end in Print after Release.
    service.Answer({"Officina"});
    service.Hang();
    // The first check gives up waiting; the second finds that question still open and fails
    // without asking another.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const PrinterCheck::Result result = PrinterCheck::Check("");
        EXPECT_EQ(result.verdict, Verdict::Fail);
        EXPECT_EQ(result.reason, NO_SERVICE);
    }
    EXPECT_EQ(service.Questions(), 1) << "the second check must not queue behind the hanging question";

    // Once the service has answered the old question, it is asked again.
    service.Release();
    PrinterCheck::Result result;
    // Up to 100 tries with 10 ms between them allow about a second for the old question to be
    // cleared.
    for (int attempt = 0; attempt < 100 && result.verdict != Verdict::Print; ++attempt) {
        result = PrinterCheck::Check("");
        if (result.verdict != Verdict::Print)
            wxMilliSleep(10); // the old worker is still storing its answer
    }
    EXPECT_EQ(result.verdict, Verdict::Print);
    // The hanging question and one new one: tries made too early added none.
    EXPECT_EQ(service.Questions(), 2);
}

// The real print service, reached through libcups opened on this first
// question: a service that refuses the connection gives no answer.
TEST(PrinterCheck, TheRealServiceIsAskedThroughTheLibraryOpenedOnTheFirstQuestion)
{
    // A null query selects the real service. The previous one is put back before the expectations,
    // so a failure can't leave it replaced.
    const PrinterCheck::Query previous = PrinterCheck::SetQuery(nullptr);
    PrinterCheck::Result result;
    {
        ScopedEnv server("CUPS_SERVER", "127.0.0.1:1"); // nothing listens on port 1
        result = PrinterCheck::Check(wxString());
    }
    PrinterCheck::SetQuery(previous);
    EXPECT_EQ(result.verdict, Verdict::Fail);
    EXPECT_EQ(result.reason, NO_SERVICE);

    std::ifstream maps("/proc/self/maps");
    // On Linux this file lists what is mapped into the process, so a loaded library appears by its
    // path. The extra parentheses keep the line from being parsed as a function declaration.
    const std::string mapped((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
    EXPECT_NE(mapped.find("/libcups.so.2"), std::string::npos) << "the question did not go through libcups";
}
