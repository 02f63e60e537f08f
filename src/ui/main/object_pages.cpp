/*
 * Builds the pages on first need and keeps their lists, filters and statistics in step with a
 * project it only reads. frame, page and list go through ensure, so asking for a page is enough to
 * create them. frames_ is indexed by tab number. The user's selections arrive through list
 * signals, while selections made by code block those signals and update the statistics directly.
 */
#include "object_pages.h"

#include "app_page.h"
#include "model/object_lists.h"
#include "object_page.h"
#include "platform/entry_list.h"
#include "platform/list_filter.h"

#include <QLineEdit>
#include <QListWidget>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <algorithm>

namespace mirelle {

ObjectPages::ObjectPages(const Project& project, QStackedWidget* panels, QObject* parent)
    : QObject(parent)
    , project_(project)
    , panels_(panels) {
    connect(new QShortcut(QKeySequence::Find, panels->window()), &QShortcut::activated, this,
            [this] {
                // On a panel that is not an ObjectPage the key does nothing.
                if (auto* shown = qobject_cast<ObjectPage*>(panels_->currentWidget())) {
                    shown->filter()->box()->setFocus(Qt::ShortcutFocusReason);
                    shown->filter()->box()->selectAll();
                }
            });
}

void ObjectPages::ensure() {
    // The log page is stored last, so its pointer tells that the build is complete. Until then
    // nothing in the loop may call page or list, which would start a second build.
    if (frames_[LogTab])
        return;
    for (const CategoryPage& categoryPage : categoryPages()) {
        auto* objectPage = new ObjectPage(categoryPage, panels_);
        const int tab = tabOf(categoryPage.category);
        frames_[tab] = objectPage;
        QListWidget* l = objectPage->list();
        connect(l, &QListWidget::currentRowChanged, this, [this, tab](int row) {
            // The filter hid the entry and left none seen: nothing is selected.
            if (row < 0)
                page(tab)->showCover();
            else
                showSelected(tab);
        });
        // A click on the entry that is already current changes no row, so the signal above stays
        // silent and the statistics are shown from here.
        connect(l, &QListWidget::itemClicked, this, [this, tab] { showSelected(tab); });
        keepCurrentSelected(l);
    }
    frames_[LogTab] = makeLogPage(panels_);
    // Added by tab number, whatever order categoryPages has. built() follows once every frame is
    // stored, so its receivers can call list.
    for (int tab = FirstObjectTab; tab <= LogTab; ++tab)
        panels_->addWidget(frames_[tab]);
    emit built();
}

QWidget* ObjectPages::frame(int tab) {
    ensure();
    return frames_[tab];
}

ObjectPage* ObjectPages::page(int tab) {
    ensure();
    return isObjectTab(tab) ? static_cast<ObjectPage*>(frames_[tab]) : nullptr;
}

QListWidget* ObjectPages::list(int tab) {
    // The tab must be an object tab: page gives nullptr for others.
    return page(tab)->list();
}

void ObjectPages::selectEntry(int tab, int row) {
    QListWidget* l = list(tab);
    if (row >= 0 && row < l->count() && l->isRowHidden(row))
        page(tab)->filter()->clear();
    // The list does not report this change, so the statistics or the cover are set explicitly
    // below.
    selectRowQuietly(l, row);
    if (row < 0)
        page(tab)->showCover();
    else
        showSelected(tab);
}

void ObjectPages::selectFirstSeen(int tab) {
    if (const int row = nearestSeenRow(list(tab), 0); row >= 0)
        selectEntry(tab, row);
}

std::vector<int> ObjectPages::selectedEntries(int tab) {
    QListWidget* l = list(tab);
    const int size = static_cast<int>(project_.list(categoryOf(tab)).size());
    std::vector<int> rows;
    for (const QListWidgetItem* item : l->selectedItems())
        if (const int row = l->row(item); !item->isHidden() && row < size)
            rows.push_back(row);
    // selectedItems promises no order: rows picked as 7, 2, 5 are returned as 2, 5, 7.
    std::sort(rows.begin(), rows.end());
    if (rows.empty() && l->currentRow() >= 0 && l->currentRow() < size &&
        !l->currentItem()->isHidden())
        rows.push_back(l->currentRow());
    return rows;
}

void ObjectPages::selectEntries(int tab, const std::vector<int>& rows) {
    if (rows.empty())
        return;
    QListWidget* l = list(tab);
    {
        // Without the block, each change of the current row would show statistics; now they are
        // shown once, at the end. Making the last row current also drops the old selection, and
        // the loop then adds the others: rows 1, 3, 4 leave 4 current.
        const QSignalBlocker block(l);
        l->setCurrentRow(rows.back(), QItemSelectionModel::ClearAndSelect);
        for (const int row : rows)
            if (QListWidgetItem* item = l->item(row))
                item->setSelected(true);
    }
    showSelected(tab);
}

void ObjectPages::showSelected(int tab) {
    const int row = list(tab)->currentRow();
    const ObjectList& entries = project_.list(categoryOf(tab));
    if (row < 0 || row >= static_cast<int>(entries.size()))
        return;
    updateStats(categoryOf(tab), entries[row].slot);
}

void ObjectPages::updateStats(Category c, int slot) {
    ObjectPage* p = page(tabOf(c));
    if (headerOf(project_, c, slot).IsNew) {
        p->showCover();
        return;
    }
    p->showStats(objectStats(project_, c, slot));
}

void ObjectPages::rebuildList(int tab, bool keepSelection) {
    QListWidget* l = list(tab);
    // Read before the refill, which loses the current row.
    const int previous = l->currentRow();
    const ObjectList& entries = project_.list(categoryOf(tab));
    if (!keepSelection)
        page(tab)->filter()->clear();
    showEntries(l, entries);
    if (entries.empty() || !keepSelection) {
        // A list refilled or emptied has no object to show.
        page(tab)->showCover();
        return;
    }
    // Only the row is restored; the statistics stay as they are until showSelected is called.
    if (previous >= 0)
        selectRowQuietly(l, nearestSeenRow(l, previous));
}

} // namespace mirelle
