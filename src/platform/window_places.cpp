#include "window_places.h"

#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <algorithm>

namespace mirelle {

namespace {

QString keyOf(const QWidget& window) {
    return QStringLiteral("windows/") + window.objectName() + QStringLiteral("/geometry");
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
    const QSize size = window.size().boundedTo(room.size()).expandedTo(window.minimumSize());
    if (size != window.size())
        window.resize(size);
    frame = window.frameGeometry();
    const int x = std::clamp(frame.left(), room.left(),
                             std::max(room.left(), room.left() + room.width() - frame.width()));
    const int y = std::clamp(frame.top(), room.top(),
                             std::max(room.top(), room.top() + room.height() - frame.height()));
    if (x != frame.left() || y != frame.top())
        window.move(x, y);
}

std::optional<QPoint> placeBeside(const QRect& other, const QSize& size, const QRect& room) {
    if (size.height() > room.height())
        return std::nullopt;
    const int top = std::clamp(other.top(), room.top(), room.top() + room.height() - size.height());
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
