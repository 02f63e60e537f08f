#pragma once
// Edit > Find in Project (Ctrl+Shift+F): the Find window, made at the first use and then shown
// again with its box ready for a new search; while it is open, each step the project takes
// finds again.

#include "model/project_model.h"

#include <QObject>
#include <functional>

class QAction;
class QUndoStack;
class QWidget;

namespace mirelle {

class FindWindow;

class FindCommand final : public QObject {
    Q_OBJECT
public:
    // showPlace(tab, entry) shows a tab and selects its list entry (-1: none).
    FindCommand(const Project& project, QAction* command, QUndoStack* steps,
                std::function<void(int tab, int entry)> showPlace, QWidget* parent);

    void run();
    FindWindow* window() const { return window_; }

private:
    const Project& project_;
    QUndoStack* steps_;
    std::function<void(int, int)> showPlace_;
    QWidget* parent_;
    FindWindow* window_ = nullptr;
};

} // namespace mirelle
