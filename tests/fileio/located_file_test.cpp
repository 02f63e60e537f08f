// A project's stored path found below its root folder, and the sentence shown for one that is
// not: no path, no root folder, a root folder that is not there, a file that is not there.
#include "fileio/located_file.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace mirelle {
namespace {

namespace fs = std::filesystem;
using testsupport::TempFolder;
using testsupport::writeBytes;

TEST(LocatedFile, FindsStoredPathsBelowTheRootFolderAndSaysWhyOthersShowNothing) {
    const TempFolder dir;
    const fs::path root = dir.path() / "Game";
    fs::create_directories(root / "Gfx");
    // The names on disk are capitalised differently from the stored paths below, so a match has to
    // ignore case. One byte is enough, as no check reads the content.
    writeBytes((root / "Gfx" / "Hero.png").string(), "x");
    const std::string rootText = root.string();
    const std::string absolute = (root / "Gfx" / "Hero.png").string();

    struct Case {
        std::string stored;
        std::string rootFolder;
        bool found;
        // The sentence names the first part of the path that is missing: "Elsewhere" for the root
        // folder, and "villain.png" rather than "gfx" for the file, since gfx matches the folder
        // Gfx.
        std::string problem;
        // Filled only where the file itself was searched for and not found. It keeps the stored
        // spelling, so gfx and not the Gfx on disk, and stays empty for found files and the other
        // problems.
        fs::path lookedFor;
    };
    const Case cases[] = {
        {"gfx\\HERO.PNG", rootText, true, "", {}},
        {absolute, "", true, "", {}}, // an absolute path needs no root folder
        {"null", rootText, false, "No file is named.", {}},
        {"", rootText, false, "No file is named.", {}},
        {"gfx\\hero.png",
         "",
         false,
         "The path \"gfx\\hero.png\" is relative to the root folder, and the project names none "
         "(Root Application Folder on the Application Data tab).",
         {}},
        {"gfx\\hero.png",
         rootText + "/Elsewhere",
         false,
         "The root folder \"" + rootText +
             "/Elsewhere\" names no file: \"Elsewhere\" is not there, so \"gfx\\hero.png\" "
             "cannot be found.",
         {}},
        {"gfx\\villain.png", rootText, false,
         "The path \"gfx\\villain.png\" names no file: \"villain.png\" is not there.",
         root / "gfx" / "villain.png"},
        {"C:\\Games\\hero.png", "", false,
         testsupport::OnWindows
             ? "The path \"C:\\Games\\hero.png\" names no file: \"Games\" is not there."
             : "The path \"C:\\Games\\hero.png\" is a Windows drive or network path, which "
               "cannot be followed on this machine.",
         testsupport::OnWindows ? fs::path("C:/Games/hero.png") : fs::path()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored + " below " + c.rootFolder);
        const LocatedFile f = locateStoredFile(c.stored, c.rootFolder);
        EXPECT_EQ(f.found(), c.found);
        EXPECT_EQ(f.problem, c.problem);
        EXPECT_EQ(f.lookedFor, c.lookedFor);
        if (c.found) {
            // equivalent compares the files themselves and not their spelling, so the result may
            // be written in either case. Only found cases get here, as the others have no file to
            // compare.
            EXPECT_TRUE(fs::equivalent(f.resolved.file, absolute));
        }
    }
}

} // namespace
} // namespace mirelle
