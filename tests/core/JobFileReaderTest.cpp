#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "MessageRecorder.h"
#include "TempDir.h"
#include "document/Commessa.h"
#include "document/JobFileReader.h"
#include "document/JobFileWriter.h"

namespace {

const char* const NOT_FOUND = "Il file specificato e' inesistente";
const char* const NOT_XML = "Impossibile caricare il file di dati.";
const char* const WRONG_ROOT = "Impossibile proseguire: questo non e' un file di dati valido per questo programma.";

std::string Job(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvx_root>" + body + "</kvx_root>\n";
}

std::string Windows(const std::string& numero, const std::string& windows)
{
    return Job("<Serramenti><Numero>" + numero + "</Numero>" + windows + "</Serramenti>");
}

std::string Articles(const std::string& numero, const std::string& articles)
{
    return Windows(
        "1", "<Serramento0><Articoli><Numero>" + numero + "</Numero>" + articles + "</Articoli></Serramento0>");
}

struct ReadCase {
    const char* name;
    std::string file;
    const char* error; // nullptr when the load succeeds
    std::function<void(const CCommessa&)> check;
};

// A job that already holds something, to see that a failed load leaves it alone.
void FillWithSentinel(CCommessa& job)
{
    job.Cliente = "before";
    job.FilePath = "/old/path.zvt";
    job.Modificata = true;
    job.Serramenti.resize(3);
}

} // namespace

TEST(JobFileReader, FollowsTheReadingRules)
{
    const ReadCase cases[] = {
        {"empty job", Windows("0", ""), nullptr,
            [](const CCommessa& j) {
                EXPECT_TRUE(j.Serramenti.empty());
                EXPECT_EQ(j.Estrusore, -1);
                EXPECT_EQ(j.Profilo, -1);
            }},
        {"header fields, Versione ignored, last Serramenti wins",
            Job("<Versione>99.9 beta</Versione><Cliente>A &amp; B &lt;c&gt;</Cliente><Descrizione>d</Descrizione>"
                "<Estrusore>-1000</Estrusore><Profilo>7</Profilo>"
                "<Serramenti><Numero>5</Numero></Serramenti><Serramenti><Numero>1</Numero></Serramenti>"),
            nullptr,
            [](const CCommessa& j) {
                EXPECT_EQ(j.Cliente, "A & B <c>");
                EXPECT_EQ(j.Descrizione, "d");
                EXPECT_EQ(j.Estrusore, -1000);
                EXPECT_EQ(j.Profilo, 7);
                EXPECT_EQ(j.Serramenti.size(), 1u);
            }},
        {"Numero 2 with only index 1: first window at defaults",
            Windows("2", "<Serramento1><Nome>B</Nome><Quantita>4</Quantita></Serramento1>"), nullptr,
            [](const CCommessa& j) {
                ASSERT_EQ(j.Serramenti.size(), 2u);
                EXPECT_EQ(j.Serramenti[0].Nome, "");
                EXPECT_EQ(j.Serramenti[0].FinituraCernieraID, -1);
                EXPECT_EQ(j.Serramenti[0].PalettoID, -1);
                EXPECT_EQ(j.Serramenti[1].Nome, "B");
                EXPECT_EQ(j.Serramenti[1].Quantita, 4);
            }},
        {"index past the count, padded index and other names are ignored",
            Windows("3",
                "<Serramento5><Nome>X</Nome></Serramento5><Serramento01><Nome>Y</Nome></Serramento01>"
                "<serramento0><Nome>Z</Nome></serramento0><Serramento2><Nome>C</Nome></Serramento2>"),
            nullptr,
            [](const CCommessa& j) {
                ASSERT_EQ(j.Serramenti.size(), 3u);
                EXPECT_EQ(j.Serramenti[0].Nome, "");
                EXPECT_EQ(j.Serramenti[1].Nome, "");
                EXPECT_EQ(j.Serramenti[2].Nome, "C");
            }},
        {"a repeated element is read again into the same window",
            Windows("1",
                "<Serramento0><Nome>A</Nome><Quantita>2</Quantita></Serramento0>"
                "<Serramento0><Nome>B</Nome></Serramento0>"),
            nullptr,
            [](const CCommessa& j) {
                ASSERT_EQ(j.Serramenti.size(), 1u);
                EXPECT_EQ(j.Serramenti[0].Nome, "B");
                EXPECT_EQ(j.Serramenti[0].Quantita, 2);
            }},
        {"every window field",
            Windows("1",
                "<Serramento0><Nome>N</Nome><Quantita>1</Quantita><LarghezzaAnta>2</LarghezzaAnta>"
                "<AltezzaAnta>3</AltezzaAnta><SpessoreVetro>4</SpessoreVetro><Tipologia>1</Tipologia>"
                "<LarghezzaAntaAffiancata>6</LarghezzaAntaAffiancata><Manovra>1</Manovra>"
                "<Fulcro>1</Fulcro><Apertura>1</Apertura><Confezionamento>1</Confezionamento>"
                "<TipoCerniera>6</TipoCerniera><FinituraCernieraID>12</FinituraCernieraID>"
                "<TipoComando>1</TipoComando><CodiceComandoID>-100</CodiceComandoID>"
                "<FinituraComandoID>14</FinituraComandoID><Kit6PuntiChiusura>1</Kit6PuntiChiusura>"
                "<Kit8PuntiChiusura>-3</Kit8PuntiChiusura><AltCremMartInf350>0</AltCremMartInf350>"
                "<AltCremonese300>x</AltCremonese300><NRostriAntiEffrazione>5</NRostriAntiEffrazione>"
                "<ChiusuraAntaAffiancata>1</ChiusuraAntaAffiancata><FerrogliereID>1796</FerrogliereID>"
                "<PalettoID>1765</PalettoID></Serramento0>"),
            nullptr,
            [](const CCommessa& j) {
                const CSerramento& w = j.Serramenti.at(0);
                EXPECT_EQ(w.Nome, "N");
                EXPECT_EQ(w.Quantita, 1);
                EXPECT_EQ(w.LarghezzaAnta, 2);
                EXPECT_EQ(w.AltezzaAnta, 3);
                EXPECT_EQ(w.SpessoreVetro, 4);
                EXPECT_EQ(w.Tipologia, 1);
                EXPECT_EQ(w.LarghezzaAntaAffiancata, 6);
                EXPECT_EQ(w.Manovra, 1);
                EXPECT_EQ(w.Fulcro, 1);
                EXPECT_EQ(w.Apertura, 1);
                EXPECT_EQ(w.Confezionamento, 1);
                EXPECT_EQ(w.TipoCerniera, 6);
                EXPECT_EQ(w.FinituraCernieraID, 12);
                EXPECT_EQ(w.TipoComando, 1);
                EXPECT_EQ(w.CodiceComandoID, -100);
                EXPECT_EQ(w.FinituraComandoID, 14);
                EXPECT_TRUE(w.Kit6PuntiChiusura);
                EXPECT_TRUE(w.Kit8PuntiChiusura);
                EXPECT_FALSE(w.AltCremMartInf350);
                EXPECT_FALSE(w.AltCremonese300);
                EXPECT_EQ(w.NRostriAntiEffrazione, 5);
                EXPECT_EQ(w.ChiusuraAntaAffiancata, 1);
                EXPECT_EQ(w.FerrogliereID, 1796);
                EXPECT_EQ(w.PalettoID, 1765);
            }},
        {"articles: missing Quantita is 1, zero stays 0, text fields",
            Articles("3",
                "<Articolo0><Codice>A1</Codice><NPezzi>5</NPezzi></Articolo0>"
                "<Articolo1><Quantita>0</Quantita><Finitura>F</Finitura><DescrCorta>c</DescrCorta>"
                "<DescrLunga>l</DescrLunga></Articolo1>"
                "<Articolo7><Codice>ignored</Codice></Articolo7>"),
            nullptr,
            [](const CCommessa& j) {
                const auto& a = j.Serramenti.at(0).Articoli;
                ASSERT_EQ(a.size(), 3u);
                EXPECT_EQ(a[0].Codice, "A1");
                EXPECT_EQ(a[0].NPezzi, 5);
                EXPECT_EQ(a[0].Quantita, 1);
                EXPECT_EQ(a[1].Quantita, 0);
                EXPECT_EQ(a[1].Finitura, "F");
                EXPECT_EQ(a[1].DescrCorta, "c");
                EXPECT_EQ(a[1].DescrLunga, "l");
                EXPECT_EQ(a[2].Codice, "");
                EXPECT_EQ(a[2].Quantita, 0); // never read: a default article
            }},
        {"articles without Numero stay empty",
            Windows("1", "<Serramento0><Articoli><Articolo0><Codice>A</Codice></Articolo0></Articoli></Serramento0>"),
            nullptr, [](const CCommessa& j) { EXPECT_TRUE(j.Serramenti.at(0).Articoli.empty()); }},
        {"negative counts read as 0", Windows("-4", "<Serramento0/>"), nullptr,
            [](const CCommessa& j) { EXPECT_TRUE(j.Serramenti.empty()); }},
        {"negative article count reads as 0", Articles("-1", "<Articolo0/>"), nullptr,
            [](const CCommessa& j) { EXPECT_TRUE(j.Serramenti.at(0).Articoli.empty()); }},
        {"integers follow the C rules",
            Windows("1",
                "<Serramento0><Quantita>12abc</Quantita><LarghezzaAnta>abc</LarghezzaAnta>"
                "<AltezzaAnta>  +15</AltezzaAnta><SpessoreVetro></SpessoreVetro>"
                "<FerrogliereID>99999999999</FerrogliereID><PalettoID>-99999999999</PalettoID>"
                "</Serramento0>"),
            nullptr,
            [](const CCommessa& j) {
                const CSerramento& w = j.Serramenti.at(0);
                EXPECT_EQ(w.Quantita, 12);
                EXPECT_EQ(w.LarghezzaAnta, 0);
                EXPECT_EQ(w.AltezzaAnta, 15);
                EXPECT_EQ(w.SpessoreVetro, 0);
                EXPECT_EQ(w.FerrogliereID, 2147483647);
                EXPECT_EQ(w.PalettoID, -2147483647 - 1);
            }},
        {"not XML", "this is not a job", NOT_XML, nullptr},
        {"truncated XML", Job("<Cliente>x</Cliente>").substr(0, 60), NOT_XML, nullptr},
        {"empty file", "", NOT_XML, nullptr},
        {"another root", "<?xml version=\"1.0\"?>\n<job><Cliente>x</Cliente></job>\n", WRONG_ROOT, nullptr},
        {"root name case matters", "<KVX_ROOT/>", WRONG_ROOT, nullptr},
        {"a DOCTYPE is refused",
            "<?xml version=\"1.0\"?>\n<!DOCTYPE kvx_root [<!ENTITY c \"Rossi\">]>\n"
            "<kvx_root><Cliente>&c;</Cliente></kvx_root>\n",
            NOT_XML, nullptr},
        {"more windows than the limit", Windows("1000001", ""), NOT_XML, nullptr},
        {"windows and articles past the limit together",
            Windows("3",
                "<Serramento0><Articoli><Numero>600000</Numero></Articoli></Serramento0>"
                "<Serramento1><Articoli><Numero>400000</Numero></Articoli></Serramento1>"),
            NOT_XML, nullptr},
    };

    TempDir dir;
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const wxString path = dir.File("job.zvt");
        WriteFileBytes(path, c.file);
        MessageRecorder messages;
        CCommessa job;
        FillWithSentinel(job);
        const bool loaded = job.Load(path);
        if (c.error) {
            EXPECT_FALSE(loaded);
            EXPECT_EQ(messages.Transcript(), std::string("error: ") + c.error + "\n");
            EXPECT_EQ(job.Cliente, "before");
            EXPECT_EQ(job.FilePath, "/old/path.zvt");
            EXPECT_TRUE(job.Modificata);
            EXPECT_EQ(job.Serramenti.size(), 3u);
        } else {
            ASSERT_TRUE(loaded) << messages.Transcript();
            EXPECT_EQ(messages.Transcript(), "");
            EXPECT_EQ(job.FilePath, path);
            EXPECT_FALSE(job.Modificata);
            c.check(job);
        }
    }
}

TEST(JobFileReader, MissingFileIsReportedAndTheJobStays)
{
    TempDir dir;
    MessageRecorder messages;
    CCommessa job;
    FillWithSentinel(job);
    EXPECT_FALSE(job.Load(dir.File("nope.zvt")));
    EXPECT_FALSE(job.Load(dir.Path())); // a folder is no job file either
    EXPECT_EQ(messages.Transcript(), std::string("error: ") + NOT_FOUND + "\nerror: " + NOT_FOUND + "\n");
    EXPECT_EQ(job.Cliente, "before");
}

TEST(JobFileReader, RoundTripKeepsEveryField)
{
    CCommessa job;
    job.Cliente = "Bianchi & C. <snc> Окно";
    job.Descrizione = "  spazi  e\ttab ";
    job.Estrusore = 4;
    job.Profilo = 41;
    for (int i = 0; i < 12; ++i) {
        CSerramento w;
        w.Nome = wxString::Format("F%d", i);
        w.Quantita = i + 1;
        w.LarghezzaAnta = 400 + i;
        w.AltezzaAnta = 900 + i;
        w.Tipologia = i % 2;
        w.Apertura = (i / 2) % 2;
        w.TipoCerniera = i % 7;
        w.CodiceComandoID = i == 3 ? -100 : 1117;
        w.Kit8PuntiChiusura = i % 3 == 0;
        w.AltCremonese300 = i % 4 == 0;
        w.PalettoID = 1760 + i % 6;
        for (int k = 0; k < i; ++k)
            w.Articoli.emplace_back(
                wxString::Format("C%d.%d", i, k), "long", "short", k, k % 2 ? "RAL9010" : "", k + 1);
        job.AddSerramento(w);
    }
    TempDir dir;
    const wxString path = dir.File("round.zvt");
    MessageRecorder messages;
    ASSERT_TRUE(job.Save(path));
    CCommessa back;
    ASSERT_TRUE(back.Load(path)) << messages.Transcript();
    EXPECT_EQ(JobFileBytes(back), JobFileBytes(job));
    EXPECT_EQ(back.Cliente, job.Cliente);
    EXPECT_EQ(back.Descrizione, job.Descrizione);
    EXPECT_EQ(back.Serramenti.size(), 12u);
    EXPECT_EQ(back.Serramenti[11].Articoli.size(), 11u);
    EXPECT_EQ(back.Serramenti[3].CodiceComandoID, -100);
}
