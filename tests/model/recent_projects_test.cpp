/*
 * Checks the recent projects as plain lists of paths: adding one returns a new list with it in
 * front, without a duplicate and cut to eight, and the labels show a folder only to tell equal
 * file names apart.
 */
#include "model/recent_projects.h"

#include <gtest/gtest.h>

namespace mirelle {
namespace {

using Paths = std::vector<std::string>;

TEST(RecentProjects, TheLatestComesFirstOnceAndTheOldestFallOffAtTheLimit) {
    struct Case {
        Paths before;
        std::string added;
        Paths after;
    };
    // With eight paths held, a new "/9" pushes out "/8", while adding "/8" again only moves it to
    // the front and drops nothing.
    const Case cases[] = {
        {{}, "/a.dvb", {"/a.dvb"}},
        {{"/a.dvb", "/b.dvb"}, "/b.dvb", {"/b.dvb", "/a.dvb"}},
        {{"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8"},
         "/9",
         {"/9", "/1", "/2", "/3", "/4", "/5", "/6", "/7"}},
        {{"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8"},
         "/8",
         {"/8", "/1", "/2", "/3", "/4", "/5", "/6", "/7"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withRecentProject(c.before, c.added), c.after) << c.added;
}

TEST(RecentProjects, FoldersAreShownOnlyWhereNamesRepeat) {
    EXPECT_EQ(
        recentProjectLabels({"/games/quest/game.dvb", "/games/space/game.dvb", "/games/other.dvb"}),
        (Paths{"game.dvb (/games/quest)", "game.dvb (/games/space)", "other.dvb"}));
}

} // namespace
} // namespace mirelle
