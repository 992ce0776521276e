// The hardware that no size-dependent kit table gives: arms, handle, closing
// kits, anti-burglary cams and the second sash's accessories. Except for the
// arms these are fixed catalogue articles chosen by the window's options.
//
// Each step stops at the first look-up that fails (the error is already
// reported): what it appended stays, the rules after it are skipped.

#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueQueries.h"
#include "window/ArticleColumns.h"
#include "window/WindowEditor.h"
#include "window/WindowLimits.h"

namespace {

// Fixed articles of the catalogue; the pairs are right-hand, left-hand.
constexpr int LEVER_HANDLE_ACCESSORY = 1771;
constexpr int KIT6_RIGHT = 1743;
constexpr int KIT6_LEFT = 1744;
constexpr int KIT8_RIGHT = 1745;
constexpr int KIT8_LEFT = 1746;
constexpr int ANTI_BURGLARY_CAM = 1776;
constexpr int SECOND_SASH_TALL = 1767;
constexpr int NOSE_RIGHT = 1740;
constexpr int NOSE_LEFT = 1741;
constexpr int KEEPER_QXM4471 = 1796;

} // namespace

bool WindowEditor::AddArticleById(std::vector<CArticolo>& articles, int articleId, const wxString& finish, int quantity)
{
    return GetCatalogue().Query(ArticleLookupQuery(articleId, LanguageID()), [&](const CatalogueRow& row) {
        const ArticleColumns& columns = ArticleColumnNames();
        const wxString code = row.GetString(columns.code, wxString());
        const wxString description = row.GetString(columns.description, wxString());
        const int pieces = row.GetInt(columns.pieces, 0);
        articles.emplace_back(code, wxString(), description, pieces, finish, quantity);
    });
}

void WindowEditor::AddArms(std::vector<CArticolo>& articles)
{
    const CSerramento& s = m_serramento;
    const bool boltAndNose = s.Tipologia == 1 && s.ChiusuraAntaAffiancata == 1;
    AddArticlesFromQuery(boltAndNose ? GetBracciPalettoNaselloQuery() : GetBracciQuery(), articles, wxString());
}

void WindowEditor::AddHandle(std::vector<CArticolo>& articles)
{
    // Read from the choice itself: "Nessuna" (NO_HANDLE) is looked up like any article.
    if (!m_choCodiceComando.HasSelection())
        return;
    if (!AddArticleById(articles, m_choCodiceComando.Selected()->id, m_choFinituraComando.SelectedText(), 1))
        return;
    if (m_serramento.TipoComando == 1)
        AddArticleById(articles, LEVER_HANDLE_ACCESSORY, wxString(), 1);
}

void WindowEditor::AddClosingKits(std::vector<CArticolo>& articles)
{
    const CSerramento& s = m_serramento;
    const bool right = s.Apertura == 1;
    if (s.Kit6PuntiChiusura && !AddArticleById(articles, right ? KIT6_RIGHT : KIT6_LEFT, wxString(), 1))
        return;
    if (s.Kit8PuntiChiusura && !AddArticleById(articles, right ? KIT8_RIGHT : KIT8_LEFT, wxString(), 1))
        return;
    if (s.NRostriAntiEffrazione != 0)
        AddArticleById(articles, ANTI_BURGLARY_CAM, wxString(), s.NRostriAntiEffrazione);
}

void WindowEditor::AddSecondSashAccessories(std::vector<CArticolo>& articles)
{
    const CSerramento& s = m_serramento;
    const bool boltAndNose = s.ChiusuraAntaAffiancata == 1;
    if ((IsTallSash(s.AltezzaAnta) || s.Kit6PuntiChiusura)
        && !AddArticleById(articles, SECOND_SASH_TALL, wxString(), 1))
        return;
    // Two bolts, or one bolt and the nose.
    if (!AddArticleById(articles, s.PalettoID, wxString(), boltAndNose ? 1 : 2))
        return;
    if (boltAndNose && !AddArticleById(articles, s.Apertura == 1 ? NOSE_RIGHT : NOSE_LEFT, wxString(), 1))
        return;
    // QXM4471 on a vertical pivot is needed once; every other keeper twice.
    if (s.FerrogliereID >= 0) {
        const int keepers = s.FerrogliereID == KEEPER_QXM4471 && s.Fulcro == 0 ? 1 : 2;
        AddArticleById(articles, s.FerrogliereID, wxString(), keepers);
    }
}
