/*
 * Writes a recovery copy once the changes to a project pause, and removes it when nothing is
 * unsaved. changed() restarts a single-shot timer; when it runs out, writeCopy copies the project
 * and hands the rest to a pool of one thread. Writes and removals run there in the order they were
 * asked for, so an earlier write cannot bring back a removed copy. Jobs hold the store by shared
 * pointer, while store_ itself is touched only outside them.
 */
#include "recovery_keeper.h"

#include "model/prompts.h"
#include "projectfile/project_writer.h"

#include <QDateTime>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>

namespace mirelle {

QString RecoveryKeeper::defaultFolder() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative path counts as unset, so the folder never depends on the working directory.
    if (state.isEmpty() || !QDir::isAbsolutePath(state))
        state = QDir::home().filePath(".local/state");
    return QDir(state).filePath("mirelle/recovery");
}

int RecoveryKeeper::defaultDelayMs() {
    const double seconds = QSettings().value("recovery/delaySeconds", 30.0).toDouble();
    // A setting of 0 gives 10 ms and one of 7200 gives 3600000 ms, an hour, so the product always
    // fits an int.
    return static_cast<int>(std::clamp(seconds, 0.01, 3600.0) * 1000);
}

RecoveryKeeper::RecoveryKeeper(const Project& p, Prompts& prompts, QString folder, QObject* parent)
    : QObject(parent)
    , project_(p)
    , prompts_(prompts)
    , folder_(std::move(folder)) {
    worker_.setMaxThreadCount(1);
    timer_.setSingleShot(true);
    timer_.setInterval(defaultDelayMs());
    connect(&timer_, &QTimer::timeout, this, &RecoveryKeeper::writeCopy);
}

RecoveryKeeper::~RecoveryKeeper() {
    // Jobs use this object to report a problem, so they must end before its members go.
    worker_.waitForDone();
}

void RecoveryKeeper::changed() {
    if (project_.ProjectOpen && project_.UnsavedChanges)
        timer_.start(); // again from now: copies follow pauses in the work, not every key
}

void RecoveryKeeper::clean() {
    timer_.stop();
    // The job's own pointer keeps the store alive even if adopt replaces store_ meanwhile. store_
    // stays set, so the next copy goes through the same store.
    if (auto store = store_)
        worker_.start([store] { store->remove(); });
}

void RecoveryKeeper::adopt(RecoveryStore store) {
    auto adopted = std::make_shared<RecoveryStore>(std::move(store));
    worker_.start([old = std::exchange(store_, adopted)] {
        if (old)
            old->remove(); // this editor's own copy is of the project that was left
    });
}

void RecoveryKeeper::settle() {
    worker_.waitForDone();
}

std::vector<RecoveryStore> RecoveryKeeper::takeOrphans() const {
    return RecoveryStore::takeOrphans(QFile::encodeName(folder_).toStdString());
}

void RecoveryKeeper::writeCopy() {
    // changed() tested this when it started the timer, but the project may have been saved or
    // closed since.
    if (!project_.ProjectOpen || !project_.UnsavedChanges)
        return;
    if (!store_)
        store_ = std::make_shared<RecoveryStore>(
            RecoveryStore::create(QFile::encodeName(folder_).toStdString()));
    // The copy of the project is taken here, between two events; the work of turning it
    // into bytes and writing them happens on the worker.
    auto snapshot = std::make_shared<const Project>(project_);
    const RecoveryInfo info{project_.ProjectPath, project_.ProjectName,
                            QDateTime::currentSecsSinceEpoch()};
    worker_.start([this, store = store_, snapshot, info] {
        const SerializeResult bytes = serializeProject(*snapshot);
        std::optional<std::string> problem = bytes.error;
        if (!problem)
            if (auto error = store->write(bytes.bytes, info))
                problem = error->message();
        if (problem)
            QMetaObject::invokeMethod(this, [this, reason = *problem] {
                // Said once: the work goes on, and Save still works.
                if (std::exchange(warned_, true))
                    return;
                prompts_.showMessage("Mirelle cannot keep a recovery copy of your unsaved work (" +
                                         reason + "). Save your work to keep it safe.",
                                     "Recovery Copy", MessageIcon::Exclamation);
            });
    });
}

} // namespace mirelle
