#pragma once

#include <wx/dialog.h>
#include <wx/modalhook.h>

#include <functional>

// Answers every modal dialog without showing it: the script runs on the
// dialog and returns the code ShowModal gives back.
class ModalAnswer : public wxModalDialogHook {
public:
    explicit ModalAnswer(std::function<int(wxDialog*)> script) : m_script(std::move(script)) { Register(); }
    ~ModalAnswer() override { Unregister(); }
    int shown = 0;

protected:
    int Enter(wxDialog* dialog) override
    {
        ++shown;
        return m_script(dialog);
    }
    void Exit(wxDialog*) override { }

private:
    std::function<int(wxDialog*)> m_script;
};
