#pragma once

#include <wx/string.h>

#include <deque>
#include <string>
#include <vector>

#include "catalogue/MessageBoxes.h"

// Records every message instead of showing it, and answers questions from a
// script (No when the script is empty). Installed for its lifetime.
class MessageRecorder : public MessageSink {
public:
    struct Message {
        std::string kind; // "error", "info" or "question"
        wxString text;
    };

    MessageRecorder();
    ~MessageRecorder() override;

    void ShowError(const wxString& text) override;
    void ShowInfo(const wxString& text) override;
    bool AskYesNo(const wxString& text) override;

    void ScriptAnswers(std::initializer_list<bool> answers) { m_answers.assign(answers); }
    const std::vector<Message>& Messages() const { return m_messages; }
    // The texts of all messages, one per line, for readable assertions.
    std::string Transcript() const;
    void Clear() { m_messages.clear(); }

private:
    MessageSink* m_previous;
    std::vector<Message> m_messages;
    std::deque<bool> m_answers;
};
