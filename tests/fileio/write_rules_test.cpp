// The rules every system's safe writer follows alike: where a target's folder ends in either
// style of path, and what its temporary files are called.
#include "fileio/write_rules.h"

#include <gtest/gtest.h>
#include <string>

namespace mirelle {
namespace {

// The folder part keeps its closing separator, so folder and name put together give back the path.
// A bare name gets the current folder in its style, "./" or ".\".
TEST(WriteRules, FolderAndNameInEitherStyle) {
    struct Case {
        PathStyle style;
        std::string path;
        std::string folder;
        std::string name;
    };
    // The last separator of either kind ends a Windows folder. "C:" stays without one, because
    // "C:\game.dvb" would mean the drive's root instead of its current folder.
    const Case cases[] = {
        {PathStyle::Posix, "/work/game.dvb", "/work/", "game.dvb"},
        {PathStyle::Posix, "game.dvb", "./", "game.dvb"},
        {PathStyle::Posix, "dir\\game.dvb", "./", "dir\\game.dvb"}, // a name on POSIX
        {PathStyle::Windows, "C:\\work\\game.dvb", "C:\\work\\", "game.dvb"},
        {PathStyle::Windows, "C:/work\\sub/game.dvb", "C:/work\\sub/", "game.dvb"},
        {PathStyle::Windows, "\\\\server\\share\\game.dvb", "\\\\server\\share\\", "game.dvb"},
        {PathStyle::Windows, "C:game.dvb", "C:", "game.dvb"},
        {PathStyle::Windows, "game.dvb", ".\\", "game.dvb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto [folder, name] = splitPath(c.path, c.style);
        EXPECT_EQ(folder, c.folder);
        EXPECT_EQ(name, c.name);
    }
    // A separator is added only where the folder lacks one, and it follows the kind the folder
    // already uses: "C:/work" gets "/". After "C:" nothing is added, for the same reason as in
    // splitPath.
    EXPECT_EQ(joinPath("C:\\work", "game.dvb", PathStyle::Windows), "C:\\work\\game.dvb");
    EXPECT_EQ(joinPath("C:\\work/", "game.dvb", PathStyle::Windows), "C:\\work/game.dvb");
    EXPECT_EQ(joinPath("C:", "game.dvb", PathStyle::Windows), "C:game.dvb");
    EXPECT_EQ(joinPath("C:/work", "game.dvb", PathStyle::Windows), "C:/work/game.dvb");
    EXPECT_EQ(joinPath("C:/work\\sub", "game.dvb", PathStyle::Windows), "C:/work\\sub/game.dvb");
    EXPECT_EQ(joinPath("/work", "game.dvb", PathStyle::Posix), "/work/game.dvb");
    EXPECT_EQ(joinPath("/work/", "game.dvb", PathStyle::Posix), "/work/game.dvb");
}

TEST(WriteRules, TemporaryNamesAreTheTargetsWithAMarkAndSixRandomCharacters) {
    EXPECT_EQ(temporaryStem("game.dvb"), ".game.dvb.mirelle-");
    std::size_t draw = 0;
    // The fake source yields 7, 14, 21, 28, 35 and 42, which pick h, o, v, C, J and Q from an
    // alphabet of a to z followed by A to Z. A change to that order or to the number of draws
    // breaks the expected name.
    const std::string name =
        temporaryName(".game.dvb.mirelle-", [&](std::size_t n) { return (draw += 7) % n; });
    EXPECT_EQ(name, ".game.dvb.mirelle-hovCJQ");
    EXPECT_TRUE(isTemporaryOf(name, ".game.dvb.mirelle-"));

    // A long name is cut to 200 bytes, and never inside a character.
    EXPECT_EQ(temporaryStem(std::string(255, 'a')), "." + std::string(200, 'a') + ".mirelle-");
    // Byte 200 is the first half of the two-byte letter, so the whole letter goes and 199 bytes
    // stay.
    const std::string accented = std::string(199, 'a') + "\xC3\xA9" + "b"; // "é" across the cut
    EXPECT_EQ(temporaryStem(accented), "." + std::string(199, 'a') + ".mirelle-");

    // Refused in turn: three characters, seven characters, a dot among the six, no leading dot,
    // and another target's stem.
    for (const char* other :
         {".game.dvb.mirelle-abc", ".game.dvb.mirelle-abcdef7", ".game.dvb.mirelle-ab.def",
          "game.dvb.mirelle-abcdef", ".other.dvb.mirelle-abcdef"})
        EXPECT_FALSE(isTemporaryOf(other, ".game.dvb.mirelle-")) << other;
}

} // namespace
} // namespace mirelle
