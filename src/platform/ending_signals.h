#pragma once
// The requests to end that come from outside the windows, as a Qt signal on the main thread,
// so the editor can keep unsaved work before it ends: on POSIX systems SIGTERM, SIGHUP and
// SIGINT (kill, a shutdown, a closed terminal, Ctrl+C); on Windows the console's Ctrl+C,
// Ctrl+Break and closing, reported as SIGINT and SIGTERM. The end of the desktop session
// comes through Qt's session management instead.

#include <QObject>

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
    // What carries the signals to the event loop, where the platform needs one; null when
    // they could not be caught.
    QObject* carrier_ = nullptr;
};

} // namespace mirelle
