#pragma once
// A list box whose entries can be dragged to a new place with the mouse. The list moves
// nothing itself: a drop is told as the Up or Down steps that bring the dragged entry where
// it was dropped, so a drag changes the stored order exactly as those steps would.

#include <QListWidget>

namespace mirelle {

class DragOrderList : public QListWidget {
    Q_OBJECT
public:
    explicit DragOrderList(QWidget* parent);

signals:
    // An entry was dropped somewhere else: move the entry at the row by that many Up
    // (steps < 0) or Down steps.
    void dragged(int row, int steps);

protected:
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    // The row of the entry dragged from this list, or -1 for anything else.
    int draggedRow(const QDropEvent* e) const;
    // The steps a drop at the point of the viewport asks of the entry at the row: how many
    // seen entries it passes, negative upward. Dropping on the upper half of an entry puts the
    // dragged one before it, on the lower half after it, below the last at the end.
    int stepsTo(int row, const QPoint& point) const;
};

} // namespace mirelle
