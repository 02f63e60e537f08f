#include "drag_order_list.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>

namespace mirelle {

namespace {

// Names the list and the row a drag starts from. The process goes with the list's address,
// so a drag from another running copy of the program is not taken for one of ours.
const QString OwnRowFormat = QStringLiteral("application/x-mirelle-entry-row");

QByteArray listToken(const QListWidget* list) {
    return QByteArray::number(QCoreApplication::applicationPid()) + ':' +
           QByteArray::number(reinterpret_cast<quintptr>(list), 16);
}

} // namespace

DragOrderList::DragOrderList(QWidget* parent)
    : QListWidget(parent) {
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    setDropIndicatorShown(true);
}

QMimeData* DragOrderList::mimeData(const QList<QListWidgetItem*>& items) const {
    QMimeData* data = QListWidget::mimeData(items);
    if (data && items.size() == 1)
        data->setData(OwnRowFormat, listToken(this) + ' ' + QByteArray::number(row(items[0])));
    return data;
}

void DragOrderList::startDrag(Qt::DropActions) {
    QListWidgetItem* item = currentItem();
    if (!item || !item->isSelected())
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(mimeData({item}));
    const QRect place = visualItemRect(item);
    drag->setPixmap(viewport()->grab(place));
    drag->setHotSpot(viewport()->mapFromGlobal(QCursor::pos()) - place.topLeft());
    // The view's own drag would take the dragged item out when the window system reports a
    // move: the drop has moved the entry already.
    drag->exec(Qt::MoveAction);
}

int DragOrderList::draggedRow(const QDropEvent* e) const {
    const QMimeData* data = e->mimeData();
    if (!data || !data->hasFormat(OwnRowFormat))
        return -1;
    const QList<QByteArray> parts = data->data(OwnRowFormat).split(' ');
    if (parts.size() != 2 || parts[0] != listToken(this))
        return -1;
    bool ok = false;
    const int dragged = parts[1].toInt(&ok);
    return ok && dragged >= 0 && dragged < count() ? dragged : -1;
}

int DragOrderList::stepsTo(int from, const QPoint& point) const {
    // The place before which the entry goes, among every row (the hidden ones too).
    int before = count();
    if (const QListWidgetItem* over = itemAt(point)) {
        const int at = row(over);
        before = point.y() < visualItemRect(over).center().y() ? at : at + 1;
    }
    // Up or Down passes the hidden entries on its way and counts the seen ones.
    int steps = 0;
    for (int r = from + 1; r < before; ++r)
        steps += isRowHidden(r) ? 0 : 1;
    for (int r = before; r < from; ++r)
        steps -= isRowHidden(r) ? 0 : 1;
    return steps;
}

void DragOrderList::dragEnterEvent(QDragEnterEvent* e) {
    if (draggedRow(e) < 0) {
        e->ignore();
        return;
    }
    QListWidget::dragEnterEvent(e); // the drop indicator and scrolling
    e->setDropAction(Qt::MoveAction);
    e->accept();
}

void DragOrderList::dragMoveEvent(QDragMoveEvent* e) {
    if (draggedRow(e) < 0) {
        e->ignore();
        return;
    }
    QListWidget::dragMoveEvent(e);
    e->setDropAction(Qt::MoveAction);
    e->accept();
}

void DragOrderList::dropEvent(QDropEvent* e) {
    const int from = draggedRow(e);
    // The view's own drop would insert or move items behind the owner's back.
    stopAutoScroll();
    setState(NoState);
    viewport()->update();
    if (from < 0) {
        e->ignore();
        return;
    }
    e->setDropAction(Qt::MoveAction);
    e->accept();
    const int steps = stepsTo(from, e->position().toPoint());
    if (steps != 0)
        emit dragged(from, steps);
}

} // namespace mirelle
