/*
 * Ties each window element name of the job file to the member of CSerramento that holds it. The
 * table is built on the first call and then shared, so pointers to its entries stay valid while
 * the program runs. The window list import matches its column headings against the same names.
 */
#include "document/WindowFields.h"

namespace {

// Of the three member pointers just the one matching the kind is set; the import picks the pointer
// by kind and does not test it for null.
WindowField Text(const char* name, wxString CSerramento::*member)
{
    return {name, WindowField::Kind::Text, member, nullptr, nullptr};
}
WindowField Int(const char* name, int CSerramento::*member)
{
    return {name, WindowField::Kind::Int, nullptr, member, nullptr};
}
WindowField Bool(const char* name, bool CSerramento::*member)
{
    return {name, WindowField::Kind::Bool, nullptr, nullptr, member};
}

} // namespace

const std::vector<WindowField>& WindowFieldList()
{
    // The order is the file's, not that of the class: here the two Kit flags come before the two
    // Alt flags.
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
