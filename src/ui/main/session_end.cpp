/*
 * Ends the editor when a signal arrives or the desktop session closes, without dropping unsaved
 * work. Both ways meet in the recovery copy: keep writes it, while a question answered by the user
 * cleans it. The change count stored with that answer links the methods, so a later request,
 * signal or close event is not handled again until the project changes.
 */
#include "session_end.h"

#include "main_window.h"
#include "platform/ending_signals.h"
#include "recovery_keeper.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QSessionManager>
#include <cstdio>

namespace mirelle {

SessionEnd::SessionEnd(MainWindow& window)
    : QObject(&window)
    , window_(window)
    , signals_(new EndingSignals(this)) {
    connect(signals_, &EndingSignals::received, this, &SessionEnd::endBySignal);
#if QT_CONFIG(sessionmanager)
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &SessionEnd::commitDataRequest);
#endif
    window_.installEventFilter(this);
}

SessionEnd::~SessionEnd() = default;

// Qt allows a question only after allowsInteraction returns true, and release then hands the turn
// to ask back to the session manager. Cancel comes last, once the user has chosen to stay.
void SessionEnd::commitDataRequest(QSessionManager& manager) {
#if QT_CONFIG(sessionmanager)
    const bool mayAsk = manager.allowsInteraction();
    const bool leave = commitData(mayAsk);
    if (mayAsk)
        manager.release();
    if (!leave)
        manager.cancel();
#else
    Q_UNUSED(manager);
#endif
}

bool SessionEnd::commitData(bool mayAsk) {
    if (!mayAsk) {
        keep();
        return true;
    }
    if (answeredSinceLastChange())
        return true;
    if (!window_.mayLeaveProject(Leaving::Exit))
        return false;
    // Saved or given up, as on Exit: the copy goes, and the end that follows asks no more.
    RecoveryKeeper& keeper = window_.recoveryKeeper();
    keeper.clean();
    keeper.settle();
    // Read after clean and settle, so the stored count is the one left by both calls; one further
    // change makes the answer stale.
    answeredAt_ = keeper.changeCount();
    return true;
}

void SessionEnd::endBySignal(int signal) {
    keep();
    // For example, signal 15 gives exit code 143.
    QCoreApplication::exit(128 + signal);
}

void SessionEnd::keep() {
    if (answeredSinceLastChange())
        return;
    if (const auto problem = window_.recoveryKeeper().keepNow())
        std::fprintf(stderr, "mirelle: the recovery copy of the unsaved work was not written: %s\n",
                     problem->c_str());
}

bool SessionEnd::answeredSinceLastChange() const {
    // The starting value -1 stands for no answer yet, so a count of 0 cannot pass for an answered
    // question.
    return answeredAt_ >= 0 && answeredAt_ == window_.recoveryKeeper().changeCount();
}

bool SessionEnd::eventFilter(QObject* watched, QEvent* event) {
    // The session's own closing of the window after the user answered: not asked twice.
    if (watched == &window_ && event->type() == QEvent::Close && answeredSinceLastChange()) {
        // Returning true keeps the event from the window's own close handling, so the accepted
        // state set here is what lets the close go on.
        event->accept();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace mirelle
