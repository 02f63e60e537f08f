#pragma once
// Where windows go on the desktop: beside another rather than over it.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

namespace mirelle {

// The top-left corner for a window of `size` beside `other` within `room` (the screen's
// available area): to its right where there is room, else to its left, top edges level where
// the screen allows. None when it fits on neither side.
std::optional<QPoint> placeBeside(const QRect& other, const QSize& size, const QRect& room);

} // namespace mirelle
