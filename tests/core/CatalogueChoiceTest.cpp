#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <string>

#include "CatalogueFixture.h"
#include "MessageRecorder.h"
#include "ScopedEnv.h"
#include "TempDir.h"
#include "catalogue/CatalogueChoice.h"

namespace {

// How a test lays out one of the two catalogue files.
enum class File { Missing, Garbage, Outdated, Date20130415, Date20140101, Incomplete };

void Make(const wxString& path, File file)
{
    wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    switch (file) {
    case File::Missing: break;
    case File::Garbage: WriteFileBytes(path, std::string(4096, 'g')); break;
    case File::Outdated: CreateCatalogueFile(path, CompleteCatalogueSql("20110101")); break;
    case File::Date20130415: CreateCatalogueFile(path, CompleteCatalogueSql("20130415")); break;
    case File::Date20140101: CreateCatalogueFile(path, CompleteCatalogueSql("20140101")); break;
    case File::Incomplete: CreateCatalogueFile(path, StructureDateSql("20990101")); break;
    }
}

} // namespace

TEST(CatalogueChoice, TheUserCopyServesWhileItIsValidAndNotOlder)
{
    enum Use { Shipped, User };
    enum Told { Nothing, Invalid, Older };
    const struct {
        const char* name;
        File shipped;
        File user;
        bool shippedWritable;
        Use use;
        Use updateTarget;
        Told told; // an unused user copy is removed, and the user told why
    } cases[] = {
        {"no user copy, system install", File::Date20130415, File::Missing, false, Shipped, User, Nothing},
        {"no user copy, portable folder", File::Date20130415, File::Missing, true, Shipped, Shipped, Nothing},
        {"user copy newer", File::Date20130415, File::Date20140101, false, User, User, Nothing},
        {"user copy as new", File::Date20130415, File::Date20130415, false, User, User, Nothing},
        {"user copy older: an upgrade shipped a newer one", File::Date20140101, File::Date20130415, false, Shipped,
            User, Older},
        {"user copy not a database", File::Date20130415, File::Garbage, false, Shipped, User, Invalid},
        {"user copy of an outdated structure", File::Date20130415, File::Outdated, false, Shipped, User, Invalid},
        {"user copy newer but without the tables read", File::Date20130415, File::Incomplete, false, Shipped, User,
            Invalid},
        {"user copy newer, shipped folder writable", File::Date20130415, File::Date20140101, true, User, User, Nothing},
        {"shipped broken, user copy valid", File::Garbage, File::Date20130415, false, User, User, Nothing},
        {"shipped incomplete, user copy valid", File::Incomplete, File::Date20130415, false, User, User, Nothing},
        {"both missing: the shipped one is reported", File::Missing, File::Missing, false, Shipped, User, Nothing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MessageRecorder messages;
        TempDir dir;
        const wxString shipped = dir.File("share/corvane/Zorvath.zvtdata");
        const wxString user = dir.File("home/.local/share/Corvane/Zorvath.zvtdata");
        Make(shipped, c.shipped);
        Make(user, c.user);
        wxString askedFolder;
        const CatalogueChoice choice = ChooseCatalogue(shipped, user, [&](const wxString& folder) {
            askedFolder = folder;
            return c.shippedWritable;
        });
        EXPECT_EQ(choice.path, c.use == User ? user : shipped);
        EXPECT_EQ(choice.updateTarget, c.updateTarget == User ? user : shipped);
        if (c.use == Shipped) {
            EXPECT_EQ(askedFolder, dir.File("share/corvane"));
        }
        const std::string path = user.utf8_string();
        switch (c.told) {
        case Nothing: EXPECT_EQ(messages.Transcript(), ""); break;
        case Invalid:
            EXPECT_EQ(messages.Transcript(),
                "info: Il catalogo aggiornato " + path
                    + " non e' valido ed e' stato rimosso: si usa il catalogo installato con il programma.\n");
            break;
        case Older:
            EXPECT_EQ(messages.Transcript(),
                "info: Il catalogo aggiornato " + path
                    + " e' meno recente di quello installato con il programma ed e' stato rimosso.\n");
            break;
        }
        EXPECT_EQ(wxFileName::FileExists(user), c.user != File::Missing && c.told == Nothing);
        // Once removed it is not spoken of again.
        messages.Clear();
        ChooseCatalogue(shipped, user, [&](const wxString&) { return c.shippedWritable; });
        EXPECT_EQ(messages.Transcript(), "");
    }
}

TEST(CatalogueChoice, TheUserDataFolderFollowsXdgDataHome)
{
    ScopedEnv dataHome("XDG_DATA_HOME", "/data/of/user");
    EXPECT_EQ(UserDataFolder(), "/data/of/user/Corvane");
    dataHome.Set("relative/is/ignored");
    EXPECT_EQ(UserDataFolder(), wxGetHomeDir() + "/.local/share/Corvane");
    dataHome.Set(nullptr);
    EXPECT_EQ(UserDataFolder(), wxGetHomeDir() + "/.local/share/Corvane");
}
