// A list box shown again keeps the items whose entry is unchanged; what it shows and what
// each item carries must still be the entries, exactly, whatever they were before.
#include "platform/entry_list.h"

#include <QListWidget>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace mirelle;

namespace {

std::vector<ListEntry> shown(const QListWidget& list) {
    std::vector<ListEntry> out;
    for (int row = 0; row < list.count(); ++row)
        out.push_back(
            {list.item(row)->text().toStdString(), list.item(row)->data(Qt::UserRole).toInt()});
    return out;
}

TEST(ShowEntries, ShowsExactlyTheEntriesWhateverTheListHeldBefore) {
    using Entries = std::vector<ListEntry>;
    const Entries start = {{"Door", 0}, {"Key", 1}, {"Lamp", 2}, {"Map", 3}};
    const Entries cases[] = {
        {},                                                              // emptied
        {{"Door", 0}, {"Key", 1}},                                       // shorter
        {{"Door", 0}, {"Key", 1}, {"Lamp", 2}, {"Map", 3}, {"Rope", 5}}, // longer
        {{"Door", 0}, {"Lamp", 2}, {"Map", 3}},             // one removed in the middle
        {{"Door", 0}, {"Kez", 1}, {"Lamp", 2}, {"Map", 3}}, // one renamed
        {{"Door", 0}, {"Key", 4}, {"Lamp", 2}, {"Map", 3}}, // same text, other slot
        {{"Map", 3}, {"Lamp", 2}, {"Key", 1}, {"Door", 0}}, // reordered
    };
    for (const Entries& next : cases) {
        QListWidget list;
        showEntries(&list, start);
        list.setCurrentRow(2);
        QSignalSpy changed(&list, &QListWidget::currentRowChanged);
        showEntries(&list, next);
        EXPECT_EQ(shown(list), next) << next.size();
        // As a list filled afresh: nothing current or selected, and nothing reported.
        EXPECT_EQ(list.currentRow(), -1);
        EXPECT_TRUE(list.selectedItems().isEmpty());
        EXPECT_EQ(changed.count(), 0);
    }
}

// Every list that removes entries shows it this one way: the item goes unreported, then
// exactly one of the two follow-ups runs, so the statistics and buttons are never left stale.
TEST(ShowRemoval, TakesTheItemQuietlyThenSelectsTheNextOrTellsTheListIsEmpty) {
    struct Case {
        std::vector<ListEntry> entries;
        int row;
        int next; // as the removal gave it
        std::vector<ListEntry> left;
    };
    const Case cases[] = {
        {{{"Door", 0}, {"Key", 1}, {"Lamp", 2}}, 1, 1, {{"Door", 0}, {"Lamp", 2}}}, // middle
        {{{"Door", 0}, {"Key", 1}}, 1, 0, {{"Door", 0}}},                           // last
        {{{"Door", 0}}, 0, -1, {}},                                                 // only
    };
    for (const Case& c : cases) {
        QListWidget list;
        showEntries(&list, c.entries);
        list.setCurrentRow(c.row);
        QSignalSpy changed(&list, &QListWidget::currentRowChanged);
        std::vector<int> selected;
        int emptied = 0;
        showRemoval(
            &list, c.row, c.next, [&](int row) { selected.push_back(row); }, [&] { ++emptied; });
        EXPECT_EQ(shown(list), c.left) << c.row;
        EXPECT_EQ(changed.count(), 0) << c.row;
        EXPECT_EQ(selected, c.next >= 0 ? std::vector<int>{c.next} : std::vector<int>{});
        EXPECT_EQ(emptied, c.next >= 0 ? 0 : 1);
    }
}

} // namespace
