#pragma once

#include "catalogue/MessageBoxes.h"

// Shows the program's messages as modal message boxes with no parent window,
// and traces each one on stderr for diagnosis.
class WxMessageSink : public MessageSink {
public:
    void ShowError(const wxString& text) override;
    void ShowInfo(const wxString& text) override;
    bool AskYesNo(const wxString& text) override;
    bool AskYesNoDefaultYes(const wxString& text) override;
    YesNoCancel AskYesNoCancel(const wxString& text) override;

private:
    StderrMessageSink m_trace;
};
