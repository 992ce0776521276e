#include "catalogue/CatalogueQueries.h"

#include "catalogue/Formatting.h"

const char* const STRUCTURE_DATE_QUERY = "SELECT * FROM DATI_SERVIZIO WHERE ID = 1";

wxString ArticleLookupQuery(int articleId, int languageId)
{
    wxString sql = "SELECT T_ARTICLES.CODE_COMPLETE, T_ARTICLES.NUM_PIECES, T_ARTICLE_SHORT_DESCS.DESCRIPTION "
                   "FROM T_ARTICLES INNER JOIN T_ARTICLE_SHORT_DESCS ";
    sql += "ON T_ARTICLES.ID = T_ARTICLE_SHORT_DESCS.ARTICLE_ID ";
    sql += "WHERE T_ARTICLE_SHORT_DESCS.LANGUAGE_ID = " + FormatInt(languageId);
    sql += " AND T_ARTICLES.ID = " + FormatInt(articleId);
    return sql;
}
