#pragma once

#include <wx/clntdata.h>

// The catalogue identifier behind an item of the extruder or profile choice.
class ClientDataIntValue : public wxClientData {
public:
    explicit ClientDataIntValue(int value) : m_value(value) { }
    int GetValue() const { return m_value; }

private:
    int m_value;
};
