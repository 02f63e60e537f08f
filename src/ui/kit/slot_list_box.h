#pragma once
// A list box over a SlotList with its "+", "-", "Up" and "Dw" buttons: a scene's layers, an
// animation's frame sequence. It shows the SlotList's entries (text, slot number as item
// data), keeps the buttons' enabled states by the rules both lists share, and shows the
// capacity message. What enables "+" and what a new entry holds are the editor's. An entry
// can also be dragged to another place, which moves it as Up or Dw would.

#include "drag_order_list.h"
#include "model/prompts.h"
#include "model/slot_list.h"

#include <QWidget>
#include <functional>
#include <optional>
#include <string>

class QHBoxLayout;
class QVBoxLayout;
class QListWidget;
class QPushButton;

namespace mirelle {

// Object names of the list box and of its four buttons.
struct SlotListNames {
    QString list;
    QString add;
    QString remove;
    QString up;
    QString down;
};

class SlotListBox : public QWidget {
    Q_OBJECT
public:
    // Deleting an entry frees its slot; the slot's other fields stay until it is used again.
    template <class Slot>
    SlotListBox(SlotList<Slot>& entries, const SlotListNames& names, std::string capacityMessage,
                Prompts& prompts, QWidget* parent)
        : SlotListBox(names, std::move(capacityMessage), prompts, parent) {
        entries_ = [&entries]() -> const std::vector<ListEntry>& { return entries.entries(); };
        full_ = [&entries] { return entries.full(); };
        removeEntry_ = [&entries](int position) {
            return entries.remove(position, [](Slot& s) { s.InUse = false; });
        };
        moveUp_ = [&entries](int position) { return entries.moveUp(position); };
        moveDown_ = [&entries](int position) { return entries.moveDown(position); };
    }

    // What "+" (and add()) does once the list has room: claim a slot through the SlotList and
    // return the new entry's position, or nullopt to add nothing.
    using NewEntry = std::function<std::optional<int>()>;
    void setNewEntry(NewEntry newEntry) { newEntry_ = std::move(newEntry); }

    // Shows the entries as the window opens: the first selected and Delete enabled when there
    // are any, Up and Down too when there are two or more. An empty list leaves the buttons
    // as they are.
    void load();

    // A filter box over the list (list_filter.h).
    void addFilter(const QString& boxName, const QString& listCaption);

    // A control of the editor's (the add box) placed before the buttons, with its label.
    void putBeforeButtons(QWidget* control, const QString& label = {});

    QListWidget* list() const { return list_; }
    QPushButton* addButton() const { return addButton_; }
    int selected() const;

public slots:
    // "+": the capacity message when the list is full, else the editor's new entry, selected.
    void add();
    // "-": frees the selected entry's slot and selects the entry now at its place, or the last.
    void removeSelected();
    // "Up" and "Dw": move the selected entry past its neighbour, the seen one while the filter
    // hides some; the moved entry is selected.
    void moveUp();
    void moveDown();

signals:
    // An entry was selected, by the user or by one of the buttons (even when the position
    // stayed the same but its entry changed); -1 when none is.
    void entrySelected(int position);
    // "+" added an entry (it is selected).
    void entryAdded(int position);
    // Delete took the last entry: all four buttons are disabled.
    void emptied();

private:
    SlotListBox(const SlotListNames& names, std::string capacityMessage, Prompts& prompts,
                QWidget* parent);

    void select(int position);
    // Moves the entry at the position by that many places (Up when negative) and selects it.
    void moveBy(int position, int places);
    void enableMoving();

    std::function<const std::vector<ListEntry>&()> entries_;
    std::function<bool()> full_;
    std::function<int(int)> removeEntry_;
    std::function<int(int)> moveUp_;
    std::function<int(int)> moveDown_;
    NewEntry newEntry_;
    std::string capacityMessage_;
    Prompts& prompts_;

    DragOrderList* list_;
    QVBoxLayout* column_;
    QHBoxLayout* buttonRow_;
    QPushButton* addButton_;
    QPushButton* deleteButton_;
    QPushButton* upButton_;
    QPushButton* downButton_;
};

} // namespace mirelle
