// Hand-written project files read into the fields they hold and write back byte for byte;
// projects built in code write exactly those files.

#include "dvb_fixtures.h"
#include "projectfile/project_reader.h"
#include "projectfile/project_writer.h"
#include "support/read_write.h"

#include <gtest/gtest.h>

using namespace mirelle;
using mirelle::test::fixture;
using mirelle::test::place;
using mirelle::testsupport::readOk;
using mirelle::testsupport::writeOk;

namespace {

// The parameter is the name of a fixture file; the class holds no state, so each file is read and
// written independently of the others.
class EveryFixture : public ::testing::TestWithParam<const char*> {};

TEST_P(EveryFixture, ReadsAndWritesBackByteIdentical) {
    const std::string bytes = fixture(GetParam());
    // Stops here when the fixture gave no bytes, so that the comparison below always has a real
    // file to work on.
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(writeOk(readOk(bytes)), bytes);
}

// The names are listed by hand: a new fixture is not covered here until it is added. Each name
// becomes a test of its own, so one failing file does not hide the others.
INSTANTIATE_TEST_SUITE_P(ProjectFile, EveryFixture,
                         ::testing::Values("empty.dvb", "splash_on.dvb", "splash_off.dvb",
                                           "hotspot.dvb", "sprite_gaps.dvb", "scene_layers.dvb",
                                           "list_order.dvb", "custom_filters.dvb",
                                           "all_categories.dvb"));

TEST(ProjectFile, EmptyProjectIsTheNewProject) {
    const Project p =
        test::newProject("My Project", "/home/ann/games/my.dvb", "/home/ann/games/out");
    // The root folder is set on a copy, because the fixture names one and newProject is not given
    // it.
    Project withRoot = p;
    withRoot.AppSettings.RootFolder = "/home/ann/games";
    EXPECT_EQ(writeOk(withRoot), fixture("empty.dvb"));

    // The other direction: the same file must give back each of these values, with no object in
    // any category and no custom filter in use.
    const Project r = readOk(fixture("empty.dvb"));
    EXPECT_EQ(r.ProjectName, "My Project");
    EXPECT_EQ(r.ProjectPath, "/home/ann/games/my.dvb");
    EXPECT_EQ(r.OutputFolder, "/home/ann/games/out");
    EXPECT_EQ(r.AppSettings.RootFolder, "/home/ann/games");
    EXPECT_EQ(r.AppSettings.ScreenType, 1);
    for (const Category c : AllCategories)
        EXPECT_TRUE(r.list(c).empty()) << tabOf(c);
    for (const auto& f : r.LogSettings.CustomFilter)
        EXPECT_FALSE(f.InUse);
}

TEST(ProjectFile, SplashLineIsReadOnlyWhenSplashIsOne) {
    // The screen is 800 wide and the splash screen 640, so a reader that mixed up the two lines
    // would be caught.
    const Project on = readOk(fixture("splash_on.dvb"));
    const AppSettingsRec& a = on.AppSettings;
    EXPECT_EQ(a.RootFolder, "C:\\Games\\Splashy");
    EXPECT_EQ(a.WindowPropsCaption, "Splashy Deluxe");
    EXPECT_EQ(a.ScreenPropsWidth, 800);
    EXPECT_EQ(a.ScreenType, 2);
    EXPECT_EQ(a.ScreenFPS, 60);
    EXPECT_EQ(a.Splash, 1);
    EXPECT_EQ(a.SplashScreenWidth, 640);
    EXPECT_EQ(a.SplashScreenBPP, 16);
    EXPECT_EQ(a.SplashImagePropsPath, "gfx\\splash.bmp");
    EXPECT_EQ(a.SplashTimer, 3000);
    EXPECT_EQ(a.SplashImagePropsBlue, 128);
    EXPECT_EQ(a.SoundMix, 44100); // beyond 16 bits
    EXPECT_EQ(a.SoundChannels, 16);
    EXPECT_EQ(a.ScreenEngineUse, 1);
    EXPECT_EQ(a.LogPath, "logs\\game.log");

    // Whatever the project held before, no splash line means no splash screen.
    Project off;
    // Stale values are planted first, so the zeros below can only come from the reader clearing
    // them.
    off.AppSettings.SplashScreenWidth = 99;
    off.AppSettings.SplashTimer = 99;
    off.AppSettings.SplashImagePropsRed = 99;
    off.AppSettings.SplashImagePropsPath = "old.bmp";
    // Reads straight into the prepared project; readOk takes only the bytes and could not show
    // what happens to earlier values.
    ASSERT_EQ(readProject(fixture("splash_off.dvb"), off).status, ReadStatus::Ok);
    EXPECT_EQ(off.AppSettings.Splash, 0);
    EXPECT_EQ(off.AppSettings.SplashScreenWidth, 0);
    EXPECT_EQ(off.AppSettings.SplashTimer, 0);
    EXPECT_EQ(off.AppSettings.SplashImagePropsRed, 0);
    // The path is reset to the text null, not to an empty string.
    EXPECT_EQ(off.AppSettings.SplashImagePropsPath, "null");
    // The sound line follows the place of the splash line, so a right value here shows that the
    // reader did not take one line for the other.
    EXPECT_EQ(off.AppSettings.SoundMix, -22050);
    EXPECT_EQ(off.ProjectPath, "");
}

// Both buttons as the editor left them; the hot spot still says Type 0.
Project hotSpotProject() {
    Project p = test::newProject("Spots", "/p/spots.dvb", "/p/out");
    p.AppSettings.RootFolder = "/p";
    // The hot spot is placed first but in slot 4, and the button second in slot 1, so the file
    // shows that list order decides, not slot order.
    ButtonRec& spot = place(p, Category::Buttons, p.Buttons, 4, "_door");
    spot.X = 120;
    spot.Y = -45;
    // The hot spot line does not keep this cursor: the fixture holds null in its place.
    spot.Cursor = "crosshair";
    spot.State = 1;
    spot.Type = 0;
    spot.HotSpotWidth = 64;
    spot.HotSpotHeight = 32;
    // Template and Caption are set although the short line carries neither, so writing them by
    // mistake would change the file.
    spot.Template = "sheet";
    spot.Caption = "txtDoor";
    ButtonRec& play = place(p, Category::Buttons, p.Buttons, 1, "Play");
    play.X = 10;
    play.Y = 20;
    play.Cursor = "hand";
    play.State = 2;
    // The four button states get the different numbers 3, 2, 1 and 0, so two swapped fields would
    // show in the file.
    play.Disabled = 3;
    play.Up = 2;
    play.Over = 1;
    play.Down = 0;
    play.Template = "btnsheet";
    play.Rows = 2;
    play.Columns = 2;
    play.Icon = "playicon";
    play.Caption = "txtPlay";
    play.Visible = 1;
    play.IconVisible = 0;
    play.CaptionVisible = 1;
    play.Type = 1; // a button line all the same: the ID decides
    // A button line has no room for the hot spot size, so this 7 must not reach the file.
    play.HotSpotWidth = 7;
    play.SoundUp = "click";
    play.SoundDown = "clack";
    play.SoundOver = "hover";
    play.SoundDisabled = "null";
    return p;
}

TEST(ProjectFile, HotSpotIsChosenByTheUnderscoreNotByType) {
    // Both Type values contradict the IDs, 0 for _door and 1 for Play, so a writer that went by
    // Type would swap the two line formats.
    EXPECT_EQ(writeOk(hotSpotProject()), fixture("hotspot.dvb"));

    // Fields the short line does not carry keep what the slot held.
    Project p;
    // These values go into slot 0, where the reader will put _door, the first record of the file.
    p.Buttons[0].Template = "kept";
    p.Buttons[0].Over = 5;
    p.Buttons[0].Rows = 6;
    p.Buttons[0].IconVisible = 1;
    // Slot 1 will receive Play, whose long line does not carry this width.
    p.Buttons[1].HotSpotWidth = 77;
    std::string withCursor = fixture("hotspot.dvb");
    const std::string nullCursor = "\"_door\",120,-45,\"null\"";
    // Puts a real cursor name where the fixture holds null, to see what the reader does with it.
    // If the fixture's line changes and the text is not found, replace throws and the test fails.
    withCursor.replace(withCursor.find(nullCursor), nullCursor.size(),
                       "\"_door\",120,-45,\"crosshair\"");
    ASSERT_EQ(readProject(withCursor, p).status, ReadStatus::Ok);
    const ButtonRec& spot = p.Buttons[0];
    EXPECT_EQ(spot.ID, "_door");
    // The reader sets Type from the underscore: the spot was built with 0 and reads back as 1.
    EXPECT_EQ(spot.Type, 1);
    EXPECT_EQ(spot.X, 120);
    EXPECT_EQ(spot.Y, -45);
    // The crosshair put into the bytes is ignored: a hot spot reads with the cursor null whatever
    // its line says.
    EXPECT_EQ(spot.Cursor, "null");
    EXPECT_EQ(spot.Up, 1);
    EXPECT_EQ(spot.Disabled, 0);
    // The caption txtDoor given in hotSpotProject was never written, so nothing of it comes back.
    EXPECT_EQ(spot.Caption, "null");
    EXPECT_EQ(spot.Icon, "null");
    EXPECT_EQ(spot.SoundUp, "null");
    EXPECT_EQ(spot.SoundDisabled, "null");
    EXPECT_EQ(spot.HotSpotWidth, 64);
    EXPECT_EQ(spot.HotSpotHeight, 32);
    // From here on, the planted values of slot 0 must still be there, since the short line says
    // nothing about them.
    EXPECT_EQ(spot.Template, "kept");
    EXPECT_EQ(spot.Over, 5);
    EXPECT_EQ(spot.Rows, 6);
    EXPECT_EQ(spot.IconVisible, 1);

    const ButtonRec& play = p.Buttons[1];
    // Built with Type 1, but the ID has no underscore, so it reads back as 0.
    EXPECT_EQ(play.Type, 0);
    EXPECT_EQ(play.Cursor, "hand");
    EXPECT_EQ(play.Disabled, 3);
    EXPECT_EQ(play.Up, 2);
    EXPECT_EQ(play.Over, 1);
    EXPECT_EQ(play.Template, "btnsheet");
    EXPECT_EQ(play.CaptionVisible, 1);
    EXPECT_EQ(play.SoundOver, "hover");
    // Still the planted 77, not the 7 of hotSpotProject, which the file does not hold.
    EXPECT_EQ(play.HotSpotWidth, 77);
    // Slots are dealt out anew in file order: _door moves from 4 to 0, while Play happens to keep
    // 1.
    const ObjectList expected = {{"_door", 0}, {"Play", 1}};
    EXPECT_EQ(p.list(Category::Buttons), expected);
    EXPECT_TRUE(p.Buttons[0].InUse);
    EXPECT_FALSE(p.Buttons[0].IsNew);
}

TEST(ProjectFile, SpriteWritesOnlyItsOpenedAnimationsAndFramesInSlotOrder) {
    Project p = test::newProject("Sprites", "/p/sprites.dvb", "/p/out");
    p.AppSettings.RootFolder = "/p";
    SpriteRec& s = place(p, Category::Sprites, p.Sprites, 3, "hero");
    s.Image = "herosheet";
    s.CurrentAnim = "walk";
    s.PositionX = 100;
    s.PositionY = 200;
    s.Visible = 1;
    // The file must count 2 all the same, since only walk and jump are in use.
    s.AnimCount = 3; // as the editor counted, with the unopened one
    AnimationRec& walk = s.Animations[0];
    walk.InUse = true;
    walk.ID = "walk";
    // Frames 4, 5 and -1 sit in slots 2, 5 and 9, with gaps that the file must not show.
    for (const auto& [slot, frame] : {std::pair{2, 4}, {5, 5}, {9, -1}}) {
        walk.Frames[slot].InUse = true;
        walk.Frames[slot].Frame = static_cast<Int16>(frame);
    }
    walk.Frames[7].Frame = 99; // a deleted entry
    walk.FrameCount = 3;
    walk.DelaysFrame = 2;
    walk.DelaysAnim = 10;
    walk.Repeat = 1;
    walk.Play = 1;
    walk.Direction = 1;
    walk.DefaultFrame = 0;
    // IsNew without InUse: the animation has an ID, yet the writer must pass over it.
    s.Animations[1].IsNew = true; // created, never opened
    s.Animations[1].ID = "never";
    // Slot 6 comes after the unopened animation in slot 1, so jump must follow walk directly in
    // the file.
    AnimationRec& jump = s.Animations[6];
    jump.InUse = true;
    jump.ID = "jump";
    jump.Play = 1;
    jump.Direction = -1;
    jump.DefaultFrame = -1;
    EXPECT_EQ(writeOk(p), fixture("sprite_gaps.dvb"));

    const Project r = readOk(fixture("sprite_gaps.dvb"));
    const SpriteRec& hero = r.Sprites[0];
    EXPECT_EQ(hero.ID, "hero");
    EXPECT_EQ(hero.CurrentAnim, "walk");
    // Two, not the 3 set above: the count read back is that of the animations the file holds.
    EXPECT_EQ(hero.AnimCount, 2);
    ASSERT_TRUE(hero.Animations[0].InUse);
    ASSERT_TRUE(hero.Animations[1].InUse);
    // Slot 2 stays free, so the unopened animation left no trace in the file.
    EXPECT_FALSE(hero.Animations[2].InUse);
    EXPECT_EQ(hero.Animations[1].ID, "jump");
    EXPECT_EQ(hero.Animations[1].Direction, -1);
    const AnimationRec& a = hero.Animations[0];
    EXPECT_EQ(a.FrameCount, 3);
    // The frames from slots 2, 5 and 9 now fill 0, 1 and 2 in the same order.
    EXPECT_EQ(a.Frames[0].Frame, 4);
    EXPECT_EQ(a.Frames[1].Frame, 5);
    // A frame of -1 is a value like the others and does not end the list; the entry is still in
    // use.
    EXPECT_EQ(a.Frames[2].Frame, -1);
    EXPECT_TRUE(a.Frames[2].InUse);
    EXPECT_FALSE(a.Frames[3].InUse);
    EXPECT_EQ(a.DelaysAnim, 10);
}

TEST(ProjectFile, SceneLayersMoveToTheFirstSlotsInOrder) {
    Project p = test::newProject("Scenes", "/p/scenes.dvb", "/p/out");
    p.AppSettings.RootFolder = "/p";
    SceneRec& title = place(p, Category::Scenes, p.Scenes, 0, "title");
    title.ShowCursor = 1;
    title.StopMusic = 0;
    // LayerCount is not set here, yet the file reads back with 2, so the writer goes by the layers
    // in use.
    title.Layers[3] = {true, 1, "menuText"};
    title.Layers[7] = {true, 2, "hero"};
    // Not in use and lying between the two live layers, so it must be skipped without ending the
    // list at slot 3.
    title.Layers[5] = {false, 3, "removed"};
    // A scene without layers must still be written, with a count of 0, and must not disturb the
    // scene before it.
    SceneRec& empty = place(p, Category::Scenes, p.Scenes, 1, "empty");
    empty.StopMusic = 1;
    EXPECT_EQ(writeOk(p), fixture("scene_layers.dvb"));

    const Project r = readOk(fixture("scene_layers.dvb"));
    const SceneRec& s = r.Scenes[0];
    EXPECT_EQ(s.LayerCount, 2);
    EXPECT_TRUE(s.Layers[0].InUse);
    EXPECT_EQ(s.Layers[0].ObjectID, "menuText");
    EXPECT_EQ(s.Layers[0].ObjectType, 1);
    EXPECT_EQ(s.Layers[1].ObjectID, "hero");
    EXPECT_EQ(s.Layers[1].ObjectType, 2);
    EXPECT_FALSE(s.Layers[2].InUse);
    EXPECT_EQ(r.Scenes[1].LayerCount, 0);
}

TEST(ProjectFile, RecordsAreWrittenInListOrderAndReadIntoSlotsFromZero) {
    Project p = test::newProject("Order", "/p/order.dvb", "/p/out");
    p.AppSettings.RootFolder = "/p";
    // Slot 5 is placed before slot 2. Written by slot, fontA would come first; by list order,
    // fontB does.
    place(p, Category::Fonts, p.Fonts, 5, "fontB").Path = "fonts/b.ttf";
    place(p, Category::Fonts, p.Fonts, 2, "fontA").Path = "fonts/a.ttf";
    EXPECT_EQ(writeOk(p), fixture("list_order.dvb"));

    const Project r = readOk(fixture("list_order.dvb"));
    // The order of the list survives but the slots do not: 5 and 2 become 0 and 1.
    const ObjectList expected = {{"fontB", 0}, {"fontA", 1}};
    EXPECT_EQ(r.list(Category::Fonts), expected);
    EXPECT_EQ(r.Fonts[0].Path, "fonts/b.ttf");
}

TEST(ProjectFile, CustomFiltersAfterADeletionCloseTheGap) {
    Project p = test::newProject("Filters", "/p/filters.dvb", "/p/out");
    p.AppSettings.RootFolder = "/p";
    LogSettingsRec& log = p.LogSettings;
    // The counts below match the ones in each array: three of the 7 type flags and two of the 11
    // file flags.
    log.TypeFilter = {1, 0, 1, 0, 0, 0, 1};
    log.FileFilter = {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    log.TypeFilterCount = 3;
    log.FileFilterCount = 2;
    log.CustomFilter[0] = {true, "texture load"};
    // A deleted filter between two live ones; its name must not be written.
    log.CustomFilter[1] = {false, "deleted"};
    // The comma tests the quoting: outside quotes it would end the field and split the name in
    // two.
    log.CustomFilter[2] = {true, "out of memory, retrying"};
    log.CustomFilterCount = 2;
    EXPECT_EQ(writeOk(p), fixture("custom_filters.dvb"));

    const Project r = readOk(fixture("custom_filters.dvb"));
    EXPECT_EQ(r.LogSettings.CustomFilterCount, 2);
    // The filter moves from slot 2 to slot 1, which the deleted one held, and slot 2 ends up free.
    EXPECT_EQ(r.LogSettings.CustomFilter[1].Name, "out of memory, retrying");
    EXPECT_TRUE(r.LogSettings.CustomFilter[1].InUse);
    EXPECT_FALSE(r.LogSettings.CustomFilter[2].InUse);
    // Compared as whole arrays, so a flag shifted by one place fails even when the count is right.
    EXPECT_EQ(r.LogSettings.TypeFilter, log.TypeFilter);
    EXPECT_EQ(r.LogSettings.FileFilter, log.FileFilter);
    EXPECT_EQ(r.LogSettings.FileFilterCount, 2);
}

TEST(ProjectFile, EveryCategoryReadsItsFieldsInFileOrder) {
    // The values checked below lie in different sections of the file, so a field skipped or read
    // twice in one section would upset those after it.
    const Project r = readOk(fixture("all_categories.dvb"));
    EXPECT_EQ(r.Images[1].ID, "arrow");
    EXPECT_EQ(r.Images[1].PositionY, -10);
    EXPECT_EQ(r.Images[1].Bound, 0);
    EXPECT_EQ(r.Images[1].Alpha, 128);
    EXPECT_EQ(r.Cursors[0].Image, "arrow");
    EXPECT_EQ(r.Cursors[0].Orient, 5);
    const TextRec& t = r.Texts[0];
    EXPECT_EQ(t.Content, "Welcome, traveller!\r\nPress Start."); // the quotes carry the break
    EXPECT_EQ(t.ID, "txtStart");
    EXPECT_EQ(t.FontID, "serif");
    EXPECT_EQ(t.Delay, 20);
    EXPECT_EQ(t.ClipWidth, 300);
    EXPECT_EQ(t.Point, 14);
    EXPECT_EQ(t.Italic, 0);
    EXPECT_EQ(t.Bold, 1);
    EXPECT_EQ(t.BackB, 64);
    // An empty text stays empty and is not turned into null.
    EXPECT_EQ(r.Texts[1].Content, "");
    EXPECT_EQ(r.Texts[1].Type, 2);
    EXPECT_EQ(r.Texts[1].Select, "arrow");
    EXPECT_EQ(r.Music[0].DefaultVolume, 200);
    EXPECT_EQ(r.Music[0].DefaultPan, 128);
    EXPECT_EQ(r.SFX[0].DefaultPriority, 2);
    EXPECT_EQ(r.Sprites[0].PositionX, -5);
    EXPECT_EQ(r.Sprites[0].Animations[0].DelaysFrame, 100);
    EXPECT_EQ(r.Scenes[0].Layers[1].ObjectType, 4);
    EXPECT_EQ(r.LogSettings.CustomFilter[0].Name, "CVNSoundManager");
    // Keeps the fixture honest: each category must hold at least one object. The JSON tests start
    // from this file too and index into many of its lists.
    for (const Category c : AllCategories)
        EXPECT_FALSE(r.list(c).empty()) << tabOf(c);
}

} // namespace
