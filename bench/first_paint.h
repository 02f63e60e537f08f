#pragma once
// Ends the program as soon as a window has painted for the first time, so that timing the
// whole process measures start-up to the first shown window (and the way out).

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

namespace mirelle::bench {

class QuitOnFirstPaint final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

} // namespace mirelle::bench
