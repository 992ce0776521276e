#pragma once

#include <wx/string.h>

// True when the text holds nothing but white space (spaces, tabs, line
// breaks and the other Unicode space characters, the no-break ones
// included): a name typed as spaces only is no name.
bool IsBlankText(const wxString& text);
