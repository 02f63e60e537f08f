#pragma once
// Keeps a recovery copy of unsaved work: a short while after the last change, the project is
// copied on the main thread and written on a worker, into the user's state folder. A clean
// end (saved, or given up) removes the copy. The project file itself is never touched.

#include "fileio/recovery_store.h"
#include "model/project_model.h"

#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>
#include <memory>
#include <optional>

namespace mirelle {

class Prompts;

class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    // The desktop's per-user place for application state: $XDG_STATE_HOME, or
    // ~/.local/state, then mirelle/recovery.
    static QString defaultFolder();
    // The wait after the last change, from the settings (recovery/delaySeconds, 30 by default).
    static int defaultDelayMs();

    RecoveryKeeper(const Project& p, Prompts& prompts, QString folder, QObject* parent = nullptr);
    ~RecoveryKeeper() override; // waits for a write under way

    const QString& folder() const { return folder_; }
    void setDelayMs(int ms) { timer_.setInterval(ms); }

    // The project changed: a copy is due once the changes pause.
    void changed();
    // Nothing unsaved any more: the copy goes.
    void clean();
    // A recovered copy goes on as this editor's own.
    void adopt(RecoveryStore store);
    // Waits until the writes and removals asked for so far are done.
    void settle();

    // The copies left by editors that are gone, each taken over by this editor until it
    // ends or lets it go.
    std::vector<RecoveryStore> takeOrphans() const;

private:
    void writeCopy();

    const Project& project_;
    Prompts& prompts_;
    QString folder_;
    QTimer timer_;
    QThreadPool worker_;                   // one thread: writes and removals stay in order
    std::shared_ptr<RecoveryStore> store_; // made at the first copy
    bool warned_ = false;
};

} // namespace mirelle
