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

} // namespace
