#pragma once
// Keeps a recovery copy of unsaved work: a couple of seconds after the last change, and never
// later than a bounded time after the first change not yet copied, the project is copied on
// the main thread and written on a worker, into the user's state folder. A clean end (saved,
// or given up) removes the copy; an end the editor cannot ask about (a signal, a logout)
// writes it at once and keeps it. The project file itself is never touched.

#include "fileio/copy_schedule.h"
#include "fileio/recovery_store.h"
#include "model/project_model.h"

#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

namespace mirelle {

class Prompts;

class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<CopySchedule::Time()>;

    // The desktop's per-user place for application state: $XDG_STATE_HOME, or
    // ~/.local/state, then mirelle/recovery.
    static QString defaultFolder();
    // The wait after the last change, from the settings (recovery/delaySeconds, 2 by default).
    static int defaultDelayMs();
    // The longest wait after the first change not yet copied (recovery/longestWaitSeconds,
    // 30 by default).
    static int defaultLongestWaitMs();

    RecoveryKeeper(const Project& p, Prompts& prompts, QString folder, QObject* parent = nullptr);
    ~RecoveryKeeper() override; // waits for a write under way

    const QString& folder() const { return folder_; }
    void setDelayMs(int ms);
    // The clock the waits are counted on (a steady clock unless a test sets one).
    void setClock(Clock clock) { clock_ = std::move(clock); }

    // The project changed: a copy is due once the changes pause, or the longest wait is up.
    void changed();
    // Nothing unsaved any more: the copy goes.
    void clean();
    // A recovered copy goes on as this editor's own.
    void adopt(RecoveryStore store);
    // Waits until the writes and removals asked for so far are done.
    void settle();
    // The editor is about to end without asking: with unsaved changes, the copy is written
    // now, on this thread, and kept for the next start. Returns why it could not be.
    std::optional<std::string> keepNow();

    // How many changes were reported so far: tells whether any came since a moment.
    int changeCount() const { return changes_; }

    // The copies left by editors that are gone, each taken over by this editor until it
    // ends or lets it go.
    std::vector<RecoveryStore> takeOrphans() const;

private:
    void schedule();
    void writeCopy();
    std::shared_ptr<RecoveryStore> store();
    void warn(const std::string& reason);

    const Project& project_;
    Prompts& prompts_;
    QString folder_;
    Clock clock_;
    CopySchedule schedule_;
    QTimer timer_;
    QThreadPool worker_;                   // one thread: writes and removals stay in order
    std::shared_ptr<RecoveryStore> store_; // made at the first copy
    bool warned_ = false;
    int changes_ = 0;
};

} // namespace mirelle
