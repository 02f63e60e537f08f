// Undo and Redo in the Edit menu take back and repeat whole steps made through the window,
// and the caption's mark says exactly whether the project differs from its file.
#include "model/scripted_prompts.h"
#include "support/temp_folder.h"
#include "ui/editors/editor_test_support.h"
#include "ui/main/main_window.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

using namespace mirelle;
using testsupport::readBytes;

namespace {

// Each test starts with a fresh project on the images tab, so the add, edit and remove buttons
// work on images. The prompts are declared before the window that refers to them, so they are
// built first and destroyed last.
class Undo : public ::testing::Test {
protected:
    void SetUp() override {
        prompts.names.push_back("Game");
        window.show();
        window.newProject();
        window.selectTab(tabOf(Category::Images));
    }

    QAction* action(const char* name) { return window.findChild<QAction*>(name); }
    QPushButton* button(const char* name) { return window.findChild<QPushButton*>(name); }
    QListWidget* images() { return window.findChild<QListWidget*>("lstObjects(4)"); }
    // Works on a copy of the text, so the menu keeps the & that marks its access key.
    QString caption(const char* name) { return action(name)->text().remove('&'); }

    // Edit Properties on the selected entry; `edit` works in the editor while it runs modal.
    void editWith(const std::function<void(QDialog*)>& edit) {
        // Queued before the click, which returns only when the modal editor has closed. The
        // captures by reference hold because the timer fires during that click. An editor left
        // open by the callback is rejected so that the click can return; what was typed is kept
        // all the same.
        QTimer::singleShot(0, [&] {
            auto* editor = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(editor, nullptr);
            edit(editor);
            if (editor->isVisible())
                editor->reject();
        });
        button("cmdObjEdit")->click();
    }

    // An image added and opened, named and given a colour.
    void addLogo() {
        // Adding also selects the new entry, which is what the edit then opens. The history gets
        // two steps from this: the add and the edit.
        button("cmdObjAdd")->click();
        editWith([](QDialog* editor) {
            test::typeInto(test::control<QLineEdit>(editor, "txtImageID"), "Logo");
            test::typeInto(test::control<QLineEdit>(editor, "txtImageRed"), "200");
        });
    }

    // The file name must be queued first, as the action asks for it while it is triggered.
    void saveAs(const std::string& file) {
        prompts.files.push_back(file);
        action("mnuSaveAs")->trigger();
    }

    testsupport::TempFolder dir;
    ScriptedPrompts prompts;
    MainWindow window{prompts};
};

TEST_F(Undo, TheEditMenuSitsBetweenFileAndHelpWithTheKeysOfTheDesktop) {
    QStringList menus;
    for (QAction* a : window.menuBar()->actions())
        menus << a->text();
    EXPECT_EQ(menus, (QStringList{"&File", "&Edit", "&Tools", "&Help"}));
    EXPECT_EQ(action("mnuUndo")->shortcut(), QKeySequence("Ctrl+Z"));
    // The order matters: the first key sequence is the action's primary shortcut.
    EXPECT_EQ(action("mnuRedo")->shortcuts(),
              (QList<QKeySequence>{QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));
    // A fresh project has nothing to take back.
    EXPECT_FALSE(action("mnuUndo")->isEnabled());
    EXPECT_FALSE(action("mnuRedo")->isEnabled());
}

TEST_F(Undo, EachStepIsNamedAndTakenBackWhole) {
    // Whole copies of the project are taken after the steps, so each undo is compared with the
    // full earlier state and not just with the list on screen.
    const Project fresh = window.project();
    button("cmdObjAdd")->click();
    EXPECT_EQ(caption("mnuUndo"), "Undo Add Object 'New_Object0'");
    const Project added = window.project();

    // Several changes in one opening of the editor are one step.
    editWith([](QDialog* editor) {
        test::typeInto(test::control<QLineEdit>(editor, "txtImageID"), "Logo");
        test::typeInto(test::control<QLineEdit>(editor, "txtImageRed"), "200");
        test::typeInto(test::control<QLineEdit>(editor, "txtImageCellWidth"), "32");
    });
    EXPECT_EQ(caption("mnuUndo"), "Undo Edit Image 'Logo'");
    const Project edited = window.project();

    button("cmdObjRemove")->click();
    EXPECT_EQ(caption("mnuUndo"), "Undo Remove Object 'Logo'");
    EXPECT_EQ(images()->count(), 0);

    action("mnuUndo")->trigger();
    EXPECT_TRUE(window.project() == edited);
    ASSERT_EQ(images()->count(), 1);
    EXPECT_EQ(images()->item(0)->text(), "Logo");
    // Taking back a removal also selects the restored entry again.
    EXPECT_EQ(images()->currentRow(), 0);
    EXPECT_EQ(caption("mnuRedo"), "Redo Remove Object 'Logo'");

    action("mnuUndo")->trigger();
    EXPECT_TRUE(window.project() == added);
    EXPECT_EQ(images()->item(0)->text(), "New_Object0");

    action("mnuUndo")->trigger();
    EXPECT_TRUE(window.project() == fresh);
    EXPECT_EQ(images()->count(), 0);
    EXPECT_FALSE(action("mnuUndo")->isEnabled());

    // Redoes the add, the edit and the removal, which ends with an empty list. The list was empty
    // before as well, so the undo that follows is the real proof: it must bring back the edited
    // image.
    for (int i = 0; i < 3; ++i)
        action("mnuRedo")->trigger();
    EXPECT_EQ(images()->count(), 0);
    action("mnuUndo")->trigger();
    EXPECT_TRUE(window.project() == edited);
}

TEST_F(Undo, AnOpeningThatChangedNothingLeavesNoStep) {
    addLogo();
    const QString before = caption("mnuUndo");
    editWith([](QDialog*) {});
    EXPECT_EQ(caption("mnuUndo"), before);
}

TEST_F(Undo, AColourChosenWithTheSwatchIsOneStep) {
    addLogo();
    const Project before = window.project();
    // The colour chooser is answered from this queue. All three components change together, and
    // the single undo below must restore each of them, including the red of 200 typed in addLogo.
    prompts.colours.push_back(RgbColour{1, 2, 3});
    editWith(
        [](QDialog* editor) { test::control<QToolButton>(editor, "cmdImageColour")->click(); });
    EXPECT_EQ(caption("mnuUndo"), "Undo Edit Image 'Logo'");
    action("mnuUndo")->trigger();
    EXPECT_TRUE(window.project() == before);
}

TEST_F(Undo, TypingTheRootFolderInOneGoIsOneStep) {
    window.selectTab(1);
    auto* box = window.findChild<QLineEdit*>("txtAppRootFolder");
    test::typeInto(box, "C:\\Game");
    // Ends the first go of typing by hand, as leaving the box would, so that the second path
    // becomes a step of its own. The history is then empty, C:\Game, D:\Other, and two undos walk
    // back through it.
    emit box->editingFinished();
    test::typeInto(box, "D:\\Other");
    EXPECT_EQ(caption("mnuUndo"), "Undo Edit Root Application Folder");
    // The second go has not been finished when Undo comes; it must still be taken back whole.
    action("mnuUndo")->trigger();
    EXPECT_EQ(window.project().AppSettings.RootFolder, "C:\\Game");
    EXPECT_EQ(box->text(), "C:\\Game");
    action("mnuUndo")->trigger();
    EXPECT_EQ(window.project().AppSettings.RootFolder, "");
    EXPECT_FALSE(action("mnuUndo")->isEnabled());
}

// The mark follows the content and not the number of actions: after the save, an undo moves away
// from the file and sets it, and the redo returns to the saved state and clears it. A new project
// starts without the mark although it has no file yet.
TEST_F(Undo, TheCaptionIsMarkedExactlyWhileTheProjectDiffersFromItsFile) {
    const std::string file = dir.file("game.dvb");
    EXPECT_EQ(window.windowTitle(), "Mirelle - Game");
    addLogo();
    EXPECT_EQ(window.windowTitle(), "Mirelle - Game*");
    saveAs(file);
    EXPECT_EQ(window.windowTitle(), "Mirelle - Game");
    action("mnuUndo")->trigger();
    EXPECT_EQ(window.windowTitle(), "Mirelle - Game*");
    action("mnuRedo")->trigger();
    EXPECT_EQ(window.windowTitle(), "Mirelle - Game");
}

TEST_F(Undo, AFileSavedAfterUndoAndRedoIsTheFileSavedWithoutThem) {
    addLogo();
    saveAs(dir.file("straight.dvb"));
    button("cmdObjRemove")->click();
    button("cmdObjAdd")->click();
    // Two undos take back the add and then the removal, so the project is again the one saved in
    // the first file.
    action("mnuUndo")->trigger();
    action("mnuUndo")->trigger();
    saveAs(dir.file("after-undo.dvb"));
    // Same name inside: the project name and path lines differ only by the file's name.
    std::string straight = readBytes(dir.file("straight.dvb"));
    std::string afterUndo = readBytes(dir.file("after-undo.dvb"));
    // Erases everything before the second line break: "a\nb\nc" becomes "\nc". The two lines that
    // depend on the file name are gone, and the rest must match byte for byte.
    const auto cut = [](std::string& s) { s.erase(0, s.find('\n', s.find('\n') + 1)); };
    cut(straight);
    cut(afterUndo);
    EXPECT_EQ(afterUndo, straight);
}

TEST_F(Undo, AYesToTheRemovalQuestionGivenByMistakeCanBeTakenBack) {
    button("cmdObjAdd")->click(); // never opened
    addLogo();
    // Saving asks about objects that were never opened. The yes removes New_Object0 and leaves
    // Logo, as a step of its own on top of the earlier edits.
    prompts.yesNo.push_back(true); // remove the unopened objects
    saveAs(dir.file("game.dvb"));
    EXPECT_EQ(images()->count(), 1);
    EXPECT_EQ(caption("mnuUndo"), "Undo Remove Unopened Objects");
    action("mnuUndo")->trigger();
    ASSERT_EQ(images()->count(), 2);
    EXPECT_EQ(images()->item(0)->text(), "New_Object0");
    // The list entry carries the index of its image in the project, which is used here instead of
    // the row. The restored image must also count as unopened again.
    EXPECT_TRUE(window.project().Images[images()->item(0)->data(Qt::UserRole).toInt()].IsNew);
}

TEST_F(Undo, NewAndOpenStartAHistoryOfTheirOwn) {
    addLogo();
    saveAs(dir.file("game.dvb"));
    // Changes the project after the save, so that opening asks about unsaved work; the No gives up
    // this second image. Its steps must not remain, since they would apply to a project that is no
    // longer open.
    addLogo();
    prompts.yesNoCancel.push_back(Answer::No);
    prompts.files.push_back(dir.file("game.dvb"));
    action("mnuOpen")->trigger();
    EXPECT_FALSE(action("mnuUndo")->isEnabled());
    EXPECT_EQ(window.windowTitle(), "Mirelle - Game");
}

} // namespace
