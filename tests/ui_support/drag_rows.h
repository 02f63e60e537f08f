#pragma once
// Dragging an entry of a list box to another place, as the mouse does it: a click selects the
// entry, the view makes its own drag data from it, and the drag enters the list, moves over it
// and drops at the point. (Offscreen there is no window system to carry a drag, so the events
// it would deliver are sent to the list's viewport.)

#include <QApplication>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QTest>
#include <memory>

namespace mirelle::test {

// Where a drop goes: on the upper or lower half of a row's entry, or below the last entry.
enum class Half { Upper, Lower };
inline QPoint onRow(const QListWidget* list, int row, Half half) {
    const QRect r = list->visualItemRect(list->item(row));
    return {r.center().x(),
            half == Half::Upper ? r.top() + r.height() / 4 : r.bottom() - r.height() / 4};
}
inline QPoint belowTheLast(const QListWidget* list) {
    const QRect last = list->visualItemRect(list->item(list->count() - 1));
    return {last.center().x(), last.bottom() + last.height()};
}

// Sends the drag events with `data` over the list; returns whether the drop was taken.
inline bool dropOn(QListWidget* list, const QMimeData* data, QPoint from, QPoint to) {
    QWidget* viewport = list->viewport();
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(from, actions, data, Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(to, actions, data, Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &move);
    QDropEvent drop(QPointF(to), actions, data, Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &drop);
    return drop.isAccepted();
}

// Drags the entry at the row to the point; returns whether the list took the drop.
inline bool dragRow(QListWidget* list, int row, QPoint to) {
    const QPoint from = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, from);
    const std::unique_ptr<QMimeData> data(
        list->model()->mimeData(list->selectionModel()->selectedIndexes()));
    return dropOn(list, data.get(), from, to);
}

} // namespace mirelle::test
