#pragma once

#include <wx/string.h>

#include "catalogue/MessageBoxes.h"

// Counts the program's messages instead of showing them and answers every
// question with No (Cancel where there is one), as nobody is there to answer.
class SilentMessageSink : public MessageSink {
public:
    void ShowError(const wxString& text) override;
    void ShowInfo(const wxString& text) override;
    bool AskYesNo(const wxString& text) override;
    YesNoCancel AskYesNoCancel(const wxString& text) override;

    int Count() const { return m_count; }
    const wxString& Last() const { return m_last; }
    void Clear();

private:
    void Note(const wxString& text);

    int m_count = 0;
    wxString m_last;
};
