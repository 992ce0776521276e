/*
 * Takes the place of the installed message sink while it lives and keeps the earlier one to put
 * back. Messages and questions go into one list in the order they came, and a question also takes
 * the next scripted answer from the front of a queue.
 */
#include "MessageRecorder.h"

MessageRecorder::MessageRecorder() : m_previous(SetMessageSink(this)) { }

MessageRecorder::~MessageRecorder() { SetMessageSink(m_previous); }

void MessageRecorder::ShowError(const wxString& text) { m_messages.push_back({"error", text}); }

void MessageRecorder::ShowInfo(const wxString& text) { m_messages.push_back({"info", text}); }

void MessageRecorder::ScriptAnswers(std::initializer_list<bool> answers)
{
    // Answers left over from an earlier script are dropped, not continued.
    m_answers.clear();
    for (bool yes : answers)
        m_answers.push_back(yes ? YesNoCancel::Yes : YesNoCancel::No);
}

YesNoCancel MessageRecorder::NextAnswer()
{
    if (m_answers.empty())
        return YesNoCancel::No;
    const YesNoCancel answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

bool MessageRecorder::AskYesNo(const wxString& text)
{
    m_messages.push_back({"question", text});
    return NextAnswer() == YesNoCancel::Yes;
}

YesNoCancel MessageRecorder::AskYesNoCancel(const wxString& text)
{
    m_messages.push_back({"question", text});
    return NextAnswer();
}

std::string MessageRecorder::Transcript() const
{
    std::string out;
    for (const Message& m : m_messages)
        out += m.kind + ": " + std::string(m.text.utf8_str()) + "\n";
    return out;
}
