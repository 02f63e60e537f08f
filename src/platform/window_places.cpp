/*
 * Keeps window geometry and dock heights in QSettings and works out where windows fit on the
 * screen. The keep functions and their reading counterparts meet only through the key that keyOf
 * builds. The rest stores nothing: giveDockHeight resizes a dock and, if needed, its window, and
 * placeBesideParent applies the corner that placeBeside computes from rectangles alone.
 */
#include "window_places.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <algorithm>

namespace mirelle {

namespace {

// Two windows with the same object name would share one stored value; a window named Log gives
// "windows/Log/geometry".
QString keyOf(const QWidget& window, const char* what = "geometry") {
    return QStringLiteral("windows/") + window.objectName() + '/' + QLatin1String(what);
}

} // namespace

void keepPlace(const QWidget& window) {
    QSettings().setValue(keyOf(window), window.saveGeometry());
}

void restorePlace(QWidget& window) {
    const QByteArray kept = QSettings().value(keyOf(window)).toByteArray();
    if (kept.isEmpty() || !window.restoreGeometry(kept))
        return;
    // Qt brings a window from a screen that is gone onto one that is there; make sure of it.
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    QRect frame = window.frameGeometry();
    // The minimum size is applied last, so it wins over the screen: with 1040 pixels of height
    // available, 1200 becomes 1040, but 1100 if that is the minimum.
    const QSize size = window.size().boundedTo(room.size()).expandedTo(window.minimumSize());
    if (size != window.size())
        window.resize(size);
    frame = window.frameGeometry();
    // The max keeps the upper bound from falling below the lower one, which std::clamp does not
    // allow; too wide a frame starts at the left edge.
    const int x = std::clamp(frame.left(), room.left(),
                             std::max(room.left(), room.left() + room.width() - frame.width()));
    const int y = std::clamp(frame.top(), room.top(),
                             std::max(room.top(), room.top() + room.height() - frame.height()));
    if (x != frame.left() || y != frame.top())
        window.move(x, y);
}

void keepHeight(const QWidget& dock) {
    QSettings().setValue(keyOf(dock, "height"), dock.height());
}

std::optional<int> keptHeight(const QWidget& dock) {
    bool ok = false;
    const int height = QSettings().value(keyOf(dock, "height")).toInt(&ok);
    if (!ok || height <= 0)
        return std::nullopt;
    return height;
}

void giveDockHeight(QMainWindow& window, QDockWidget& dock, int height) {
    int spare = 0;
    if (const QWidget* central = window.centralWidget())
        spare =
            std::max(0, central->height() -
                            central->minimumSizeHint().expandedTo(central->minimumSize()).height());
    // With 300 asked, a dock of 100 and a central widget that can give up 150, the window has to
    // grow by the missing 50.
    const int missing = height - dock.height() - spare;
    const bool sized = window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    if (const QScreen* screen = window.screen(); missing > 0 && screen && !sized) {
        const QRect room = screen->availableGeometry();
        const QRect frame = window.frameGeometry();
        const int grown =
            std::min(window.height() + missing, room.height() - (frame.height() - window.height()));
        if (grown > window.height()) {
            window.resize(window.width(), grown);
            const int below = window.frameGeometry().bottom() - room.bottom();
            if (below > 0)
                window.move(frame.left(), std::max(room.top(), frame.top() - below));
        }
    }
    // The layout keeps the central widget at its minimum whatever is asked.
    window.resizeDocks({&dock}, {height}, Qt::Vertical);
}

std::optional<QPoint> placeBeside(const QRect& other, const QSize& size, const QRect& room) {
    if (size.height() > room.height())
        return std::nullopt;
    // The height check above keeps these bounds in order for std::clamp.
    const int top = std::clamp(other.top(), room.top(), room.top() + room.height() - size.height());
    // QRect::right() is left + width - 1, hence the added one: left 100 and width 400 give 499 and
    // a corner at 500.
    if (other.right() + 1 + size.width() <= room.left() + room.width())
        return QPoint(other.right() + 1, top);
    if (other.left() - size.width() >= room.left())
        return QPoint(other.left() - size.width(), top);
    return std::nullopt;
}

void placeBesideParent(QWidget& window) {
    const QWidget* parent = window.parentWidget();
    if (!parent || !parent->screen())
        return;
    if (const auto at = placeBeside(parent->frameGeometry(), window.frameGeometry().size(),
                                    parent->screen()->availableGeometry()))
        window.move(*at);
}

} // namespace mirelle
