/*
 * A plain value holding one article's codes, texts and counts, compared field by field.
 */
#pragma once

#include <wx/string.h>

// One line of a window's bill of hardware.
class CArticolo {
public:
    CArticolo() = default;
    // NPezzi comes before the finish here but after it among the members. It and Quantita are both
    // int, so swapped arguments would still compile.
    CArticolo(const wxString& codice, const wxString& descrLunga, const wxString& descrCorta, int nPezzi,
        const wxString& finitura, int quantita)
        : Codice(codice),
          DescrLunga(descrLunga),
          DescrCorta(descrCorta),
          Finitura(finitura),
          NPezzi(nPezzi),
          Quantita(quantita)
    {
    }

    wxString Codice;
    wxString DescrLunga;
    wxString DescrCorta;
    wxString Finitura;
    int NPezzi = 0;
    int Quantita = 0; // per window of this type

    // Lines differing only in Quantita are unequal. A new field must be added here to count.
    bool operator==(const CArticolo& o) const
    {
        return Codice == o.Codice && DescrLunga == o.DescrLunga && DescrCorta == o.DescrCorta && Finitura == o.Finitura
            && NPezzi == o.NPezzi && Quantita == o.Quantita;
    }
    bool operator!=(const CArticolo& o) const { return !(*this == o); }
};
