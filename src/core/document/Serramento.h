#pragma once

#include <wx/string.h>

#include <vector>

#include "document/Articolo.h"

// One window type of a job: the options chosen in the window dialog and the
// computed bill of hardware. Sizes in whole millimetres; enumerated fields
// hold the index of the option in the dialog. A plain value: copies share nothing.
class CSerramento {
public:
    wxString Nome;
    int Quantita = 0;
    int LarghezzaAnta = 0;
    int AltezzaAnta = 0;
    int SpessoreVetro = 0;
    int Tipologia = 0; // 0 single sash, 1 double sash
    int LarghezzaAntaAffiancata = 0;
    int Manovra = 0;         // 0 "Tradizionale", 1 "Logica"
    int Fulcro = 0;          // 0 vertical, 1 horizontal
    int Apertura = 0;        // 0 left, 1 right
    int Confezionamento = 0; // 0 standard pack, 1 industrial pack
    int TipoCerniera = 0;    // 1..6, 0 none chosen
    int FinituraCernieraID = -1;
    int TipoComando = 0; // 0 espagnolette, 1 lever handle
    int CodiceComandoID = -1;
    int FinituraComandoID = -1;
    bool AltCremMartInf350 = false;
    bool AltCremonese300 = false;
    bool Kit6PuntiChiusura = false;
    bool Kit8PuntiChiusura = false;
    int NRostriAntiEffrazione = 0;
    int ChiusuraAntaAffiancata = 0; // 0 two bolts, 1 bolt and nose
    int FerrogliereID = -1;
    int PalettoID = -1;
    std::vector<CArticolo> Articoli;

    // Every field, the bill too: a new field belongs here as well.
    bool operator==(const CSerramento& o) const
    {
        return Nome == o.Nome && Quantita == o.Quantita && LarghezzaAnta == o.LarghezzaAnta
            && AltezzaAnta == o.AltezzaAnta && SpessoreVetro == o.SpessoreVetro && Tipologia == o.Tipologia
            && LarghezzaAntaAffiancata == o.LarghezzaAntaAffiancata && Manovra == o.Manovra && Fulcro == o.Fulcro
            && Apertura == o.Apertura && Confezionamento == o.Confezionamento && TipoCerniera == o.TipoCerniera
            && FinituraCernieraID == o.FinituraCernieraID && TipoComando == o.TipoComando
            && CodiceComandoID == o.CodiceComandoID && FinituraComandoID == o.FinituraComandoID
            && AltCremMartInf350 == o.AltCremMartInf350 && AltCremonese300 == o.AltCremonese300
            && Kit6PuntiChiusura == o.Kit6PuntiChiusura && Kit8PuntiChiusura == o.Kit8PuntiChiusura
            && NRostriAntiEffrazione == o.NRostriAntiEffrazione && ChiusuraAntaAffiancata == o.ChiusuraAntaAffiancata
            && FerrogliereID == o.FerrogliereID && PalettoID == o.PalettoID && Articoli == o.Articoli;
    }
    bool operator!=(const CSerramento& o) const { return !(*this == o); }
};
