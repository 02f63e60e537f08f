#include "editor_window.h"

#include "control_names.h"
#include "editor_frame.h"
#include "model/defaults.h"
#include "platform/dialog_frame.h"
#include "platform/list_filter.h"
#include "platform/window_places.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMoveEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>
#include <tuple>

namespace mirelle {

EditorWindow::EditorWindow(Project& p, Category c, const QString& objectName,
                           const QString& caption, QWidget* parent)
    : EditorWindow(p, objectName, caption, parent) {
    openForEditing(p, c, p.EditIndex);
}

EditorWindow::EditorWindow(Project& p, const QString& objectName, const QString& caption,
                           QWidget* parent)
    : QDialog(parent)
    , project_(p)
    , grid_(new QGridLayout(this)) {
    setObjectName(objectName);
    setWindowTitle(caption);
    setModal(true);
    useDialogTitleBar(*this);
    // The window can be made larger (long paths), never smaller than it opens (see
    // setVisible).
    // Escape must close the window from whichever control has the focus, as a key preview.
    qApp->installEventFilter(this);
}

EditorWindow::~EditorWindow() {
    qApp->removeEventFilter(this);
    // A window still shown hides as QDialog goes, and the box losing the focus would end its
    // editing into an editor whose own part is already gone: its controls fall silent first.
    for (QObject* control : findChildren<QObject*>())
        control->blockSignals(true);
}

EditorFrame& EditorWindow::frame(const QString& objectName, const QString& caption, int row,
                                 int column, int rowSpan, int columnSpan) {
    auto* f = new EditorFrame(*this, objectName, caption);
    grid_->addWidget(f, row, column, rowSpan, columnSpan);
    return *f;
}

void EditorWindow::place(QWidget* control, int row, int column, int rowSpan, int columnSpan,
                         Qt::Alignment alignment) {
    grid_->addWidget(control, row, column, rowSpan, columnSpan, alignment);
}

void EditorWindow::placeBeside(QWidget* widget) {
    beside_.insert(widget);
    grid_->addWidget(widget, 0, grid_->columnCount(), std::max(grid_->rowCount(), 1), 1);
}

void EditorWindow::addLoader(const QObject* control, Loader load) {
    loaders_.emplace_back(control, std::move(load));
}

void EditorWindow::addClosingStep(Loader step) {
    closingSteps_.push_back(std::move(step));
}

void EditorWindow::load(std::initializer_list<const QObject*> order) {
    std::vector<bool> done(loaders_.size(), false);
    for (const QObject* control : order) {
        for (std::size_t i = 0; i < loaders_.size(); ++i) {
            if (loaders_[i].first == control && !done[i]) {
                done[i] = true;
                loaders_[i].second();
            }
        }
    }
    for (std::size_t i = 0; i < loaders_.size(); ++i) {
        if (!done[i])
            loaders_[i].second();
    }
    orderTabs();
    focusFirstBox();
}

void EditorWindow::orderTabs() {
    // Tab reads the window as the eye does: the cells of the window's grid row by row, each
    // row from left to right, and within a frame its own rows the same way. A column beside
    // every frame (a preview) comes last.
    struct Place {
        bool beside;
        int row;
        int column;
        QWidget* widget;
    };
    std::vector<Place> places;
    for (int i = 0; i < grid_->count(); ++i) {
        QWidget* w = grid_->itemAt(i)->widget();
        if (!w)
            continue;
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid_->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        places.push_back({beside_.contains(w), row, column, w});
    }
    std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) {
        return std::tie(a.beside, a.row, a.column) < std::tie(b.beside, b.row, b.column);
    });

    std::vector<QWidget*> chain;
    for (const Place& place : places) {
        std::vector<QWidget*> inPlace;
        for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
            if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() &&
                place.widget->isAncestorOf(w))
                inPlace.push_back(w);
        }
        // Within a frame, by the cell of the frame's grid each control sits in; the controls
        // of one cell (a list with its buttons) keep the order they were made in.
        if (auto* frame = qobject_cast<EditorFrame*>(place.widget)) {
            std::stable_sort(inPlace.begin(), inPlace.end(), [frame](QWidget* a, QWidget* b) {
                return frame->cellOf(a) < frame->cellOf(b);
            });
        }
        chain.insert(chain.end(), inPlace.begin(), inPlace.end());
    }
    for (std::size_t i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void EditorWindow::giveRoomToWhatGrows() {
    // A larger window gives its room to the parts that can use it (text boxes, the content
    // box, lists, the preview beside), never to frames of fixed boxes, which would only grow
    // empty. The columns that hold such parts share the width in proportion to their own,
    // so that each grows; the rows that hold them take the height.
    bool rowGrows = false;
    std::vector<int> width(grid_->columnCount(), 1);
    std::vector<bool> grows(grid_->columnCount(), false);
    std::vector<std::pair<QWidget*, int>> beside; // and its column
    for (int i = 0; i < grid_->count(); ++i) {
        QLayoutItem* item = grid_->itemAt(i);
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid_->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        if (columnSpan == 1)
            width[column] = std::max(width[column], item->sizeHint().width());
        if (item->widget() && beside_.contains(item->widget())) {
            beside.emplace_back(item->widget(), column);
            grows[column] = true;
            continue;
        }
        const Qt::Orientations expands = item->expandingDirections();
        if (expands & Qt::Vertical) {
            grid_->setRowStretch(row + rowSpan - 1, 1);
            rowGrows = true;
        }
        for (int c = column; (expands & Qt::Horizontal) && c < column + columnSpan; ++c)
            grows[c] = true;
    }
    for (std::size_t c = 0; c < grows.size(); ++c) {
        if (grows[c])
            grid_->setColumnStretch(static_cast<int>(c), width[c]);
    }
    // Height that no frame can use goes to an empty row under them, beside the preview,
    // which takes all of it.
    if (!rowGrows) {
        const int rows = grid_->rowCount();
        grid_->setRowStretch(rows, 1);
        for (const auto& [widget, column] : beside) {
            grid_->removeWidget(widget);
            grid_->addWidget(widget, 0, column, rows + 1, 1);
        }
    }
}

void EditorWindow::focusFirstBox() {
    // The window opens with its first box focused and its text selected, so that typing
    // replaces "Enter_ID" instead of adding to it.
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (!(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (auto* box = qobject_cast<QLineEdit*>(w)) {
            box->setFocus(Qt::TabFocusReason);
            box->selectAll();
        }
        return;
    }
}

void EditorWindow::reload(const QObject* control) {
    for (auto& [c, load] : loaders_) {
        if (c == control)
            load();
    }
}

void EditorWindow::finish() {
    if (finished_)
        return;
    finished_ = true;
    if (placedByUser_)
        keepPlace(*this);
    for (const Loader& step : closingSteps_)
        step();
    closingStep();
}

void EditorWindow::reject() {
    finish();
    QDialog::reject();
}

void EditorWindow::closeEvent(QCloseEvent* e) {
    finish();
    QDialog::closeEvent(e);
}

void EditorWindow::setVisible(bool visible) {
    if (visible && !sized_) {
        // The laid-out size is the least the window needs.
        sized_ = true;
        ensurePolished();
        giveRoomToWhatGrows();
        setMinimumSize(sizeHint());
        nameControls(this);
        restorePlace(*this);
    }
    QDialog::setVisible(visible);
    if (!visible)
        return;
    // Showing makes the first button the window's default, but Enter in a box presses none
    // (see keyPressEvent), so none is drawn as one; a focused button still is, and takes Enter.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setDefault(false);
}

bool EditorWindow::event(QEvent* e) {
    const bool handled = QDialog::event(e);
    if (e->type() == QEvent::LayoutRequest)
        growToLayout();
    return handled;
}

void EditorWindow::growToLayout() {
    // What arrives after opening (a preview's wrapped lines about the loaded picture) can
    // need more room than the window opened with. The minimum set on opening keeps Qt from
    // growing the window, and the grid would squeeze its frames' boxes instead: the window
    // grows itself, and never becomes smaller than it once had to be.
    if (!sized_ || !isVisible())
        return;
    const QSize least = minimumSize().expandedTo(sizeHint());
    if (least == minimumSize())
        return;
    setMinimumSize(least);
    resize(size().expandedTo(least));
}

void EditorWindow::moveEvent(QMoveEvent* e) {
    // Only a place the user (or the window manager) chose is kept for the next opening.
    if (e->spontaneous() && isVisible())
        placedByUser_ = true;
    QDialog::moveEvent(e);
}

void EditorWindow::resizeEvent(QResizeEvent* e) {
    if (e->spontaneous() && isVisible())
        placedByUser_ = true;
    QDialog::resizeEvent(e);
}

void EditorWindow::keyPressEvent(QKeyEvent* e) {
    // The window closes when Escape is released, not when it is pressed. An editor has no
    // OK button: Enter in a box must not press the window's first button (a focused button
    // takes Enter itself).
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool EditorWindow::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)
        return QDialog::eventFilter(watched, e);
    auto* key = static_cast<QKeyEvent*>(e);
    auto* widget = qobject_cast<QWidget*>(watched);
    // Keys of a drop-down list or a message box belong to that window: Escape closing a
    // combo box's list must not close the editor too.
    if (key->key() != Qt::Key_Escape || !widget || widget->window() != this)
        return QDialog::eventFilter(watched, e);
    // A filter box holding text takes Escape to empty itself.
    if (takesEscape(widget) && !escapePressed_)
        return QDialog::eventFilter(watched, e);
    if (e->type() == QEvent::KeyPress) {
        if (!key->isAutoRepeat())
            escapePressed_ = true;
        return true;
    }
    if (key->isAutoRepeat() || !escapePressed_)
        return true;
    escapePressed_ = false;
    reject();
    return true;
}

} // namespace mirelle
