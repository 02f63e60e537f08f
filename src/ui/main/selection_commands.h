#pragma once
// The Edit menu's commands over the selected objects of the shown list: Select All,
// Duplicate, and Copy, Cut and Paste through the clipboard, so that objects go from one
// project to another. Each change is one undoable step.

#include "model/project_model.h"
#include "model/prompts.h"

#include <QObject>
#include <functional>

class QAction;
class QWidget;

namespace mirelle {

class ObjectPages;
class UndoHistory;

struct SelectionActions {
    QAction* selectAll;
    QAction* duplicate;
    QAction* copy;
    QAction* cut;
    QAction* paste;
};

class SelectionCommands : public QObject {
    Q_OBJECT
public:
    // `removeSelected` is Remove Object, which Cut runs after copying.
    SelectionCommands(Project& project, Prompts& prompts, UndoHistory& history, ObjectPages& pages,
                      const SelectionActions& actions, std::function<int()> shownTab,
                      std::function<void()> removeSelected, QWidget* parent);

    // Once a project is open the commands are offered.
    void enable();

    void selectAll();
    void duplicate();
    void copy();
    void cut();
    void paste();

signals:
    // Objects were added to the shown list.
    void listChanged();

private:
    // The shown object tab, or 0 when none is shown.
    int objectTab() const;
    bool copyToClipboard(int tab);

    Project& project_;
    Prompts& prompts_;
    UndoHistory& history_;
    ObjectPages& pages_;
    SelectionActions actions_;
    std::function<int()> shownTab_;
    std::function<void()> removeSelected_;
};

} // namespace mirelle
