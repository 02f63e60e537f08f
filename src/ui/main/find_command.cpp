/*
 * Ties one menu action to a single Find window: run() makes it if needed, searches, then brings it
 * to the front.
 */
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
        window_ = new FindWindow(project_, showPlace_, parent_);
        // A hidden window is not searched at each step; run() searches again before showing it.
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
