/*
 * Carries out the commands that act on a selection of objects. Each first asks objectTab() for the
 * shown tab and does nothing when that gives 0. Duplicate and Paste change the project through the
 * undo history, with a scope that names what they touch, then rebuild the lists, select the new
 * entries and emit listChanged(). Objects travel over the clipboard as JSON.
 */
#include "selection_commands.h"

#include "model/object_copies.h"
#include "object_page.h"
#include "object_pages.h"
#include "projectfile/object_clipboard.h"
#include "projectfile/project_format.h"
#include "undo_history.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QMimeData>
#include <algorithm>

namespace mirelle {

namespace {

const QString MimeType = QString::fromLatin1(ObjectsMimeType.data(), ObjectsMimeType.size());

// Names the undo step: a count of 1 gives "Paste 1 Object", 3 gives "Paste 3 Objects".
QString objectsCaption(const char* verb, std::size_t count) {
    return QStringLiteral("%1 %2 %3")
        .arg(QLatin1String(verb))
        .arg(count)
        .arg(count == 1 ? QStringLiteral("Object") : QStringLiteral("Objects"));
}

} // namespace

SelectionCommands::SelectionCommands(Project& project, Prompts& prompts, UndoHistory& history,
                                     ObjectPages& pages, const SelectionActions& actions,
                                     std::function<int()> shownTab,
                                     std::function<void()> removeSelected, QWidget* parent)
    : QObject(parent)
    , project_(project)
    , prompts_(prompts)
    , history_(history)
    , pages_(pages)
    , actions_(actions)
    , shownTab_(std::move(shownTab))
    , removeSelected_(std::move(removeSelected)) {
    connect(actions_.selectAll, &QAction::triggered, this, &SelectionCommands::selectAll);
    connect(actions_.duplicate, &QAction::triggered, this, &SelectionCommands::duplicate);
    connect(actions_.copy, &QAction::triggered, this, &SelectionCommands::copy);
    connect(actions_.cut, &QAction::triggered, this, &SelectionCommands::cut);
    connect(actions_.paste, &QAction::triggered, this, &SelectionCommands::paste);
}

// Enables the actions whatever tab is shown; the commands themselves check whether they apply.
void SelectionCommands::enable() {
    for (QAction* a :
         {actions_.selectAll, actions_.duplicate, actions_.copy, actions_.cut, actions_.paste})
        a->setEnabled(true);
}

int SelectionCommands::objectTab() const {
    const int tab = shownTab_();
    return isObjectTab(tab) && project_.ProjectOpen ? tab : 0;
}

void SelectionCommands::selectAll() {
    if (const int tab = objectTab()) {
        QListWidget* l = pages_.list(tab);
        std::vector<int> rows;
        // Rows that are hidden stay out, so a following Cut or Duplicate does not reach entries
        // the user cannot see.
        for (int row = 0; row < l->count(); ++row)
            if (!l->item(row)->isHidden())
                rows.push_back(row);
        pages_.selectEntries(tab, rows);
    }
}

void SelectionCommands::duplicate() {
    const int tab = objectTab();
    const std::vector<int> entries = tab ? pages_.selectedEntries(tab) : std::vector<int>();
    if (entries.empty())
        return;
    const Category c = categoryOf(tab);
    // Room for the whole selection is looked for before anything changes: without it, no entry is
    // duplicated.
    const auto room = freeSlots(project_, c, static_cast<int>(entries.size()));
    if (!room) {
        prompts_.showMessage(std::string(overloadMessage(c)), "Object Overload",
                             MessageIcon::Critical);
        return;
    }
    // The scope is fixed before the edit runs, so duplicateEntries() must fill the same slots that
    // freeSlots() found for the undo step to cover the copies.
    ChangeScope scope;
    scope.lists.push_back(c);
    scope.counter = true; // a copy of an object never opened is a new one
    for (const int slot : *room)
        scope.records.emplace_back(c, slot);
    std::vector<int> added;
    history_.run(objectsCaption("Duplicate", entries.size()), scope, [&](Project& p) {
        added = duplicateEntries(p, c, entries).value_or(std::vector<int>());
    });
    // The copies are in the widget only after the rebuild, so selecting them has to come second.
    pages_.rebuildList(tab, false);
    pages_.selectEntries(tab, added);
    emit listChanged();
}

// Gives true only when the clipboard was filled; an empty selection or a failed conversion gives
// false.
bool SelectionCommands::copyToClipboard(int tab) {
    const std::vector<int> entries = pages_.selectedEntries(tab);
    if (entries.empty())
        return false;
    const SerializeResult json = objectsToJson(project_, categoryOf(tab), entries);
    if (json.error) {
        prompts_.showMessage(*json.error, "Copy", MessageIcon::Critical);
        return false;
    }
    // The clipboard takes ownership of this object, so it is not deleted here. The same bytes go
    // in twice: under the own type for paste(), and as text for other programs.
    auto* data = new QMimeData;
    const QByteArray bytes = QByteArray::fromStdString(json.bytes);
    data->setData(MimeType, bytes);
    data->setText(QString::fromUtf8(bytes));
    QApplication::clipboard()->setMimeData(data);
    return true;
}

void SelectionCommands::copy() {
    if (const int tab = objectTab())
        copyToClipboard(tab);
}

void SelectionCommands::cut() {
    // Nothing is removed unless the copy succeeded, or the objects would be lost from both places.
    if (const int tab = objectTab(); tab && copyToClipboard(tab))
        removeSelected_();
}

void SelectionCommands::paste() {
    const int tab = objectTab();
    if (!tab)
        return;
    const QMimeData* data = QApplication::clipboard()->mimeData();
    // The own type is preferred, but plain text is accepted too, so JSON copied out of a text
    // editor can be pasted.
    QByteArray bytes;
    if (data && data->hasFormat(MimeType))
        bytes = data->data(MimeType);
    else if (data && data->hasText())
        bytes = data->text().toUtf8();
    // Parsed into a separate project, so text that cannot be read leaves the open one unchanged
    // and adds no undo step.
    Project objects;
    if (const std::string why = objectsFromJson(bytes.toStdString(), objects); !why.empty()) {
        prompts_.showMessage(why, "Paste", MessageIcon::Exclamation);
        return;
    }
    PasteResult result;
    // The caption and the scope are worked out before run() is entered, while objects is still
    // whole; the edit then moves it away. Two objects of one category and one of another give
    // "Paste 3 Objects".
    history_.run(objectsCaption("Paste",
                                [&] {
                                    std::size_t n = 0;
                                    for (const Category c : AllCategories)
                                        n += objects.list(c).size();
                                    return n;
                                }()),
                 pasteScope(project_, objects),
                 [&](Project& p) { result = pasteObjects(p, std::move(objects)); });
    // A refusal is known only once the edit has run; the lists are then left as they are.
    if (!result.refusal.empty()) {
        prompts_.showMessage(result.refusal, "Paste", MessageIcon::Critical);
        return;
    }
    // A paste may add to several categories. Each tab concerned is noted once, however many
    // objects it gained, but only entries on the shown tab are selected.
    std::vector<int> shown;
    std::vector<int> tabs;
    for (const auto& [c, entry] : result.added) {
        if (tabOf(c) == tab)
            shown.push_back(entry);
        if (std::find(tabs.begin(), tabs.end(), tabOf(c)) == tabs.end())
            tabs.push_back(tabOf(c));
    }
    for (const int t : tabs)
        pages_.rebuildList(t, t != tab);
    pages_.selectEntries(tab, shown);
    emit listChanged();
    // Whatever stayed unresolved does not stop the paste, so the note comes last, when the lists
    // already show the result.
    if (const std::string note = unresolvedMessage(result.unresolved); !note.empty())
        prompts_.showMessage(note, "Paste", MessageIcon::Information);
}

} // namespace mirelle
