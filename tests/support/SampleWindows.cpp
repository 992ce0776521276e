/*
 * Builds window records in layers: SashWindow sets size, pieces and glass, and the other builders
 * start from it and fill in more fields.
 */
#include "SampleWindows.h"

#include <wx/string.h>

CSerramento SampleWindow()
{
    CSerramento w = SashWindow(800, 1200, 2);
    w.Nome = "Cucina";
    w.TipoCerniera = 1;
    w.FinituraCernieraID = 1;
    w.CodiceComandoID = 1130;
    w.FinituraComandoID = 2;
    return w;
}

CSerramento SampleDoubleWindow()
{
    CSerramento w = SampleWindow();
    w.Tipologia = 1;
    w.LarghezzaAntaAffiancata = 700;
    w.Apertura = 1;
    return w;
}

CSerramento SashWindow(int width, int height, int pieces)
{
    CSerramento w;
    w.Quantita = pieces;
    w.LarghezzaAnta = width;
    w.AltezzaAnta = height;
    w.SpessoreVetro = 24;
    return w;
}

CSerramento NumberedWindow(int i, int articles)
{
    // The values repeat with different periods: i = 1000 gives 600 x 1800 mm, 1 piece and, below,
    // hinge type 5.
    CSerramento w = SashWindow(500 + i % 900, 800 + i % 1500, 1 + i % 4);
    w.Nome = wxString::Format("Finestra %d", i);
    w.TipoCerniera = 1 + i % 6;
    w.CodiceComandoID = 1117;
    for (int k = 0; k < articles; ++k)
        w.Articoli.emplace_back(
            wxString::Format("7150.%d", k), "", "Kit anta ribalta base", 10, k % 3 ? "RAL9010" : "", 1 + k % 3);
    return w;
}
