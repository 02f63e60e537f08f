#include "entry_list.h"

#include "list_filter.h"
#include "text_conversion.h"

#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <cstdlib>

namespace mirelle {

namespace {

QListWidgetItem* itemFor(const ListEntry& e) {
    auto* item = new QListWidgetItem(toDisplay(e.text));
    item->setData(Qt::UserRole, e.slot);
    return item;
}

class ButtonKeys final : public QObject {
public:
    ButtonKeys(QListWidget* list, std::initializer_list<ButtonKey> keys)
        : QObject(list)
        , keys_(keys) {
        // The list is also the parent, so the filter is deleted with it.
        list->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        // Qt marks keypad keys with a modifier of their own, which would make the comparison below
        // fail.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        for (const ButtonKey& k : keys_) {
            if (k.key.key() != key->key() || k.key.keyboardModifiers() != modifiers)
                continue;
            if (k.button->isEnabled() && k.button->isVisible())
                k.button->click();
            // The key is swallowed even when the button is disabled or hidden, so the list does
            // not act on it instead.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::vector<ButtonKey> keys_;
};

} // namespace

void showEntries(QListWidget* list, const std::vector<ListEntry>& entries) {
    const QSignalBlocker block(list);
    // The items already there are kept where their entry is the same: a full list shown again
    // after a step or a reopened project changes a few rows, not thousands.
    list->setCurrentItem(nullptr);
    list->clearSelection();
    const int rows = static_cast<int>(entries.size());
    while (list->count() > rows)
        delete list->takeItem(list->count() - 1);
    for (int row = 0; row < rows; ++row) {
        const ListEntry& e = entries[static_cast<std::size_t>(row)];
        QListWidgetItem* item = list->item(row);
        if (!item) {
            list->addItem(itemFor(e));
            continue;
        }
        const QString text = toDisplay(e.text);
        if (item->text() != text)
            item->setText(text);
        if (item->data(Qt::UserRole).toInt() != e.slot)
            item->setData(Qt::UserRole, e.slot);
    }
    if (ListFilter* filter = filterOf(list))
        filter->refilter();
}

void insertEntry(QListWidget* list, int row, const ListEntry& entry) {
    const QSignalBlocker block(list);
    list->insertItem(row, itemFor(entry));
}

void updateEntry(QListWidget* list, int row, const ListEntry& entry) {
    // A row outside the list gives null and is ignored.
    if (QListWidgetItem* item = list->item(row)) {
        item->setText(toDisplay(entry.text));
        item->setData(Qt::UserRole, entry.slot);
    }
}

void exchangeRows(QListWidget* list, int a, int b, const ListEntry& atA, const ListEntry& atB) {
    updateEntry(list, a, atA);
    updateEntry(list, b, atB);
    // Whether an entry is seen goes with it.
    const bool aHidden = list->isRowHidden(a);
    list->setRowHidden(a, list->isRowHidden(b));
    list->setRowHidden(b, aHidden);
}

int moveBySeenPlaces(QListWidget* list, int row, int steps, const std::function<int(int)>& moveUp,
                     const std::function<int(int)>& moveDown,
                     const std::vector<ListEntry>& entries) {
    const std::function<int(int)>& exchange = steps < 0 ? moveUp : moveDown;
    int at = row;
    for (int place = 0; place < std::abs(steps); ++place) {
        // Past the hidden entries too, until a seen one is passed: the user sees the entry move.
        for (;;) {
            const int to = exchange(at);
            if (to == at)
                return at;
            const bool passedHidden = list->isRowHidden(to);
            exchangeRows(list, at, to, entries.at(at), entries.at(to));
            at = to;
            if (!passedHidden)
                break;
        }
    }
    return at;
}

void selectRowQuietly(QListWidget* list, int row) {
    const QSignalBlocker block(list);
    // The row alone: a list taking several selected entries would add it to them.
    list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

void keepCurrentSelected(QListWidget* list) {
    // Selecting the item emits this signal again, but the selection is then no longer empty, so it
    // ends there.
    QObject::connect(list, &QListWidget::itemSelectionChanged, list, [list] {
        if (list->selectedItems().isEmpty() && list->currentItem())
            list->currentItem()->setSelected(true);
    });
}

void pressButtonsByKeys(QListWidget* list, std::initializer_list<ButtonKey> keys) {
    // Owned by the list through its parent. The buttons are kept as plain pointers and must live
    // as long as the list takes keys.
    new ButtonKeys(list, keys);
}

void showRemoval(QListWidget* list, int row, int next, const std::function<void(int)>& select,
                 const std::function<void()>& emptied) {
    {
        const QSignalBlocker block(list);
        delete list->takeItem(row);
    }
    if (next < 0) {
        emptied();
        return;
    }
    // The entry in its place may be one the filter hides: the nearest seen one is selected.
    select(nearestSeenRow(list, next));
}

} // namespace mirelle
