#pragma once
// SIGTERM, SIGHUP and SIGINT (kill, a shutdown, a closed terminal, Ctrl+C) as a Qt signal on
// the main thread, so the editor can keep unsaved work before it ends. The handler itself
// only writes the signal's number into a pipe; the event loop reads it there.

#include <QObject>

class QSocketNotifier;

namespace mirelle {

class EndingSignals : public QObject {
    Q_OBJECT
public:
    // Catches the signals from now on; one at a time in a program.
    explicit EndingSignals(QObject* parent = nullptr);
    ~EndingSignals() override; // gives the signals their default actions back

signals:
    void received(int signal);

private:
    void readPipe();

    QSocketNotifier* notifier_ = nullptr;
};

} // namespace mirelle
