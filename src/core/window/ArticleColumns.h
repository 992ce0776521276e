#pragma once

#include <wx/string.h>

// Result columns of the article queries (kit queries and the one-article
// look-up), made once: the names are looked up for every row read.
struct ArticleColumns {
    const wxString code = wxS("CODE_COMPLETE");
    const wxString pieces = wxS("NUM_PIECES");
    const wxString description = wxS("DESCRIPTION");
    const wxString finish = wxS("FINITURA"); // kit queries of hinges and second sash only
};

inline const ArticleColumns& ArticleColumnNames()
{
    static const ArticleColumns columns;
    return columns;
}
