#include <gtest/gtest.h>

#include "document/Commessa.h"
#include "document/JobFileWriter.h"

namespace {

CSerramento SampleWindow()
{
    CSerramento w;
    w.Nome = "Cucina";
    w.Quantita = 2;
    w.LarghezzaAnta = 800;
    w.AltezzaAnta = 1400;
    w.SpessoreVetro = 24;
    w.Tipologia = 1;
    w.LarghezzaAntaAffiancata = 700;
    w.Manovra = 1;
    w.Fulcro = 0;
    w.Apertura = 1;
    w.Confezionamento = 1;
    w.TipoCerniera = 4;
    w.FinituraCernieraID = 7;
    w.TipoComando = 1;
    w.CodiceComandoID = -100;
    w.FinituraComandoID = -1;
    w.Kit6PuntiChiusura = true;
    w.Kit8PuntiChiusura = false;
    w.AltCremMartInf350 = true;
    w.AltCremonese300 = false;
    w.NRostriAntiEffrazione = 3;
    w.ChiusuraAntaAffiancata = 1;
    w.FerrogliereID = 359;
    w.PalettoID = 1761;
    w.Articoli.emplace_back("7150.L", "", "Kit base", 5, "", 1);
    w.Articoli.emplace_back("", "", "ANTA RIBALTA", 0, "F9", 0);
    return w;
}

}  // namespace

TEST(JobFileWriter, WritesTheExactLayout)
{
    CCommessa job;
    job.Cliente = "Rossi & Figli <srl>";
    job.Descrizione = "";
    job.Estrusore = -1000;
    job.Profilo = 12;
    job.AddSerramento(SampleWindow());

    const std::string expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<kvx_root>\n"
        "  <Versione>0.81</Versione>\n"
        "  <Cliente>Rossi &amp; Figli &lt;srl&gt;</Cliente>\n"
        "  <Descrizione></Descrizione>\n"
        "  <Estrusore>-1000</Estrusore>\n"
        "  <Profilo>12</Profilo>\n"
        "  <Serramenti>\n"
        "    <Numero>1</Numero>\n"
        "    <Serramento0>\n"
        "      <Nome>Cucina</Nome>\n"
        "      <Quantita>2</Quantita>\n"
        "      <LarghezzaAnta>800</LarghezzaAnta>\n"
        "      <AltezzaAnta>1400</AltezzaAnta>\n"
        "      <SpessoreVetro>24</SpessoreVetro>\n"
        "      <Tipologia>1</Tipologia>\n"
        "      <LarghezzaAntaAffiancata>700</LarghezzaAntaAffiancata>\n"
        "      <Manovra>1</Manovra>\n"
        "      <Fulcro>0</Fulcro>\n"
        "      <Apertura>1</Apertura>\n"
        "      <Confezionamento>1</Confezionamento>\n"
        "      <TipoCerniera>4</TipoCerniera>\n"
        "      <FinituraCernieraID>7</FinituraCernieraID>\n"
        "      <TipoComando>1</TipoComando>\n"
        "      <CodiceComandoID>-100</CodiceComandoID>\n"
        "      <FinituraComandoID>-1</FinituraComandoID>\n"
        "      <Kit6PuntiChiusura>1</Kit6PuntiChiusura>\n"
        "      <Kit8PuntiChiusura>0</Kit8PuntiChiusura>\n"
        "      <AltCremMartInf350>1</AltCremMartInf350>\n"
        "      <AltCremonese300>0</AltCremonese300>\n"
        "      <NRostriAntiEffrazione>3</NRostriAntiEffrazione>\n"
        "      <ChiusuraAntaAffiancata>1</ChiusuraAntaAffiancata>\n"
        "      <FerrogliereID>359</FerrogliereID>\n"
        "      <PalettoID>1761</PalettoID>\n"
        "      <Articoli>\n"
        "        <Numero>2</Numero>\n"
        "        <Articolo0>\n"
        "          <Codice>7150.L</Codice>\n"
        "          <DescrLunga></DescrLunga>\n"
        "          <DescrCorta>Kit base</DescrCorta>\n"
        "          <NPezzi>5</NPezzi>\n"
        "          <Finitura></Finitura>\n"
        "          <Quantita>1</Quantita>\n"
        "        </Articolo0>\n"
        "        <Articolo1>\n"
        "          <Codice></Codice>\n"
        "          <DescrLunga></DescrLunga>\n"
        "          <DescrCorta>ANTA RIBALTA</DescrCorta>\n"
        "          <NPezzi>0</NPezzi>\n"
        "          <Finitura>F9</Finitura>\n"
        "          <Quantita>0</Quantita>\n"
        "        </Articolo1>\n"
        "      </Articoli>\n"
        "    </Serramento0>\n"
        "  </Serramenti>\n"
        "</kvx_root>\n";
    EXPECT_EQ(JobFileBytes(job), expected);
}

TEST(JobFileWriter, WritesNumeroZeroForAnEmptyJobAndUtf8Raw)
{
    CCommessa job;
    job.Cliente = "Окно \"Ü\" 'x'";
    const std::string bytes = JobFileBytes(job);
    EXPECT_NE(bytes.find("  <Cliente>Окно \"Ü\" 'x'</Cliente>\n"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("  <Estrusore>-1</Estrusore>\n  <Profilo>-1</Profilo>\n"), std::string::npos);
    EXPECT_NE(bytes.find("  <Serramenti>\n    <Numero>0</Numero>\n  </Serramenti>\n</kvx_root>\n"),
              std::string::npos)
        << bytes;
}
