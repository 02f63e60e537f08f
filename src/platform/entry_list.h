#pragma once
// A list box that mirrors a list of entries (the main window's object lists, an editor's
// sub-list): each item shows the entry's text and carries its slot number as item data.

#include "model/object_list.h"

#include <QKeyCombination>
#include <functional>
#include <initializer_list>
#include <vector>

class QListWidget;
class QPushButton;

namespace mirelle {

// Replaces the items by the entries, without reporting a selection change.
void showEntries(QListWidget* list, const std::vector<ListEntry>& entries);

// One item for the entry at the row; the rows after it move down.
void insertEntry(QListWidget* list, int row, const ListEntry& entry);

// The entry at the row has a new text (its slot stays).
void updateEntry(QListWidget* list, int row, const ListEntry& entry);

// The entries at two rows were exchanged: each row shows its new entry, seen or hidden by the
// list's filter as that entry was.
void exchangeRows(QListWidget* list, int a, int b, const ListEntry& atA, const ListEntry& atB);

// Moves the entry at the row by `steps` seen places, down when positive: each place is one
// `moveUp` or `moveDown` (a SlotList's, exchanging two neighbours), repeated past the entries
// the list's filter hides until a seen one is passed, and shown at once. Stops at either end.
// `entries` is the list of entries the exchanges change. Returns the entry's new row.
int moveBySeenPlaces(QListWidget* list, int row, int steps, const std::function<int(int)>& moveUp,
                     const std::function<int(int)>& moveDown,
                     const std::vector<ListEntry>& entries);

// Selects the row without reporting it: the caller refreshes what the selection shows, so
// that selecting the entry already selected refreshes as well.
void selectRowQuietly(QListWidget* list, int row);

// A click below the last entry leaves the current entry looking selected, since the buttons
// still act on it.
void keepCurrentSelected(QListWidget* list);

// Keyboard access to a list's buttons (Insert adds, Delete removes, ...): each key presses its
// button only while the button could be clicked, and does nothing else then.
struct ButtonKey {
    QKeyCombination key; // the keypad's Enter counts as Enter
    QPushButton* button;
};
void pressButtonsByKeys(QListWidget* list, std::initializer_list<ButtonKey> keys);

// Shows the removal of the entry at the row, once the entries have lost it: its item goes
// without reporting a selection change; then `select` selects the entry now in its place,
// `next` as the removal gave it (the nearest seen one when the list's filter hides it; -1
// when it hides every entry left), or, when none is left (next < 0), `emptied` shows that
// nothing is selected and switches the buttons.
void showRemoval(QListWidget* list, int row, int next, const std::function<void(int)>& select,
                 const std::function<void()>& emptied);

} // namespace mirelle
