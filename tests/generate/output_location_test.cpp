// Generate Data As's choice of the output folder and the data subfolder.
#include "generate/gen_data.h"

#include <gtest/gtest.h>

namespace mirelle {
namespace {

// One row gives the two inputs and the three results expected from them. The root is matched as
// text, so case counts and a match must cover whole folder names, while "/" and "\" are treated as
// equal.
struct LocationCase {
    const char* what;
    const char* root;
    const char* chosen;
    // Expected to be the chosen path up to and including its last separator of either kind; the
    // rest is dropped, even "[no filename needed]". A path with no separator gives "./".
    const char* outputFolder;
    // Expected to be what follows the last match of the root: "data" in "C:\data\x\data\y\" leaves
    // "y\". An empty root gives "null", and a root that is not found gives the full output folder.
    const char* dataSubfolder;
    // True only in rows where a root was given and not found; an empty root does not count as
    // outside.
    bool outsideRoot = false;
};

TEST(OutputLocation, FromRootFolderAndChosenPath) {
    const LocationCase cases[] = {
        {"a folder below the root", "C:\\Game", "C:\\Game\\data\\levels\\[no filename needed]",
         "C:\\Game\\data\\levels\\", "data\\levels\\"},
        {"empty root folder", "", "C:\\Game\\data\\x.dat", "C:\\Game\\data\\", "null"},
        {"root not in the path: the full folder", "C:\\Game", "D:\\Other\\data\\x.dat",
         "D:\\Other\\data\\", "D:\\Other\\data\\", true},
        {"the root folder itself: an empty subfolder", "C:\\Game", "C:\\Game\\x.dat", "C:\\Game\\",
         ""},
        {"root ending with a separator", "C:\\Game\\", "C:\\Game\\data\\x.dat", "C:\\Game\\data\\",
         "data\\"},
        {"root ending with a separator, chosen itself", "/srv/game/", "/srv/game/x", "/srv/game/",
         ""},
        {"'/' in the path, '\\' in the root: the path's separators stay", "C:\\Game",
         "C:/Game/data/levels/x", "C:/Game/data/levels/", "data/levels/"},
        {"separators mixed within the path", "/home/me/game", "/home/me/game\\data/x",
         "/home/me/game\\data/", "data/"},
        {"case counts", "c:\\game", "C:\\Game\\data\\x", "C:\\Game\\data\\", "C:\\Game\\data\\",
         true},
        {"only whole folder names match", "C:\\Game", "C:\\Games\\data\\x", "C:\\Games\\data\\",
         "C:\\Games\\data\\", true},
        {"only whole folder names match, at the start too", "Game", "/home/MyGame/data/x",
         "/home/MyGame/data/", "/home/MyGame/data/", true},
        {"the last occurrence of the root", "data", "C:\\data\\x\\data\\y\\f",
         "C:\\data\\x\\data\\y\\", "y\\"},
        {"the file system's root", "/", "/srv/data/f", "/srv/data/", "srv/data/"},
        {"a path without any folder", "C:\\Game", "x.dat", "./", "./", true},
        {"a path that names a folder", "/srv/game", "/srv/game/data/", "/srv/game/data/", "data/"},
    };
    for (const LocationCase& c : cases) {
        SCOPED_TRACE(c.what);
        const OutputLocation loc = outputLocationFor(c.root, c.chosen);
        EXPECT_EQ(loc.outputFolder, c.outputFolder);
        EXPECT_EQ(loc.dataSubfolder, c.dataSubfolder);
        EXPECT_EQ(loc.outsideRoot, c.outsideRoot);
    }
}

} // namespace
} // namespace mirelle
