#pragma once
// Edit > Where Used (Ctrl+U), also in the context menu of every object list: the places that
// name the selected object, in the Where Used window, made at the first use and then shown
// again.

#include "model/project_model.h"
#include "model/prompts.h"

#include <QObject>
#include <functional>

class QAction;
class QWidget;

namespace mirelle {

class ObjectPages;
class WhereUsedWindow;

class WhereUsed : public QObject {
    Q_OBJECT
public:
    // `command` is the menu's item, which the lists' context menus offer too; `shownTab` tells
    // the shown tab, `showPlace(tab, entry)` leads to a place. The window opens over `parent`.
    WhereUsed(const Project& project, Prompts& prompts, ObjectPages& pages, QAction* command,
              std::function<int()> shownTab, std::function<void(int tab, int entry)> showPlace,
              QWidget* parent);

    void run();

private:
    const Project& project_;
    Prompts& prompts_;
    ObjectPages& pages_;
    QAction* command_;
    std::function<int()> shownTab_;
    std::function<void(int, int)> showPlace_;
    QWidget* parent_;
    WhereUsedWindow* window_ = nullptr;
};

} // namespace mirelle
