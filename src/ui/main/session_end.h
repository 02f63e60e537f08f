#pragma once
// The editor ended by the desktop rather than by the user: a signal (kill, a shutdown, a
// closed terminal) or the end of the desktop session (a logout). Nothing unsaved is lost:
// where the session lets the editor ask, the user gets the leaving question as on Exit;
// where it cannot ask, the recovery copy is written at once and kept for the next start.

#include <QObject>

class QSessionManager;

namespace mirelle {

class EndingSignals;
class MainWindow;

class SessionEnd : public QObject {
    Q_OBJECT
public:
    // Catches the ending signals and takes part in the desktop's session management.
    explicit SessionEnd(MainWindow& window);
    ~SessionEnd() override;

    // The session is ending (commitDataRequest): with mayAsk, the leaving question; false when
    // the user chose to stay (the logout is then cancelled). Without it, the copy is kept.
    bool commitData(bool mayAsk);
    // A signal ends the editor: unsaved work is kept in the recovery copy, then the event
    // loops end with 128 + the signal's number, as a shell reports a process ended by it.
    void endBySignal(int signal);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void commitDataRequest(QSessionManager& manager);
    void keep();
    bool answeredSinceLastChange() const;

    MainWindow& window_;
    EndingSignals* signals_;
    int answeredAt_ = -1; // the changes counted when the leaving question was answered
};

} // namespace mirelle
