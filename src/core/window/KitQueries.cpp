// The kit selection queries: one text per hardware family, picking the rows
// of a selection table that fit the working record, with code, pieces per
// pack and short description in the catalogue language. Only integers from
// the record are spliced in.
//
// The fragments are wide literals (wxS) appended in place: narrow literals
// would go through the C library's character conversion at every append,
// and these texts are built at every change in the window dialog.

#include "catalogue/Formatting.h"
#include "window/WindowEditor.h"
#include "window/WindowLimits.h"

namespace {

// "AND <table>.<minColumn> <= v AND <table>.<maxColumn> >= v ": both bounds inclusive.
void AppendRange(wxString& sql, const wxString& table, const wchar_t* minColumn, const wchar_t* maxColumn, int value)
{
    const wxString v = FormatInt(value);
    sql += wxS("AND ");
    sql += table;
    sql += minColumn;
    sql += wxS(" <= ");
    sql += v;
    sql += wxS(" AND ");
    sql += table;
    sql += maxColumn;
    sql += wxS(" >= ");
    sql += v;
    sql += wxS(' ');
}

void AppendOperation(wxString& sql, const wxString& table, int manovra)
{
    sql += wxS("AND ");
    sql += table;
    sql += manovra == 1 ? wxS(".MAN_LOGICA = 'T' ") : wxS(".MAN_TRADIZIONALE = 'T' ");
}

// Without a hinge type every load class is listed.
void AppendLoadClass(wxString& sql, const wxString& table, int tipoCerniera)
{
    const wchar_t* column = HingeClass(tipoCerniera).loadColumn;
    if (!column)
        return;
    sql += wxS("AND ");
    sql += table;
    sql += wxS('.');
    sql += column;
    sql += wxS(" = 'T' ");
}

// The arms tables share their filters: operation, width range, height range.
void AppendArmsFilters(wxString& sql, const wxString& table, const CSerramento& s)
{
    AppendOperation(sql, table, s.Manovra);
    AppendRange(sql, table, wxS(".L_MIN"), wxS(".L_MAX"), s.LarghezzaAnta);
    AppendRange(sql, table, wxS(".H_MIN"), wxS(".H_MAX"), s.AltezzaAnta);
}

} // namespace

wxString WindowEditor::BuildKitQuery(const wxString& table, bool mirror, const wxString& extraColumn) const
{
    const CSerramento& s = m_serramento;
    wxString sql;
    sql.reserve(800);
    sql += wxS("SELECT T_ARTICLES.CODE_COMPLETE, T_ARTICLES.NUM_PIECES, T_ARTICLE_SHORT_DESCS.DESCRIPTION");
    if (!extraColumn.empty()) {
        sql += wxS(", ");
        sql += extraColumn;
    }
    sql += wxS(" FROM (");
    sql += table;
    sql += wxS(" INNER JOIN T_ARTICLES ON ");
    sql += table;
    sql += wxS(".ID = T_ARTICLES.ID) INNER JOIN T_ARTICLE_SHORT_DESCS ON T_ARTICLES.ID = "
               "T_ARTICLE_SHORT_DESCS.ARTICLE_ID ");
    sql += wxS("WHERE T_ARTICLE_SHORT_DESCS.LANGUAGE_ID = ");
    sql += FormatInt(LanguageID());
    sql += wxS(" AND T_ARTICLES.ENABLED = 'T' ");

    // A mirrored query serves the second sash, which opens on the other hand.
    int side = s.Apertura;
    if (mirror)
        side = s.Apertura != 1 ? 1 : 0;
    sql += side == 1 ? wxS("AND T_ARTICLES.DESTRO = 'T' ") : wxS("AND T_ARTICLES.SINISTRO = 'T' ");
    sql += s.Confezionamento == 0 ? wxS("AND T_ARTICLES.CONF_STANDARD = 'T' ")
                                  : wxS("AND T_ARTICLES.CONF_INDUSTRIALE = 'T' ");
    return sql;
}

wxString WindowEditor::GetKitBaseQuery() const
{
    const CSerramento& s = m_serramento;
    const wxString table = wxS("KVX_KIT_BASE");
    wxString sql = BuildKitQuery(table, false, wxString());
    sql += HingeClass(s.TipoCerniera).flush ? wxS("AND KVX_KIT_BASE.COMPLANARE = 'T' ")
                                            : wxS("AND KVX_KIT_BASE.SORMONTO = 'T' ");
    AppendOperation(sql, table, s.Manovra);
    sql += s.Fulcro == 1 ? wxS("AND KVX_KIT_BASE.FULCRO_ORIZZONTALE = 'T' ")
                         : wxS("AND KVX_KIT_BASE.FULCRO_VERTICALE = 'T' ");
    AppendRange(sql, table, wxS(".L_MIN"), wxS(".L_MAX"), s.LarghezzaAnta);
    AppendRange(sql, table, wxS(".H_MIN"), wxS(".H_MAX"), s.AltezzaAnta);
    return sql;
}

wxString WindowEditor::GetBracciQuery() const
{
    const wxString table = wxS("KVX_BRACCI");
    wxString sql = BuildKitQuery(table, false, wxString());
    AppendArmsFilters(sql, table, m_serramento);
    return sql;
}

wxString WindowEditor::GetBracciPalettoNaselloQuery() const
{
    const wxString table = wxS("KVX_BRACCI_PALETTO_NASELLO");
    wxString sql = BuildKitQuery(table, false, wxString());
    AppendArmsFilters(sql, table, m_serramento);
    return sql;
}

wxString WindowEditor::GetCerniereQuery() const
{
    const wxString table = wxS("KVX_CERNIERE");
    wxString sql = BuildKitQuery(table, false, wxS("KVX_CERNIERE.FINITURA"));
    AppendLoadClass(sql, table, m_serramento.TipoCerniera);
    return sql;
}

wxString WindowEditor::GetAntaAffiancataQuery() const
{
    const wxString table = wxS("KVX_ANTA_AFFIANCATA");
    wxString sql = BuildKitQuery(table, true, wxS("KVX_ANTA_AFFIANCATA.FINITURA"));
    AppendLoadClass(sql, table, m_serramento.TipoCerniera);
    AppendRange(sql, table, wxS(".H_MIN"), wxS(".H_MAX"), m_serramento.AltezzaAnta);
    return sql;
}
