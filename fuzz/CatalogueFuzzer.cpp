// Catalogue opening: the bytes are written to a file and opened as the
// program opens its catalogue, with the structure check; a catalogue that
// passes is then read by the job header's lists, the window editor (choice
// lists, rules, bill of materials) and an article look-up. Nothing may crash:
// every failure is one message to the user.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzSetUp.h"
#include "SampleWindows.h"
#include "app/AppSettings.h"
#include "app/Constants.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueCheck.h"
#include "catalogue/CatalogueQueries.h"
#include "document/Commessa.h"
#include "mainframe/JobHeaderLists.h"
#include "window/WindowEditor.h"

namespace {

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "catalogue: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

// One scratch folder per process; the engine's side files (journal, WAL)
// of one input are removed before the next one is opened.
class ScratchFile {
public:
    ScratchFile()
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/corvane-fuzz-XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (!mkdtemp(buffer.data()))
            Fail("cannot make a scratch folder");
        m_dir = buffer.data();
        m_path = m_dir + "/Zorvath.zvtdata";
    }
    ~ScratchFile()
    {
        RemoveAll();
        rmdir(m_dir.c_str());
    }

    const std::string& Path() const { return m_path; }

    void Write(const std::uint8_t* data, std::size_t size)
    {
        RemoveAll();
        std::FILE* file = std::fopen(m_path.c_str(), "wb");
        if (!file || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0)
            Fail("cannot write the scratch catalogue " + m_path);
    }

private:
    void RemoveAll()
    {
        for (const char* suffix : {"", "-journal", "-wal", "-shm"})
            unlink((m_path + suffix).c_str());
    }

    std::string m_dir;
    std::string m_path;
};

ScratchFile* g_scratch = nullptr;

CSerramento SingleWindow()
{
    CSerramento window = SampleWindow();
    window.CodiceComandoID = 1117;
    window.FinituraComandoID = 1;
    window.Kit6PuntiChiusura = true;
    window.NRostriAntiEffrazione = 2;
    return window;
}

CSerramento DoubleWindow()
{
    CSerramento window = SingleWindow();
    window.Nome = "Soggiorno";
    window.Tipologia = 1;
    window.LarghezzaAntaAffiancata = 700;
    window.Apertura = 1;
    window.Fulcro = 1;
    window.TipoComando = 1;
    window.CodiceComandoID = NO_HANDLE;
    window.FinituraComandoID = -1;
    window.ChiusuraAntaAffiancata = 1;
    window.FerrogliereID = 1796;
    return window;
}

// What the program reads once the catalogue is open: the job header's lists,
// then two windows opened in the window editor as the dialog opens them (on
// the tiny seed catalogue both get a complete bill of materials).
void ReadLikeTheProgram(Catalogue& catalogue)
{
    CAppSettings settings;
    settings.LanguageID = 1;
    CCommessa job;

    job.Estrusore = NO_EXTRUDER;
    const std::vector<ListEntry> extruders = ReadExtruders(catalogue);
    // A hostile catalogue may list very many; a few are enough.
    for (std::size_t i = 1; i < extruders.size() && i <= 3; ++i) {
        const std::vector<ListEntry> profiles = ReadProfiles(catalogue, extruders[i].id);
        if (!profiles.empty() && job.Estrusore == NO_EXTRUDER) {
            job.Estrusore = extruders[i].id;
            job.Profilo = profiles.front().id;
        }
    }
    for (const CSerramento& window : {SingleWindow(), DoubleWindow()}) {
        WindowEditor editor(WindowContext{catalogue, settings.LanguageID, false, job.Estrusore, job.Profilo});
        editor.m_serramento = window;
        editor.TransferDataToWindow();
        editor.RunEnablingRules();
        editor.UpdateArticles();
        editor.FirstValidationFailure();
    }
    catalogue.Query(ArticleLookupQuery(1717, settings.LanguageID), [](const CatalogueRow& row) {
        row.GetString("CODE_COMPLETE", wxEmptyString);
        row.GetInt("NUM_PIECES", 0);
        row.GetString("DESCRIPTION", wxEmptyString);
    });
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSetUp::Get();
    static ScratchFile scratch;
    g_scratch = &scratch;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    g_scratch->Write(data, size);
    SilentMessageSink& messages = FuzzSetUp::Get().Messages();
    messages.Clear();

    Catalogue catalogue;
    wxString archiveVersion;
    const CatalogueCheckResult result
        = OpenAndCheckCatalogue(catalogue, wxString::FromUTF8(g_scratch->Path()), archiveVersion);
    if (result == CatalogueCheckResult::Ok) {
        if (messages.Count() != 0)
            Fail("a catalogue that opens shows a message: " + std::string(messages.Last().utf8_str()));
        if (archiveVersion.compare(REQUIRED_ARCHIVE_VERSION) < 0)
            Fail("a catalogue older than the required structure opens");
        ReadLikeTheProgram(catalogue);
    } else {
        if (messages.Count() != 1)
            Fail("a catalogue that does not open shows " + std::to_string(messages.Count()) + " messages");
        if (catalogue.IsOpen())
            Fail("a catalogue that does not open is left open");
    }
    catalogue.Close();
    return 0;
}
