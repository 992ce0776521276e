/*
 * Pins down the bytes that JobFileBytes makes from a job. A fully filled job is compared with a
 * literal file, an empty one is checked in parts, and awkward texts are compared with what the
 * wxWidgets XML writer produces from an equivalent tree. The last test also sends the bytes
 * through ParseJobFile, to show that a text with forbidden characters still gives a file that
 * loads.
 */
#include <gtest/gtest.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include "SampleWindows.h"
#include "document/Commessa.h"
#include "document/JobFileReader.h"
#include "document/JobFileWriter.h"

namespace {

// The double sample window with flush hinges, a lever handle, closing kits,
// anti-burglary pieces, keeper, bolt and two article lines.
CSerramento WindowWithOptions()
{
    // Fields not set here keep the sample's values, which the expected text relies on: the name
    // Cucina, quantity 2 and width 800, for example. A change to SampleDoubleWindow can therefore
    // break the layout test.
    CSerramento w = SampleDoubleWindow();
    w.AltezzaAnta = 1400;
    w.Manovra = 1;
    w.Confezionamento = 1;
    w.TipoCerniera = 4;
    w.FinituraCernieraID = 7;
    w.TipoComando = 1;
    // Negative ids must come out with their sign, as -100 and -1, and not be skipped as if unset.
    w.CodiceComandoID = -100;
    w.FinituraComandoID = -1;
    // The four flags alternate, so they must be written as 1, 0, 1, 0 and a swapped neighbour
    // would show.
    w.Kit6PuntiChiusura = true;
    w.Kit8PuntiChiusura = false;
    w.AltCremMartInf350 = true;
    w.AltCremonese300 = false;
    w.NRostriAntiEffrazione = 3;
    w.ChiusuraAntaAffiancata = 1;
    w.FerrogliereID = 359;
    w.PalettoID = 1761;
    // The arguments follow the order of the elements in the file: code, long and short
    // description, pieces, finish, quantity. The two lines leave different texts empty, so empty
    // elements are covered for the code and the finish as well.
    w.Articoli.emplace_back("7150.L", "", "Kit base", 5, "", 1);
    w.Articoli.emplace_back("", "", "ANTA RIBALTA", 0, "F9", 0);
    return w;
}

} // namespace

TEST(JobFileWriter, WritesTheExactLayout)
{
    CCommessa job;
    // Holds the three characters that must be escaped in the expected text: the ampersand and both
    // angle brackets.
    job.Cliente = "Rossi & Figli <srl>";
    job.Descrizione = "";
    job.Estrusore = -1000;
    job.Profilo = 12;
    job.AddSerramento(WindowWithOptions());

    // Each list gives its count first and then elements numbered from zero, so Numero 2 is
    // followed by Articolo0 and Articolo1. An empty text is written as an opening and a closing
    // tag, not as one self-closing tag, and flags are written as 1 or 0.
    const std::string expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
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
    // The whole string is compared, so element order, indentation and the final line break are all
    // part of the format.
    EXPECT_EQ(JobFileBytes(job), expected);
}

TEST(JobFileWriter, WritesNumeroZeroForAnEmptyJobAndUtf8Raw)
{
    CCommessa job;
    job.Cliente = "Окно \"Ü\" 'x'";
    const std::string bytes = JobFileBytes(job);
    // Quotes need no escaping in element text, and the other letters must appear as plain UTF-8
    // bytes, not as numeric references.
    EXPECT_NE(bytes.find("  <Cliente>Окно \"Ü\" 'x'</Cliente>\n"), std::string::npos) << bytes;
    // A new job has -1 for both the extruder and the profile, and both elements are written all
    // the same.
    EXPECT_NE(bytes.find("  <Estrusore>-1</Estrusore>\n  <Profilo>-1</Profilo>\n"), std::string::npos);
    // With no windows the list element stays, holding just its count of 0.
    EXPECT_NE(bytes.find("  <Serramenti>\n    <Numero>0</Numero>\n  </Serramenti>\n</kvx_root>\n"), std::string::npos)
        << bytes;
}

namespace {

// The toolkit's own XML writer, as the reference for the byte layout.
std::string ToolkitWriterBytes(const wxString& cliente)
{
    // The tree copies the header and the empty window list of a default job in file order, so the
    // client is the one value that varies.
    wxXmlDocument doc;
    auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, "kvx_root");
    doc.SetRoot(root);
    // The parent takes ownership of each node added to it, and the document owns the root, so
    // nothing is deleted here. An empty value still gets a text node: with a child the element is
    // written as a pair of tags.
    auto text = [](wxXmlNode* parent, const char* name, const wxString& value) {
        auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, name);
        parent->AddChild(node);
        node->AddChild(new wxXmlNode(wxXML_TEXT_NODE, wxString(), value));
    };
    text(root, "Versione", "0.81");
    text(root, "Cliente", cliente);
    text(root, "Descrizione", "");
    text(root, "Estrusore", "-1");
    text(root, "Profilo", "-1");
    auto* windows = new wxXmlNode(wxXML_ELEMENT_NODE, "Serramenti");
    root->AddChild(windows);
    text(windows, "Numero", "0");
    // The second argument of Save below is the indentation step, 2 spaces per level as in the job
    // file.
    wxMemoryOutputStream out;
    doc.Save(out, 2);
    // CopyTo fills a buffer that already exists, so the string is given its full length first.
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

} // namespace

TEST(JobFileWriter, MatchesTheToolkitWriterOnAwkwardText)
{
    // Covers escaping, line ends, tabs and outer spaces, which a writer could alter, and a
    // four-byte UTF-8 character, which lies beyond U+FFFF and takes two units where wchar_t has 16
    // bits.
    const wxString texts[] = {
        "plain",
        "a & b < c > d",
        "line\nbreak",
        "carriage\r\nreturn",
        "tab\there",
        "  spaces  ",
        wxString::FromUTF8("Окно façade 窓 \xF0\x9F\xAA\x9F"),
        "\"quotes\" 'apostrophes'",
        "]]> end of CDATA",
    };
    for (const wxString& text : texts) {
        CCommessa job;
        job.Cliente = text;
        EXPECT_EQ(JobFileBytes(job), ToolkitWriterBytes(text)) << text;
    }
}

TEST(JobFileWriter, CharactersXmlCannotHoldAreDroppedSoTheFileLoads)
{
    CCommessa job;
    // XML 1.0 allows none of U+0001, U+000B and U+FFFE, not even as references. Starting from a
    // wxString makes each plus sign append to a string.
    job.Cliente = wxString("Rossi") + wxUniChar(0x01) + wxUniChar(0x0B) + "& Figli" + wxUniChar(0xFFFE);
    const std::string bytes = JobFileBytes(job);
    EXPECT_NE(bytes.find("<Cliente>Rossi&amp; Figli</Cliente>"), std::string::npos) << bytes;
    CCommessa back;
    EXPECT_EQ(ParseJobFile(bytes.data(), bytes.size(), back), JobFileError::None);
    // The dropped characters leave no gap or substitute, so the loaded name is the shortened one
    // and not the text first set.
    EXPECT_EQ(back.Cliente, "Rossi& Figli");
}
