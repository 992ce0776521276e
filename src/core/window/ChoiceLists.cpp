// The window editor's catalogue-filled choices: hinge types with their
// feasibility, finishes, handle codes, keepers and bolts.

#include <wx/intl.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "app/Constants.h"
#include "catalogue/Catalogue.h"
#include "catalogue/Formatting.h"
#include "window/WindowEditor.h"
#include "window/WindowLimits.h"

namespace {

// ⌊u⌋, or ⌊u⌋ + 1 when the next load step already reaches a thicker glass.
// A limit that is not a number, or does not fit an int, makes the type unusable.
int RoundThickness(double u, double v)
{
    // With u = 28.8 and v = 29.1 the floors are 28 and 29, so the result is 29; with u = 28.2 and
    // v = 28.9 both floors are 28 and it stays 28.
    const double fu = std::floor(u);
    const double fv = std::floor(v);
    // This must come before the cast, because converting a double outside the range of int is
    // undefined.
    if (!std::isfinite(fu) || !std::isfinite(fv) || fu < INT_MIN || fu > INT_MAX)
        return INT_MIN;
    const int floorU = static_cast<int>(fu);
    if (fv > fu) {
        if (floorU == INT_MAX)
            return INT_MIN;
        return floorU + 1;
    }
    return floorU;
}

wxString HingeTypeText(const HingeType& type, bool notFeasible)
{
    wxString text = wxGetTranslation(type.text);
    if (notFeasible)
        text += " - " + _("NON ESEGUIBILE");
    return text;
}

} // namespace

std::vector<wxString> WindowEditor::HingeTypeTexts()
{
    std::vector<wxString> texts;
    // Each type gives its plain and its marked text, so the result covers every text that
    // AddHingeType can put in the choice.
    for (int code = 1; code <= HINGE_TYPE_COUNT; ++code) {
        const HingeType& type = HingeClass(code);
        texts.push_back(HingeTypeText(type, false));
        texts.push_back(HingeTypeText(type, true));
    }
    return texts;
}

// Each of the three limits is solved for the glass thickness at its own load value and again one
// step higher, then rounded by RoundThickness; the smallest one wins. For H = 1500, L = 1000 and a
// = 100, weight gives 28.8 and the next step 29.1, so the first limit is 29. A side of exactly 100
// makes the divisors zero, the quotients are then not finite, and the result is INT_MIN.
int WindowEditor::MaxGlassThickness(int H, int L, int a, int b, int c)
{
    const double h = H;
    const double l = L;
    const auto weight = [&](double x) { return (x * 1000000 - 3.7 * 1000 * (h + l)) / ((h - 100) * (l - 100) * 2.5); };
    const auto moment = [&](double x) {
        return (h * x * 1000000 - (l * 0.5) * ((h + l) * 3.7 * 1000)) / ((l * 0.5) * ((l - 100) * (h - 100) * 2.5));
    };
    const auto momentWithOffset = [&](double x) {
        return ((h * x - l * 50) * 1000000 - (l * 0.5) * ((h + l) * 2 * 1850))
            / ((l * 0.5) * ((l - 100) * (h - 100) * 2.5));
    };
    int result = RoundThickness(weight(a), weight(a + 1));
    result = std::min(result, RoundThickness(moment(b), moment(b + 1)));
    result = std::min(result, RoundThickness(momentWithOffset(c), momentWithOffset(c + 1)));
    return result;
}

// A type that does not fit stays in the list, and its maxGlass goes with it so that UpdateArticles
// can tell the user the limit. The text is marked only once width, height and glass are all
// entered; before that the item may already be not feasible but looks normal.
void WindowEditor::AddHingeType(int code)
{
    const HingeType& type = HingeClass(code);
    const CSerramento& s = m_serramento;
    const int maxGlass = MaxGlassThickness(s.AltezzaAnta, s.LarghezzaAnta, type.a, type.b, type.c);
    const bool feasible = maxGlass > 0 && s.SpessoreVetro <= maxGlass;
    const bool marked = !feasible && s.LarghezzaAnta != 0 && s.AltezzaAnta != 0 && s.SpessoreVetro != 0;
    m_choTipoCerniera.Append(
        HingeTypeText(type, marked), ClientDataTipoCerniera{type.code, feasible, maxGlass, type.flush});
}

void WindowEditor::FillHingeTypes()
{
    // What is kept over the refill is the position in the list, not the type code, so it has to be
    // read before Clear resets it.
    int remembered = m_choTipoCerniera.selection;
    m_rows.clear();
    m_choTipoCerniera.Clear();
    if (JobEstrusore() == NO_EXTRUDER) {
        for (int code = 1; code <= HINGE_TYPE_COUNT; ++code)
            AddHingeType(code);
    } else {
        // A flush profile takes exactly one flush hinge type, always selected.
        const int profile = JobProfilo();
        // The first linked article decides, so the order of these tests matters for a profile
        // linked to more than one of them.
        if (IsArticleForProfile(profile, 1719)) {
            AddHingeType(4);
            remembered = 0;
        } else if (IsArticleForProfile(profile, 1899)) {
            AddHingeType(6);
            remembered = 0;
        } else if (IsArticleForProfile(profile, 1720)) {
            AddHingeType(5);
            remembered = 0;
        } else {
            AddHingeType(1);
            AddHingeType(2);
            AddHingeType(3);
        }
    }
    // Select checks the position against the new list: position 4 from the full list selects
    // nothing when only three types are offered.
    m_choTipoCerniera.Select(remembered);
}

// Clearing also drops the selection, so a caller that wants to keep the chosen finish must save
// its id first and select it again afterwards, as FillHandleCodes does.
void WindowEditor::FillFinishes(ChoiceState<ClientDataFiniture>& choice, int article)
{
    choice.Clear();
    const wxString sql = "SELECT T_FINISHINGS.ID, T_FINISHINGS.CODE "
                         "FROM t_finishings_to_articles INNER JOIN T_FINISHINGS ON "
                         "t_finishings_to_articles.finishing_id = T_FINISHINGS.ID "
                         "WHERE t_finishings_to_articles.article_id = "
        + FormatInt(article) + " ORDER BY T_FINISHINGS.CODE";
    GetCatalogue().Query(sql, [&choice](const CatalogueRow& row) {
        choice.Append(row.GetString("CODE", wxEmptyString), ClientDataFiniture{row.GetInt("ID", 0)});
    });
}

void WindowEditor::FillHingeFinishes()
{
    // Any pack but the standard one counts as industrial.
    const int pack = m_serramento.Confezionamento == 0 ? 0 : 1;
    FillFinishes(m_choFinituraCerniera, HingeClass(m_serramento.TipoCerniera).finishArticle[pack]);
}

void WindowEditor::FillHandleFinishes() { FillFinishes(m_choFinituraComando, m_serramento.CodiceComandoID); }

// Refills the handle list for the current control type, operation and opening side, then tries to
// restore the previous handle and finish. Both old ids are read before the two choices are
// cleared, since they live in the selected items.
void WindowEditor::FillHandleCodes()
{
    const CSerramento& s = m_serramento;
    const wxString side = s.Apertura == 1 ? "AND T_ARTICLES.DESTRO = 'T' " : "AND T_ARTICLES.SINISTRO = 'T' ";
    wxString sql = "SELECT T_ARTICLES.ID, T_ARTICLES.CODE_COMPLETE ";
    if (s.TipoComando == 1) {
        // No WHERE: the side test joins the ON condition.
        sql += "FROM T_ARTICLES INNER JOIN KVX_MARTELLINE ON T_ARTICLES.ID = KVX_MARTELLINE.ID ";
        sql += side;
    } else {
        sql += "FROM T_ARTICLES INNER JOIN KVX_CREMONESI ON T_ARTICLES.ID = KVX_CREMONESI.ID ";
        // The operation test opens the WHERE here, which is why side can start with AND in both
        // branches.
        sql += s.Manovra == 1 ? "WHERE KVX_CREMONESI.MAN_LOGICA = 'T' " : "WHERE KVX_CREMONESI.MAN_TRADIZIONALE = 'T' ";
        sql += side;
        sql += "ORDER BY KVX_CREMONESI.ORDINAMENTO";
    }

    // The same handle for the other side comes under the partner code.
    int handle = m_choCodiceComando.HasSelection() ? m_choCodiceComando.Selected()->id : -1;
    // The pairs are 1117 with 1118 and 1119 with 1120; any other handle is looked for under its
    // own id.
    switch (handle) {
    case 1117: handle = 1118; break;
    case 1118: handle = 1117; break;
    case 1119: handle = 1120; break;
    case 1120: handle = 1119; break;
    default: break;
    }
    const int finish = m_choFinituraComando.HasSelection() ? m_choFinituraComando.Selected()->id : -1;
    m_choCodiceComando.Clear();
    m_choFinituraComando.Clear();

    GetCatalogue().Query(sql, [this](const CatalogueRow& row) {
        m_choCodiceComando.Append(
            row.GetString("CODE_COMPLETE", wxEmptyString), ClientDataCodiciComando{row.GetInt("ID", 0)});
    });
    // Appended after the query, so it comes last and is offered even when the catalogue returns no
    // handle.
    if (s.TipoComando == 1)
        m_choCodiceComando.Append(_("Nessuna"), ClientDataCodiciComando{NO_HANDLE});

    // With no previous handle the id is -1 and the finish list stays empty.
    if (handle > 0 || handle == NO_HANDLE) {
        const bool found = m_choCodiceComando.SelectFirstWith(&ClientDataCodiciComando::id, handle);
        // The record must get the new id before FillHandleFinishes, which reads the article from
        // the record and not from the choice.
        if (found)
            m_serramento.CodiceComandoID = handle;
        FillHandleFinishes();
        // The old finish returns only if the handle itself was found and its new list still has
        // that finish.
        if (finish > 0 && found && m_choFinituraComando.SelectFirstWith(&ClientDataFiniture::id, finish))
            m_serramento.FinituraComandoID = finish;
    }
}

// Any row at all means the article is linked. A failed query counts as not linked, even if a row
// was read before the error.
bool WindowEditor::IsArticleForProfile(int profile, int article)
{
    bool linked = false;
    const wxString sql = "select * from t_profiles_to_articles where article_id = " + FormatInt(article)
        + " and profile_id = " + FormatInt(profile);
    if (!GetCatalogue().Query(sql, [&linked](const CatalogueRow&) { linked = true; }))
        return false;
    return linked;
}

// Without an extruder both keepers are offered whatever the profile is; otherwise a profile linked
// to neither leaves the list empty. Nothing is selected here.
void WindowEditor::FillKeepers(int profile)
{
    m_choFerrogliere.Clear();
    const bool noExtruder = JobEstrusore() == NO_EXTRUDER;
    if (IsArticleForProfile(profile, 1796) || noExtruder)
        m_choFerrogliere.Append("QXM4471", ClientDataFerrogliere{1796});
    if (IsArticleForProfile(profile, 359) || noExtruder)
        m_choFerrogliere.Append("QXM4418", ClientDataFerrogliere{359});
}

// Appends without clearing, so the list must be empty beforehand; a second call would show each
// bolt twice.
void WindowEditor::FillBolts()
{
    GetCatalogue().Query(
        "SELECT T_ARTICLES.CODE_COMPLETE, T_ARTICLES.ID FROM T_ARTICLES WHERE T_ARTICLES.ID BETWEEN 1760 "
        "AND 1765 ORDER BY T_ARTICLES.ID",
        [this](const CatalogueRow& row) {
            m_choPaletto.Append(row.GetString("CODE_COMPLETE", wxEmptyString), ClientDataPaletti{row.GetInt("ID", 0)});
        });
}

// The lowest linked id wins: a profile linked to 1762 and 1764 gets 1762. The range has to match
// the one in FillBolts, or the default could be missing from the choice. The -1 for no link is the
// value IsIncomplete treats as a bolt not chosen yet.
int WindowEditor::DefaultBoltForProfile(int profile)
{
    for (int bolt = 1760; bolt <= 1765; ++bolt)
        if (IsArticleForProfile(profile, bolt))
            return bolt;
    return -1;
}
