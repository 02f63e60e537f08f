#include "slot_list_box.h"

#include "platform/entry_list.h"
#include "platform/list_filter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <iterator>

namespace mirelle {

namespace {

QPushButton* button(const QString& objectName, const QString& caption, const QString& tip,
                    QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(objectName);
    b->setToolTip(tip);
    b->setAccessibleDescription(tip);
    b->setEnabled(false);
    // The captions are a character or two: the buttons need not be as wide as a word.
    const int width = b->fontMetrics().horizontalAdvance(QStringLiteral("Dw")) * 3;
    b->setMinimumWidth(width);
    b->setMaximumWidth(width * 2);
    return b;
}

} // namespace

SlotListBox::SlotListBox(const SlotListNames& names, std::string capacityMessage, Prompts& prompts,
                         QWidget* parent)
    : QWidget(parent)
    , capacityMessage_(std::move(capacityMessage))
    , prompts_(prompts)
    , list_(new DragOrderList(this))
    , column_(new QVBoxLayout(this))
    , buttonRow_(new QHBoxLayout)
    , addButton_(button(names.add, "+", "Add (Insert)", this))
    , deleteButton_(button(names.remove, "-", "Delete the selected entry (Delete)", this))
    , upButton_(button(names.up, "Up", "Move the selected entry up (Ctrl+Up)", this))
    , downButton_(button(names.down, "Dw", "Move the selected entry down (Ctrl+Down)", this)) {
    list_->setObjectName(names.list);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setUniformItemSizes(true); // one line each, as in the main window's lists
    keepCurrentSelected(list_);
    // Keyboard access from the list: Insert adds, Delete deletes, Ctrl+Up and Ctrl+Down move.
    pressButtonsByKeys(list_, {{Qt::Key_Insert, addButton_},
                               {Qt::Key_Delete, deleteButton_},
                               {Qt::ControlModifier | Qt::Key_Up, upButton_},
                               {Qt::ControlModifier | Qt::Key_Down, downButton_}});

    column_->setContentsMargins(0, 0, 0, 0);
    column_->addWidget(list_);
    column_->addLayout(buttonRow_);
    buttonRow_->addStretch(1);
    for (QPushButton* b : {addButton_, deleteButton_, upButton_, downButton_})
        buttonRow_->addWidget(b);

    connect(addButton_, &QPushButton::clicked, this, &SlotListBox::add);
    connect(deleteButton_, &QPushButton::clicked, this, &SlotListBox::removeSelected);
    connect(upButton_, &QPushButton::clicked, this, &SlotListBox::moveUp);
    connect(downButton_, &QPushButton::clicked, this, &SlotListBox::moveDown);
    connect(list_, &QListWidget::currentRowChanged, this, &SlotListBox::entrySelected);
    // A drag is the Up or Dw presses that bring the entry where it was dropped.
    connect(list_, &DragOrderList::dragged, this, &SlotListBox::moveBy);
}

void SlotListBox::addFilter(const QString& boxName, const QString& listCaption) {
    auto* filter = new ListFilter(list_, {boxName, boxName + "Count"}, listCaption, this);
    column_->insertWidget(0, filter);
    filter->takeFindKey(window());
    // Made last, read first: the box, the list, then the buttons as they stand.
    QWidget* chain[] = {filter->box(), list_, addButton_, deleteButton_, upButton_, downButton_};
    for (std::size_t i = 1; i < std::size(chain); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void SlotListBox::putBeforeButtons(QWidget* control, const QString& label) {
    int at = 0;
    if (!label.isEmpty()) {
        auto* l = new QLabel(label, this);
        l->setBuddy(control);
        buttonRow_->insertWidget(at++, l);
    }
    buttonRow_->insertWidget(at, control);
    // Tabbing goes from the list to the add box and on to "+", as they stand.
    setTabOrder(list_, control);
    setTabOrder(control, addButton_);
}

int SlotListBox::selected() const {
    return list_->currentRow();
}

void SlotListBox::select(int position) {
    selectRowQuietly(list_, position);
    // Told every time: after an exchange the same row may hold another entry.
    emit entrySelected(position);
}

void SlotListBox::enableMoving() {
    if (list_->count() >= 2) {
        upButton_->setEnabled(true);
        downButton_->setEnabled(true);
    }
}

void SlotListBox::load() {
    showEntries(list_, entries_());
    select(entries_().empty() ? -1 : 0);
    if (list_->count() == 0)
        return;
    deleteButton_->setEnabled(true);
    enableMoving();
}

void SlotListBox::add() {
    if (full_()) {
        prompts_.showMessage(capacityMessage_, "Object Overload", MessageIcon::Critical);
        return;
    }
    const std::optional<int> position = newEntry_ ? newEntry_() : std::nullopt;
    if (!position)
        return;
    // Only the rows that change are touched: a list of a hundred stays quick.
    insertEntry(list_, *position, entries_().at(*position));
    select(*position);
    deleteButton_->setEnabled(true);
    enableMoving();
    emit entryAdded(*position);
}

void SlotListBox::removeSelected() {
    const int position = selected();
    if (position < 0)
        return;
    showRemoval(
        list_, position, removeEntry_(position), [this](int entry) { select(entry); },
        [this] {
            select(-1);
            for (QPushButton* b : {addButton_, deleteButton_, upButton_, downButton_})
                b->setEnabled(false);
            emit emptied();
        });
}

void SlotListBox::moveBy(int position, int places) {
    if (position < 0)
        return;
    select(moveBySeenPlaces(list_, position, places, moveUp_, moveDown_, entries_()));
}

void SlotListBox::moveUp() {
    moveBy(selected(), -1);
}

void SlotListBox::moveDown() {
    moveBy(selected(), 1);
}

} // namespace mirelle
