#pragma once

#include <wx/string.h>

#include <deque>
#include <string>
#include <vector>

#include "catalogue/MessageBoxes.h"

// Records every message instead of showing it, and answers questions from a
// script (No when the script is empty; a Cancel scripted for a Yes/No
// question answers No). Installed for its lifetime.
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
    YesNoCancel AskYesNoCancel(const wxString& text) override;

    // true is Yes, false is No.
    void ScriptAnswers(std::initializer_list<bool> answers);
    void ScriptReplies(std::initializer_list<YesNoCancel> replies) { m_answers.assign(replies); }
    const std::vector<Message>& Messages() const { return m_messages; }
    // The texts of all messages, one per line, for readable assertions.
    std::string Transcript() const;
    void Clear() { m_messages.clear(); }

private:
    MessageSink* m_previous;
    std::vector<Message> m_messages;
    YesNoCancel NextAnswer();

    std::deque<YesNoCancel> m_answers;
};
