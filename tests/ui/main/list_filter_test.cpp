// The filter over the main window's object lists: the entries seen, the count beside the box,
// and every command acting on the entry the user sees selected, never on a hidden one.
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
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace mirelle;

namespace {

const std::vector<std::string> FilteredImageIds = {"Wall",      "door_red", "Floor",
                                                   "DOOR_blue", "window",   "backdoor"};

class ListFilterTest : public ::testing::Test {
protected:
    void SetUp() override {
        Project p = testsupport::freshProject("Filters");
        for (int slot = 0; slot < static_cast<int>(FilteredImageIds.size()); ++slot)
            testsupport::place(p, Category::Images, p.Images, slot,
                               FilteredImageIds[static_cast<std::size_t>(slot)]);
        testsupport::place(p, Category::Fonts, p.Fonts, 0, "Serif");
        testsupport::writeBytes(dir.file("filters.dvb"), testsupport::writeOk(p));
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        window.openProjectFile(dir.file("filters.dvb"));
        window.selectTab(tabOf(Category::Images));
    }

    template <class T = QWidget> T* find(const QString& name) {
        T* w = window.findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QListWidget* images() { return find<QListWidget>("lstObjects(4)"); }
    QLineEdit* filter() { return find<QLineEdit>("txtFilter(4)"); }

    std::vector<std::string> seen() {
        std::vector<std::string> out;
        for (int row = 0; row < images()->count(); ++row)
            if (!images()->isRowHidden(row))
                out.push_back(images()->item(row)->text().toStdString());
        return out;
    }
    // The row of the n-th entry seen (from 0).
    int seenRow(int n) {
        for (int row = 0; row < images()->count(); ++row)
            if (!images()->isRowHidden(row) && n-- == 0)
                return row;
        return -1;
    }
    // A click on the n-th entry seen, as the user makes it.
    void clickSeen(int n) {
        QListWidget* l = images();
        const QRect r = l->visualItemRect(l->item(seenRow(n)));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
    }
    std::vector<std::string> stored() {
        std::vector<std::string> out;
        for (const ListEntry& e : window.project().list(Category::Images))
            out.push_back(e.text);
        return out;
    }
    // The ID the image editor shows when `press` opens it from the list.
    std::string editedId(const std::function<void()>& press) {
        std::string id;
        QTimer::singleShot(0, [&] {
            auto* editor = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(editor, nullptr);
            id = editor->findChild<QLineEdit*>("txtImageID")->text().toStdString();
            editor->reject();
        });
        press();
        return id;
    }

    testsupport::TempFolder dir;
    ScriptedPrompts prompts;
    MainWindow window{prompts};
};

TEST_F(ListFilterTest, CommandsActOnTheEntrySeenSelected) {
    struct Case {
        const char* typed;
        std::vector<std::string> seen;
        const char* count;
        int pick;            // the entry seen that is clicked, edited and removed; -1: none
        const char* removed; // the image the removal takes
    };
    const Case cases[] = {
        {"", FilteredImageIds, "", 2, "Floor"},
        {"zzz", {}, "0 of 6", -1, nullptr},
        {"DOOR", {"door_red", "DOOR_blue", "backdoor"}, "3 of 6", 2, "backdoor"},
        {"r_b", {"DOOR_blue"}, "1 of 6", 0, "DOOR_blue"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        window.openProjectFile(dir.file("filters.dvb"));
        window.selectTab(tabOf(Category::Images));
        QTest::keyClicks(filter(), c.typed);
        EXPECT_EQ(seen(), c.seen);
        EXPECT_EQ(find<QLabel>("lblFilterCount(4)")->text(), c.count);
        // Whatever is current is an entry seen.
        const int current = images()->currentRow();
        if (c.seen.empty())
            EXPECT_EQ(current, -1);
        else
            EXPECT_FALSE(images()->isRowHidden(current));
        if (c.pick < 0) {
            find<QWidget>("cmdObjRemove")->setEnabled(true);
            QTest::keyClick(images(), Qt::Key_Delete);
            EXPECT_EQ(stored(), FilteredImageIds); // nothing seen, nothing removed
            continue;
        }
        clickSeen(c.pick);
        const std::string picked = c.seen[static_cast<std::size_t>(c.pick)];
        EXPECT_EQ(editedId([&] { QTest::keyClick(images(), Qt::Key_Return); }), picked);
        EXPECT_EQ(editedId([&] {
                      QListWidget* l = images();
                      QTest::mouseDClick(l->viewport(), Qt::LeftButton, {},
                                         l->visualItemRect(l->currentItem()).center());
                  }),
                  picked);
        QTest::keyClick(images(), Qt::Key_Delete);
        std::vector<std::string> left = FilteredImageIds;
        std::erase(left, c.removed);
        EXPECT_EQ(stored(), left);
        // The entry now selected is one the user sees, or none is.
        const int next = images()->currentRow();
        EXPECT_TRUE(next < 0 || !images()->isRowHidden(next));
    }
}

TEST_F(ListFilterTest, TheBoxIsNamedByItsListReachedByCtrlFAndClearedByEscape) {
    EXPECT_EQ(filter()->accessibleName(), "Filter Image Objects");
    // Tab goes from the box straight to its list.
    QWidget* next = filter()->nextInFocusChain();
    while (next && !(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    EXPECT_EQ(next, images());

    images()->setFocus();
    QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), filter());
    QTest::keyClicks(filter(), "door");
    EXPECT_EQ(seen().size(), 3u);
    QTest::keyClick(filter(), Qt::Key_Escape);
    EXPECT_EQ(filter()->text(), "");
    EXPECT_EQ(seen(), FilteredImageIds);

    // Ctrl+F on another page goes to that page's filter.
    window.selectTab(tabOf(Category::Fonts));
    QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), find<QLineEdit>("txtFilter(6)"));
}

TEST_F(ListFilterTest, OpeningOrMakingAProjectClearsTheFilters) {
    QTest::keyClicks(filter(), "door");
    window.openProjectFile(dir.file("filters.dvb"));
    EXPECT_EQ(filter()->text(), "");
    EXPECT_EQ(seen(), FilteredImageIds);
    QTest::keyClicks(filter(), "door");
    prompts.names.push_back("Fresh");
    window.newProject();
    EXPECT_EQ(filter()->text(), "");
}

TEST_F(ListFilterTest, ShowingAHiddenObjectClearsTheFilterAndAnAddedOneStaysSeen) {
    QTest::keyClicks(filter(), "door");
    // Undo or a result of Find leads to an object the filter hides: it is shown.
    window.showPlace(tabOf(Category::Images), 0); // "Wall"
    EXPECT_EQ(filter()->text(), "");
    EXPECT_EQ(images()->currentRow(), 0);

    QTest::keyClicks(filter(), "door");
    QTest::keyClick(images(), Qt::Key_Insert);
    const int added = images()->currentRow();
    ASSERT_GE(added, 0);
    EXPECT_FALSE(images()->isRowHidden(added)); // "New_Object…" is seen, and selected
    EXPECT_EQ(find<QLabel>("lblFilterCount(4)")->text(), "4 of 7");
}

} // namespace
