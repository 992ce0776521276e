// Job file reader. Any bytes are read without a crash. A job that loads
// survives a save and a load unchanged, field by field, and saving it again
// gives the same bytes. The XML stream under the reader sees the same events
// whether the file comes whole or cut into pieces, as it does from the disk.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "FuzzSetUp.h"
#include "document/Commessa.h"
#include "document/JobFileReader.h"
#include "document/JobFileWriter.h"
#include "document/XmlStreamParser.h"

namespace {

// A count of a few bytes may ask for as many default records as the floor
// of the records limit, a million in the program. A smaller floor takes the
// same paths at the limit and keeps every input a matter of microseconds
// instead of a tenth of a second spent filling in records.
constexpr long RECORDS_FLOOR = 4096;

// Past this many windows and articles the round trip would measure only the
// writer laying out default records.
constexpr std::size_t ROUND_TRIP_RECORDS = 1024;

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "job file: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

std::string Show(const wxString& text) { return "\"" + std::string(text.utf8_str()) + "\""; }
std::string Show(int value) { return std::to_string(value); }
std::string Show(bool value) { return value ? "true" : "false"; }
std::string Show(std::size_t value) { return std::to_string(value); }

template <typename T> void Same(const std::string& where, const char* field, const T& loaded, const T& reloaded)
{
    if (!(loaded == reloaded))
        Fail("round trip changed " + where + field + ": " + Show(loaded) + " read from the input, " + Show(reloaded)
            + " after a save and a load");
}

void SameArticle(const std::string& where, const CArticolo& a, const CArticolo& b)
{
    Same(where, "Codice", a.Codice, b.Codice);
    Same(where, "DescrLunga", a.DescrLunga, b.DescrLunga);
    Same(where, "DescrCorta", a.DescrCorta, b.DescrCorta);
    Same(where, "Finitura", a.Finitura, b.Finitura);
    Same(where, "NPezzi", a.NPezzi, b.NPezzi);
    Same(where, "Quantita", a.Quantita, b.Quantita);
}

void SameWindow(const std::string& where, const CSerramento& a, const CSerramento& b)
{
    Same(where, "Nome", a.Nome, b.Nome);
    Same(where, "Quantita", a.Quantita, b.Quantita);
    Same(where, "LarghezzaAnta", a.LarghezzaAnta, b.LarghezzaAnta);
    Same(where, "AltezzaAnta", a.AltezzaAnta, b.AltezzaAnta);
    Same(where, "SpessoreVetro", a.SpessoreVetro, b.SpessoreVetro);
    Same(where, "Tipologia", a.Tipologia, b.Tipologia);
    Same(where, "LarghezzaAntaAffiancata", a.LarghezzaAntaAffiancata, b.LarghezzaAntaAffiancata);
    Same(where, "Manovra", a.Manovra, b.Manovra);
    Same(where, "Fulcro", a.Fulcro, b.Fulcro);
    Same(where, "Apertura", a.Apertura, b.Apertura);
    Same(where, "Confezionamento", a.Confezionamento, b.Confezionamento);
    Same(where, "TipoCerniera", a.TipoCerniera, b.TipoCerniera);
    Same(where, "FinituraCernieraID", a.FinituraCernieraID, b.FinituraCernieraID);
    Same(where, "TipoComando", a.TipoComando, b.TipoComando);
    Same(where, "CodiceComandoID", a.CodiceComandoID, b.CodiceComandoID);
    Same(where, "FinituraComandoID", a.FinituraComandoID, b.FinituraComandoID);
    Same(where, "AltCremMartInf350", a.AltCremMartInf350, b.AltCremMartInf350);
    Same(where, "AltCremonese300", a.AltCremonese300, b.AltCremonese300);
    Same(where, "Kit6PuntiChiusura", a.Kit6PuntiChiusura, b.Kit6PuntiChiusura);
    Same(where, "Kit8PuntiChiusura", a.Kit8PuntiChiusura, b.Kit8PuntiChiusura);
    Same(where, "NRostriAntiEffrazione", a.NRostriAntiEffrazione, b.NRostriAntiEffrazione);
    Same(where, "ChiusuraAntaAffiancata", a.ChiusuraAntaAffiancata, b.ChiusuraAntaAffiancata);
    Same(where, "FerrogliereID", a.FerrogliereID, b.FerrogliereID);
    Same(where, "PalettoID", a.PalettoID, b.PalettoID);
    Same(where, "article count", a.Articoli.size(), b.Articoli.size());
    for (std::size_t i = 0; i < a.Articoli.size(); ++i)
        SameArticle(where + "Articolo" + std::to_string(i) + ".", a.Articoli[i], b.Articoli[i]);
}

void SameJob(const CCommessa& a, const CCommessa& b)
{
    Same("", "Cliente", a.Cliente, b.Cliente);
    Same("", "Descrizione", a.Descrizione, b.Descrizione);
    Same("", "Estrusore", a.Estrusore, b.Estrusore);
    Same("", "Profilo", a.Profilo, b.Profilo);
    Same("", "window count", a.Serramenti.size(), b.Serramenti.size());
    for (std::size_t i = 0; i < a.Serramenti.size(); ++i)
        SameWindow("Serramento" + std::to_string(i) + ".", a.Serramenti[i], b.Serramenti[i]);
}

std::size_t Records(const CCommessa& job)
{
    std::size_t records = job.Serramenti.size();
    for (const CSerramento& window : job.Serramenti)
        records += window.Articoli.size();
    return records;
}

void CheckRoundTrip(const CCommessa& loaded)
{
    const std::string saved = JobFileBytes(loaded);
    CCommessa reloaded;
    wxString reason;
    const JobFileError error = ParseJobFile(saved.data(), saved.size(), reloaded, reason);
    if (error != JobFileError::None)
        Fail("the writer's own file does not load (" + std::string(reason.utf8_str()) + "):\n" + saved);
    SameJob(loaded, reloaded);
    if (JobFileBytes(reloaded) != saved)
        Fail("saving the reloaded job gives other bytes than the first save:\n" + saved);
}

// The parser's events, neighbouring character data joined: where expat cuts
// the text depends on where the input was cut.
class EventLog : public XmlStreamHandler {
public:
    void StartElement(const char* name) override { Add(std::string("start ") + name); }
    void EndElement() override { Add("end"); }
    void CharacterData(const char* text, std::size_t length) override
    {
        if (!m_inText)
            Add("text ");
        events.back().append(text, length);
        m_inText = true;
    }
    void StartCdata() override { Add("cdata"); }
    void EndCdata() override { Add("cdata end"); }
    void OtherMarkup() override { Add("markup"); }

    std::vector<std::string> events;

private:
    void Add(std::string event)
    {
        events.push_back(std::move(event));
        m_inText = false;
    }
    bool m_inText = false;
};

// The reader feeds the file in pieces and ends with an empty last piece when
// the size is a multiple of the piece; this also cuts the leading bytes, where
// the start of the file is judged.
void CheckPieces(const char* data, std::size_t size)
{
    EventLog whole;
    bool wholeOk = false;
    {
        XmlStreamParser parser(whole, MAX_JOB_FILE_DEPTH);
        wholeOk = parser.Feed(data, size, true);
    }
    EventLog pieces;
    bool piecesOk = true;
    {
        XmlStreamParser parser(pieces, MAX_JOB_FILE_DEPTH);
        const std::size_t cuts[] = {0, 1, 3, 7, size / 2, size};
        std::size_t from = 0;
        for (std::size_t cut : cuts) {
            if (cut < from || cut > size)
                continue;
            if (piecesOk)
                piecesOk = parser.Feed(data + from, cut - from, false);
            from = cut;
        }
        if (piecesOk)
            piecesOk = parser.Feed(data + size, 0, true);
    }
    if (wholeOk != piecesOk)
        Fail(std::string("the XML stream ") + (wholeOk ? "refuses" : "accepts")
            + " the input cut into pieces but not whole");
    if (wholeOk && whole.events != pieces.events)
        Fail("the XML stream reports other events for the input cut into pieces");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSetUp::Get();
    SetJobFileRecordsFloorForTesting(RECORDS_FLOOR);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const char* bytes = reinterpret_cast<const char*>(data);
    CheckPieces(bytes, size);

    CCommessa loaded;
    wxString reason;
    const JobFileError error = ParseJobFile(bytes, size, loaded, reason);
    if (error == JobFileError::NotXml && reason.empty())
        Fail("a refused file has no reason for the user");
    if (error == JobFileError::None && Records(loaded) <= ROUND_TRIP_RECORDS)
        CheckRoundTrip(loaded);
    return 0;
}
