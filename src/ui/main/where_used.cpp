/*
 * Offers one command on the menu and on the object lists, and opens a window of places for the
 * selected entry. When triggered, it reads the shown tab and current row, finds the matching
 * project entry and passes its category and slot to the window. The window is created once and
 * refilled at each use.
 */
#include "where_used.h"

#include "object_pages.h"
#include "where_used_window.h"

#include <QAction>
#include <QListWidget>

namespace mirelle {

WhereUsed::WhereUsed(const Project& project, Prompts& prompts, ObjectPages& pages, QAction* command,
                     std::function<int()> shownTab,
                     std::function<void(int tab, int entry)> showPlace, QWidget* parent)
    : QObject(parent)
    , project_(project)
    , prompts_(prompts)
    , pages_(pages)
    , command_(command)
    , shownTab_(std::move(shownTab))
    , showPlace_(std::move(showPlace))
    , parent_(parent) {
    connect(command_, &QAction::triggered, this, &WhereUsed::run);
    // A right click or the menu key on an entry offers the command; the press selects the
    // entry first, so the command acts on the one under the pointer.
    connect(&pages_, &ObjectPages::built, this, [this] {
        for (int tab = FirstObjectTab; tab <= LastObjectTab; ++tab) {
            QListWidget* list = pages_.list(tab);
            list->setContextMenuPolicy(Qt::ActionsContextMenu);
            list->addAction(command_);
        }
    });
}

void WhereUsed::run() {
    // The tab is checked before it is used to fetch a list or category, as it may not be an object
    // tab.
    const int tab = shownTab_();
    const int row = isObjectTab(tab) ? pages_.list(tab)->currentRow() : -1;
    const ObjectList* entries = isObjectTab(tab) ? &project_.list(categoryOf(tab)) : nullptr;
    // A row of -1 means nothing is selected. The upper bound guards the index below, which relies
    // on list rows and project entries having the same order.
    if (entries == nullptr || row < 0 || row >= static_cast<int>(entries->size())) {
        prompts_.showMessage("Select an object on one of the object tabs first: Where Used lists "
                             "the places that name it.",
                             "Where Used", MessageIcon::Information);
        return;
    }
    if (!window_)
        window_ = new WhereUsedWindow(project_, showPlace_, parent_);
    // The slot is passed rather than the row, since a row is only a position in the list. Filling
    // comes before showing, so the earlier object's results do not appear first.
    window_->showFor(categoryOf(tab), (*entries)[static_cast<std::size_t>(row)].slot);
    window_->show();
    // The window may be open already behind others, where show alone would not bring it forward.
    window_->raise();
    window_->activateWindow();
}

} // namespace mirelle
