#include "after_paint.h"

#include <QCoreApplication>
#include <QEvent>

namespace mirelle {

namespace {

// Lives as a child of the context until its event comes, so the work goes with the context.
class AfterPaintCall final : public QObject {
public:
    AfterPaintCall(QObject* context, std::function<void()> work)
        : QObject(context)
        , work_(std::move(work)) {}

protected:
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        const std::function<void()> work = std::move(work_);
        deleteLater();
        work();
        return true;
    }

private:
    std::function<void()> work_;
};

} // namespace

void afterPaint(QObject* context, std::function<void()> work) {
    auto* call = new AfterPaintCall(context, std::move(work));
    // Low-priority events keep their order, so this comes after the paint requests already
    // posted by the command.
    QCoreApplication::postEvent(call, new QEvent(QEvent::User), Qt::LowEventPriority);
}

} // namespace mirelle
