// The window's bill of hardware, rebuilt from the controls at every change:
// size and completeness checks, then the lines in a fixed order, then the
// exchanges of a few gearbox codes for their special variants.

#include <wx/intl.h>

#include "app/Constants.h"
#include "catalogue/Catalogue.h"
#include "catalogue/Formatting.h"
#include "window/ArticleColumns.h"
#include "window/WindowEditor.h"
#include "window/WindowLimits.h"

namespace {

// Data the user has not entered yet: nothing to compute and nothing to say.
bool IsIncomplete(const CSerramento& s)
{
    if (s.LarghezzaAnta == 0 || s.AltezzaAnta == 0 || s.SpessoreVetro == 0)
        return true;
    if (s.FinituraCernieraID == -1 || s.CodiceComandoID == -1 || s.FinituraComandoID == 0)
        return true;
    return s.Tipologia == 1 && (s.LarghezzaAntaAffiancata == 0 || s.FerrogliereID == -1 || s.PalettoID == -1);
}

CArticolo HeaderLine(const wxString& text) { return CArticolo(wxString(), wxString(), text, 0, wxString(), 0); }

} // namespace

void WindowEditor::UpdateArticles()
{
    m_serramento.Articoli.clear();
    m_rows.clear();
    if (!TransferDataFromWindow())
        return;

    const CSerramento& s = m_serramento;
    const wxString sizeMessage = SizeCheckMessage(s);
    if (!sizeMessage.empty()) {
        AddMessageRow(sizeMessage);
        return;
    }
    if (IsIncomplete(s) || !m_choTipoCerniera.HasSelection())
        return;

    const ClientDataTipoCerniera& hinge = *m_choTipoCerniera.Selected();
    if (!hinge.feasible) {
        if (hinge.maxGlass >= GLASS_THICKNESS.min)
            AddMessageRow(_("NON ESEGUIBILE: spessore massimo del vetro (mm):") + " " + FormatInt(hinge.maxGlass));
        else if (NoHingeTypeFeasible())
            AddMessageRow(NotFeasibleMessage());
        else
            AddMessageRow(_("Non eseguibile con la cerniera selezionata"));
        return;
    }
    // "Nessuna" has no finish to wait for.
    if (s.CodiceComandoID != NO_HANDLE && s.FinituraComandoID < 0)
        return;

    const Catalogue::ReadScope reading(GetCatalogue());
    std::vector<CArticolo>& articles = m_serramento.Articoli;
    const wxString hingeFinish = m_choFinituraCerniera.SelectedText();
    articles.push_back(HeaderLine(_("ANTA RIBALTA")));
    AddArticlesFromQuery(GetKitBaseQuery(), articles, wxString());
    AddArms(articles);
    AddArticlesFromQuery(GetCerniereQuery(), articles, hingeFinish);
    AddHandle(articles);
    AddClosingKits(articles);
    AddRods(articles);
    if (s.Tipologia == 1) {
        articles.push_back(HeaderLine(wxString())); // the separator
        articles.push_back(HeaderLine(_("ANTA AFFIANCATA")));
        AddArticlesFromQuery(GetAntaAffiancataQuery(), articles, hingeFinish);
        AddSecondSashAccessories(articles);
    }

    // The French 300 mm handle height has its own gearboxes; heavy and flush
    // hinges need the reinforced ones. The second exchange sees the codes the
    // first one wrote, so a 300 mm gearbox is never exchanged again.
    if (FrenchInterface() && s.TipoComando == 0 && s.AltCremonese300) {
        ReplaceArticleCode(articles, "7150.L", 1813);
        ReplaceArticleCode(articles, "7150.R", 1814);
        ReplaceArticleCode(articles, "7150.2L", 1813);
        ReplaceArticleCode(articles, "7150.2R", 1814);
    }
    if (HingeClass(s.TipoCerniera).reinforcedGearboxes) {
        if (s.Fulcro == 0) {
            ReplaceArticleCode(articles, "7150.L", 1815);
            ReplaceArticleCode(articles, "7150.R", 1816);
        } else if (s.Fulcro == 1) {
            ReplaceArticleCode(articles, "7150.2L", 1848);
            ReplaceArticleCode(articles, "7150.2R", 1847);
        }
    }
    ShowArticles();
}

void WindowEditor::AddArticlesFromQuery(const wxString& query, std::vector<CArticolo>& articles, const wxString& finish)
{
    GetCatalogue().Query(query, [&](const CatalogueRow& row) {
        const ArticleColumns& columns = ArticleColumnNames();
        const wxString code = row.GetString(columns.code, wxString());
        const wxString description = row.GetString(columns.description, wxString());
        const int pieces = row.GetInt(columns.pieces, 0);
        // Queries without the FINITURA column come with an empty label.
        wxString lineFinish;
        if (!finish.empty() && row.GetString(columns.finish, wxString()) == wxS("T"))
            lineFinish = finish;
        articles.emplace_back(code, wxString(), description, pieces, lineFinish, 1);
    });
}

void WindowEditor::ReplaceArticleCode(std::vector<CArticolo>& articles, const wxString& code, int articleId)
{
    for (CArticolo& line : articles) {
        if (line.Codice != code)
            continue;
        // Looked up again for every line: a failed look-up leaves its line
        // as the rows read before the error made it, and the next line
        // still gets its own.
        std::vector<CArticolo> found;
        AddArticleById(found, articleId, wxString(), 0);
        if (found.empty())
            continue;
        const CArticolo& last = found.back(); // several rows: the last one wins
        line.Codice = last.Codice;
        line.DescrCorta = last.DescrCorta;
        line.NPezzi = last.NPezzi;
    }
}
