/*
 * Messages and questions alike pass through Note(), so the count and the last text cover both.
 */
#include "SilentMessageSink.h"

void SilentMessageSink::ShowError(const wxString& text) { Note(text); }

void SilentMessageSink::ShowInfo(const wxString& text) { Note(text); }

bool SilentMessageSink::AskYesNo(const wxString& text)
{
    Note(text);
    return false;
}

YesNoCancel SilentMessageSink::AskYesNoCancel(const wxString& text)
{
    Note(text);
    return YesNoCancel::Cancel;
}

// Without this call between inputs, Count() would still include earlier inputs' messages.
void SilentMessageSink::Clear()
{
    m_count = 0;
    m_last.clear();
}

void SilentMessageSink::Note(const wxString& text)
{
    ++m_count;
    m_last = text;
}
