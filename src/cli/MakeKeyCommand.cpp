// corvane-cli make-key: the key pair the update publisher signs with.

#include <wx/filename.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "Arguments.h"
#include "CliSession.h"
#include "Commands.h"
#include "app/PosixFile.h"
#include "catalogue/MessageBoxes.h"
#include "update/UpdateSignature.h"

#include <sodium.h>

namespace {

// A key is never written over: a lost secret key cannot be made again, and
// a replaced one stops every installed program from trusting the server.
bool WriteNewFile(const wxString& path, const std::string& bytes, mode_t mode)
{
    const UniqueFd fd(
        open(static_cast<const char*>(path.fn_str()), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (!fd.IsOpen()) {
        ShowErrorBox(path + ": " + SystemErrorText(errno));
        return false;
    }
    // The umask may take bits away, never add them; the mode is set whole.
    if (fchmod(fd.Get(), mode) != 0 || !WriteAll(fd.Get(), bytes.data(), bytes.size()) || fsync(fd.Get()) != 0) {
        const int error = errno;
        unlink(static_cast<const char*>(path.fn_str()));
        ShowErrorBox(path + ": " + SystemErrorText(error));
        return false;
    }
    return true;
}

int RunMakeKey(CliSession&, const Arguments& args)
{
    const wxString outputDir = wxString::FromUTF8(args.options.at("output"));
    if (!wxFileName::DirExists(outputDir) && !wxFileName::Mkdir(outputDir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL)) {
        ShowErrorBox(outputDir + ": cannot be created");
        return EXIT_ERROR;
    }
    const wxString dir = outputDir + wxFILE_SEP_PATH;
    const wxString secretPath = dir + "update-key.secret";
    const wxString publicPath = dir + "update-key.pub";
    if (wxFileName::Exists(secretPath) || wxFileName::Exists(publicPath)) {
        ShowErrorBox(dir + ": holds a key already");
        return EXIT_ERROR;
    }
    std::string publicKey;
    std::string secretKey;
    if (!MakeUpdateKeyPair(publicKey, secretKey)) {
        ShowErrorBox("the key pair cannot be made");
        return EXIT_ERROR;
    }
    const bool secretWritten = WriteNewFile(secretPath, secretKey, S_IRUSR | S_IWUSR);
    sodium_memzero(&secretKey[0], secretKey.size());
    if (!secretWritten)
        return EXIT_ERROR;
    if (!WriteNewFile(publicPath, EncodeBase64(publicKey) + "\n", S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH)) {
        // Half a pair is no use: the secret key goes with its public half.
        wxRemoveFile(secretPath);
        return EXIT_ERROR;
    }
    SyncFolder(std::string(outputDir.fn_str()));
    std::printf(
        "%s\n%s\n", static_cast<const char*>(secretPath.utf8_str()), static_cast<const char*>(publicPath.utf8_str()));
    return EXIT_OK;
}

Command MakeKey()
{
    Command command{"make-key", 0, {"output"},
        "  make-key --output DIR write a new key pair for signing updates: DIR/update-key.secret\n"
        "                        (kept private) and DIR/update-key.pub, the public key to add to\n"
        "                        \"/Settings/UpdateKeys\"\n",
        RunMakeKey};
    command.needsCatalogue = false;
    return command;
}

const CommandRegistration registration(MakeKey());

} // namespace
