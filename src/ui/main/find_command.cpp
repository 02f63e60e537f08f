#include "find_command.h"

#include "find_window.h"

#include <QAction>
#include <QUndoStack>

namespace mirelle {

FindCommand::FindCommand(const Project& project, QAction* command, QUndoStack* steps,
                         std::function<void(int tab, int entry)> showPlace, QWidget* parent)
    : QObject(parent)
    , project_(project)
    , steps_(steps)
    , showPlace_(std::move(showPlace))
    , parent_(parent) {
    connect(command, &QAction::triggered, this, &FindCommand::run);
}

void FindCommand::run() {
    if (!window_) {
        // A result names its object by slot: its entry is looked up when it is activated, as
        // the list may have changed since.
        window_ = new FindWindow(
            project_,
            [this](int tab, int slot) {
                int entry = -1;
                if (tab >= 2 && tab <= 10) {
                    const ObjectList& list = project_.list(static_cast<Category>(tab));
                    for (int row = 0; row < static_cast<int>(list.size()); ++row)
                        if (list[static_cast<std::size_t>(row)].slot == slot)
                            entry = row;
                }
                showPlace_(tab, entry);
            },
            parent_);
        connect(steps_, &QUndoStack::indexChanged, window_, [this] {
            if (window_->isVisible())
                window_->find();
        });
    }
    window_->find();
    window_->show();
    window_->raise();
    window_->activateWindow();
    window_->focusBox();
}

} // namespace mirelle
