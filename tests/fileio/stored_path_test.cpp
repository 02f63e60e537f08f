// Stored paths found on this machine: separators of either kind, relative or absolute, a case
// that differs from the file's, and every way a path can fail to name one file.
#include "fileio/stored_path.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace mirelle {
namespace {

namespace fs = std::filesystem;
using testsupport::OnWindows;
using testsupport::TempFolder;
using testsupport::writeBytes;

// A scratch file named in UTF-8, which a narrow path is not on Windows.
void touch(const fs::path& file) {
    std::ofstream(file) << "x";
}

// game/ is the root folder; outside.txt lies beside it.
struct Tree {
    TempFolder dir;
    fs::path root = dir.path() / "game";
    Tree() {
        for (const char* folder : {"game/Gfx", "game/dup", "game/levels/One"})
            fs::create_directories(dir.path() / folder);
        for (const char* file : {"game/Gfx/Logo.PNG", "game/dup/A.png", "game/dup/a.png",
                                 "game/levels/One/map.txt", "game/caf\xC3\xA9.wav", "outside.txt"})
            touch(dir.path() / pathFromUtf8(file));
        std::error_code ec;
        fs::create_symlink("nowhere", root / "broken.png", ec);
        links = !ec;
    }
    bool links = false; // Wine makes none
};

TEST(StoredPath, FindsFilesAsStoredAndSaysWhyOthersAreNotFound) {
    const Tree t;
    const std::string abs = t.root.string();
    struct Case {
        std::string stored;
        PathStatus status;
        std::string file; // below the scratch folder, for Found
        std::string missingPart;
    };
    const Case cases[] = {
        {"null", PathStatus::NoFile, "", ""},
        {"", PathStatus::NoFile, "", ""},
        {"Gfx/Logo.PNG", PathStatus::Found, "game/Gfx/Logo.PNG", ""},
        {"gfx\\logo.png", PathStatus::Found, "game/Gfx/Logo.PNG", ""},
        {".\\GFX\\\\LOGO.png", PathStatus::Found, "game/Gfx/Logo.PNG", ""},
        {"LEVELS/one/MAP.TXT", PathStatus::Found, "game/levels/One/map.txt", ""},
        {"..\\outside.txt", PathStatus::Found, "outside.txt", ""},
        {abs + "/Gfx/Logo.PNG", PathStatus::Found, "game/Gfx/Logo.PNG", ""},
        {abs + "\\gfx\\LOGO.PNG", PathStatus::Found, "game/Gfx/Logo.PNG", ""},
        // 8-bit texts name files whose names this machine keeps in UTF-8.
        {"caf\xE9.wav", PathStatus::Found, "game/caf\xC3\xA9.wav", ""},
        {"CAF\xC9.WAV", PathStatus::Found, "game/caf\xC3\xA9.wav", ""},
        // The exact name wins; only without it does case decide, and then it must be one.
        {"dup/a.png", PathStatus::Found, "game/dup/a.png", ""},
        {"dup/A.PNG", PathStatus::Ambiguous, "", "A.PNG"},
        {"gfx/missing.png", PathStatus::Missing, "", "missing.png"},
        {"sprites\\hero.png", PathStatus::Missing, "", "sprites"},
        {"broken.png", PathStatus::Missing, "", "broken.png"},
        {"levels/one", PathStatus::NotAFile, "", ""},
        {"C:\\Games\\logo.png", PathStatus::Unresolvable, "", ""},
        {"\\\\server\\share\\logo.png", PathStatus::Unresolvable, "", ""},
    };
    for (Case c : cases) {
        SCOPED_TRACE(c.stored);
        if (c.stored == "broken.png" && !t.links)
            continue;
        // Windows names are of one case (dup/A.png is dup/a.png), and its drive and network
        // paths are followed.
        if (OnWindows && c.status == PathStatus::Ambiguous)
            c = {c.stored, PathStatus::Found, "game/dup/a.png", ""};
        if (OnWindows && c.status == PathStatus::Unresolvable)
            c = {c.stored, PathStatus::Missing, "", c.stored[0] == 'C' ? "Games" : "logo.png"};
        const ResolvedPath r = resolveStoredPath(c.stored, t.root);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.missingPart, c.missingPart);
        if (c.status == PathStatus::Found) {
            EXPECT_TRUE(fs::equivalent(r.file, t.dir.path() / pathFromUtf8(c.file))) << r.file;
        }
        EXPECT_EQ(unresolvedReason(r).empty(),
                  c.status == PathStatus::Found || c.status == PathStatus::NoFile);
    }
    EXPECT_EQ(unresolvedReason(resolveStoredPath("gfx/missing.png", t.root)),
              "names no file: \"missing.png\" is not there");
}

TEST(StoredPath, TheRootFolderMustBeAFolderHere) {
    const Tree t;
    const std::string abs = t.root.string();
    EXPECT_EQ(resolveRootFolder(abs).status, PathStatus::Found);
    const ResolvedPath otherCase = resolveRootFolder(t.dir.path().string() + "\\GAME\\");
    ASSERT_EQ(otherCase.status, PathStatus::Found);
    EXPECT_TRUE(fs::equivalent(otherCase.file, t.root));
    EXPECT_EQ(resolveRootFolder(abs + "/Gfx/Logo.PNG").status, PathStatus::NotAFile);
    EXPECT_EQ(resolveRootFolder(abs + "/none").status, PathStatus::Missing);
    EXPECT_EQ(resolveRootFolder("C:\\Games\\Demo").status,
              OnWindows ? PathStatus::Missing : PathStatus::Unresolvable);
    EXPECT_EQ(resolveRootFolder("").status, PathStatus::NoFile);
}

} // namespace
TEST(PathToStore, BelowTheRootRelativeElsewhereAbsolute) {
    Tree t;
    const std::string root = t.root.string();
    EXPECT_EQ(pathToStore(t.root / "Gfx" / "Logo.PNG", root), "Gfx/Logo.PNG");
    EXPECT_EQ(pathToStore(t.root / "levels" / ".." / "Gfx" / "Logo.PNG", root), "Gfx/Logo.PNG");
    EXPECT_EQ(pathToStore(t.dir.path() / "outside.txt", root),
              (t.dir.path() / "outside.txt").generic_string());
    // A folder beside the root whose name starts like it is not below it.
    EXPECT_EQ(pathToStore(t.dir.path() / "gamex" / "a.png", root),
              (t.dir.path() / "gamex" / "a.png").generic_string());
    // No root folder, or one that is not there: the path as chosen.
    EXPECT_EQ(pathToStore(t.root / "Gfx" / "Logo.PNG", ""),
              (t.root / "Gfx" / "Logo.PNG").generic_string());
    EXPECT_EQ(pathToStore(t.root / "Gfx" / "Logo.PNG", (t.dir.path() / "gone").string()),
              (t.root / "Gfx" / "Logo.PNG").generic_string());
}

} // namespace mirelle
