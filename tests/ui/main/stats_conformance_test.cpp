// The quick statistics of every tab, checked against texts worked out by hand for the
// projects in fixtures/ui_conformance. The window is driven as a user would: File > Open,
// mouse clicks on the tab strip and on list entries, in the order the tables give, since a
// label that matches no case keeps what the previous click left in it.

#include "model/scripted_prompts.h"
#include "ui/main/main_window.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

using namespace mirelle;

namespace {

// Ends in a slash because open() appends the bare file name.
const std::string Dir = std::string(MIRELLE_FIXTURES_DIR) + "/ui_conformance/";

using Labels = std::vector<std::pair<const char*, const char*>>;

// One click on a list entry and the labels it must leave.
struct Click {
    // For the first click of a run this only labels failures: selecting the tab already shows that
    // entry, so run() doesn't click it.
    const char* entry;
    Labels labels;
};

// Each test gets a window of its own, so what one test leaves in a label can't reach the next.
// Within a test the labels live on through all clicks and opens, which makes the order of the rows
// part of the expected result.
class StatsConformance : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(900, 700);
        window.show();
        // Tab and item rectangles are used as click targets, so the window has to be laid out and
        // on screen first. A fatal failure here keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Reports a missing child by its name and still returns the null pointer, since ASSERT_NE
    // can't be used in a function that returns a value. expectLabels tests the pointer for that
    // reason and goes on with the remaining labels.
    template <class T = QWidget> T* find(const QString& name) {
        T* w = window.findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }

    void open(const std::string& file) {
        if (window.project().ProjectOpen)
            prompts.yesNoCancel.push_back(Answer::No); // leave the open project unsaved
        // Answers are queued before the action is triggered, because the command asks for them
        // while trigger() is still running.
        prompts.files.push_back(Dir + file);
        find<QAction>("mnuOpen")->trigger();
        for (const auto& a : prompts.asked)
            EXPECT_NE(a.kind, "message") << a.text;
        // Emptied so that the next open() judges only its own dialogs. Questions and file choices
        // are accepted above; only an entry of kind "message" counts as a failure, and its text is
        // printed.
        prompts.asked.clear();
    }

    // Tabs are counted from 1 here, as in the control names such as lstObjects(4), while QTabBar
    // counts from 0: tab 2 is index 1.
    void clickTab(int tab) {
        auto* bar = find<QTabBar>("DataTabStrip");
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab - 1).center());
        ASSERT_EQ(bar->currentIndex(), tab - 1);
    }

    void clickEntry(int tab, const QString& text) {
        auto* list = find<QListWidget>(QStringLiteral("lstObjects(%1)").arg(tab));
        const auto items = list->findItems(text, Qt::MatchExactly);
        // The text must belong to exactly one entry. A missing name would leave nothing to click,
        // and a duplicate would make it unclear which entry the labels describe.
        ASSERT_EQ(items.size(), 1) << text.toStdString();
        // Must come before the rectangle is taken: visualItemRect gives viewport coordinates, and
        // the centre of an entry scrolled out of view would lie outside the area that can be
        // clicked. The click goes to the viewport for the same reason.
        list->scrollToItem(items[0]);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(items[0]).center());
        ASSERT_EQ(list->currentItem(), items[0]);
    }

    // Compares whole texts, blanks included, and carries on after a mismatch so that one run
    // reports every wrong label of an entry. The where text tells which click or file the labels
    // belong to.
    void expectLabels(const Labels& labels, const std::string& where) {
        for (const auto& [name, text] : labels) {
            auto* l = find<QLabel>(name);
            if (l) {
                EXPECT_EQ(l->text().toStdString(), text) << where << ": " << name;
            }
        }
    }

    // The tab click shows the first entry; then each click in turn.
    void run(int tab, const std::vector<Click>& clicks) {
        clickTab(tab);
        auto* cover = find(QStringLiteral("fraCover(%1)").arg(tab));
        for (size_t i = 0; i < clicks.size(); ++i) {
            if (i > 0)
                clickEntry(tab, clicks[i].entry);
            // isHidden looks at the cover's own hidden flag, so it isn't satisfied merely because
            // a parent is out of sight. A cover that stays ends this run at once, before its
            // labels are compared.
            ASSERT_TRUE(cover->isHidden()) << clicks[i].entry;
            expectLabels(clicks[i].labels, clicks[i].entry);
        }
    }

    ScriptedPrompts prompts;
    // Declared after prompts, which it is constructed with, so that prompts exists first and is
    // destroyed last.
    MainWindow window{prompts};
};

// Every parameter is a C string, so two swapped arguments still compile; the order here has to
// match the calls. The pointers are stored without copying the text, which works because the
// callers pass string literals.
Labels button(const char* x, const char* y, const char* state, const char* visible,
              const char* caption, const char* sounds, const char* cursor, const char* icon) {
    return {{"lblButtonStatsPosX", x},          {"lblButtonStatsPosY", y},
            {"lblButtonStatsState", state},     {"lblButtonStatsVisible", visible},
            {"lblButtonStatsCaption", caption}, {"lblButtonStatsSound", sounds},
            {"lblButtonStatsCursor", cursor},   {"lblButtonStatsIcon", icon}};
}

TEST_F(StatsConformance, Buttons) {
    open("stats.dvb");
    const char* Up = "Button State: UP";
    const char* Vis = "Button Visible: YES";
    const char* Hid = "Button Visible: NO";
    const char* CapN = "Has Caption: NO";
    const char* SndN = "Has Sounds: NO";
    const char* SndY = "Has Sounds: YES";
    const char* CurN = "Has Cursor: NO";
    const char* IcoN = "Has Icon: NO";
    // A number that isn't negative has a blank where the minus sign would stand: 12 gives "Button
    // X:  12" with two blanks, -3 gives "Button Y: -3" with one. btnNone is clicked twice with the
    // same data and differs only in the state label, which reads OVER after btnOver and UP after
    // btnUp.
    run(2,
        {
            {"btnUp", button("Button X:  12", "Button Y: -3", Up, Vis, "Has Caption: YES", SndN,
                             "Has Cursor: YES", IcoN)},
            // Every state field equals State: Disabled is tested first.
            {"btnAll", button("Button X:  0", "Button Y:  0", "Button State: DISABLED", Hid, CapN,
                              SndY, CurN, "Has Icon: YES")},
            // Down is tested before Up and Over; Visible -1 is not 1.
            {"btnDown", button("Button X: -1", "Button Y:  32767", "Button State: DOWN", Hid, CapN,
                               SndY, CurN, IcoN)},
            {"btnUpOver",
             button("Button X:  100", "Button Y: -100", Up, Hid, CapN, SndY, CurN, IcoN)},
            {"btnOver", button("Button X: -32768", "Button Y:  0", "Button State: OVER", Vis, CapN,
                               SndY, CurN, IcoN)},
            // State matches no state field: the state label keeps OVER.
            {"btnNone", button("Button X:  7", "Button Y:  7", "Button State: OVER", Vis, CapN,
                               SndN, CurN, IcoN)},
            // A hot spot's line carries no cursor, caption, icon, sounds or visibility: the
            // reader sets Up 1, Disabled 0 and the references to "null"; Visible is what the
            // untouched slot held.
            {"_hotSpot", button("Button X:  40", "Button Y:  50", Up, Hid, CapN, SndN, CurN, IcoN)},
            // Empty texts and "NULL" are not "null"; State 0 equals Disabled 0.
            {"btnNull", button("Button X:  1", "Button Y:  2", "Button State: DISABLED", Vis,
                               "Has Caption: YES", SndY, "Has Cursor: YES", "Has Icon: YES")},
            {"btnUp", button("Button X:  12", "Button Y: -3", Up, Vis, "Has Caption: YES", SndN,
                             "Has Cursor: YES", IcoN)},
            // Kept from the click before, not from the entry before it in the list.
            {"btnNone", button("Button X:  7", "Button Y:  7", Up, Vis, CapN, SndN, CurN, IcoN)},
        });
}

TEST_F(StatsConformance, Cursors) {
    open("stats.dvb");
    auto cursor = [](const char* orient, const char* image) {
        return Labels{{"lblCursorStatsOrientation", orient}, {"lblCursorStatsImage", image}};
    };
    // curZero follows curE and shows its UPPER-LEFT; curNeg follows the second click on curA and
    // shows its CENTER. Without that repeated click curNeg would come after curZero, and the two
    // rows couldn't tell a kept text from a fixed one. The image reference is printed as it is, so
    // "null" appears as a word and an empty one leaves the trailing blank.
    run(3, {
               {"curA", cursor("Cursor Orientation: CENTER", "Cursor Image: imgA")},
               {"curB", cursor("Cursor Orientation: LOWER-LEFT", "Cursor Image: null")},
               {"curC", cursor("Cursor Orientation: LOWER-RIGHT", "Cursor Image: ")},
               {"curD", cursor("Cursor Orientation: UPPER-RIGHT", "Cursor Image: imgD")},
               {"curE", cursor("Cursor Orientation: UPPER-LEFT", "Cursor Image: imgA")},
               {"curZero", cursor("Cursor Orientation: UPPER-LEFT", "Cursor Image: imgA")},
               {"curA", cursor("Cursor Orientation: CENTER", "Cursor Image: imgA")},
               {"curNeg", cursor("Cursor Orientation: CENTER", "Cursor Image: imgB")},
           });
}

Labels image(const char* path, const char* r, const char* g, const char* b, const char* alpha,
             const char* w, const char* h, const char* x, const char* y, const char* bound,
             const char* visible) {
    // The path takes two labels: the upper one holds the fixed heading, the lower one the bare
    // path. The heading is therefore checked for every image without being a parameter.
    return {{"lblImageStatsPathTop", "Image Path:"},
            {"lblImageStatsPathBottom", path},
            {"lblImageStatsTransR", r},
            {"lblImageStatsTransG", g},
            {"lblImageStatsTransB", b},
            {"lblImageStatsAlpha", alpha},
            {"lblImageStatsWidth", w},
            {"lblImageStatsHeight", h},
            {"lblImageStatsPosX", x},
            {"lblImageStatsPosY", y},
            {"lblImageStatsBound", bound},
            {"lblImageStatsVisible", visible}};
}

TEST_F(StatsConformance, Images) {
    open("stats.dvb");
    // Numbers are expected as stored, with no clamping to a colour or size range: a blue of -1 or
    // 300, an alpha of -5 and a height of -32 all appear unchanged. The path "NULL" in capitals is
    // shown as text, while imgB and imgC leave the lower label empty.
    run(4, {
               {"imgA",
                image("gfx\\a.png", "Transparent R:  255", "Transparent G:  0", "Transparent B: -1",
                      "Alpha Value:  128", "Img Width:  32", "Img Height: -32", "Image X:  0",
                      "Image Y:  100", "Is Bound: YES", "Is Visible: YES")},
               {"imgB", image("", "Transparent R:  0", "Transparent G:  12", "Transparent B:  300",
                              "Alpha Value: -5", "Img Width:  0", "Img Height:  0", "Image X: -5",
                              "Image Y: -6", "Is Bound: NO", "Is Visible: NO")},
               {"imgC", image("", "Transparent R:  1", "Transparent G:  2", "Transparent B:  3",
                              "Alpha Value:  0", "Img Width:  4", "Img Height:  5", "Image X:  6",
                              "Image Y:  7", "Is Bound: NO", "Is Visible: NO")},
               {"imgD", image("NULL", "Transparent R:  9", "Transparent G:  9", "Transparent B:  9",
                              "Alpha Value:  255", "Img Width:  9", "Img Height:  9", "Image X:  9",
                              "Image Y:  9", "Is Bound: NO", "Is Visible: NO")},
           });
}

// Covers all the labels the text tab is checked for, so each click also proves that nothing but
// the type is left over from the entry before.
Labels text(const char* font, const char* x, const char* y, const char* center, const char* visible,
            const char* point, const char* delay, const char* repeat, const char* clipW,
            const char* clipH, const char* type) {
    return {{"lblTextStatsFont", font},       {"lblTextStatsPosX", x},
            {"lblTextStatsPosY", y},          {"lblTextStatsCenter", center},
            {"lblTextStatsVisible", visible}, {"lblTextStatsPoint", point},
            {"lblTextStatsDelay", delay},     {"lblTextStatsDelayRepeat", repeat},
            {"lblTextStatsClipW", clipW},     {"lblTextStatsClipH", clipH},
            {"lblTextStatsType", type}};
}

TEST_F(StatsConformance, Texts) {
    open("stats.dvb");
    // Held in a variable because txtA is clicked twice and must give the same texts both times,
    // whatever was shown in between.
    const auto txtA =
        text("Font: fntA", "Text X:  10", "Text Y: -20", "Text Centered: YES", "Text Visible: YES",
             "Text Point:  12", "Text Delay:  0", "Repeat On: YES", "Clip Width:  640",
             "Clip Height:  0", "Text Type: NORMAL");
    // The type label depends on the order: txtThree comes after txtSelect and shows SELECT,
    // txtMinus comes after the second txtA and shows NORMAL. Moving either row would change the
    // type it has to expect.
    run(5, {
               {"txtA", txtA},
               {"txtInput",
                text("Font: ", "Text X:  0", "Text Y:  0", "Text Centered: NO", "Text Visible: NO",
                     "Text Point: -8", "Text Delay: -100", "Repeat On: NO", "Clip Width: -1",
                     "Clip Height:  480", "Text Type: INPUT")},
               // An empty FontID is not "null" but reads the same; 2 and -1 are not 1.
               {"txtSelect",
                text("Font: ", "Text X:  5", "Text Y:  5", "Text Centered: NO", "Text Visible: NO",
                     "Text Point:  0", "Text Delay:  250", "Repeat On: NO", "Clip Width:  0",
                     "Clip Height:  0", "Text Type: SELECT")},
               {"txtThree",
                text("Font: fntB", "Text X:  1", "Text Y:  1", "Text Centered: NO",
                     "Text Visible: YES", "Text Point:  12", "Text Delay:  1", "Repeat On: NO",
                     "Clip Width:  1", "Clip Height:  1", "Text Type: SELECT")},
               {"txtA", txtA},
               {"txtMinus",
                text("Font: fntA", "Text X:  2", "Text Y:  2", "Text Centered: YES",
                     "Text Visible: YES", "Text Point:  12", "Text Delay:  2", "Repeat On: YES",
                     "Clip Width:  2", "Clip Height:  2", "Text Type: NORMAL")},
           });
}

TEST_F(StatsConformance, FontsMusicAndSoundEffects) {
    open("stats.dvb");
    // One open serves all three tabs, as each run() begins by clicking its own tab. The doubled
    // backslashes are C++ escapes; the label shows a single one.
    run(6, {{"fntA", {{"lblFontStatsPath", "Font Path: fonts\\a.ttf"}}},
            {"fntB", {{"lblFontStatsPath", "Font Path: "}}}});
    run(7, {{"musA",
             {{"lblMusicStatsPath", "Music Path: music\\a.ogg"},
              {"lblMusicStatsVol", "Default Volume:  200"},
              {"lblMusicStatsPan", "Default Pan: -50"},
              {"lblMusicStatsPriority", "Default Priority:  0"}}},
            {"musB",
             {{"lblMusicStatsPath", "Music Path: "},
              {"lblMusicStatsVol", "Default Volume:  0"},
              {"lblMusicStatsPan", "Default Pan:  255"},
              {"lblMusicStatsPriority", "Default Priority: -1"}}}});
    // Music and sound effects use the same wording for volume, pan and priority but separate
    // labels. Their values differ, so a number taken from the other tab's entry would show up
    // here.
    run(8, {{"sfxA",
             {{"lblSFXStatsPath", "SFX Path: sfx\\a.wav"},
              {"lblSFXStatsVol", "Default Volume: -7"},
              {"lblSFXStatsPan", "Default Pan:  0"},
              {"lblSFXStatsPriority", "Default Priority:  128"}}},
            {"sfxB",
             {{"lblSFXStatsPath", "SFX Path: "},
              {"lblSFXStatsVol", "Default Volume:  255"},
              {"lblSFXStatsPan", "Default Pan: -255"},
              {"lblSFXStatsPriority", "Default Priority:  0"}}}});
}

TEST_F(StatsConformance, SpritesAndScenes) {
    open("stats.dvb");
    // Sprite and scene numbers have no place for a sign, unlike those of the other tabs: 12 gives
    // "Sprite X: 12" with one blank, and -7 gives "Sprite Y: -7".
    run(9, {{"sprA",
             {{"lblSpriteStatsImg", "Sprite Image: imgA"},
              {"lblSpriteStatsCurrAnim", "Current Animation: walk"},
              {"lblSpriteStatsPosX", "Sprite X: 12"},
              {"lblSpriteStatsPosY", "Sprite Y: -7"},
              {"lblSpriteStatsVisible", "Is Visible: YES"},
              {"lblSpriteStatsNumAnims", "# of Anims: 2"}}},
            // "null" drops the trailing blank; an empty text keeps it.
            {"sprB",
             {{"lblSpriteStatsImg", "Sprite Image:"},
              {"lblSpriteStatsCurrAnim", "Current Animation:"},
              {"lblSpriteStatsPosX", "Sprite X: 0"},
              {"lblSpriteStatsPosY", "Sprite Y: 0"},
              {"lblSpriteStatsVisible", "Is Visible: NO"},
              {"lblSpriteStatsNumAnims", "# of Anims: 0"}}},
            {"sprC",
             {{"lblSpriteStatsImg", "Sprite Image: "},
              {"lblSpriteStatsCurrAnim", "Current Animation: "},
              {"lblSpriteStatsPosX", "Sprite X: -32768"},
              {"lblSpriteStatsPosY", "Sprite Y: 32767"},
              {"lblSpriteStatsVisible", "Is Visible: NO"},
              {"lblSpriteStatsNumAnims", "# of Anims: 1"}}}});
    // The two flags are opposite in each scene, YES and NO in scnA, NO and YES in scnB, so reading
    // one in place of the other fails in both rows.
    run(10, {{"scnA",
              {{"lblSceneStatsNumLayers", "# of Layers: 3"},
               {"lblSceneStatsMouse", "Show Mouse: YES"},
               {"lblSceneStatsMusic", "Stop Music: NO"}}},
             {"scnB",
              {{"lblSceneStatsNumLayers", "# of Layers: 0"},
               {"lblSceneStatsMouse", "Show Mouse: NO"},
               {"lblSceneStatsMusic", "Stop Music: YES"}}}});
}

// These values belong to the whole project and not to a list entry, so they are compared with
// expectLabels directly after an open, without run().
Labels app(const char* type, const char* caption, const char* w, const char* h, const char* bpp,
           const char* fps, const char* mix, const char* channels, const char* log,
           const char* tile, const char* splash) {
    return {{"lblAppStatsScreenType", type}, {"lblAppStatsCaption", caption},
            {"lblAppStatsScreenWidth", w},   {"lblAppStatsScreenHeight", h},
            {"lblAppStatsScreenBPP", bpp},   {"lblAppStatsFPS", fps},
            {"lblAppStatsMixRate", mix},     {"lblAppStatsNumChannels", channels},
            {"lblAppStatsLogOn", log},       {"lblAppStatsTileEngOn", tile},
            {"lblAppStatsSplashOn", splash}};
}

TEST_F(StatsConformance, ApplicationAcrossFourOpens) {
    // The screen type is the only parameter because it is the only label of stats.dvb that depends
    // on what the window showed before; the other ten must be the same on both opens.
    auto statsApp = [](const char* type) {
        return app(type, "Window Caption: My Game", "Screen Width: -640", "Screen Height:  0",
                   "Screen Depth:  32", "Framerate:  60", "Mixrate:  44100", "# Channels:  8",
                   "Error Logging: ENABLED", "Tile Engine: DISABLED", "Splash Screen: ENABLED");
    };
    // Screen type 3 on the first update leaves the caption the label was created with.
    open("stats.dvb");
    // The trailing blank matters: it marks the text the label was created with. The last open in
    // this test expects "Screen Type: FULLSCREEN" without it, which is the text written for a
    // project that really is full screen.
    expectLabels(statsApp("Screen Type: FULLSCREEN "), "stats");

    open("windowed.dvb"); // Log 2 is not 1; Splash 0 has no splash line
    expectLabels(app("Screen Type: WINDOWED", "Window Caption: Windowed Game", "Screen Width:  800",
                     "Screen Height:  600", "Screen Depth:  16", "Framerate: -30",
                     "Mixrate: -22050", "# Channels:  0", "Error Logging: DISABLED",
                     "Tile Engine: ENABLED", "Splash Screen: DISABLED"),
                 "windowed");

    // From another tab: Open returns to the first tab and refreshes it.
    clickTab(2);
    open("stats.dvb");
    EXPECT_EQ(find<QTabBar>("DataTabStrip")->currentIndex(), 0);
    // The frame is numbered from 1 and the tab index from 0, so both checks speak of the same tab.
    EXPECT_FALSE(find("fraTab(1)")->isHidden());
    // The same file as in the first open now reads WINDOWED, because its screen type matches no
    // case and the label keeps what windowed.dvb left there.
    expectLabels(statsApp("Screen Type: WINDOWED"), "stats again");

    // Splash 2 is read as no splash screen at all.
    open("fullscreen.dvb");
    // Here the screen type is written anew over the kept WINDOWED. The empty window caption leaves
    // the blank after its colon.
    expectLabels(app("Screen Type: FULLSCREEN", "Window Caption: ", "Screen Width:  0",
                     "Screen Height: -480", "Screen Depth:  0", "Framerate:  0", "Mixrate:  0",
                     "# Channels: -8", "Error Logging: DISABLED", "Tile Engine: DISABLED",
                     "Splash Screen: DISABLED"),
                 "fullscreen");
}

} // namespace
