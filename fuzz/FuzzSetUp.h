#pragma once

#include <wx/init.h>

#include "SilentMessageSink.h"

// What every harness needs before its first input: the toolkit's base
// library, the C library in UTF-8, no toolkit log, every message of the
// program going to a silent sink, and a toolkit assert ending the run like a
// crash does. Made once, in LLVMFuzzerInitialize.
class FuzzSetUp {
public:
    static FuzzSetUp& Get();

    SilentMessageSink& Messages() { return m_messages; }

private:
    FuzzSetUp();

    wxInitializer m_toolkit;
    SilentMessageSink m_messages;
};
