#include "window_places.h"

#include <algorithm>

namespace mirelle {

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

} // namespace mirelle
