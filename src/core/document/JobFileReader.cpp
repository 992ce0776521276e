#include "document/JobFileReader.h"

#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include <cstring>
#include <unordered_map>

#include "document/Commessa.h"
#include "document/IntegerText.h"

namespace {

int ReadInt(const wxXmlNode* node) { return ParseCInt(node->GetNodeContent()); }

// Counts are never negative.
long ReadCount(const wxXmlNode* node)
{
    const int value = ReadInt(node);
    return value < 0 ? 0 : value;
}

const wxXmlNode* FirstChildNamed(const wxXmlNode* parent, const wxString& name)
{
    for (const wxXmlNode* child = parent->GetChildren(); child; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == name)
            return child;
    return nullptr;
}

// Matches exactly prefix + index in plain decimal ("Serramento0", not
// "Serramento00") with index below count, by reading the number instead of
// comparing against every possible name.
bool IndexedName(const wxString& name, const wchar_t* prefix, std::size_t prefixLength, long count, long& index)
{
    const std::size_t length = name.length();
    if (length <= prefixLength || length > prefixLength + 10)
        return false;
    const wchar_t* text = name.wc_str();
    if (std::wcsncmp(text, prefix, prefixLength) != 0)
        return false;
    const wchar_t* digits = text + prefixLength;
    if (digits[0] == L'0' && length != prefixLength + 1)
        return false;
    long value = 0;
    for (const wchar_t* p = digits; *p; ++p) {
        if (*p < L'0' || *p > L'9')
            return false;
        value = value * 10 + (*p - L'0');
        if (value >= count)
            return false;
    }
    index = value;
    return true;
}

// Calls read(child, index) for every child named prefix + index, index below count.
template <typename ReadChild>
bool ForEachIndexedChild(const wxXmlNode* parent, const wchar_t* prefix, long count, ReadChild read)
{
    const std::size_t prefixLength = std::wcslen(prefix);
    for (const wxXmlNode* child = parent->GetChildren(); child; child = child->GetNext()) {
        long index = 0;
        if (child->GetType() == wxXML_ELEMENT_NODE && IndexedName(child->GetName(), prefix, prefixLength, count, index)
            && !read(child, static_cast<std::size_t>(index)))
            return false;
    }
    return true;
}

enum class FieldKind { Text, Int, Bool };

struct WindowField {
    FieldKind kind;
    wxString CSerramento::*text;
    int CSerramento::*number;
    bool CSerramento::*flag;
};

using FieldTable = std::unordered_map<wxString, WindowField, wxStringHash, wxStringEqual>;

const FieldTable& WindowFields()
{
    static const FieldTable table = [] {
        FieldTable t;
        auto addInt = [&t](const char* name, int CSerramento::*member) {
            t[name] = WindowField{FieldKind::Int, nullptr, member, nullptr};
        };
        auto addBool = [&t](const char* name, bool CSerramento::*member) {
            t[name] = WindowField{FieldKind::Bool, nullptr, nullptr, member};
        };
        t["Nome"] = WindowField{FieldKind::Text, &CSerramento::Nome, nullptr, nullptr};
        addInt("Quantita", &CSerramento::Quantita);
        addInt("LarghezzaAnta", &CSerramento::LarghezzaAnta);
        addInt("AltezzaAnta", &CSerramento::AltezzaAnta);
        addInt("SpessoreVetro", &CSerramento::SpessoreVetro);
        addInt("Tipologia", &CSerramento::Tipologia);
        addInt("LarghezzaAntaAffiancata", &CSerramento::LarghezzaAntaAffiancata);
        addInt("Manovra", &CSerramento::Manovra);
        addInt("Fulcro", &CSerramento::Fulcro);
        addInt("Apertura", &CSerramento::Apertura);
        addInt("Confezionamento", &CSerramento::Confezionamento);
        addInt("TipoCerniera", &CSerramento::TipoCerniera);
        addInt("FinituraCernieraID", &CSerramento::FinituraCernieraID);
        addInt("TipoComando", &CSerramento::TipoComando);
        addInt("CodiceComandoID", &CSerramento::CodiceComandoID);
        addInt("FinituraComandoID", &CSerramento::FinituraComandoID);
        addBool("Kit6PuntiChiusura", &CSerramento::Kit6PuntiChiusura);
        addBool("Kit8PuntiChiusura", &CSerramento::Kit8PuntiChiusura);
        addBool("AltCremMartInf350", &CSerramento::AltCremMartInf350);
        addBool("AltCremonese300", &CSerramento::AltCremonese300);
        addInt("NRostriAntiEffrazione", &CSerramento::NRostriAntiEffrazione);
        addInt("ChiusuraAntaAffiancata", &CSerramento::ChiusuraAntaAffiancata);
        addInt("FerrogliereID", &CSerramento::FerrogliereID);
        addInt("PalettoID", &CSerramento::PalettoID);
        return t;
    }();
    return table;
}

void ReadArticle(const wxXmlNode* element, CArticolo& article)
{
    article.Quantita = 1; // an article without a quantity counts once
    for (const wxXmlNode* child = element->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        const wxString& name = child->GetName();
        if (name == "Codice")
            article.Codice = child->GetNodeContent();
        else if (name == "DescrLunga")
            article.DescrLunga = child->GetNodeContent();
        else if (name == "DescrCorta")
            article.DescrCorta = child->GetNodeContent();
        else if (name == "Finitura")
            article.Finitura = child->GetNodeContent();
        else if (name == "NPezzi")
            article.NPezzi = ReadInt(child);
        else if (name == "Quantita")
            article.Quantita = ReadInt(child);
    }
}

class Reader {
public:
    bool ReadWindows(const wxXmlNode* windows, CCommessa& job)
    {
        const wxXmlNode* numero = FirstChildNamed(windows, "Numero");
        const long count = numero ? ReadCount(numero) : 0;
        if (count == 0)
            return true;
        if (!Reserve(count))
            return false;
        job.Serramenti.assign(static_cast<std::size_t>(count), CSerramento());
        return ForEachIndexedChild(windows, L"Serramento", count,
            [&](const wxXmlNode* child, std::size_t index) { return ReadWindow(child, job.Serramenti[index]); });
    }

private:
    bool Reserve(long records)
    {
        m_records += records;
        return m_records <= MAX_JOB_FILE_RECORDS;
    }

    bool ReadWindow(const wxXmlNode* element, CSerramento& window)
    {
        const FieldTable& fields = WindowFields();
        const wxXmlNode* articles = nullptr;
        for (const wxXmlNode* child = element->GetChildren(); child; child = child->GetNext()) {
            if (child->GetType() != wxXML_ELEMENT_NODE)
                continue;
            const wxString& name = child->GetName();
            const auto field = fields.find(name);
            if (field != fields.end()) {
                const WindowField& f = field->second;
                if (f.kind == FieldKind::Text)
                    window.*(f.text) = child->GetNodeContent();
                else if (f.kind == FieldKind::Int)
                    window.*(f.number) = ReadInt(child);
                else
                    window.*(f.flag) = ReadInt(child) != 0;
            } else if (name == "Articoli") {
                articles = child;
            }
        }
        if (!articles)
            return true;
        const wxXmlNode* numero = FirstChildNamed(articles, "Numero");
        const long count = numero ? ReadCount(numero) : 0;
        if (count == 0)
            return true;
        if (!Reserve(count))
            return false;
        window.Articoli.assign(static_cast<std::size_t>(count), CArticolo());
        return ForEachIndexedChild(articles, L"Articolo", count, [&](const wxXmlNode* child, std::size_t index) {
            ReadArticle(child, window.Articoli[index]);
            return true;
        });
    }

    long m_records = 0;
};

} // namespace

JobFileError ParseJobFile(const char* data, std::size_t size, CCommessa& job)
{
    wxXmlDocument doc;
    {
        // The XML layer logs its own complaints; the caller shows one message.
        wxLogNull quiet;
        wxMemoryInputStream in(data, size);
        if (!doc.Load(in, "UTF-8") || !doc.GetRoot())
            return JobFileError::NotXml;
    }
    // Entity declarations would be dropped silently, changing the content.
    if (!doc.GetDoctype().GetRootName().empty())
        return JobFileError::NotXml;

    const wxXmlNode* root = doc.GetRoot();
    if (root->GetName() != "kvx_root")
        return JobFileError::WrongRoot;

    const wxXmlNode* windows = nullptr;
    for (const wxXmlNode* child = root->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        const wxString& name = child->GetName();
        if (name == "Cliente")
            job.Cliente = child->GetNodeContent();
        else if (name == "Descrizione")
            job.Descrizione = child->GetNodeContent();
        else if (name == "Estrusore")
            job.Estrusore = ReadInt(child);
        else if (name == "Profilo")
            job.Profilo = ReadInt(child);
        else if (name == "Serramenti")
            windows = child;
    }
    if (windows && !Reader().ReadWindows(windows, job))
        return JobFileError::NotXml;
    return JobFileError::None;
}
