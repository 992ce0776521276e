#pragma once

#include <wx/string.h>

#include <cstdint>
#include <vector>

#include "document/Articolo.h"

// How much of one article (a code in one finish) a window's bill asks for
// before and after it is computed again.
struct ArticleChange {
    wxString codice;
    wxString finitura;
    wxString descrizione;    // DescrCorta of the first line with the article, new bill first
    std::int64_t before = 0; // sum of Quantita over the old bill's lines
    std::int64_t after = 0;  // and over the new bill's
};

// The articles whose quantity differs between the two bills, in the order of
// the order totals (Codice + "!F!" + Finitura as text). Lines without a code
// (headings, separators) are not articles.
std::vector<ArticleChange> CompareBills(const std::vector<CArticolo>& before, const std::vector<CArticolo>& after);

// A bill line whose description changes while it stays the same line: an
// article (the same code in the same finish) or a heading without code.
struct DescriptionChange {
    wxString codice; // empty for a heading
    wxString finitura;
    wxString before; // the description as the old bill has it
    wxString after;  // and as the new one
};

// The descriptions that differ between two bills, in the new bill's order:
// the short description (DescrCorta), or the long one when only that
// differs. The lines of an article are paired in the order they come in
// (the first with the first), the headings likewise among themselves;
// a line without its pair is no description change.
std::vector<DescriptionChange> CompareDescriptions(
    const std::vector<CArticolo>& before, const std::vector<CArticolo>& after);
