// Edit > Find in Project: the core's search as it is typed, the results in a window beside the
// main window, each leading to its tab and object.
#include "model/scripted_prompts.h"
#include "support/project_fixtures.h"
#include "support/read_write.h"
#include "support/temp_folder.h"
#include "ui/main/main_window.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace mirelle;

namespace {

// Drives the search window through the main window with simulated key presses. SetUp saves a
// project to disk, with gaps between the slots of its texts and sounds and with 200 images, and
// waits for the main window to become active. Each test then opens that file, triggers the menu
// action, types into the search box and reads the results list; activate follows one result back
// to the main window's tabs.
class FindWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Project p = testsupport::freshProject("Doors");
        testsupport::place(p, Category::Texts, p.Texts, 0, "Title").Content = "Welcome";
        testsupport::place(p, Category::Texts, p.Texts, 3, "Intro").Content =
            "Slowly the door opens.";
        testsupport::place(p, Category::SFX, p.SFX, 0, "bell").Path = "sfx/bell.wav";
        testsupport::place(p, Category::SFX, p.SFX, 5, "creak").Path = "sfx/door/creak.wav";
        for (int slot = 0; slot < 200; ++slot) // more than the window lists
            testsupport::place(p, Category::Images, p.Images, slot, "pic" + std::to_string(slot))
                .Path = "img/pic.png";
        testsupport::writeBytes(dir.file("doors.dvb"), testsupport::writeOk(p));
        window.show();
        window.activateWindow();
        // A fatal failure here keeps the test body from running, so no keys are typed at a window
        // that never became active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // findChild searches all descendants, so a lookup on the main window also reaches the controls
    // inside the search dialog.
    template <class T = QWidget> T* find(const QString& name) {
        T* w = window.findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QListWidget* results() { return find<QListWidget>("lstFindResults"); }
    QStringList lines() {
        QStringList out;
        for (int row = 0; row < results()->count(); ++row)
            out << results()->item(row)->text();
        return out;
    }
    void activate(int row) {
        results()->setCurrentRow(row);
        QTest::keyClick(results(), Qt::Key_Return);
    }

    testsupport::TempFolder dir;
    ScriptedPrompts prompts;
    MainWindow window{prompts};
};

TEST_F(FindWindowTest, FindsAsTypedAndLeadsToEachObject) {
    auto* item = find<QAction>("mnuFindInProject");
    EXPECT_EQ(item->shortcut(), QKeySequence("Ctrl+Shift+F"));
    EXPECT_FALSE(item->isEnabled()); // nothing to search before New or Open
    window.openProjectFile(dir.file("doors.dvb"));
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    auto* box = find<QLineEdit>("txtFind");
    ASSERT_TRUE(find<QDialog>("frmFind")->isVisible());
    EXPECT_EQ(box->window()->focusWidget(), box); // ready for a new search
    EXPECT_EQ(box->accessibleName(), "Find");

    QTest::keyClicks(box, "DOOR");
    // DOOR in capitals finds "door" in both lines, so case is ignored; the other text and the
    // bell's path hold no match.
    EXPECT_EQ(lines(), (QStringList{"Texts \"Intro\" Content: Slowly the door opens.",
                                    "SFX \"creak\" Path: sfx/door/creak.wav"}));
    EXPECT_EQ(find<QLabel>("lblFindSummary")->text(), "2 found.");

    // The object a result names is selected on its tab; nothing opens.
    activate(0);
    EXPECT_EQ(window.shownTab(), tabOf(Category::Texts));
    // Rows count only the slots in use: Intro sits in slot 3 but is row 1, after Title in slot 0.
    // The same holds for creak, slot 5 and row 1 below.
    EXPECT_EQ(find<QListWidget>("lstObjects(5)")->currentRow(), 1);
    activate(1);
    EXPECT_EQ(window.shownTab(), tabOf(Category::SFX));
    EXPECT_EQ(find<QListWidget>("lstObjects(8)")->currentRow(), 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(FindWindowTest, ListsAFewHundredAndCountsTheRest) {
    window.openProjectFile(dir.file("doors.dvb"));
    find<QAction>("mnuFindInProject")->trigger();
    QTest::keyClicks(find<QLineEdit>("txtFind"), "pic");
    // Each of the 200 images matches twice, by its ID (pic0) and by its path (img/pic.png), which
    // makes 400 results: 300 listed and 100 only counted.
    EXPECT_EQ(results()->count(), 300);
    EXPECT_EQ(find<QLabel>("lblFindSummary")->text(),
              "400 found; the first 300 are shown, 100 more are not.");
}

TEST_F(FindWindowTest, AResultTheListsFilterHidesIsShown) {
    window.openProjectFile(dir.file("doors.dvb"));
    window.selectTab(tabOf(Category::Texts));
    QTest::keyClicks(find<QLineEdit>("txtFilter(5)"), "Title");
    find<QAction>("mnuFindInProject")->trigger();
    QTest::keyClicks(find<QLineEdit>("txtFind"), "opens");
    // Only Intro contains "opens", so row 0 leads to the object that the filter text Title keeps
    // hidden.
    activate(0);
    EXPECT_EQ(find<QLineEdit>("txtFilter(5)")->text(), "");
    QListWidget* texts = find<QListWidget>("lstObjects(5)");
    EXPECT_EQ(texts->currentRow(), 1);
    EXPECT_FALSE(texts->isRowHidden(1));
}

} // namespace
