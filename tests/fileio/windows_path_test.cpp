// How a path reaches Windows: separators, the long form for paths beyond the old limit (made
// from the current folder for a relative one), drive and network paths; and how long a path is
// in UTF-16. Pure rules, tested on every system.
#include "fileio/windows_path.h"

#include <gtest/gtest.h>
#include <string>

namespace mirelle {
namespace {

// A folder name of n letters.
std::string part(std::size_t n, char c = 'a') {
    return std::string(n, c);
}

TEST(WindowsPath, UTF16LengthCountsCharactersAndSurrogatePairs) {
    EXPECT_EQ(utf16Length(""), 0u);
    EXPECT_EQ(utf16Length("abc"), 3u);
    EXPECT_EQ(utf16Length("\xC3\xA9t\xC3\xA9"), 3u); // "été"
    EXPECT_EQ(utf16Length("\xE2\x82\xAC"), 1u);      // the euro sign
    EXPECT_EQ(utf16Length("\xF0\x9F\x8E\xAE"
                          "a"),
              3u); // a game controller, then "a"
}

TEST(WindowsPath, PathsAsWindowsIsGivenThem) {
    const std::string longPart = part(120);
    const std::string longDrive = "C:/" + longPart + "/" + longPart + "/game.dvb"; // 253 units
    const std::string longDriveWindows = "C:\\" + longPart + "\\" + longPart + "\\game.dvb";
    const std::string atTheLimit = "C:\\" + part(LongestShortWindowsPath - 3);
    struct Case {
        std::string path;
        std::string currentFolder;
        std::string expected;
    };
    const Case cases[] = {
        // Short paths keep their form, but for the separators.
        {"C:/games/demo/game.dvb", "", "C:\\games\\demo\\game.dvb"},
        {"c:\\games\\..\\demo\\.\\game.dvb", "", "c:\\games\\..\\demo\\.\\game.dvb"},
        {"//server/share/demo/game.dvb", "", "\\\\server\\share\\demo\\game.dvb"},
        {"demo/game.dvb", "C:\\work", "demo\\game.dvb"},
        {"", "", ""},
        {atTheLimit, "", atTheLimit},
        // Beyond the limit, the long form, in which "." and ".." and doubled separators would
        // be taken as names: they are resolved first, as Windows does for the short form.
        {atTheLimit + "b", "", "\\\\?\\" + atTheLimit + "b"},
        {longDrive, "", "\\\\?\\" + longDriveWindows},
        {"C:/" + longPart + "//./x/../" + longPart + "/game.dvb", "", "\\\\?\\" + longDriveWindows},
        {"C:/../../" + longPart + "/" + longPart + "/game.dvb", "", "\\\\?\\" + longDriveWindows},
        {"\\\\server\\share\\" + longPart + "\\" + longPart + "\\game.dvb", "",
         "\\\\?\\UNC\\server\\share\\" + longPart + "\\" + longPart + "\\game.dvb"},
        {"\\\\server\\share\\..\\" + longPart + "\\" + longPart + "\\game.dvb", "",
         "\\\\?\\UNC\\server\\share\\" + longPart + "\\" + longPart + "\\game.dvb"},
        // A relative path that is long from where it is found is made absolute from there.
        {longPart + "/game.dvb", "C:\\" + longPart,
         "\\\\?\\C:\\" + longPart + "\\" + longPart + "\\game.dvb"},
        {"../" + longPart + "/game.dvb", "C:\\" + longPart + "\\x\\",
         "\\\\?\\C:\\" + longPart + "\\" + longPart + "\\game.dvb"},
        {"\\" + longPart + "\\" + longPart + "\\game.dvb", "D:\\work",
         "\\\\?\\D:\\" + longPart + "\\" + longPart + "\\game.dvb"},
        {"\\" + longPart + "\\" + longPart + "\\game.dvb", "\\\\server\\share\\work",
         "\\\\?\\UNC\\server\\share\\" + longPart + "\\" + longPart + "\\game.dvb"},
        {"d:" + longPart + "\\game.dvb", "D:\\" + longPart,
         "\\\\?\\D:\\" + longPart + "\\" + longPart + "\\game.dvb"},
        // On another drive's current folder, which only Windows knows: left to Windows.
        {"E:" + longPart + "\\" + longPart + "\\game.dvb", "D:\\work",
         "E:" + longPart + "\\" + longPart + "\\game.dvb"},
        // Already in the long form, or a device: as given.
        {"\\\\?\\C:\\a\\..\\b", "", "\\\\?\\C:\\a\\..\\b"},
        {"\\\\.\\pipe\\mirelle", "", "\\\\.\\pipe\\mirelle"},
        {"NUL", "C:\\work", "NUL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(windowsPathForm(c.path, c.currentFolder), c.expected);
    }
}

TEST(WindowsPath, TheLimitIsInUTF16UnitsNotBytes) {
    // 200 two-byte letters are 400 bytes but 200 units: short enough as it stands.
    std::string letters;
    for (int i = 0; i < 200; ++i)
        letters += "\xC3\xA9";
    EXPECT_EQ(windowsPathForm("C:\\" + letters), "C:\\" + letters);
    EXPECT_EQ(windowsPathForm("C:\\" + letters + letters), "\\\\?\\C:\\" + letters + letters);
}

TEST(WindowsPath, DriveAndNetworkPathsAreNotRelative) {
    for (const char* path : {"C:\\x", "c:/x", "\\\\server\\share", "//server/share"})
        EXPECT_FALSE(isRelativeWindowsPath(path)) << path;
    for (const char* path : {"x", "\\x", "/x", "C:x", "", "C:"})
        EXPECT_TRUE(isRelativeWindowsPath(path)) << path;
}

} // namespace
} // namespace mirelle
