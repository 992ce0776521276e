#include "MessageRecorder.h"

MessageRecorder::MessageRecorder() : m_previous(SetMessageSink(this)) { }

MessageRecorder::~MessageRecorder() { SetMessageSink(m_previous); }

void MessageRecorder::ShowError(const wxString& text) { m_messages.push_back({"error", text}); }

void MessageRecorder::ShowInfo(const wxString& text) { m_messages.push_back({"info", text}); }

bool MessageRecorder::AskYesNo(const wxString& text)
{
    m_messages.push_back({"question", text});
    if (m_answers.empty())
        return false;
    const bool answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

std::string MessageRecorder::Transcript() const
{
    std::string out;
    for (const Message& m : m_messages)
        out += m.kind + ": " + std::string(m.text.utf8_str()) + "\n";
    return out;
}
