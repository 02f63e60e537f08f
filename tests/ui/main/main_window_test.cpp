/*
 * Drives a real MainWindow through its actions, tab strip, lists and buttons, and checks what the
 * user would then see, sometimes also the project behind it. Every test gets a new window with no
 * project loaded; tests that need one create it through newProject() or open the fixture.
 * Questions the window asks are answered by ScriptedPrompts, so answers must be queued before the
 * action that asks, and messages shown are read from prompts.asked afterwards. Widgets are looked
 * up by object name, with the tab number in parentheses; tabs count from 1, and frame 0 is the
 * page shown while there is no project.
 */
#include "model/defaults.h"
#include "model/object_lists.h"
#include "model/scripted_prompts.h"
#include "ui/main/main_window.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace mirelle;
namespace fs = std::filesystem;

namespace {

const std::string Fixture = std::string(MIRELLE_FIXTURES_DIR) + "/ui/stats.dvb";
const std::string Damaged = std::string(MIRELLE_FIXTURES_DIR) + "/ui/damaged.dvb";

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override { window.show(); }

    // Searches the whole widget tree under the window, so widgets nested in a page are found too.
    // A missing name is a non-fatal failure: the test goes on and gets null, so the name in the
    // message tells which lookup went wrong.
    template <class T = QWidget> T* find(const QString& name) {
        T* w = window.findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QAction* action(const char* name) { return find<QAction>(name); }
    QListWidget* list(int tab) {
        return find<QListWidget>(QStringLiteral("lstObjects(%1)").arg(tab));
    }
    QWidget* frame(int tab) { return find(QStringLiteral("fraTab(%1)").arg(tab)); }
    // A project's page is built when a project first needs it: before, it may not exist.
    bool pageShown(int tab) {
        // Asks findChild directly, because find() would record a failure for a page that has not
        // been built yet, which is a valid answer here.
        const auto* w = window.findChild<QWidget*>(QStringLiteral("fraTab(%1)").arg(tab));
        return w && w->isVisible();
    }
    // Reads the cover's own hidden flag rather than isVisible(), which is false for anything on a
    // page that is not showing. This way the covers of tabs 2 to 10 can be checked while page 1 is
    // in front.
    bool coverShown(int tab) { return !find(QStringLiteral("fraCover(%1)").arg(tab))->isHidden(); }
    QString label(const char* name) { return find<QLabel>(name)->text(); }
    QPushButton* button(const char* name) { return find<QPushButton>(name); }
    // The strip counts from 0, so tab 2 is index 1. QTabBar signals a change only when the index
    // differs, so calling this for the tab already shown has no effect.
    void clickTab(int tab) { find<QTabBar>("DataTabStrip")->setCurrentIndex(tab - 1); }

    // The name is queued first because the New action asks for it while trigger() is still
    // running. Clearing the asked list afterwards lets a test count its own messages from zero.
    void newProject(const std::string& name = "My Project") {
        prompts.names.push_back(name);
        action("mnuNew")->trigger();
        prompts.asked.clear();
    }

    // Must stay above the window: members are built in declaration order, and the window is
    // constructed with the prompts. It is also destroyed after the window for the same reason.
    ScriptedPrompts prompts;
    MainWindow window{prompts};
};

TEST_F(MainWindowTest, StartsWithNoDataAndTheMenusOfNoProject) {
    EXPECT_EQ(window.windowTitle(), "Mirelle");
    EXPECT_TRUE(frame(0)->isVisible());
    for (int tab = 1; tab <= 11; ++tab)
        EXPECT_FALSE(pageShown(tab)) << tab;
    EXPECT_FALSE(find("fraButtons")->isVisible());
    EXPECT_TRUE(button("cmdObjAdd")->isEnabled());
    EXPECT_FALSE(button("cmdObjEdit")->isEnabled());
    EXPECT_FALSE(button("cmdObjRemove")->isEnabled());
    // The strip reports tab 1 from the start although frame 0 is what shows, so the shown tab
    // alone does not tell whether a project is loaded.
    EXPECT_EQ(window.shownTab(), 1);

    struct Item {
        const char* name;
        const char* caption;
        const char* keys;
        bool enabled;
    };
    const Item items[] = {
        {"mnuNew", "&New", "Ctrl+N", true},
        {"mnuOpen", "&Open...", "Ctrl+O", true},
        {"mnuSave", "&Save", "Ctrl+S", false},
        {"mnuSaveAs", "Save &As...", "Ctrl+A", false},
        {"mnuGenData", "&Generate Data", "Ctrl+G", false},
        {"mnuGenDataAs", "Generate Data As...", "Ctrl+D", false},
        {"mnuExit", "E&xit", "Ctrl+X", true},
        {"mnuOnlineHelp", "&Online Help", "F1", true},
        {"mnuAbout", "&About", "", true},
    };
    for (const Item& item : items) {
        QAction* a = action(item.name);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), item.caption);
        // For mnuAbout the empty string makes an empty key sequence, which equals the shortcut of
        // an action that has none.
        EXPECT_EQ(a->shortcut(), QKeySequence(item.keys)) << item.name;
        EXPECT_EQ(a->isEnabled(), item.enabled) << item.name;
    }

    const QStringList captions = {"Application Data", "Button Data", "Cursor Data",   "Image Data",
                                  "Text Data",        "Font Data",   "Music Data",    "SFX Data",
                                  "Sprite Data",      "Scene Data",  "Error Log Data"};
    auto* tabs = find<QTabBar>("DataTabStrip");
    // Fatal on a mismatch, because the loop below indexes the captions by the strip's own count.
    ASSERT_EQ(tabs->count(), captions.size());
    for (int i = 0; i < tabs->count(); ++i)
        EXPECT_EQ(tabs->tabText(i), captions[i]);
}

TEST_F(MainWindowTest, EachObjectListIsNamedByItsFrameForScreenReaders) {
    newProject();
    const char* captions[] = {"Button Objects", "Cursor Objects", "Image Objects",
                              "Text Objects",   "Font Objects",   "Music Objects",
                              "SFX Objects",    "Sprite Objects", "Scene Objects"};
    // Tabs 2 to 10 are the ones with object lists, so tab 2 reads caption 0 and tab 10 reads
    // caption 8. Adding a list tab means extending both the array and this range.
    for (int tab = 2; tab <= 10; ++tab)
        EXPECT_EQ(list(tab)->accessibleName(), captions[tab - 2]) << tab;
}

TEST_F(MainWindowTest, TabClicksBeforeAnyProjectChangeNothing) {
    // Moves the strip to index 3 for a moment; the window has to put it back to 0, otherwise the
    // strip would name a page that is not showing.
    clickTab(4);
    EXPECT_TRUE(frame(0)->isVisible());
    EXPECT_FALSE(pageShown(4));
    EXPECT_EQ(find<QTabBar>("DataTabStrip")->currentIndex(), 0);
    EXPECT_EQ(window.shownTab(), 1);
}

// The pages are built after the object buttons, when the first project needs them; Tab
// still reads the window from the top: the strip, the shown page, then the buttons below it.
TEST_F(MainWindowTest, TabGoesFromTheStripThroughThePageToTheObjectButtons) {
    window.openProjectFile(Fixture);
    clickTab(2);
    window.activateWindow();
    // QApplication::focusWidget() gives a widget only while one of the application's windows is
    // active, so the walk below would end at once without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    find("DataTabStrip")->setFocus();
    QStringList chain;
    // Takes up to eight stops although six are expected, so the walk may run past the last button
    // and begin again at the strip. Tab skips disabled buttons, so Edit and Remove appear only
    // because the fixture has a button entry to select.
    for (QWidget* w = QApplication::focusWidget(); w && chain.size() < 8;) {
        // The strip's own scroll arrows, where the screen is narrower than the strip.
        if (!w->objectName().startsWith(QLatin1String("Scroll")))
            chain << w->objectName();
        QTest::keyClick(w, Qt::Key_Tab);
        w = QApplication::focusWidget();
    }
    // Folds the second round into the first: repeated names vanish, while an unexpected extra stop
    // stays in the chain and fails the comparison.
    chain.removeDuplicates();
    EXPECT_EQ(chain, (QStringList{"DataTabStrip", "txtFilter(2)", "lstObjects(2)", "cmdObjAdd",
                                  "cmdObjEdit", "cmdObjRemove"}));
}

TEST_F(MainWindowTest, NewShowsTheApplicationPageAndEnablesSave) {
    newProject();
    EXPECT_EQ(window.windowTitle(), "Mirelle - My Project");
    EXPECT_FALSE(frame(0)->isVisible());
    EXPECT_TRUE(frame(1)->isVisible());
    EXPECT_FALSE(find("fraButtons")->isVisible());
    for (int tab = 2; tab <= 10; ++tab) {
        EXPECT_EQ(list(tab)->count(), 0);
        EXPECT_TRUE(coverShown(tab)) << tab;
    }
    EXPECT_TRUE(action("mnuSave")->isEnabled()); // runs Save As until there is a file
    EXPECT_TRUE(action("mnuSaveAs")->isEnabled());
    EXPECT_TRUE(action("mnuGenDataAs")->isEnabled());
    // Stays disabled until Generate Data As has run once and a folder is known.
    EXPECT_FALSE(action("mnuGenData")->isEnabled());
    EXPECT_EQ(label("lblAppStatsCaption"), "Window Caption: CVN Application");
    EXPECT_EQ(label("lblAppStatsScreenType"), "Screen Type: FULLSCREEN");
}

TEST_F(MainWindowTest, TabSwitchingFollowsTheListsAndHidesTheButtonsOutsideObjects) {
    newProject();
    clickTab(2);
    EXPECT_TRUE(frame(2)->isVisible());
    EXPECT_TRUE(find("fraButtons")->isVisible());
    EXPECT_FALSE(button("cmdObjRemove")->isEnabled());

    button("cmdObjAdd")->click();
    EXPECT_EQ(list(2)->item(0)->text(), "New_Object0");
    EXPECT_EQ(list(2)->currentRow(), 0);
    EXPECT_TRUE(coverShown(2)); // never opened
    EXPECT_TRUE(button("cmdObjRemove")->isEnabled());
    EXPECT_TRUE(button("cmdObjEdit")->isEnabled());

    // Once opened, the object's statistics show; a tab switch selects the first entry again.
    openForEditing(window.project(), Category::Buttons, 0);
    // Written straight into the model, which tells the window nothing. The label picks up the 12
    // only when the tab is entered again, hence the detour over tab 11.
    window.project().Buttons[0].X = 12;
    clickTab(11);
    EXPECT_FALSE(find("fraButtons")->isVisible());
    clickTab(2);
    EXPECT_FALSE(coverShown(2));
    EXPECT_EQ(label("lblButtonStatsPosX"), "Button X:  12");

    // Clicking the shown tab again refreshes nothing.
    window.project().Buttons[0].X = 99;
    // The model now holds 99, yet the label keeps 12: the statistics are copied at a refresh, not
    // bound to the project.
    clickTab(2);
    EXPECT_EQ(label("lblButtonStatsPosX"), "Button X:  12");

    // An empty list's tab keeps its frame and disables Remove.
    clickTab(3);
    EXPECT_FALSE(button("cmdObjRemove")->isEnabled());
    EXPECT_TRUE(coverShown(3));
}

// One expected label text: the tab to show, the row to click there, the label's object name and
// its exact text. The row is not used for tab 1, which has no object list.
struct StatCase {
    int tab;
    int row;
    const char* label;
    const char* text;
};

TEST_F(MainWindowTest, AnOpenedFixtureShowsEveryStatisticsText) {
    window.openProjectFile(Fixture);
    // Fatal, so that a load error is reported by its own text instead of as a long run of wrong
    // labels. The message reads front() only on failure, when the list is not empty.
    ASSERT_TRUE(prompts.asked.empty()) << prompts.asked.front().text;
    EXPECT_EQ(window.windowTitle(), "Mirelle - Stats Fixture");
    EXPECT_EQ(find<QLineEdit>("txtAppRootFolder")->text(), "C:\\Game");
    EXPECT_TRUE(button("cmdObjEdit")->isEnabled()); // its objects can be edited at once

    // The order matters, since one window runs through all the cases: cursor row 1 expects the
    // text that row 0 left behind. Spaces count as well. Most numbers keep a place for the sign,
    // so 12 follows two spaces and -3 follows one, while the sprite and scene labels use a single
    // space.
    const StatCase cases[] = {
        {1, 0, "lblAppStatsScreenType", "Screen Type: WINDOWED"},
        {1, 0, "lblAppStatsCaption", "Window Caption: My Game"},
        {1, 0, "lblAppStatsScreenWidth", "Screen Width:  640"},
        {1, 0, "lblAppStatsScreenHeight", "Screen Height:  480"},
        {1, 0, "lblAppStatsScreenBPP", "Screen Depth:  16"},
        {1, 0, "lblAppStatsFPS", "Framerate:  60"},
        {1, 0, "lblAppStatsMixRate", "Mixrate:  44100"},
        {1, 0, "lblAppStatsNumChannels", "# Channels:  8"},
        {1, 0, "lblAppStatsLogOn", "Error Logging: ENABLED"},
        {1, 0, "lblAppStatsTileEngOn", "Tile Engine: DISABLED"},
        {1, 0, "lblAppStatsSplashOn", "Splash Screen: DISABLED"},
        {2, 0, "lblButtonStatsPosX", "Button X:  12"},
        {2, 0, "lblButtonStatsPosY", "Button Y: -3"},
        {2, 0, "lblButtonStatsState", "Button State: DOWN"},
        {2, 0, "lblButtonStatsVisible", "Button Visible: YES"},
        {2, 0, "lblButtonStatsCaption", "Has Caption: YES"},
        {2, 0, "lblButtonStatsSound", "Has Sounds: YES"},
        {2, 0, "lblButtonStatsCursor", "Has Cursor: NO"},
        {2, 0, "lblButtonStatsIcon", "Has Icon: NO"},
        // the hot spot: read without cursor, caption, icon or sounds, its state Up
        {2, 1, "lblButtonStatsPosX", "Button X:  5"},
        {2, 1, "lblButtonStatsState", "Button State: UP"},
        {2, 1, "lblButtonStatsVisible", "Button Visible: NO"},
        {2, 1, "lblButtonStatsSound", "Has Sounds: NO"},
        {2, 1, "lblButtonStatsCursor", "Has Cursor: NO"},
        {3, 0, "lblCursorStatsOrientation", "Cursor Orientation: UPPER-RIGHT"},
        {3, 0, "lblCursorStatsImage", "Cursor Image: null"},
        // orientation 9 is none of the five: the label keeps the previous text
        {3, 1, "lblCursorStatsOrientation", "Cursor Orientation: UPPER-RIGHT"},
        {3, 1, "lblCursorStatsImage", "Cursor Image: imgTpl"},
        {4, 0, "lblImageStatsPathTop", "Image Path:"},
        {4, 0, "lblImageStatsPathBottom", "gfx\\tpl.bmp"},
        {4, 0, "lblImageStatsTransR", "Transparent R:  255"},
        {4, 0, "lblImageStatsTransG", "Transparent G:  0"},
        {4, 0, "lblImageStatsTransB", "Transparent B:  128"},
        {4, 0, "lblImageStatsAlpha", "Alpha Value:  200"},
        {4, 0, "lblImageStatsWidth", "Img Width:  32"},
        {4, 0, "lblImageStatsHeight", "Img Height:  16"},
        {4, 0, "lblImageStatsPosX", "Image X: -4"},
        {4, 0, "lblImageStatsPosY", "Image Y:  7"},
        {4, 0, "lblImageStatsBound", "Is Bound: YES"},
        {4, 0, "lblImageStatsVisible", "Is Visible: YES"},
        {5, 0, "lblTextStatsFont", "Font: "},
        {5, 0, "lblTextStatsPosX", "Text X:  10"},
        {5, 0, "lblTextStatsPosY", "Text Y:  20"},
        {5, 0, "lblTextStatsCenter", "Text Centered: YES"},
        {5, 0, "lblTextStatsVisible", "Text Visible: NO"},
        {5, 0, "lblTextStatsPoint", "Text Point:  12"},
        {5, 0, "lblTextStatsDelay", "Text Delay: -5"},
        {5, 0, "lblTextStatsDelayRepeat", "Repeat On: YES"},
        {5, 0, "lblTextStatsClipW", "Clip Width:  100"},
        {5, 0, "lblTextStatsClipH", "Clip Height:  50"},
        {5, 0, "lblTextStatsType", "Text Type: SELECT"},
        {6, 0, "lblFontStatsPath", "Font Path: "},
        {7, 0, "lblMusicStatsPath", "Music Path: snd\\theme.mid"},
        {7, 0, "lblMusicStatsVol", "Default Volume:  200"},
        {7, 0, "lblMusicStatsPan", "Default Pan: -10"},
        {7, 0, "lblMusicStatsPriority", "Default Priority:  3"},
        {8, 0, "lblSFXStatsPath", "SFX Path: "},
        {8, 0, "lblSFXStatsVol", "Default Volume:  0"},
        {9, 0, "lblSpriteStatsImg", "Sprite Image:"},
        {9, 0, "lblSpriteStatsCurrAnim", "Current Animation: walk"},
        {9, 0, "lblSpriteStatsPosX", "Sprite X: 12"},
        {9, 0, "lblSpriteStatsPosY", "Sprite Y: -8"},
        {9, 0, "lblSpriteStatsVisible", "Is Visible: YES"},
        {9, 0, "lblSpriteStatsNumAnims", "# of Anims: 1"},
        {10, 0, "lblSceneStatsNumLayers", "# of Layers: 2"},
        {10, 0, "lblSceneStatsMouse", "Show Mouse: YES"},
        {10, 0, "lblSceneStatsMusic", "Stop Music: NO"},
    };
    for (const StatCase& c : cases) {
        clickTab(c.tab);
        if (c.tab != 1) {
            QListWidget* l = list(c.tab);
            // Guards item(c.row) below, which returns null for a row past the end.
            ASSERT_LT(c.row, l->count()) << c.tab;
            // The click goes to the viewport because visualItemRect() is given in viewport
            // coordinates and the viewport is the widget that receives the list's mouse events.
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                              l->visualItemRect(l->item(c.row)).center());
            EXPECT_FALSE(coverShown(c.tab));
        }
        EXPECT_EQ(label(c.label), c.text)
            << c.label << " (tab " << c.tab << ", row " << c.row << ")";
    }
}

TEST_F(MainWindowTest, AddStopsAtEachCategorysCapacityWithItsMessage) {
    newProject();
    for (int tab = 2; tab <= 10; ++tab) {
        // Works because a list tab's number is also the value of its Category; the two numberings
        // must stay in step.
        const auto c = static_cast<Category>(tab);
        clickTab(tab);
        for (int i = 0; i < capacityOf(c); ++i)
            button("cmdObjAdd")->click();
        ASSERT_EQ(list(tab)->count(), capacityOf(c));
        EXPECT_TRUE(prompts.asked.empty());

        // One click past the capacity: the list must not grow, and exactly one message must
        // appear. The messages are cleared at the end of the round so that the next category
        // starts from none.
        button("cmdObjAdd")->click();
        EXPECT_EQ(list(tab)->count(), capacityOf(c));
        ASSERT_EQ(prompts.asked.size(), 1u);
        EXPECT_EQ(prompts.asked[0].text, std::string(overloadMessage(c)));
        EXPECT_EQ(prompts.asked[0].title, "Object Overload");
        EXPECT_EQ(prompts.asked[0].icon, MessageIcon::Critical);
        prompts.asked.clear();
    }
}

TEST_F(MainWindowTest, RemoveSelectsTheNeighbourAndReusesTheSlot) {
    newProject();
    clickTab(2);
    for (int i = 0; i < 5; ++i)
        button("cmdObjAdd")->click();
    QListWidget* l = list(2);

    // The list holds New_Object0 to New_Object4. Removing row 1 moves New_Object2 up into that
    // row, so the selection keeps its row number and lands on the next entry.
    l->setCurrentRow(1, QItemSelectionModel::ClearAndSelect); // as a click selects
    button("cmdObjRemove")->click();
    ASSERT_EQ(l->count(), 4);
    EXPECT_EQ(l->currentRow(), 1);
    EXPECT_EQ(l->currentItem()->text(), "New_Object2");

    // Row 3 is now the last one, New_Object4. With nothing below to move up, the selection steps
    // back to row 2, New_Object3.
    l->setCurrentRow(3);
    button("cmdObjRemove")->click();
    EXPECT_EQ(l->currentRow(), 2);
    EXPECT_EQ(l->currentItem()->text(), "New_Object3");

    // The lowest free slot is claimed again; its entry goes to the end.
    l->setCurrentRow(0);
    button("cmdObjRemove")->click(); // frees slot 0
    button("cmdObjAdd")->click();
    // The number in the name and the slot are separate: this sixth addition is named New_Object5
    // but lives in slot 0. Code that needs the slot must therefore read it from the entry, where
    // the list keeps it under Qt::UserRole, and not from the name or the row.
    EXPECT_EQ(l->item(l->count() - 1)->text(), "New_Object5");
    EXPECT_EQ(window.project().list(Category::Buttons).back().slot, 0);
    EXPECT_EQ(l->item(l->count() - 1)->data(Qt::UserRole).toInt(), 0);

    // Ends because every removal leaves a neighbour selected and Remove enabled; clicking a
    // disabled button does nothing.
    while (l->count() > 0)
        button("cmdObjRemove")->click();
    EXPECT_TRUE(coverShown(2));
    EXPECT_FALSE(button("cmdObjRemove")->isEnabled());
    // Unlike Remove, Edit stays enabled on an empty list, so its handler has to cope with having
    // no entry.
    EXPECT_TRUE(button("cmdObjEdit")->isEnabled());
    button("cmdObjEdit")->click(); // an empty list: nothing happens
    EXPECT_TRUE(prompts.asked.empty());
}

// Closes whatever modal editor is open, the way its close box would.
void closeEditorSoon() {
    // Has to be queued before the click that opens the editor, because that click does not return
    // while the modal dialog runs. The timer then fires inside the dialog's own event loop. If no
    // dialog opened, the check for null makes it harmless.
    QTimer::singleShot(0, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
}

TEST_F(MainWindowTest, EditingWritesTheIdIntoTheEntryAndShowsTheStatistics) {
    newProject();
    for (int tab = 2; tab <= 10; ++tab) {
        const auto c = static_cast<Category>(tab);
        clickTab(tab);
        button("cmdObjAdd")->click();
        button("cmdObjAdd")->click();
        // Goes back to the first entry, the one in slot 0, which the header check below looks at.
        list(tab)->setCurrentRow(0);
        closeEditorSoon();
        button("cmdObjEdit")->click();
        // A header still marked new after the click means that the object was never opened.
        if (headerOf(window.project(), c, 0).IsNew) {
            // No editor for this category yet: nothing opened, nothing changed, and the
            // user is told why.
            EXPECT_EQ(list(tab)->item(0)->text().left(10), "New_Object") << tab;
            ASSERT_FALSE(prompts.asked.empty()) << tab;
            EXPECT_EQ(prompts.asked.back().title, "Edit Properties") << tab;
            prompts.asked.clear();
            QApplication::processEvents(); // lets the unused close timer run out
            continue;
        }
        EXPECT_EQ(window.project().EditIndex, 0);
        EXPECT_EQ(list(tab)->count(), 2);
        // Closing the editor without typing still replaces the name New_Object0 with the ID the
        // editor left in the object. The entry is rewritten in place: the count stays 2, the row
        // stays selected and the slot is still 0.
        EXPECT_EQ(list(tab)->item(0)->text(), "Enter_ID") << tab;
        EXPECT_EQ(list(tab)->currentRow(), 0);
        EXPECT_FALSE(coverShown(tab)) << tab;
        EXPECT_EQ(window.project().list(c)[0].slot, 0);
    }
}

TEST_F(MainWindowTest, SaveAsDropsUnopenedEntriesFromTheWidgets) {
    newProject();
    clickTab(2);
    for (int i = 0; i < 3; ++i)
        button("cmdObjAdd")->click();
    // Opens the middle one of three objects in the model alone. Saving then drops slots 0 and 2,
    // and the list widget has to follow, leaving New_Object1 as its single row.
    openForEditing(window.project(), Category::Buttons, 1);

    // The process id keeps test processes running side by side from sharing a file.
    const fs::path file =
        fs::temp_directory_path() / ("mirelle_window_" + std::to_string(::getpid()) + ".dvb");
    prompts.files.push_back(file.string());
    prompts.yesNo.push_back(true);
    action("mnuSaveAs")->trigger();

    EXPECT_TRUE(fs::exists(file));
    EXPECT_TRUE(action("mnuSave")->isEnabled());
    ASSERT_EQ(list(2)->count(), 1);
    EXPECT_EQ(list(2)->item(0)->text(), "New_Object1");
    EXPECT_EQ(window.windowTitle(), "Mirelle - My Project"); // the caption does not change
    fs::remove(file);
}

TEST_F(MainWindowTest, OpenAfterNewReplacesTheProject) {
    newProject("First");
    clickTab(4);
    button("cmdObjAdd")->click();
    // Queued for the question asked before the current project is given up; with No the opening
    // goes on and the first project is dropped.
    prompts.yesNoCancel.push_back(Answer::No);
    prompts.files.push_back(Fixture);
    action("mnuOpen")->trigger();

    EXPECT_EQ(window.windowTitle(), "Mirelle - Stats Fixture");
    EXPECT_EQ(window.shownTab(), 1);
    EXPECT_TRUE(frame(1)->isVisible());
    // One entry, not two: the object added to the first project is gone, so the list was refilled
    // and not appended to.
    EXPECT_EQ(list(4)->count(), 1);
    EXPECT_EQ(list(4)->item(0)->text(), "imgTpl");
    EXPECT_TRUE(coverShown(4)); // a refilled list shows nothing until an entry is selected
    EXPECT_TRUE(action("mnuSave")->isEnabled());
}

TEST_F(MainWindowTest, ADamagedFileIsReportedAndNothingIsLoaded) {
    window.openProjectFile(Damaged);
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].title, "Load Error");
    // The report has to say where in the file reading failed, not just that it did.
    EXPECT_NE(prompts.asked[0].text.find("line"), std::string::npos);
    EXPECT_TRUE(frame(0)->isVisible());
    EXPECT_EQ(window.windowTitle(), "Mirelle");
    EXPECT_FALSE(pageShown(2));
    // The model is checked along with the widgets, as a load that fails halfway must not leave the
    // objects read so far in the project.
    EXPECT_TRUE(window.project().list(Category::Buttons).empty());
    EXPECT_FALSE(action("mnuSave")->isEnabled());
}

TEST_F(MainWindowTest, TheRootFolderBoxStoresEveryChangeAndRefusesQuotes) {
    newProject();
    auto* box = find<QLineEdit>("txtAppRootFolder");
    box->setFocus();
    // Typed key by key, so the quote is refused on its own and the e after it still arrives, which
    // gives C:\Game.
    QTest::keyClicks(box, "C:\\Gam\"e");
    EXPECT_EQ(box->text(), "C:\\Game");
    EXPECT_EQ(window.project().AppSettings.RootFolder, "C:\\Game");
    // Empties the box without a key press; the project must follow this change too, with no
    // confirming step in between.
    box->clear();
    EXPECT_EQ(window.project().AppSettings.RootFolder, "");
}

TEST_F(MainWindowTest, GenerateDataAsWritesTheFilesAndEnablesGenerateData) {
    newProject();
    clickTab(2);
    button("cmdObjAdd")->click(); // never opened: generation drops it
    const fs::path folder =
        fs::temp_directory_path() / ("mirelle_generate_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    // Both answers are queued before the trigger, and the folder already exists by then.
    prompts.yesNo.push_back(true);
    prompts.folders.push_back(folder.string());
    action("mnuGenDataAs")->trigger();

    EXPECT_TRUE(action("mnuGenData")->isEnabled());
    EXPECT_TRUE(fs::exists(folder / "app.cfg"));
    EXPECT_TRUE(fs::exists(folder / "log.cfg"));
    // Dropping the unopened object must reach the widgets as well: the row disappears, and Remove
    // is disabled because nothing is left to select.
    EXPECT_EQ(list(2)->count(), 0);
    EXPECT_FALSE(button("cmdObjRemove")->isEnabled());
    // Any progress window opened during generation must have been closed again by the time the
    // action returns.
    EXPECT_EQ(prompts.openProgressWindows, 0);
    fs::remove_all(folder);
}

TEST_F(MainWindowTest, TheKeyboardReachesTabsAndObjectButtons) {
    newProject();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window)); // shortcuts go to the active window
    QTest::keyClick(&window, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(window.shownTab(), 2);
    QListWidget* l = list(2);
    l->setFocus();
    // Insert and Delete are sent to the list itself, which has the focus, and do what the Add and
    // Remove buttons do: two additions and one removal leave one entry.
    QTest::keyClick(l, Qt::Key_Insert);
    QTest::keyClick(l, Qt::Key_Insert);
    EXPECT_EQ(l->count(), 2);
    QTest::keyClick(l, Qt::Key_Delete);
    EXPECT_EQ(l->count(), 1);
    QTest::keyClick(&window, Qt::Key_PageUp, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_PageUp, Qt::ControlModifier);
    // From tab 2 the first Page Up leads to tab 1, and the second goes past the start to the last
    // tab, 11.
    EXPECT_EQ(window.shownTab(), 11); // wraps round
}

} // namespace
