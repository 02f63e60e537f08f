// Find in Project's search: every text field the descriptions name, found case ignored, in tab
// order, with what the files leave out left out and the results past the limit counted.
#include "model/project_search.h"
#include "support/project_fixtures.h"

#include <gtest/gtest.h>

using namespace mirelle;
using testsupport::freshProject;
using testsupport::place;

namespace {

TEST(ProjectSearch, FindsTheWordsAnywhereInATextCaseIgnored) {
    struct Case {
        const char* text;
        const char* words;
        std::size_t at;
    };
    const std::size_t none = std::string_view::npos;
    const Case cases[] = {
        {"the door opens", "", none},       // empty words find nothing
        {"the door opens", "window", none}, // no match
        {"the door opens", "DOOR", 4},      // case
        {"the door opens", "r o", 7},       // in the middle, across a blank
        {"Door", "door", 0},                // at the start
        {"backdoor", "door", 4},            // at the end
        {"do", "door", none},               // words longer than the text
        {"Caf\xC9", "caf\xE9", 0},          // the code page's letters too
        {"\x8A"
         "ance",
         "\x9A"
         "ANCE",
         0}, // S with caron
        {"a\xD7"
         "b",
         "a\xF7"
         "b",
         none}, // the multiplication sign is no letter
    };
    for (const Case& c : cases)
        EXPECT_EQ(findIgnoringCase(c.text, c.words), c.at) << c.text << " / " << c.words;
}

// A project with "door" in every kind of text field, and where nothing may find it.
Project searchedProject() {
    Project p = freshProject("Doors");
    p.AppSettings.WindowPropsCaption = "The Door Quest";
    p.AppSettings.SplashImagePropsPath = "art/DOOR.png";
    ButtonRec& start = place(p, Category::Buttons, p.Buttons, 0, "Start");
    start.SoundUp = "sfxDoor";
    // A hot spot keeps its button fields for the way back; its line carries none of them.
    ButtonRec& spot = place(p, Category::Buttons, p.Buttons, 1, "_spot");
    spot.Template = "door";
    place(p, Category::Images, p.Images, 2, "BigDoor").Path = "img/big.png";
    // Claimed and never opened: in no file, so found by nothing.
    p.Images.at(0).InUse = true;
    p.Images.at(0).IsNew = true;
    p.Images.at(0).ID = "door";
    p.list(Category::Images).push_back({"New_Object0", 0});
    place(p, Category::Texts, p.Texts, 0, "Intro").Content =
        "Night falls on the house.\r\nSlowly the door opens and a cold wind blows inside the old "
        "hall.";
    place(p, Category::SFX, p.SFX, 0, "creak").Path = "sfx/doors/creak.wav";
    SpriteRec& hero = place(p, Category::Sprites, p.Sprites, 0, "hero");
    hero.Animations.at(4).InUse = true;
    hero.Animations.at(4).ID = "openDoor";
    hero.Animations.at(5).ID = "doorOld"; // not in use
    SceneRec& hall = place(p, Category::Scenes, p.Scenes, 0, "hall");
    hall.Layers.at(2) = {true, 3, "BigDoor"};
    p.LogSettings.CustomFilter.at(1) = {true, "Door events"};
    p.LogSettings.CustomFilter.at(2) = {false, "door old"};
    return p;
}

TEST(ProjectSearch, FindsAMatchInEveryKindOfFieldInTabOrder) {
    const SearchResult found = searchProject(searchedProject(), "door", 100);
    std::vector<std::string> lines;
    for (const SearchHit& h : found.hits)
        lines.push_back(h.line());
    const std::vector<std::string> expected = {
        "AppSettings WindowPropsCaption: The Door Quest",
        "AppSettings SplashImagePropsPath: art/DOOR.png",
        "Buttons \"Start\" SoundUp: sfxDoor",
        "Images \"BigDoor\" ID: BigDoor",
        // The words with some text around them, on one line.
        "Texts \"Intro\" Content: \x85 the house.  Slowly the door opens and a cold wind blows "
        "inside the old \x85",
        "SFX \"creak\" Path: sfx/doors/creak.wav",
        "Sprites \"hero\" Animations(4).ID: openDoor",
        "Scenes \"hall\" Layers(2).ObjectID: BigDoor",
        "LogSettings CustomFilter(1).Name: Door events",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(found.total, expected.size());
    // Each result leads to its tab and object.
    EXPECT_EQ(found.hits[3].tab, tabOf(Category::Images));
    EXPECT_EQ(found.hits[3].entry, 0);
    EXPECT_EQ(found.hits[3].slot, 2);
    EXPECT_EQ(found.hits[0].tab, 1);
    EXPECT_EQ(found.hits[0].entry, -1);
    EXPECT_EQ(found.hits[8].tab, 11);
}

TEST(ProjectSearch, ShowsTheFirstResultsAndCountsTheRest) {
    const Project p = searchedProject();
    const SearchResult found = searchProject(p, "DOOR", 3);
    ASSERT_EQ(found.hits.size(), 3u);
    EXPECT_EQ(found.total, 9u);
    EXPECT_EQ(found.hits[2].field, "SoundUp");
    EXPECT_TRUE(searchProject(p, "", 10).hits.empty());
    EXPECT_EQ(searchProject(p, "window", 10).total, 0u);
}

} // namespace
