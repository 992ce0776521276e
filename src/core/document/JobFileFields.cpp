/*
 * Describes the fields of the job header, of a window and of an article as tables that pair a name
 * with a pointer to member, so that code can go through a record's fields in a loop instead of
 * naming each one. Text, Int and Bool build the entries, and three functions hand out the lists.
 * Each list is built at the first call of its function, and the returned reference stays valid
 * until the program ends.
 */
#include "document/JobFileFields.h"

namespace {

// Sets the kind together with the one member pointer that goes with it and leaves the other two
// null. Record is deduced from the member, so a bool member passed to Int does not compile.
template <typename Record> JobFileField<Record> Text(const char* name, wxString Record::*member)
{
    return {name, FieldKind::Text, member, nullptr, nullptr};
}
template <typename Record> JobFileField<Record> Int(const char* name, int Record::*member)
{
    return {name, FieldKind::Int, nullptr, member, nullptr};
}
template <typename Record> JobFileField<Record> Bool(const char* name, bool Record::*member)
{
    return {name, FieldKind::Bool, nullptr, nullptr, member};
}

} // namespace

const std::vector<HeaderField>& HeaderFieldList()
{
    // Of the job's members, FilePath, FileVersion and Modificata are left out, as is Serramenti,
    // which none of the three kinds can describe.
    static const std::vector<HeaderField> fields = {
        Text("Cliente", &CCommessa::Cliente),
        Text("Descrizione", &CCommessa::Descrizione),
        Int("Estrusore", &CCommessa::Estrusore),
        Int("Profilo", &CCommessa::Profilo),
    };
    return fields;
}

const std::vector<WindowField>& WindowFieldList()
{
    static const std::vector<WindowField> fields = {
        Text("Nome", &CSerramento::Nome),
        Int("Quantita", &CSerramento::Quantita),
        Int("LarghezzaAnta", &CSerramento::LarghezzaAnta),
        Int("AltezzaAnta", &CSerramento::AltezzaAnta),
        Int("SpessoreVetro", &CSerramento::SpessoreVetro),
        Int("Tipologia", &CSerramento::Tipologia),
        Int("LarghezzaAntaAffiancata", &CSerramento::LarghezzaAntaAffiancata),
        Int("Manovra", &CSerramento::Manovra),
        Int("Fulcro", &CSerramento::Fulcro),
        Int("Apertura", &CSerramento::Apertura),
        Int("Confezionamento", &CSerramento::Confezionamento),
        Int("TipoCerniera", &CSerramento::TipoCerniera),
        Int("FinituraCernieraID", &CSerramento::FinituraCernieraID),
        Int("TipoComando", &CSerramento::TipoComando),
        Int("CodiceComandoID", &CSerramento::CodiceComandoID),
        Int("FinituraComandoID", &CSerramento::FinituraComandoID),
        Bool("Kit6PuntiChiusura", &CSerramento::Kit6PuntiChiusura),
        Bool("Kit8PuntiChiusura", &CSerramento::Kit8PuntiChiusura),
        Bool("AltCremMartInf350", &CSerramento::AltCremMartInf350),
        Bool("AltCremonese300", &CSerramento::AltCremonese300),
        Int("NRostriAntiEffrazione", &CSerramento::NRostriAntiEffrazione),
        Int("ChiusuraAntaAffiancata", &CSerramento::ChiusuraAntaAffiancata),
        Int("FerrogliereID", &CSerramento::FerrogliereID),
        Int("PalettoID", &CSerramento::PalettoID),
    };
    return fields;
}

const std::vector<ArticleField>& ArticleFieldList()
{
    static const std::vector<ArticleField> fields = {
        Text("Codice", &CArticolo::Codice),
        Text("DescrLunga", &CArticolo::DescrLunga),
        Text("DescrCorta", &CArticolo::DescrCorta),
        Int("NPezzi", &CArticolo::NPezzi),
        Text("Finitura", &CArticolo::Finitura),
        Int("Quantita", &CArticolo::Quantita),
    };
    return fields;
}
