// The type, file and custom filter dialogs: the boxes and their captions, the counts brought
// up to date on closing, and the custom filters over their slots.
#include "generate/engine_files.h"
#include "settings_test_support.h"
#include "ui_support/drag_rows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

using namespace mirelle;
using namespace mirelle::test;

namespace {

// Works the three filter dialogs by mouse and keyboard and checks the results in the widgets, in
// the project's LogSettings and, in some tests, in the text logCfg makes from them. The type and
// file dialogs differ in names, captions and arrays, so a FilterKind describes each and the
// FilterBoxes tests run once per kind. Its filter function gives a span over the project's own
// array, through which a test both sets stored values and sees clicks arrive. The custom filters
// have their own fixture, whose control pointers belong to the dialog now open and must be fetched
// again after each opening.
struct FilterKind {
    const char* name;
    SettingsDialog dialog;
    const char* window;
    const char* caption;
    const char* box;
    std::vector<const char*> captions;
    std::function<std::span<Int16>(LogSettingsRec&)> filter;
    std::function<Int16(const LogSettingsRec&)> count;
};

// GoogleTest finds this overload by its name and parameter type and uses it to print the parameter
// in messages; without it the struct would appear as raw bytes.
void PrintTo(const FilterKind& k, std::ostream* os) {
    *os << k.name;
}

class FilterBoxes : public ::testing::TestWithParam<FilterKind> {
protected:
    // Builds the object name from the kind's box name and the index: chkLogFilter and 2 give
    // chkLogFilter(2).
    QCheckBox* box(QWidget* dialog, std::size_t i) {
        return control<QCheckBox>(dialog, QStringLiteral("%1(%2)").arg(GetParam().box).arg(i));
    }
};

TEST_P(FilterBoxes, AreStackedInIndexOrderWithTheirCaptions) {
    const FilterKind& k = GetParam();
    Project p = newProjectForTest();
    auto dialog = openSettings(k.dialog, p);
    EXPECT_EQ(dialog->objectName(), k.window);
    EXPECT_EQ(dialog->windowTitle(), k.caption);
    // The loop below looks up just the expected boxes, so this count is what would reveal an extra
    // one.
    EXPECT_EQ(dialog->findChildren<QCheckBox*>().size(), k.captions.size());
    // Starting at -1 lets the first box lie at y = 0; each later one must lie strictly lower than
    // the box before it.
    int above = -1;
    for (std::size_t i = 0; i < k.captions.size(); ++i) {
        QCheckBox* b = box(dialog.get(), i);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), k.captions[i]);
        EXPECT_FALSE(b->isChecked()) << i;
        // Mapped to the dialog because a widget's own y() is relative to its parent, and boxes in
        // different parents could not be compared by it.
        const int y = b->mapTo(dialog.get(), QPoint(0, 0)).y();
        EXPECT_GT(y, above) << i;
        above = y;
    }
}

// Starts with 0 and 2 ticked, then unticks 0 and ticks the last box, so closing counts 2: index 2
// and the last. Unticking those two in a second dialog brings the count to 0.
TEST_P(FilterBoxes, ShowTheStoredValuesStoreClicksAndCountOnClosing) {
    const FilterKind& k = GetParam();
    Project p = newProjectForTest();
    std::span<Int16> filter = k.filter(p.LogSettings);
    filter[0] = 1;
    filter[2] = 1;
    auto dialog = openSettings(k.dialog, p);
    EXPECT_TRUE(box(dialog.get(), 0)->isChecked());
    EXPECT_FALSE(box(dialog.get(), 1)->isChecked());
    EXPECT_TRUE(box(dialog.get(), 2)->isChecked());

    QTest::mouseClick(box(dialog.get(), 0), Qt::LeftButton);
    // Taken from the array so that the test fits both kinds; for the seven type filters it is 6.
    const std::size_t last = filter.size() - 1;
    box(dialog.get(), last)->setFocus();
    QTest::keyClick(box(dialog.get(), last), Qt::Key_Space); // Space ticks
    EXPECT_EQ(filter[0], 0);
    EXPECT_EQ(filter[last], 1);
    // Still the new project's 0, although filter[2] was set by hand and two changes have been
    // stored since.
    EXPECT_EQ(k.count(p.LogSettings), 0) << "counted on closing only";

    dialog->close();
    EXPECT_EQ(k.count(p.LogSettings), 2);

    // Unticking every box and closing counts 0.
    dialog = openSettings(k.dialog, p);
    QTest::mouseClick(box(dialog.get(), 2), Qt::LeftButton);
    QTest::mouseClick(box(dialog.get(), last), Qt::LeftButton);
    // Escape, sent to a box and not to the dialog, has to end the dialog with the same counting as
    // close().
    QTest::keyClick(box(dialog.get(), last), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(k.count(p.LogSettings), 0);
}

TEST_P(FilterBoxes, AreClearAfterNewFollowsATickedProject) {
    const FilterKind& k = GetParam();
    Project p = newProjectForTest();
    auto dialog = openSettings(k.dialog, p);
    QTest::mouseClick(box(dialog.get(), 1), Qt::LeftButton);
    dialog->close();
    ScriptedPrompts prompts;
    // Answers for newProject(), which have to be queued before the call: No to its yes, no or
    // cancel question, then the new name.
    prompts.yesNoCancel.push_back(Answer::No);
    prompts.names.push_back("Next");
    newProject(p, prompts);
    // newProject() works on the same p, so a freshly opened dialog shows whether the tick of box 1
    // was cleared there.
    dialog = openSettings(k.dialog, p);
    for (std::size_t i = 0; i < k.captions.size(); ++i)
        EXPECT_FALSE(box(dialog.get(), i)->isChecked()) << i;
}

// The last argument makes the kind's name part of the test name, so names must differ between
// kinds and hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FilterBoxes,
    ::testing::Values(FilterKind{"Types",
                                 SettingsDialog::LogTypes,
                                 "frmLogType",
                                 "Filter Types",
                                 "chkLogFilter",
                                 {"ERR_OK_APP", "ERR_OK_SYS", "ERR_STATUS_APP", "ERR_STATUS_SYS",
                                  "ERR_COMMON_APP", "ERR_COMMON_SYS", "ERR_DEBUG"},
                                 [](LogSettingsRec& l) { return std::span<Int16>(l.TypeFilter); },
                                 [](const LogSettingsRec& l) { return l.TypeFilterCount; }},
                      FilterKind{"Files",
                                 SettingsDialog::LogFiles,
                                 "frmLogFile",
                                 "File Filters",
                                 "chkFileFilter",
                                 {"Application", "Button Manager", "Cursor Manager",
                                  "Image Manager", "Scene Manager", "Sound Manager",
                                  "Sprite Manager", "Text Manager", "Tile Manager", "Timer Manager",
                                  "Video"},
                                 [](LogSettingsRec& l) { return std::span<Int16>(l.FileFilter); },
                                 [](const LogSettingsRec& l) { return l.FileFilterCount; }}),
    [](const auto& info) { return std::string(info.param.name); });

// Box 6 is clicked before box 0, yet Application comes first in the text: the order follows the
// index, not the clicks.
TEST(TypeFilters, DebugAndApplicationTickedBeginLogCfgWithBothPrefixes) {
    Project p = newProjectForTest();
    auto dialog = openSettings(SettingsDialog::LogTypes, p);
    QTest::mouseClick(control<QCheckBox>(dialog.get(), "chkLogFilter(6)"), Qt::LeftButton);
    QTest::mouseClick(control<QCheckBox>(dialog.get(), "chkLogFilter(0)"), Qt::LeftButton);
    dialog->close();
    EXPECT_EQ(p.LogSettings.TypeFilterCount, 2);
    // 32 is the length of the expected text: 4 characters for the count line, then 16 and 12 for
    // the two prefixes, line ends included. What logCfg writes after them is not compared.
    EXPECT_EQ(logCfg(p.LogSettings).substr(0, 32), " 2\r\nApplication: *\r\n!DEBUG!: *\r\n");
}

// The custom filter dialog on a project, with its controls.
class CustomFilters : public ::testing::Test {
protected:
    // Storing the new dialog destroys one still held from before and its controls with it, so the
    // four pointers are looked up again each time.
    void open() {
        dialog = openSettings(SettingsDialog::LogCustom, p, prompts);
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get())); // for the focus and the keys
        name = control<QLineEdit>(dialog.get(), "txtCustomFilterName");
        list = control<QListWidget>(dialog.get(), "lstCustomFilter");
        create = control<QPushButton>(dialog.get(), "cmdCustomCreateFilter");
        remove = control<QPushButton>(dialog.get(), "cmdCustomRemove");
    }
    // Closing first means the next dialog is filled from the project, so what it shows is what was
    // stored and not what the old widgets held.
    void reopen() {
        dialog->close();
        open();
    }
    void createFilter(const QString& text) {
        typeInto(name, text);
        QTest::mouseClick(create, Qt::LeftButton);
    }
    // Clicks the middle of the row on the viewport, since visualItemRect() gives viewport
    // coordinates. The row must exist, as item() returns null outside the list, and be in view for
    // the click to land on it.
    void select(int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }
    std::vector<std::string> shown() const {
        std::vector<std::string> out;
        for (int i = 0; i < list->count(); ++i)
            out.push_back(list->item(i)->text().toStdString());
        return out;
    }
    // Reads the slot each row carries in its user data, since a row's position does not tell its
    // slot once a freed slot has been used again.
    std::vector<int> slotsShown() const {
        std::vector<int> out;
        for (int i = 0; i < list->count(); ++i)
            out.push_back(list->item(i)->data(Qt::UserRole).toInt());
        return out;
    }

    // Members are destroyed in reverse order, so the dialog goes before the prompts and the
    // project it was opened with.
    Project p = newProjectForTest();
    ScriptedPrompts prompts;
    std::unique_ptr<QDialog> dialog;
    // These four are found inside the dialog by open() and are null until it has run.
    QLineEdit* name = nullptr;
    QListWidget* list = nullptr;
    QPushButton* create = nullptr;
    QPushButton* remove = nullptr;
};

TEST_F(CustomFilters, OpenEmptyWithBothButtonsDisabled) {
    open();
    EXPECT_EQ(dialog->objectName(), "frmLogCustom");
    EXPECT_EQ(dialog->windowTitle(), "Custom Filters");
    EXPECT_EQ(control<QGroupBox>(dialog.get(), "frmCustomFilterName")->title(), "Filter Name");
    EXPECT_EQ(create->text(), "Create Filter");
    EXPECT_EQ(remove->text(), "Delete Filter");
    EXPECT_EQ(name->text(), "");
    EXPECT_EQ(list->count(), 0);
    EXPECT_FALSE(create->isEnabled());
    EXPECT_FALSE(remove->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), name);
}

TEST_F(CustomFilters, CreateIsEnabledExactlyWhileTheNameBoxIsNotEmpty) {
    open();
    typeInto(name, "L");
    EXPECT_TRUE(create->isEnabled());
    QTest::keyClick(name, Qt::Key_Backspace);
    EXPECT_FALSE(create->isEnabled());
    typeInto(name, "Level 2 load");
    EXPECT_TRUE(create->isEnabled());
    QTest::mouseClick(create, Qt::LeftButton);
    // The box is emptied for the next name, and keeps the focus.
    EXPECT_EQ(name->text(), "");
    EXPECT_FALSE(create->isEnabled());
    EXPECT_TRUE(remove->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), name);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Level 2 load"}));
    // The new entry is both current and selected, so it can be deleted without a click in the
    // list.
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_TRUE(list->item(0)->isSelected());
    EXPECT_TRUE(p.LogSettings.CustomFilter[0].InUse);
    EXPECT_EQ(p.LogSettings.CustomFilter[0].Name, "Level 2 load");
}

// Deleting A frees slot 0 and D takes it, but in the open dialog D stands last, so the rows B, C,
// D carry slots 1, 2, 0. Reopening lists the filters by slot, which puts D first.
TEST_F(CustomFilters, ANewFilterTakesTheLowestFreeSlotAndIsShownLast) {
    open();
    for (const char* n : {"A", "B", "C"})
        createFilter(n);
    select(0);
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_EQ(shown(), (std::vector<std::string>{"B", "C"}));
    createFilter("D");
    EXPECT_EQ(shown(), (std::vector<std::string>{"B", "C", "D"}));
    EXPECT_EQ(slotsShown(), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(list->currentRow(), 2);

    reopen();
    EXPECT_EQ(p.LogSettings.CustomFilterCount, 3);
    EXPECT_EQ(shown(), (std::vector<std::string>{"D", "B", "C"}));
    EXPECT_EQ(list->currentRow(), -1) << "no entry is selected on opening";
    // The button goes by whether the list has entries, not by whether one is selected; the next
    // test clicks it with nothing selected.
    EXPECT_TRUE(remove->isEnabled());
    // log.cfg lists them in slot order, after the count of file and custom filters.
    EXPECT_EQ(logCfg(p.LogSettings), " 0\r\n 3\r\nD*\r\nB*\r\nC*\r\n");
}

TEST_F(CustomFilters, DeleteSelectsTheNextOrThePreviousAndNothingWithoutASelection) {
    open();
    for (const char* n : {"A", "B", "C", "D"})
        createFilter(n);
    // Creating leaves the newest entry selected, so the dialog is reopened to get a filled list
    // without a selection.
    reopen();
    // Opened: none selected, so Delete does nothing, even after tabbing into the list.
    QTest::mouseClick(remove, Qt::LeftButton);
    // A list that gains the focus can make its first row current without selecting it. Deletion
    // has to go by the selection, or A would be lost here.
    list->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_EQ(list->count(), 4);

    select(1);
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_EQ(shown(), (std::vector<std::string>{"A", "C", "D"}));
    EXPECT_EQ(list->currentRow(), 1); // the entry now at its place

    select(2);
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_EQ(shown(), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(list->currentRow(), 1); // the last went: the one before it

    // No row is clicked from here on: the key removes C, selected by the deletion before, and the
    // button then removes A, selected in its turn.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Delete); // the key does what the button does
    EXPECT_EQ(shown(), (std::vector<std::string>{"A"}));
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_EQ(list->count(), 0);
    EXPECT_FALSE(remove->isEnabled());
    EXPECT_FALSE(p.LogSettings.CustomFilter[0].InUse);

    dialog->close();
    EXPECT_EQ(p.LogSettings.CustomFilterCount, 0);
    EXPECT_EQ(logCfg(p.LogSettings), " 0\r\n 0\r\n");
}

TEST_F(CustomFilters, ADraggedFilterTradesPlacesWithTheFiltersItPasses) {
    open();
    for (const char* n : {"A", "B", "C", "D", "E"})
        createFilter(n);
    reopen();
    // Dropped on the lower half of row 2, A lands after C. B and C each move up one slot, and
    // slots 3 and 4 keep D and E.
    EXPECT_TRUE(dragRow(list, 0, onRow(list, 2, Half::Lower)));
    EXPECT_EQ(shown(), (std::vector<std::string>{"B", "C", "A", "D", "E"}));
    EXPECT_EQ(slotsShown(), (std::vector<int>{0, 1, 2, 3, 4})); // each row keeps its slot
    EXPECT_EQ(list->currentRow(), 2);
    // The upper half of row 0 means before it, so E takes slot 0 and the four filters it passes
    // each move down one.
    EXPECT_TRUE(dragRow(list, 4, onRow(list, 0, Half::Upper)));
    EXPECT_EQ(shown(), (std::vector<std::string>{"E", "B", "C", "A", "D"}));
    EXPECT_EQ(list->currentRow(), 0);
    // Only the dialog's own entries are taken.
    QMimeData text;
    text.setText("F");
    EXPECT_FALSE(dropOn(list, &text, onRow(list, 0, Half::Upper), belowTheLast(list)));

    // The moved filter is the selected one: the key deletes it.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(shown(), (std::vector<std::string>{"B", "C", "A", "D"}));
    // Deleting E left slot 0 free and the others in slots 1 to 4, so listing by slot gives the
    // same order as before closing.
    reopen();
    EXPECT_EQ(shown(), (std::vector<std::string>{"B", "C", "A", "D"}));
    EXPECT_EQ(logCfg(p.LogSettings), " 0\r\n 4\r\nB*\r\nC*\r\nA*\r\nD*\r\n");
}

TEST_F(CustomFilters, FiftyFiltersAreTheLimit) {
    for (int i = 0; i < CustomFilterLimit; ++i)
        p.LogSettings.CustomFilter[i] = {true, "F" + std::to_string(i)};
    // Set by hand along with the slots, because no dialog has been closed yet to count them.
    p.LogSettings.CustomFilterCount = CustomFilterLimit;
    const auto before = p.LogSettings.CustomFilter;
    open();
    ASSERT_EQ(list->count(), 50);
    createFilter("One more");
    // Exactly one request, the message, which also makes asked[0] below valid.
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].kind, "message");
    EXPECT_EQ(prompts.asked[0].text, "No space left for filters! (Max 50)");
    EXPECT_EQ(prompts.asked[0].title, "Object Overload");
    EXPECT_EQ(prompts.asked[0].icon, MessageIcon::Critical);
    EXPECT_EQ(list->count(), 50);
    // Filters fill slots 0 to 49, so 50 is the first index past the limit, where a check off by
    // one would have put the new filter.
    EXPECT_FALSE(p.LogSettings.CustomFilter[50].InUse);
    for (int i = 0; i < CustomFilterLimit; ++i)
        EXPECT_EQ(p.LogSettings.CustomFilter[i].Name, before[i].Name);

    // One deleted, one can be created again, in the freed slot.
    select(10);
    QTest::mouseClick(remove, Qt::LeftButton);
    createFilter("One more");
    // Still just the earlier refusal, so this creation went through without a message.
    EXPECT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(p.LogSettings.CustomFilter[10].Name, "One more");
    EXPECT_FALSE(p.LogSettings.CustomFilter[50].InUse);
}

TEST_F(CustomFilters, EnterCreatesAndWhatTheFilesCannotHoldIsRefused) {
    open();
    name->setFocus();
    // The two quotes are refused as single keys, and the letters around them stay.
    QTest::keyClicks(name, "Say \"hi\"");
    EXPECT_EQ(name->text(), "Say hi");
    QApplication::clipboard()->setText("two\nlines");
    // Text with a line break is refused as a whole, not cut at the break, so not even "two" is
    // added.
    name->paste();
    EXPECT_EQ(name->text(), "Say hi");
    name->insert(QString::fromUtf8("\u4e2d\u00e9")); // é has a byte, 中 has none
    EXPECT_EQ(name->text(), "Say hi");
    // Accepted on its own, though the insert above lost it together with the character that has no
    // byte.
    name->insert(QString::fromUtf8("\u00e9"));
    QTest::keyClick(name, Qt::Key_Return);
    ASSERT_EQ(list->count(), 1);
    // Stored as the single byte E9, not as the two bytes it has in UTF-8.
    EXPECT_EQ(p.LogSettings.CustomFilter[0].Name, "Say hi\xe9");
    // Return in a dialog can also press a default button or accept the dialog; here it must create
    // the filter and leave the window open.
    EXPECT_TRUE(dialog->isVisible());
}

} // namespace
