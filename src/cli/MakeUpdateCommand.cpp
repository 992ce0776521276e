// corvane-cli make-update: writes what the update server offers under
// "/version/" for a new catalogue.

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/stream.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "Arguments.h"
#include "CliSession.h"
#include "Commands.h"
#include "app/Constants.h"
#include "app/PosixFile.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueCheck.h"
#include "catalogue/MessageBoxes.h"
#include "document/AtomicFileWriter.h"
#include "update/CatalogueUpdate.h"
#include "update/UpdateSignature.h"

namespace {

// An option that was not given comes back as empty text.
wxString Option(const Arguments& args, const char* name)
{
    const auto it = args.options.find(name);
    return it == args.options.end() ? wxString() : wxString::FromUTF8(it->second);
}

// Returns false in every case, so a caller can report and give up in a single return statement.
bool Fail(const wxString& text)
{
    ShowErrorBox(text);
    return false;
}

// The archive goes through the safe writer. The zip writer comes back to
// patch each entry's header once its data is written, so the stream seeks.
class SafeArchiveStream : public wxOutputStream {
public:
    // Only a reference is kept, so the output must outlive this stream.
    explicit SafeArchiveStream(AtomicFileOutput& output) : m_output(output) { }
    bool IsSeekable() const override { return true; }

protected:
    // A write counts as whole or not at all. Setting m_lasterror is what makes the failure show in
    // the stream's state, where the zip writer can see it.
    size_t OnSysWrite(const void* buffer, size_t size) override
    {
        if (m_output.Write(static_cast<const char*>(buffer), size))
            return size;
        m_lasterror = wxSTREAM_WRITE_ERROR;
        return 0;
    }

    wxFileOffset OnSysSeek(wxFileOffset offset, wxSeekMode mode) override
    {
        // Turns the three seek modes into one absolute position: at position 120, an offset of -20
        // from the current place gives 100. For wxFromStart the base stays 0.
        wxFileOffset from = 0;
        if (mode == wxFromCurrent)
            from = static_cast<wxFileOffset>(m_output.Position());
        else if (mode == wxFromEnd)
            from = static_cast<wxFileOffset>(m_output.Size());
        const wxFileOffset position = from + offset;
        // The sign is tested before the cast, which would turn -1 into a huge unsigned position.
        if (position < 0 || !m_output.Seek(static_cast<std::uint64_t>(position)))
            return wxInvalidOffset;
        return position;
    }

    wxFileOffset OnSysTell() const override { return static_cast<wxFileOffset>(m_output.Position()); }

private:
    AtomicFileOutput& m_output;
};

// Written beside the target and renamed, so a server never offers half an archive.
bool WriteArchive(const wxString& catalogue, const wxString& target)
{
    // What the messages call the archive while it is being written.
    const wxString partial = target + ".part";
    AtomicFileOutput output{std::string(target.fn_str())};
    wxFFileInputStream in(catalogue);
    if (!in.IsOk() || output.Failure().step != AtomicWriteStep::None)
        return Fail(partial + ": cannot be written");
    {
        // The inner block destroys both streams before Finish and Commit, so neither can write to
        // the output after that.
        SafeArchiveStream file(output);
        wxZipOutputStream zip(file);
        // PutNextEntry takes ownership of the entry, so it is not deleted here.
        auto* entry = new wxZipEntry(CATALOGUE_FILE, wxFileName(catalogue).GetModificationTime());
        // Close writes the zip's central directory, without which the archive cannot be read. It
        // is called by hand because a destructor could not report a failure.
        if (!zip.PutNextEntry(entry) || !zip.Write(in).IsOk() || !zip.Close())
            return Fail(partial + ": cannot be written");
    }
    // A failure up to this point is reported under the partial name, one in Commit under the
    // target's name.
    if (!output.Finish())
        return Fail(partial + ": cannot be written");
    if (!output.Commit())
        return Fail(target + ": cannot be written");
    return true;
}

bool WriteBytes(const wxString& path, const std::string& bytes)
{
    AtomicFileOutput file{std::string(path.fn_str())};
    if (!file.Write(bytes.data(), bytes.size()) || !file.Commit())
        return Fail(path + ": cannot be written");
    return true;
}

bool WriteVersionFile(const wxString& path, const wxString& version, const wxString& name)
{
    return WriteBytes(path, (version + " " + name + "\n").utf8_string());
}

// The detached signature of the file at path, as path.sig.
bool WriteSignature(const wxString& path, const std::string& secretKey)
{
    // Signs the bytes read back from disk, so the file must be complete under its final name
    // before this is called.
    std::string bytes;
    wxString error;
    if (!ReadWholeFile(path, bytes, error))
        return Fail(path + ": " + error);
    const std::string signature = SignUpdateBytes(bytes, secretKey);
    // An empty signature means that signing failed, and no signature file is written.
    if (signature.empty())
        return Fail(path + ": cannot be signed");
    return WriteBytes(path + SIGNATURE_SUFFIX, signature);
}

bool ReadSecretKey(const wxString& path, std::string& key)
{
    wxString error;
    if (!ReadWholeFile(path, key, error))
        return Fail(path + ": " + error);
    // The file holds the raw key bytes as make-key writes them, so even an added line end makes it
    // the wrong size.
    if (key.size() != UPDATE_SECRET_KEY_SIZE)
        return Fail(path + ": not a secret key made by make-key");
    return true;
}

// All checks of the key and the catalogue come before the output folder is touched. Then the
// archive is written, then the version file that names it, so a failure on the way never leaves a
// new version file pointing to a missing archive.
int RunMakeUpdate(CliSession&, const Arguments& args)
{
    const wxString catalogue = wxString::FromUTF8(args.positional[1]);
    const wxString outputDir = Option(args, "output");
    const wxString keyPath = Option(args, "key");
    // A wrong key is found before anything is published.
    std::string secretKey;
    // Without --key, secretKey stays empty, and that is what the later steps test to skip signing.
    if (args.options.count("key") && !ReadSecretKey(keyPath, secretKey))
        return EXIT_ERROR;

    // What the program would refuse to install is never published.
    if (!CheckNewCatalogue(catalogue))
        return EXIT_ERROR;
    Catalogue db;
    wxString date;
    // Besides checking, this fills in date, which becomes both the published version and part of
    // the archive's name.
    if (OpenAndCheckCatalogue(db, catalogue, date) != CatalogueCheckResult::Ok)
        return EXIT_ERROR;
    // Closed before WriteArchive reads the same file as plain bytes.
    db.Close();

    if (!wxFileName::DirExists(outputDir) && !wxFileName::Mkdir(outputDir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL)) {
        ShowErrorBox(outputDir + ": cannot be created");
        return EXIT_ERROR;
    }
    const wxString dir = outputDir + wxFILE_SEP_PATH;
    const wxString archiveName = "Zorvath_" + date + ".zip";
    // The signatures go first: a server being published never offers a
    // version file without its signature beside it.
    if (!WriteArchive(catalogue, dir + archiveName))
        return EXIT_ERROR;
    if (!secretKey.empty() && !WriteSignature(dir + archiveName, secretKey))
        return EXIT_ERROR;
    // Kept in one string because the signature is made before the version file exists: the bytes
    // signed and the bytes written must be identical.
    const std::string versionText = (date + " " + archiveName + "\n").utf8_string();
    if (!secretKey.empty()
        && !WriteBytes(dir + ARCHIVE_VERSION_FILE + SIGNATURE_SUFFIX, SignUpdateBytes(versionText, secretKey)))
        return EXIT_ERROR;
    if (!WriteBytes(dir + ARCHIVE_VERSION_FILE, versionText))
        return EXIT_ERROR;
    std::printf("%s\n%s\n", static_cast<const char*>((dir + archiveName).utf8_str()),
        static_cast<const char*>((dir + ARCHIVE_VERSION_FILE).utf8_str()));
    if (!secretKey.empty())
        std::printf("%s\n%s\n", static_cast<const char*>((dir + archiveName + SIGNATURE_SUFFIX).utf8_str()),
            static_cast<const char*>((dir + ARCHIVE_VERSION_FILE + SIGNATURE_SUFFIX).utf8_str()));

    // The program's own version file is the publisher's to keep: only a missing one is written.
    const wxString programFile = dir + PROGRAM_VERSION_FILE;
    if (!wxFileExists(programFile)) {
        // --program-file matters only in this branch; with a version file already in the folder it
        // has no effect.
        wxString programName = Option(args, "program-file");
        if (programName.empty())
            programName = "corvane-" + PROGRAM_VERSION + ".tar.gz";
        if (!WriteVersionFile(programFile, PROGRAM_VERSION, programName))
            return EXIT_ERROR;
        std::printf("%s\n", static_cast<const char*>(programFile.utf8_str()));
    }
    return EXIT_OK;
}

Command MakeUpdate()
{
    Command command{"make-update", 1, {"output"},
        "  make-update CATALOGUE --output DIR [--program-file NAME] [--key SECRET]\n"
        "                        write the catalogue archive and the version files an update\n"
        "                        server offers under /version/; with --key, the archive and its\n"
        "                        version file are signed (NAME.sig beside each)\n",
        RunMakeUpdate};
    // RunMakeUpdate opens the catalogue named on the command line itself, so the program's own
    // need not be opened first.
    command.needsCatalogue = false;
    return command;
}

const CommandRegistration registration(MakeUpdate());

} // namespace
