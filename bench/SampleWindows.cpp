/*
 * The record depends on the arguments alone, so every run measures the same job.
 */
#include "SampleWindows.h"

#include <wx/string.h>

CSerramento BenchWindow(int i, int articles)
{
    CSerramento w;
    w.Nome = wxString::Format("Finestra %d", i);
    w.Quantita = 1 + i % 4;
    w.LarghezzaAnta = 500 + i % 900;
    w.AltezzaAnta = 800 + i % 1500;
    w.SpessoreVetro = 24;
    // Cycles through 1 to 6 as i grows from 0: i = 7 gives 2.
    w.TipoCerniera = 1 + i % 6;
    w.CodiceComandoID = 1117;
    for (int k = 0; k < articles; ++k)
        w.Articoli.emplace_back(
            wxString::Format("7150.%d", k), "", "Kit anta ribalta base", 10, k % 3 ? "RAL9010" : "", 1 + k % 3);
    return w;
}
