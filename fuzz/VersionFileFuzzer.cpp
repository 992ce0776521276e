// Version file of the update server: any bytes give at most two words, each
// without a separator in it, the file name only after a version; the version
// comparison is a strict order over what was read.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzSetUp.h"
#include "app/Constants.h"
#include "update/VersionFile.h"

namespace {

[[noreturn]] void Fail(const std::string& what, const VersionFile& file)
{
    std::fprintf(stderr, "version file: %s (version \"%s\", file name \"%s\")\n", what.c_str(),
        static_cast<const char*>(file.version.utf8_str()), static_cast<const char*>(file.fileName.utf8_str()));
    std::fflush(stderr);
    std::abort();
}

bool HasSeparator(const wxString& word) { return word.find_first_of(" \t\r\n") != wxString::npos; }

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSetUp::Get();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const VersionFile file = ParseVersionFile(std::string(reinterpret_cast<const char*>(data), size));
    if (HasSeparator(file.version) || HasSeparator(file.fileName))
        Fail("a word holds a separator", file);
    if (file.version.empty() && !file.fileName.empty())
        Fail("a file name without a version", file);
    for (const wxString& word : {file.version, file.fileName}) {
        const wxScopedCharBuffer utf8 = word.utf8_str();
        if (wxString::FromUTF8(utf8.data(), utf8.length()) != word)
            Fail("a word does not survive being written as UTF-8", file);
    }

    // Against itself, against the other word and against the program's own version.
    const wxString words[] = {file.version, file.fileName, PROGRAM_VERSION, REQUIRED_ARCHIVE_VERSION};
    for (const wxString& a : words) {
        if (IsNewerVersion(a, a))
            Fail("a version is newer than itself", file);
        for (const wxString& b : words) {
            if (IsNewerVersion(a, b) && IsNewerVersion(b, a))
                Fail("two versions are each newer than the other", file);
            if (a != b && !IsNewerVersion(a, b) && !IsNewerVersion(b, a))
                Fail("two different versions are neither older nor newer", file);
            for (const wxString& c : words)
                if (IsNewerVersion(a, b) && IsNewerVersion(b, c) && !IsNewerVersion(a, c))
                    Fail("the version order is not transitive", file);
        }
    }
    return 0;
}
