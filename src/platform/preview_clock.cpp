/*
 * Implements the preview clock with a Qt timer whose timeout is passed on as ticked(), so ticks
 * need a running event loop.
 */
#include "preview_clock.h"

#include <QTimer>

namespace mirelle {

namespace {

class SystemClock : public PreviewClock {
public:
    explicit SystemClock(QObject* parent)
        : PreviewClock(parent)
        , timer_(new QTimer(this)) {
        timer_->setTimerType(Qt::PreciseTimer);
        connect(timer_, &QTimer::timeout, this, &PreviewClock::ticked);
    }
    // Starting a running clock restarts it with the new interval.
    void start(int intervalMs) override { timer_->start(intervalMs); }
    void stop() override { timer_->stop(); }
    bool running() const override { return timer_->isActive(); }

private:
    QTimer* timer_;
};

} // namespace

PreviewClock* newSystemClock(QObject* parent) {
    // A parent, when given, deletes the clock.
    return new SystemClock(parent);
}

} // namespace mirelle
