#pragma once
// The object buttons under the category pages, "Add Object", "Edit Properties" and "Remove
// Object", with the keys of the lists that press them. Each command acts on the shown page's
// list and is one undoable step.

#include "model/project_model.h"
#include "model/prompts.h"

#include <QObject>
#include <functional>
#include <optional>
#include <vector>

class QListWidget;
class QPushButton;
class QWidget;

namespace mirelle {

class ObjectPages;
class UndoHistory;

class ObjectCommands : public QObject {
    Q_OBJECT
public:
    // `shownTab` tells which tab of the window's strip is shown. The buttons are made in
    // `parent`; the editors open over its window.
    ObjectCommands(Project& project, Prompts& prompts, UndoHistory& history, ObjectPages& pages,
                   std::function<int()> shownTab, QWidget* parent);

    // The row of buttons fraButtons, hidden until an object page is shown.
    QWidget* buttons() const { return buttons_; }

    // A double click on the list's entry edits it; Insert adds, Delete removes, Enter edits.
    void attachList(int tab, QListWidget* list);
    // Tab goes through the shown page to the buttons below it, as the window reads: the pages
    // come last into the window's focus chain, so the buttons move to its end.
    void orderTabs();

    // Remove Object is offered while the shown list has entries; Edit Properties once a
    // project is open.
    void enableRemove(bool enabled);
    void enableEdit();

    void addObject();
    void editObject();
    void removeObject();

private:
    // The entry the buttons act on: the selected one of the shown category's list.
    struct Selection {
        int tab;
        Category category;
        QListWidget* list;
        int row;
    };
    std::optional<Selection> selection();
    // Remove Object over several selected entries: one question, one step.
    void removeObjects(int tab, Category c, const std::vector<int>& entries);
    // The list has no entry left.
    void showEmptied(int tab);

    Project& project_;
    Prompts& prompts_;
    UndoHistory& history_;
    ObjectPages& pages_;
    std::function<int()> shownTab_;
    QWidget* window_;
    QWidget* buttons_;
    QPushButton* add_;
    QPushButton* edit_;
    QPushButton* remove_;
};

} // namespace mirelle
