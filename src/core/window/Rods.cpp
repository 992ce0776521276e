// The espagnolette rods: rod A by the sash height, rod B by the width, and
// with the closing kits rod C (6 points) by the height and rod D (8 points)
// by the width. Each size band names one catalogue article.

#include <wx/intl.h>

#include <cstddef>
#include <iterator>

#include "window/WindowEditor.h"
#include "window/WindowLimits.h"

namespace {

struct RodBand {
    int from; // mm, inclusive
    int to;   // mm, inclusive
    int article;
};

// 1734 and 1733 are out of order in the catalogue: 1734 is the shorter rod.
constexpr RodBand ROD_A[] = {
    {700, 899, 1726},
    {900, 1099, 1727},
    {1100, 1299, 1728},
    {1300, 1499, 1729},
    {1500, 1699, 1730},
    {1700, 1899, 1731},
    {1900, 2099, 1732},
    {2100, 2299, 1734},
    {2300, 2499, 1733},
    {2500, 2700, 1735},
};

// Narrower sashes have rod B in the base kit.
constexpr int ROD_B_SUPPLIED_FROM = 360;
constexpr int ROD_B_SUPPLIED_TO = 794;

constexpr RodBand ROD_B[] = {
    {795, 944, 1725},
    {945, 1144, 1726},
    {1145, 1344, 1727},
    {1345, 1544, 1728},
    {1545, 1700, 1729},
};

constexpr RodBand ROD_C[] = {
    {700, 1299, 1726},
    {1300, 1699, 1727},
    {1700, 2099, 1728},
    {2100, 2499, 1729},
    {2500, 2700, 1730},
};

constexpr RodBand ROD_D[] = {
    {510, 1199, 1725},
    {1200, 1700, 1726},
};

// The bands follow the sash limits: a size the rules let through finds its
// rod A and rod B, and the eight-point kit its rod D.
static_assert(ROD_A[0].from == SASH_HEIGHT.min && ROD_A[std::size(ROD_A) - 1].to == SASH_HEIGHT.max);
static_assert(ROD_B_SUPPLIED_FROM == SASH_WIDTH_OVERLAPPING.min && ROD_B_SUPPLIED_TO + 1 == ROD_B[0].from);
static_assert(ROD_B[std::size(ROD_B) - 1].to == SASH_WIDTH_OVERLAPPING.max);
static_assert(ROD_C[0].from == SASH_HEIGHT.min && ROD_C[std::size(ROD_C) - 1].to == SASH_HEIGHT.max);
static_assert(ROD_D[0].from == KIT8_MIN_WIDTH && ROD_D[std::size(ROD_D) - 1].to == SASH_WIDTH_OVERLAPPING.max);

// The article of the band holding size, or 0 outside every band.
template <std::size_t N> int RodArticle(const RodBand (&bands)[N], int size)
{
    for (const RodBand& band : bands)
        if (size >= band.from && size <= band.to)
            return band.article;
    return 0;
}

} // namespace

std::vector<CArticolo> WindowEditor::ComputeRods(int width, int height, bool kit6, bool kit8)
{
    std::vector<CArticolo> rods;
    // Appends the rod's catalogue line(s) with the prefix; false when the
    // look-up failed, which ends the rods.
    const auto addRod = [&](int article, const wxString& prefix) {
        const std::size_t first = rods.size();
        const bool ok = AddArticleById(rods, article, wxString(), 1);
        for (std::size_t i = first; i < rods.size(); ++i)
            rods[i].DescrCorta = prefix + rods[i].DescrCorta;
        return ok;
    };

    const int rodA = RodArticle(ROD_A, height);
    if (rodA != 0 && !addRod(rodA, _("ASTA A: ")))
        return rods;

    if (width >= ROD_B_SUPPLIED_FROM && width <= ROD_B_SUPPLIED_TO) {
        rods.emplace_back(wxString(), wxString(), _("ASTA B: in dotazione"), 0, wxString(), 0);
    } else {
        const int rodB = RodArticle(ROD_B, width);
        if (rodB != 0 && !addRod(rodB, _("ASTA B: ")))
            return rods;
    }

    const int rodC = kit6 ? RodArticle(ROD_C, height) : 0;
    if (rodC != 0 && !addRod(rodC, _("ASTA C: ")))
        return rods;

    const int rodD = kit8 ? RodArticle(ROD_D, width) : 0;
    if (rodD != 0)
        addRod(rodD, _("ASTA D: "));
    return rods;
}

void WindowEditor::AddRods(std::vector<CArticolo>& articles)
{
    const CSerramento& s = m_serramento;
    std::vector<CArticolo> rods = ComputeRods(s.LarghezzaAnta, s.AltezzaAnta, s.Kit6PuntiChiusura, s.Kit8PuntiChiusura);
    articles.insert(articles.end(), std::make_move_iterator(rods.begin()), std::make_move_iterator(rods.end()));
}
