#include "document/JobFileWriter.h"

#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include "app/Constants.h"
#include "catalogue/Formatting.h"
#include "document/Commessa.h"

namespace {

wxXmlNode* AddContainer(wxXmlNode* parent, const wxString& name)
{
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, name);
    parent->AddChild(node);
    return node;
}

// Always a text child, so an empty text is written as <a></a>.
void AddText(wxXmlNode* parent, const wxString& name, const wxString& text)
{
    wxXmlNode* node = AddContainer(parent, name);
    node->AddChild(new wxXmlNode(wxXML_TEXT_NODE, wxString(), text));
}

void AddInt(wxXmlNode* parent, const wxString& name, int value) { AddText(parent, name, FormatInt(value)); }

void AddBool(wxXmlNode* parent, const wxString& name, bool value) { AddText(parent, name, value ? "1" : "0"); }

void AddArticle(wxXmlNode* parent, const CArticolo& a, std::size_t index)
{
    wxXmlNode* node = AddContainer(parent, "Articolo" + FormatInt(static_cast<int>(index)));
    AddText(node, "Codice", a.Codice);
    AddText(node, "DescrLunga", a.DescrLunga);
    AddText(node, "DescrCorta", a.DescrCorta);
    AddInt(node, "NPezzi", a.NPezzi);
    AddText(node, "Finitura", a.Finitura);
    AddInt(node, "Quantita", a.Quantita);
}

void AddWindow(wxXmlNode* parent, const CSerramento& s, std::size_t index)
{
    wxXmlNode* node = AddContainer(parent, "Serramento" + FormatInt(static_cast<int>(index)));
    AddText(node, "Nome", s.Nome);
    AddInt(node, "Quantita", s.Quantita);
    AddInt(node, "LarghezzaAnta", s.LarghezzaAnta);
    AddInt(node, "AltezzaAnta", s.AltezzaAnta);
    AddInt(node, "SpessoreVetro", s.SpessoreVetro);
    AddInt(node, "Tipologia", s.Tipologia);
    AddInt(node, "LarghezzaAntaAffiancata", s.LarghezzaAntaAffiancata);
    AddInt(node, "Manovra", s.Manovra);
    AddInt(node, "Fulcro", s.Fulcro);
    AddInt(node, "Apertura", s.Apertura);
    AddInt(node, "Confezionamento", s.Confezionamento);
    AddInt(node, "TipoCerniera", s.TipoCerniera);
    AddInt(node, "FinituraCernieraID", s.FinituraCernieraID);
    AddInt(node, "TipoComando", s.TipoComando);
    AddInt(node, "CodiceComandoID", s.CodiceComandoID);
    AddInt(node, "FinituraComandoID", s.FinituraComandoID);
    AddBool(node, "Kit6PuntiChiusura", s.Kit6PuntiChiusura);
    AddBool(node, "Kit8PuntiChiusura", s.Kit8PuntiChiusura);
    AddBool(node, "AltCremMartInf350", s.AltCremMartInf350);
    AddBool(node, "AltCremonese300", s.AltCremonese300);
    AddInt(node, "NRostriAntiEffrazione", s.NRostriAntiEffrazione);
    AddInt(node, "ChiusuraAntaAffiancata", s.ChiusuraAntaAffiancata);
    AddInt(node, "FerrogliereID", s.FerrogliereID);
    AddInt(node, "PalettoID", s.PalettoID);

    wxXmlNode* articles = AddContainer(node, "Articoli");
    AddInt(articles, "Numero", static_cast<int>(s.Articoli.size()));
    for (std::size_t i = 0; i < s.Articoli.size(); ++i)
        AddArticle(articles, s.Articoli[i], i);
}

}  // namespace

std::string JobFileBytes(const CCommessa& job)
{
    auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, "kvx_root");
    wxXmlDocument doc;
    doc.SetRoot(root);
    AddText(root, "Versione", PROGRAM_VERSION);
    AddText(root, "Cliente", job.Cliente);
    AddText(root, "Descrizione", job.Descrizione);
    AddInt(root, "Estrusore", job.Estrusore);
    AddInt(root, "Profilo", job.Profilo);
    wxXmlNode* windows = AddContainer(root, "Serramenti");
    AddInt(windows, "Numero", static_cast<int>(job.Serramenti.size()));
    for (std::size_t i = 0; i < job.Serramenti.size(); ++i)
        AddWindow(windows, job.Serramenti[i], i);

    wxMemoryOutputStream out;
    doc.Save(out, 2);
    const std::size_t size = out.GetLength();
    std::string bytes(size, '\0');
    out.CopyTo(bytes.data(), size);
    return bytes;
}
