/*
 * Passes each message or question to the sink installed at that moment, the stderr one until
 * another is set. Sinks are not owned here: an installed one must live until it is replaced.
 */
#include "catalogue/MessageBoxes.h"

#include <wx/intl.h>

#include <cstdio>

#include "app/Constants.h"

namespace {

StderrMessageSink g_stderrSink;
// Never null, so the functions below call through it without a test.
MessageSink* g_sink = &g_stderrSink;

void WriteToStderr(const char* kind, const wxString& text)
{
    std::fprintf(stderr, "%s %s: %s\n", static_cast<const char*>(PRODUCT_TITLE.utf8_str()), kind,
        static_cast<const char*>(text.utf8_str()));
    std::fflush(stderr);
}

} // namespace

MessageSink* SetMessageSink(MessageSink* sink)
{
    MessageSink* previous = g_sink;
    g_sink = sink ? sink : &g_stderrSink;
    // The built-in sink is returned as nullptr, so a caller can restore the former state by
    // passing the result back.
    return previous == &g_stderrSink ? nullptr : previous;
}

void ShowErrorBox(const wxString& text) { g_sink->ShowError(text); }

void ShowInfoBox(const wxString& text) { g_sink->ShowInfo(text); }

bool AskYesNoBox(const wxString& text) { return g_sink->AskYesNo(text); }

bool AskYesNoDefaultYesBox(const wxString& text) { return g_sink->AskYesNoDefaultYes(text); }

YesNoCancel AskYesNoCancelBox(const wxString& text) { return g_sink->AskYesNoCancel(text); }

void ReportDataError(const wxString& databaseMessage)
{
    ShowErrorBox(_("Si e' verificato un errore di accesso ai dati: ") + databaseMessage);
}

void StderrMessageSink::ShowError(const wxString& text) { WriteToStderr("error", text); }

void StderrMessageSink::ShowInfo(const wxString& text) { WriteToStderr("info", text); }

// Also answers AskYesNoDefaultYes, which this class does not override: No there too.
bool StderrMessageSink::AskYesNo(const wxString& text)
{
    WriteToStderr("question", text);
    return false;
}

YesNoCancel StderrMessageSink::AskYesNoCancel(const wxString& text)
{
    WriteToStderr("question", text);
    return YesNoCancel::Cancel;
}
