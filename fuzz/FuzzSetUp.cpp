/*
 * Prepares the process on the first call of Get(); later calls return the same object, whose sink
 * collects the program's messages.
 */
#include "FuzzSetUp.h"

#include <wx/log.h>

#include <cstdio>
#include <cstdlib>

#include "app/CharacterSet.h"
#include "catalogue/MessageBoxes.h"

namespace {

void AbortOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    std::fprintf(stderr, "toolkit assert %s:%d %s: %s %s\n", static_cast<const char*>(file.utf8_str()), line,
        static_cast<const char*>(func.utf8_str()), static_cast<const char*>(cond.utf8_str()),
        static_cast<const char*>(msg.utf8_str()));
    std::abort();
}

} // namespace

FuzzSetUp& FuzzSetUp::Get()
{
    static FuzzSetUp setUp;
    return setUp;
}

FuzzSetUp::FuzzSetUp()
{
    UseUtf8CharacterSet();
    // Members are built before this body runs, so the toolkit's start has already succeeded or
    // failed here.
    if (!m_toolkit.IsOk()) {
        std::fputs("cannot initialise the toolkit\n", stderr);
        std::abort();
    }
    // The toolkit's own complaints (an unknown encoding name, say) are not findings.
    wxLog::EnableLogging(false);
    wxSetAssertHandler(AbortOnAssert);
    // Registered by address: the sink must outlive its use, which the static in Get() ensures
    // until exit.
    SetMessageSink(&m_messages);
}
