#include "catalogue/CatalogueQueries.h"

#include "catalogue/Formatting.h"

const char* const STRUCTURE_DATE_QUERY = "SELECT * FROM DATI_SERVIZIO WHERE ID = 1";

// Built for every article looked up: wide literals (wxS) skip the C
// library's character conversion that narrow ones go through.
wxString ArticleLookupQuery(int articleId, int languageId)
{
    wxString sql;
    sql.reserve(260);
    sql += wxS("SELECT T_ARTICLES.CODE_COMPLETE, T_ARTICLES.NUM_PIECES, T_ARTICLE_SHORT_DESCS.DESCRIPTION "
               "FROM T_ARTICLES INNER JOIN T_ARTICLE_SHORT_DESCS ");
    sql += wxS("ON T_ARTICLES.ID = T_ARTICLE_SHORT_DESCS.ARTICLE_ID ");
    sql += wxS("WHERE T_ARTICLE_SHORT_DESCS.LANGUAGE_ID = ");
    sql += FormatInt(languageId);
    sql += wxS(" AND T_ARTICLES.ID = ");
    sql += FormatInt(articleId);
    return sql;
}
