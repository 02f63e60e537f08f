#pragma once
// Where windows go on the desktop: beside another rather than over it, and where the user
// left them last time.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QDockWidget;
class QMainWindow;
class QWidget;

namespace mirelle {

// The window's size and place as the user left it (by its object name, in the program's
// settings). Restoring brings it back within a screen that is there now, never larger than
// that screen, never smaller than the window needs; a window never kept opens as laid out.
void keepPlace(const QWidget& window);
void restorePlace(QWidget& window);

// A docked window's height as the user left it (by its object name); none while never kept.
void keepHeight(const QWidget& dock);
std::optional<int> keptHeight(const QWidget& dock);

// Gives the shown `dock` at the window's top or bottom `height` pixels: taken from the central
// widget down to its minimum, and where that is not enough from the screen below the window,
// which grows (and moves up where it must) while it is neither maximised nor full screen.
void giveDockHeight(QMainWindow& window, QDockWidget& dock, int height);

// The top-left corner for a window of `size` beside `other` within `room` (the screen's
// available area): to its right where there is room, else to its left, top edges level where
// the screen allows. None when it fits on neither side.
std::optional<QPoint> placeBeside(const QRect& other, const QSize& size, const QRect& room);

// Moves a tool window beside its parent window, not over it; where neither side has room,
// it stays where the window manager puts it.
void placeBesideParent(QWidget& window);

} // namespace mirelle
