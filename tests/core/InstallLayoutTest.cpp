/*
 * Builds small folder trees and checks which folders the program would take its data and
 * translations from, given the folder it runs in.
 */
#include <gtest/gtest.h>
#include <wx/filename.h>

#include "TempDir.h"
#include "app/InstallLayout.h"

TEST(InstallLayout, FilesBesideTheProgramWinOverThePrefixShareFolders)
{
    // The first case has both a catalogue in bin and a share/corvane folder, and the one in bin
    // must win. In the second an image alone is enough to mark bin as the data folder.
    const struct {
        const char* name;
        const char* besideFile; // made in bin/, nullptr for none
        bool shareFolder;       // share/corvane exists
        bool installed;         // the share folders are used
    } cases[] = {
        {"build tree: catalogue beside", "bin/Zorvath.zvtdata", true, false},
        {"portable folder: images beside", "bin/images/LogoCorvaneStampe.png", false, false},
        {"installed under a prefix", nullptr, true, true},
        {"nothing anywhere: beside, so the errors name that folder", nullptr, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const wxString bin = dir.File("bin");
        wxFileName::Mkdir(bin, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        if (c.besideFile) {
            const wxString file = dir.File(c.besideFile);
            wxFileName::Mkdir(wxFileName(file).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
            WriteFileBytes(file, "x");
        }
        if (c.shareFolder)
            wxFileName::Mkdir(dir.File("share/corvane"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        const InstallLayout layout = FindInstallLayout(bin);
        // The test never creates share/locale, so the translations folder follows from the choice
        // made for the data, not from its own existence.
        EXPECT_EQ(layout.dataFolder, c.installed ? dir.File("share/corvane") : bin);
        EXPECT_EQ(layout.localeFolder, c.installed ? dir.File("share/locale") : bin + "/languages");
        EXPECT_EQ(layout.shared, c.installed);
    }
}
