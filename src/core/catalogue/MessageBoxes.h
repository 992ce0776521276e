#pragma once

#include <wx/string.h>

// Every message the program shows goes through one installed sink: the GUI
// installs message boxes, the command-line tool writes to stderr, tests
// record the messages and script the answers.
enum class YesNoCancel { Yes, No, Cancel };

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void ShowError(const wxString& text) = 0;
    virtual void ShowInfo(const wxString& text) = 0;
    // True for Yes. No is the default answer.
    virtual bool AskYesNo(const wxString& text) = 0;
    // The same with Yes as the default answer, for a question whose safe
    // answer is Yes (getting work back).
    virtual bool AskYesNoDefaultYes(const wxString& text) { return AskYesNo(text); }
    // Yes is the default answer; Escape and closing the box are Cancel.
    virtual YesNoCancel AskYesNoCancel(const wxString& text) = 0;
};

// Installs the sink (nullptr restores the stderr sink) and returns the previous one.
MessageSink* SetMessageSink(MessageSink* sink);

// The texts are already translated by the caller.
void ShowErrorBox(const wxString& text);
void ShowInfoBox(const wxString& text);
bool AskYesNoBox(const wxString& text);
bool AskYesNoDefaultYesBox(const wxString& text);
YesNoCancel AskYesNoCancelBox(const wxString& text);

// The one way a catalogue error reaches the user.
void ReportDataError(const wxString& databaseMessage);

// Writes every message to stderr, prefixed with the product title; answers
// No, or Cancel where the question has one: nobody is there to answer.
class StderrMessageSink : public MessageSink {
public:
    void ShowError(const wxString& text) override;
    void ShowInfo(const wxString& text) override;
    bool AskYesNo(const wxString& text) override;
    YesNoCancel AskYesNoCancel(const wxString& text) override;
};
