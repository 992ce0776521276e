/*
 * Holds the list of tables and columns the catalogue must have and compares a database with it.
 * The list is built on the first call and shared afterwards; the check asks the engine for each
 * table's columns and collects the absent names in list order.
 */
#include "catalogue/CatalogueSchema.h"

#include <wx/wxsqlite3.h>

#include <algorithm>
#include <iterator>
#include <string>

namespace {

const char* const PORTATE[]
    = {"PORTATA_110", "PORTATA_140", "PORTATA_170", "PORTATA_70", "PORTATA_70_CON_DENTE", "PORTATA_70_BATTUTA_10"};

// The names are compared as std::string, since == on two char pointers would compare addresses.
// The load columns go in at position 2, after ID and FINITURA, so both hinge tables must keep at
// least two columns in the list above: KVX_CERNIERE ends with 8, KVX_ANTA_AFFIANCATA with 10, its
// H_MIN and H_MAX last.
std::vector<CatalogueTable> MakeSchema()
{
    std::vector<CatalogueTable> tables = {
        {"DATI_SERVIZIO", {"ID", "testo"}},
        {"T_ARTICLES",
            {"ID", "CODE_COMPLETE", "NUM_PIECES", "ENABLED", "DESTRO", "SINISTRO", "CONF_STANDARD",
                "CONF_INDUSTRIALE"}},
        {"T_ARTICLE_SHORT_DESCS", {"ARTICLE_ID", "LANGUAGE_ID", "DESCRIPTION"}},
        {"T_FINISHINGS", {"ID", "CODE"}},
        {"t_finishings_to_articles", {"article_id", "finishing_id"}},
        {"t_profiles_to_articles", {"article_id", "profile_id"}},
        {"T_PROFILE_PRODUCERS", {"ID", "NAME", "CAT"}},
        {"T_PROFILES", {"ID", "PROFILE_PRODUCER_ID", "DESCRIPTION", "PR_ELIMINATO", "CAT"}},
        {"KVX_CREMONESI", {"ID", "MAN_LOGICA", "MAN_TRADIZIONALE", "ORDINAMENTO"}},
        {"KVX_MARTELLINE", {"ID"}},
        {"KVX_KIT_BASE",
            {"ID", "SORMONTO", "COMPLANARE", "MAN_LOGICA", "MAN_TRADIZIONALE", "FULCRO_ORIZZONTALE", "FULCRO_VERTICALE",
                "L_MIN", "L_MAX", "H_MIN", "H_MAX"}},
        {"KVX_BRACCI", {"ID", "MAN_LOGICA", "MAN_TRADIZIONALE", "L_MIN", "L_MAX", "H_MIN", "H_MAX"}},
        {"KVX_BRACCI_PALETTO_NASELLO", {"ID", "MAN_LOGICA", "MAN_TRADIZIONALE", "L_MIN", "L_MAX", "H_MIN", "H_MAX"}},
        {"KVX_CERNIERE", {"ID", "FINITURA"}},
        {"KVX_ANTA_AFFIANCATA", {"ID", "FINITURA", "H_MIN", "H_MAX"}},
    };
    // The six load columns, one per hinge type, in both hinge tables.
    for (CatalogueTable& table : tables)
        if (table.name == std::string("KVX_CERNIERE") || table.name == std::string("KVX_ANTA_AFFIANCATA"))
            table.columns.insert(table.columns.begin() + 2, std::begin(PORTATE), std::end(PORTATE));
    return tables;
}

bool SameName(const wxString& a, const char* b) { return a.CmpNoCase(wxString::FromUTF8(b)) == 0; }

} // namespace

const std::vector<CatalogueTable>& CatalogueSchema()
{
    // Built once and never changed, so the returned reference stays valid until the program ends.
    static const std::vector<CatalogueTable> schema = MakeSchema();
    return schema;
}

std::vector<wxString> MissingCatalogueColumns(wxSQLite3Database& db)
{
    std::vector<wxString> missing;
    for (const CatalogueTable& table : CatalogueSchema()) {
        // The names are the program's own constants, never the catalogue's.
        std::vector<wxString> present;
        wxSQLite3ResultSet rows = db.ExecuteQuery(wxString::Format("PRAGMA table_info(\"%s\")", table.name));
        while (rows.NextRow())
            present.push_back(rows.GetString("name"));
        rows.Finalize();
        // An absent table is reported once, without its columns: "T_FINISHINGS" alone, but
        // "T_FINISHINGS.CODE" when just that column is lacking.
        if (present.empty()) {
            missing.push_back(table.name);
            continue;
        }
        for (const char* column : table.columns)
            if (std::none_of(present.begin(), present.end(), [&](const wxString& p) { return SameName(p, column); }))
                missing.push_back(wxString(table.name) + "." + column);
    }
    return missing;
}
