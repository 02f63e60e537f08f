/*
 * Turns the buttons, list keys and double clicks into undoable changes of the project. A command
 * asks shownTab_ for the tab, maps it to a category, and describes what it will touch in a
 * ChangeScope before the change runs. The project changes first, then the list widget and the
 * statistics follow through ObjectPages. A widget row and its entry in project_.list(c) share one
 * index, while the object itself is found by the entry's slot.
 */
#include "object_commands.h"

#include "model/object_copies.h"
#include "model/object_lists.h"
#include "model/object_rename.h"
#include "object_page.h"
#include "object_pages.h"
#include "platform/entry_list.h"
#include "platform/text_conversion.h"
#include "projectfile/project_format.h"
#include "ui/editors/editor_registry.h"
#include "undo_history.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>

namespace mirelle {

ObjectCommands::ObjectCommands(Project& project, Prompts& prompts, UndoHistory& history,
                               ObjectPages& pages, std::function<int()> shownTab, QWidget* parent)
    : QObject(parent)
    , project_(project)
    , prompts_(prompts)
    , history_(history)
    , pages_(pages)
    , shownTab_(std::move(shownTab))
    , window_(parent->window())
    , buttons_(new QWidget(parent)) {
    buttons_->setObjectName("fraButtons");
    add_ = new QPushButton("Add Object", buttons_);
    add_->setObjectName("cmdObjAdd");
    edit_ = new QPushButton("Edit Properties", buttons_);
    edit_->setObjectName("cmdObjEdit");
    remove_ = new QPushButton("Remove Object", buttons_);
    remove_->setObjectName("cmdObjRemove");
    auto* buttonRow = new QHBoxLayout(buttons_);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addWidget(add_);
    buttonRow->addWidget(edit_);
    buttonRow->addWidget(remove_);
    buttonRow->addStretch(1);
    // No object is selected yet. enableEdit, enableRemove or the first successful addObject turns
    // these on.
    edit_->setEnabled(false);
    remove_->setEnabled(false);
    buttons_->hide();
    connect(add_, &QPushButton::clicked, this, &ObjectCommands::addObject);
    connect(edit_, &QPushButton::clicked, this, &ObjectCommands::editObject);
    connect(remove_, &QPushButton::clicked, this, &ObjectCommands::removeObject);
}

void ObjectCommands::attachList(int tab, QListWidget* list) {
    // editObject asks shownTab_ again instead of using the captured tab, so this relies on the
    // double-clicked list being on the shown page.
    connect(list, &QListWidget::itemDoubleClicked, this, [this, tab] {
        pages_.showSelected(tab);
        editObject();
    });
    pressButtonsByKeys(list, {{Qt::Key_Insert, add_},
                              {Qt::Key_Delete, remove_},
                              {Qt::Key_Return, edit_},
                              {Qt::Key_Enter, edit_}});
}

void ObjectCommands::orderTabs() {
    QWidget* last = remove_;
    // The focus chain is a ring, so the walk ends at the window or back at Add Object, and last is
    // the widget just before that point. With the chain add, edit, remove, list, last is the list
    // and the order becomes list, add, edit, remove. If nothing follows remove_, last stays
    // remove_ and the three calls restore add, edit, remove. Run it after the pages are built, or
    // their widgets are not in the chain yet.
    for (QWidget* w = remove_->nextInFocusChain(); w != window_ && w != add_;
         w = w->nextInFocusChain())
        last = w;
    QWidget::setTabOrder(last, add_);
    QWidget::setTabOrder(add_, edit_);
    QWidget::setTabOrder(edit_, remove_);
}

void ObjectCommands::enableRemove(bool enabled) {
    remove_->setEnabled(enabled);
}

void ObjectCommands::enableEdit() {
    edit_->setEnabled(true);
}

void ObjectCommands::addObject() {
    const int t = shownTab_();
    if (!isObjectTab(t))
        return;
    const Category c = categoryOf(t);
    // Stays empty when no slot is free, and then no step reaches the history. The slot is looked
    // up before the step because the scope has to name it. The label is also made beforehand: with
    // the counter at 4 it reads Add Object 'New_Object4'.
    std::optional<int> row;
    if (const auto slot = freeSlot(project_, c))
        history_.run(QStringLiteral("Add Object 'New_Object%1'").arg(project_.NewObjectCounter),
                     ChangeScope::newObject(c, *slot),
                     [&](Project& p) { row = addNewObject(p, c); });
    if (!row) { // the list is at its capacity
        prompts_.showMessage(std::string(overloadMessage(c)), "Object Overload",
                             MessageIcon::Critical);
        return;
    }
    // The widget needs the new row before selectEntry can find it.
    insertEntry(pages_.list(t), *row, project_.list(c)[*row]);
    pages_.selectEntry(t, *row);
    remove_->setEnabled(true);
    edit_->setEnabled(true);
}

std::optional<ObjectCommands::Selection> ObjectCommands::selection() {
    const int t = shownTab_();
    if (!isObjectTab(t))
        return std::nullopt;
    const Category c = categoryOf(t);
    QListWidget* l = pages_.list(t);
    const int row = l->currentRow();
    // Checked against the project's list rather than the widget's count, because the callers index
    // project_.list(c) with this row. A list without a current row gives -1 and ends here too.
    if (row < 0 || row >= static_cast<int>(project_.list(c).size()))
        return std::nullopt;
    return Selection{t, c, l, row};
}

void ObjectCommands::editObject() {
    const auto sel = selection();
    if (!sel)
        return;
    const auto [t, c, l, row] = *sel;
    const int slot = project_.list(c)[row].slot;
    // The slot, not the row: the first entry of a list may well sit in slot 7.
    project_.EditIndex = static_cast<Int16>(slot);
    // Everything one opening of the editor changes is one step, the references a rename
    // updates included: the places naming the object now are the ones its new ID may take.
    const std::string oldId = headerOf(project_, c, slot).ID;
    const std::vector<Reference> refs = referencesTo(project_, c, slot);
    ChangeScope scope = ChangeScope::object(c, slot);
    for (const auto& holder : holdersOf(refs))
        scope.records.push_back(holder);
    // Recorded first and handed to the history afterwards, unlike the other commands, because the
    // label carries the ID as it stands once the modal editor has closed.
    ProjectChange change = recordChange(project_, scope, [&](Project& p) {
        std::unique_ptr<QDialog> editor = createEditor(c, p, prompts_, window_);
        if (!editor) {
            // Say so rather than leave the user guessing why nothing opened.
            prompts_.showMessage(
                "This version of Mirelle has no editor for this kind of object yet.",
                "Edit Properties", MessageIcon::Information);
            return;
        }
        editor->setWindowModality(Qt::ApplicationModal);
        editor->exec();
        // The dialog is gone before the entry is renamed and offerRename may ask its own question.
        editor.reset();
        // The closing step: the entry shows the object's ID, keeps its place and slot.
        renameEntry(p, c, row, headerOf(p, c, slot).ID);
        offerRename(p, prompts_, c, slot, oldId, refs);
    });
    history_.keep(QStringLiteral("Edit %1 '%2'")
                      .arg(QString::fromUtf8(sectionWord(c).data(), sectionWord(c).size()),
                           toDisplay(headerOf(project_, c, slot).ID)),
                  std::move(change));
    // Selected again so that the statistics show the edited values.
    updateEntry(l, row, project_.list(c)[row]);
    // Should the filter hide the entry under its new ID, this clears the filter and keeps the
    // entry in sight.
    pages_.selectEntry(t, row);
}

void ObjectCommands::removeObject() {
    const auto sel = selection();
    if (!sel)
        return;
    const auto [t, c, l, row] = *sel;
    const std::vector<int> entries = pages_.selectedEntries(t);
    // Several selected entries take the path with one question and one step; otherwise the current
    // row alone is removed.
    if (entries.size() > 1) {
        removeObjects(t, c, entries);
        return;
    }
    const int slot = project_.list(c)[row].slot;
    if (!confirmRemoval(project_, prompts_, c, slot))
        return;
    std::optional<int> next;
    // The label is built before the step runs, while the entry still has its text. An empty next
    // is passed on as -1, meaning that no entry is left to select.
    history_.run(QStringLiteral("Remove Object '%1'").arg(toDisplay(project_.list(c)[row].text)),
                 ChangeScope::object(c, slot), [&](Project& p) { next = removeEntry(p, c, row); });
    showRemoval(
        l, row, next.value_or(-1), [this, t](int entry) { pages_.selectEntry(t, entry); },
        [this, t] { showEmptied(t); });
}

void ObjectCommands::removeObjects(int tab, Category c, const std::vector<int>& entries) {
    if (!confirmRemovingMany(project_, prompts_, c, entries))
        return;
    // Rows are turned into slots while the list is still whole, since removing entries shifts the
    // rows after them. Entries 2 and 5 holding slots 4 and 9 put the records (c, 4) and (c, 9) in
    // the scope, beside the list itself.
    ChangeScope scope;
    scope.lists.push_back(c);
    for (const int e : entries)
        scope.records.emplace_back(c, project_.list(c)[e].slot);
    std::optional<int> next;
    history_.run(QStringLiteral("Remove %1 Objects").arg(entries.size()), scope,
                 [&](Project& p) { next = removeEntries(p, c, entries); });
    // Refills the widget in one go instead of taking rows out singly. This also clears the filter
    // and shows the cover, so the next entry is selected only afterwards.
    pages_.rebuildList(tab, false);
    if (next)
        pages_.selectEntry(tab, *next);
    else
        showEmptied(tab);
}

void ObjectCommands::showEmptied(int tab) {
    remove_->setEnabled(false);
    // Edit Properties stays on with an empty list; editObject then finds no selection and returns.
    edit_->setEnabled(true);
    pages_.page(tab)->showCover();
}

} // namespace mirelle
