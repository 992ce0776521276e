/*
 * Checks how a list of dropped paths is judged, using real files and folders in a temporary
 * directory. The whole list gets one verdict, and a path comes with it only if that verdict is to
 * open a job.
 */
#include <gtest/gtest.h>
#include <wx/filename.h>

#include <vector>

#include "TempDir.h"
#include "app/DroppedFiles.h"

// Which drops open a job: one file named *.zvt in any case, nothing else.
TEST(DroppedFiles, OnlyOneJobFileOpens)
{
    TempDir dir;
    WriteFileBytes(dir.File("villa.zvt"), "<kvx_root/>");
    WriteFileBytes(dir.File("VILLA2.ZVT"), "<kvx_root/>");
    WriteFileBytes(dir.File("villa.zvt.bak"), "<kvx_root/>");
    WriteFileBytes(dir.File("zvt"), "<kvx_root/>");
    // The name alone would pass, so the verdict must also look at the disk. A missing file is
    // still accepted below, so the rule is "not a folder" and not "exists".
    ASSERT_TRUE(wxFileName::Mkdir(dir.File("archivio.zvt")));
    ASSERT_TRUE(wxFileName::Mkdir(dir.File("cantieri")));
    // More than one path gives SeveralFiles whatever the paths are, so the number is judged before
    // the extension.
    const struct {
        const char* name;
        std::vector<wxString> paths;
        DropVerdict verdict;
    } cases[] = {
        {"one job file", {dir.File("villa.zvt")}, DropVerdict::OpenJob},
        {"upper-case extension", {dir.File("VILLA2.ZVT")}, DropVerdict::OpenJob},
        {"a job file that has gone: the open reports it", {dir.File("sparito.Zvt")}, DropVerdict::OpenJob},
        {"another extension", {dir.File("villa.zvt.bak")}, DropVerdict::NotAJobFile},
        {"no extension", {dir.File("zvt")}, DropVerdict::NotAJobFile},
        {"a folder", {dir.File("cantieri")}, DropVerdict::NotAJobFile},
        {"a folder named like a job file", {dir.File("archivio.zvt")}, DropVerdict::NotAJobFile},
        {"a folder path with its slash", {dir.File("archivio.zvt") + "/"}, DropVerdict::NotAJobFile},
        {"nothing usable", {}, DropVerdict::NotAJobFile},
        {"two job files", {dir.File("villa.zvt"), dir.File("VILLA2.ZVT")}, DropVerdict::SeveralFiles},
        {"a job file and another file", {dir.File("villa.zvt"), dir.File("zvt")}, DropVerdict::SeveralFiles},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        wxArrayString paths;
        for (const wxString& path : c.paths)
            paths.Add(path);
        const DroppedFiles dropped = CheckDroppedFiles(paths);
        EXPECT_EQ(dropped.verdict, c.verdict);
        // A refused drop must leave the path empty. The condition also keeps paths[0] from being
        // read in the case with an empty list.
        EXPECT_EQ(dropped.path, c.verdict == DropVerdict::OpenJob ? c.paths[0] : wxString());
    }
}
