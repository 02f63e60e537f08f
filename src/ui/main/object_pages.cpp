#include "object_pages.h"

#include "app_page.h"
#include "model/object_lists.h"
#include "object_page.h"
#include "platform/entry_list.h"

#include <QListWidget>
#include <QStackedWidget>

namespace mirelle {

ObjectPages::ObjectPages(const Project& project, QStackedWidget* panels, QObject* parent)
    : QObject(parent)
    , project_(project)
    , panels_(panels) {}

void ObjectPages::ensure() {
    if (frames_[LogTab])
        return;
    for (const CategoryPage& categoryPage : categoryPages()) {
        auto* objectPage = new ObjectPage(categoryPage, panels_);
        const int tab = tabOf(categoryPage.category);
        frames_[tab] = objectPage;
        QListWidget* l = objectPage->list();
        connect(l, &QListWidget::currentRowChanged, this, [this, tab] { showSelected(tab); });
        connect(l, &QListWidget::itemClicked, this, [this, tab] { showSelected(tab); });
        keepCurrentSelected(l);
    }
    frames_[LogTab] = makeLogPage(panels_);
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
    return page(tab)->list();
}

void ObjectPages::selectEntry(int tab, int row) {
    selectRowQuietly(list(tab), row);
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
    const int previous = l->currentRow();
    const ObjectList& entries = project_.list(categoryOf(tab));
    showEntries(l, entries);
    if (entries.empty() || !keepSelection) {
        // A list refilled or emptied has no object to show.
        page(tab)->showCover();
        return;
    }
    if (previous >= 0)
        selectRowQuietly(l, std::min(previous, static_cast<int>(entries.size()) - 1));
}

} // namespace mirelle
