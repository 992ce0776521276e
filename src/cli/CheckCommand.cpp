// corvane-cli check: opens the catalogue with the program's checks.

#include <cstdio>

#include "CliSession.h"
#include "Commands.h"

namespace {

int RunCheck(CliSession& session, const Arguments&)
{
    // The registration leaves needsCatalogue at true, so the catalogue is already open and checked
    // here; the casts hand printf plain pointers in place of wx buffer objects.
    std::printf("%s\t%s\n", static_cast<const char*>(session.CataloguePath().utf8_str()),
        static_cast<const char*>(session.ArchiveVersion().utf8_str()));
    return EXIT_OK;
}

const CommandRegistration registration({"check", 0, {},
    "  check                 open the catalogue, check its structure and print "
    "its date\n",
    RunCheck});

} // namespace
