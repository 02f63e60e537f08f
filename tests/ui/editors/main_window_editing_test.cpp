// Editing through the main window: Edit Properties opens the category's editor modal, and
// closing it updates the list entry in place and the quick statistics.
#include "editor_test_support.h"
#include "model/scripted_prompts.h"
#include "ui/main/main_window.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace mirelle;
using namespace mirelle::test;

namespace {

// Drives a real main window whose questions are answered by ScriptedPrompts. Every test starts
// from a new project with the Images tab selected and three images in its list, the second one
// current. Each edit runs inside a modal dialog, so what the tests check after editWith() is the
// state left once the editor has closed.
class MainWindowEditing : public ::testing::Test {
protected:
    void SetUp() override {
        // Queued before newProject() runs, so that a name is already waiting when the new project
        // asks for one.
        prompts.names.push_back("Game");
        window.show();
        window.newProject();
        window.selectTab(tabOf(Category::Images));
        for (int i = 0; i < 3; ++i)
            button("cmdObjAdd")->click();
        // Row 1 of 0 to 2 has a neighbour on either side, so a change that lands on the wrong
        // entry shows up.
        list()->setCurrentRow(1);
    }

    // Uses EXPECT_NE because the fatal ASSERT macros only work in functions that return void.
    QPushButton* button(const char* name) {
        auto* b = window.findChild<QPushButton*>(name);
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    // The number in brackets is part of the object name, which findChild compares literally. This
    // is the Images list; the Buttons list is "lstObjects(2)".
    QListWidget* list() { return window.findChild<QListWidget*>("lstObjects(4)"); }
    QString stat(const char* name) { return window.findChild<QLabel*>(name)->text(); }

    // The callback has to close the dialog itself, by Escape or close(), as all the callbacks
    // below do.
    void editWith(const std::function<void(QDialog*)>& edit) {
        editInModal(button("cmdObjEdit"), edit);
    }

    // Must stay declared before the window, which takes it in its initializer: members are built
    // in this order and destroyed in reverse.
    ScriptedPrompts prompts;
    MainWindow window{prompts};
};

TEST_F(MainWindowEditing, EscapeUpdatesTheEntryInPlaceAndTheStatistics) {
    // Read before the edit, to prove afterwards that the entry still carries the same slot and was
    // only renamed.
    const int slot = window.project().list(Category::Images)[1].slot;
    editWith([](QDialog* editor) {
        EXPECT_EQ(editor->objectName(), "frmImage");
        typeInto(control<QLineEdit>(editor, "txtImageID"), "Sky");
        auto* red = control<QLineEdit>(editor, "txtImageRed");
        // Above the cap of 255, so the statistics label below must show the corrected number and
        // not the typed one.
        typeInto(red, "300");
        QTest::keyClick(red, Qt::Key_Escape);
        EXPECT_FALSE(editor->isVisible());
    });
    ASSERT_EQ(list()->count(), 3);
    EXPECT_EQ(list()->item(1)->text(), "Sky");
    EXPECT_EQ(list()->item(1)->data(Qt::UserRole).toInt(), slot);
    EXPECT_EQ(list()->currentRow(), 1);
    EXPECT_EQ(window.project().list(Category::Images)[1].text, "Sky");
    EXPECT_EQ(stat("lblImageStatsTransR"), "Transparent R:  255");
}

TEST_F(MainWindowEditing, TheCloseBoxDoesTheSame) {
    editWith([](QDialog* editor) {
        typeInto(control<QLineEdit>(editor, "txtImageID"), "Cloud");
        editor->close();
    });
    EXPECT_EQ(list()->item(1)->text(), "Cloud");
    EXPECT_EQ(list()->currentRow(), 1);
    EXPECT_EQ(list()->item(0)->text(), "New_Object0");
    EXPECT_EQ(list()->item(2)->text(), "New_Object2");
}

TEST_F(MainWindowEditing, ButtonStatisticsShowTheEditedButton) {
    // The add and edit buttons act on the selected tab, so the tab has to change before the click.
    // The new button becomes current without being selected here.
    window.selectTab(tabOf(Category::Buttons));
    button("cmdObjAdd")->click();
    auto* buttons = window.findChild<QListWidget*>("lstObjects(2)");
    editWith([](QDialog* editor) {
        EXPECT_EQ(editor->objectName(), "frmButton");
        typeInto(control<QLineEdit>(editor, "txtButtonX"), "12");
        // Typed before the hotspot option is clicked, because that click is what has to reset it
        // to 0.
        typeInto(control<QLineEdit>(editor, "txtButtonDisabled"), "1");
        control<QRadioButton>(editor, "optHotspot")->click();
        QTest::keyClick(control<QLineEdit>(editor, "txtButtonX"), Qt::Key_Escape);
    });
    // Choosing the hotspot put an underscore before the default ID "Enter_ID".
    EXPECT_EQ(buttons->item(0)->text(), "_Enter_ID");
    EXPECT_EQ(buttons->currentRow(), 0);
    EXPECT_EQ(stat("lblButtonStatsPosX"), "Button X:  12");
    EXPECT_EQ(stat("lblButtonStatsState"), "Button State: UP"); // Disabled went back to 0
    // The way back: choosing the plain button drops the underscore again, and the disabled state
    // can then be picked and reaches the statistics.
    editWith([](QDialog* editor) {
        control<QRadioButton>(editor, "optButton")->click();
        control<QRadioButton>(editor, "optButtonDisabled")->click();
        editor->close();
    });
    EXPECT_EQ(buttons->item(0)->text(), "Enter_ID");
    EXPECT_EQ(stat("lblButtonStatsState"), "Button State: DISABLED");
}

} // namespace
