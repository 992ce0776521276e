#pragma once

#include <cstddef>
#include <string>

// The text of a value element. Its own character data comes in runs: text and
// entity references up to the next child element, comment or processing
// instruction form one run, and a CDATA section is a run of its own. The value
// is the first run that is not white space alone, so that a hand-made file
// may lay out a value around a comment or a child element; when every run is
// white space (the writer's own file with a blank or line-feed text has just
// one run) the value is the first run exactly as written. A CDATA section is
// never layout: it always counts as written.
class ElementText {
public:
    void Begin()
    {
        m_run.clear();
        m_value.clear();
        m_inRun = false;
        m_cdata = false;
        m_state = State::None;
    }

    void Append(const char* text, std::size_t length)
    {
        if (m_state == State::Chosen)
            return; // the rest cannot change the value: it costs nothing
        m_run.append(text, length);
        m_inRun = true;
    }

    void StartCdata()
    {
        EndRun();
        m_inRun = true;
        m_cdata = true;
    }

    void EndRun()
    {
        if (!m_inRun)
            return;
        if (m_state != State::Chosen) {
            if (m_cdata || !WhiteOnly(m_run)) {
                m_value.swap(m_run);
                m_state = State::Chosen;
            } else if (m_state == State::None) {
                m_value.swap(m_run);
                m_state = State::WhiteSpace;
            }
        }
        m_run.clear();
        m_inRun = false;
        m_cdata = false;
    }

    // The value in UTF-8; valid until the next Begin.
    const std::string& Finish()
    {
        EndRun();
        return m_value;
    }

private:
    enum class State { None, WhiteSpace, Chosen };

    static bool WhiteOnly(const std::string& text)
    {
        for (char c : text)
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
                return false;
        return true;
    }

    std::string m_run;
    std::string m_value;
    bool m_inRun = false;
    bool m_cdata = false;
    State m_state = State::None;
};
