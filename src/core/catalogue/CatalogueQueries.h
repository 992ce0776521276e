#pragma once

#include <wx/string.h>

// Code, pieces per pack and short description of one article in one language.
wxString ArticleLookupQuery(int articleId, int languageId);

// Structure date of the catalogue (column "testo").
extern const char* const STRUCTURE_DATE_QUERY;
