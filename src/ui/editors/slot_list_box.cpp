/*
 * Shows entries in a list above add, delete, up and down buttons, reaching the data itself only
 * through callbacks such as entries_ and removeEntry_. A button's callback changes the data and
 * returns the row to select; showEntries() then rebuilds the whole list from entries_() and emits
 * entrySelected. The callbacks must therefore be in place before load(), which fills the list and
 * enables the buttons that act on an entry. Keys caught by eventFilter() click the same buttons,
 * so mouse and keyboard run the same code.
 */
#include "slot_list_box.h"

#include "platform/text_conversion.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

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
    // If "Dw" is 16 pixels wide, the button gets at least 48 and at most 96.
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
    , list_(new QListWidget(this))
    , buttonRow_(new QHBoxLayout)
    , addButton_(button(names.add, "+", "Add (Insert)", this))
    , deleteButton_(button(names.remove, "-", "Delete the selected entry (Delete)", this))
    , upButton_(button(names.up, "Up", "Move the selected entry up (Ctrl+Up)", this))
    , downButton_(button(names.down, "Dw", "Move the selected entry down (Ctrl+Down)", this)) {
    list_->setObjectName(names.list);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->installEventFilter(this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(list_);
    column->addLayout(buttonRow_);
    buttonRow_->addStretch(1);
    for (QPushButton* b : {addButton_, deleteButton_, upButton_, downButton_})
        buttonRow_->addWidget(b);

    connect(addButton_, &QPushButton::clicked, this, &SlotListBox::add);
    connect(deleteButton_, &QPushButton::clicked, this, &SlotListBox::removeSelected);
    connect(upButton_, &QPushButton::clicked, this, &SlotListBox::moveUp);
    connect(downButton_, &QPushButton::clicked, this, &SlotListBox::moveDown);
    connect(list_, &QListWidget::currentRowChanged, this, &SlotListBox::entrySelected);
}

// Both go in front of the stretch that pushes the buttons to the right: the label at 0 and the
// control at 1, or the control at 0 when the label is empty.
void SlotListBox::putBeforeButtons(QWidget* control, const QString& label) {
    int at = 0;
    if (!label.isEmpty()) {
        auto* l = new QLabel(label, this);
        l->setBuddy(control);
        buttonRow_->insertWidget(at++, l);
    }
    // This also makes the control a child of this box, so it must precede setTabOrder(), which
    // needs both widgets in one window.
    buttonRow_->insertWidget(at, control);
    // The add box comes before "+" when tabbing, as it stands before it.
    setTabOrder(control, addButton_);
}

int SlotListBox::selected() const {
    return list_->currentRow();
}

void SlotListBox::showEntries(int selected) {
    {
        // clear() and setCurrentRow() could each report a row change, passed on as entrySelected;
        // with the list blocked, listeners hear only the one emitted below, once the list is
        // complete.
        const QSignalBlocker block(list_);
        list_->clear();
        for (const ListEntry& e : entries_()) {
            auto* item = new QListWidgetItem(toDisplay(e.text), list_);
            item->setData(Qt::UserRole, e.slot);
        }
        list_->setCurrentRow(selected);
    }
    // Told every time: after an exchange the same row may hold another entry.
    emit entrySelected(selected);
}

void SlotListBox::enableMoving() {
    if (list_->count() >= 2) {
        upButton_->setEnabled(true);
        downButton_->setEnabled(true);
    }
}

void SlotListBox::load() {
    showEntries(entries_().empty() ? -1 : 0);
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
    // Without a newEntry_ callback, or when it returns nothing, the list and its buttons stay as
    // they were.
    const std::optional<int> position = newEntry_ ? newEntry_() : std::nullopt;
    if (!position)
        return;
    showEntries(*position);
    deleteButton_->setEnabled(true);
    enableMoving();
}

void SlotListBox::removeSelected() {
    const int position = selected();
    if (position < 0)
        return;
    // A negative result means that no entry is left: showEntries() then selects nothing and
    // reports -1 before the buttons go off and emptied() is emitted.
    const int next = removeEntry_(position);
    showEntries(next);
    if (next >= 0)
        return;
    for (QPushButton* b : {addButton_, deleteButton_, upButton_, downButton_})
        b->setEnabled(false);
    emit emptied();
}

void SlotListBox::move(const std::function<int(int)>& exchange) {
    const int position = selected();
    if (position >= 0)
        showEntries(exchange(position));
}

void SlotListBox::moveUp() {
    move(moveUp_);
}

void SlotListBox::moveDown() {
    move(moveDown_);
}

bool SlotListBox::eventFilter(QObject* watched, QEvent* event) {
    // Keyboard access from the list: Insert adds, Delete deletes, Ctrl+Up and Ctrl+Down
    // move, each only when its button could be pressed.
    if (watched != list_ || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Up and Down count only with Ctrl; alone they find no target and go on to the list, which
    // moves its selection.
    const bool ctrl = key->modifiers() & Qt::ControlModifier;
    QPushButton* target = nullptr;
    if (key->key() == Qt::Key_Insert)
        target = addButton_;
    else if (key->key() == Qt::Key_Delete)
        target = deleteButton_;
    else if (ctrl && key->key() == Qt::Key_Up)
        target = upButton_;
    else if (ctrl && key->key() == Qt::Key_Down)
        target = downButton_;
    if (!target)
        return QWidget::eventFilter(watched, event);
    if (target->isEnabled())
        target->click();
    // The key is used up even when its button is disabled, so that the list does not act on it
    // instead.
    return true;
}

} // namespace mirelle
