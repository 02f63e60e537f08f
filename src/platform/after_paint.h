#pragma once
// Work that can wait until the windows have painted what a command changed. Qt posts its
// paint requests at low priority, so a zero timer still runs before them; this runs after.

#include <QObject>
#include <functional>

namespace mirelle {

// Calls `work` once the event loop has handled what is pending, paints included; never when
// `context` is gone by then.
void afterPaint(QObject* context, std::function<void()> work);

} // namespace mirelle
