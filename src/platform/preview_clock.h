#pragma once
// The clock an animation preview steps by; tests step a double of it by hand.

#include <QObject>

class QTimer;

namespace mirelle {

class PreviewClock : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Ticks every interval (in milliseconds) until stopped.
    virtual void start(int intervalMs) = 0;
    virtual void stop() = 0;
    virtual bool running() const = 0;

signals:
    void ticked();
};

// The system's clock, a timer of the event loop.
PreviewClock* newSystemClock(QObject* parent);

} // namespace mirelle
