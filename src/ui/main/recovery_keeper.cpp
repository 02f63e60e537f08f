/*
 * Turns reports of project changes into delayed copies on disk. A change moves the schedule, the
 * schedule arms a single-shot timer, and the timer takes a snapshot that a single worker thread
 * serializes and writes. Removals go through the same worker queue, so one asked for after a write
 * also runs after it. Queued jobs share the store by pointer, so replacing it here leaves a job
 * with the store it was given.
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

namespace {

// Reads seconds and gives milliseconds, held between 10 ms and one hour: 2.5 gives 2500, and a
// stored 0 gives 10. Text that is not a number converts to 0, and so gives 10 as well.
int settingMs(const char* key, double seconds) {
    const double value = QSettings().value(key, seconds).toDouble();
    return static_cast<int>(std::clamp(value, 0.01, 3600.0) * 1000);
}

CopySchedule::Time steadyNow() {
    return std::chrono::duration_cast<CopySchedule::Time>(
        std::chrono::steady_clock::now().time_since_epoch());
}

} // namespace

QString RecoveryKeeper::defaultFolder() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative path is treated like an unset one, since its meaning would change with the
    // working folder.
    if (state.isEmpty() || !QDir::isAbsolutePath(state))
        state = QDir::home().filePath(".local/state");
    return QDir(state).filePath("mirelle/recovery");
}

int RecoveryKeeper::defaultDelayMs() {
    return settingMs("recovery/delaySeconds", 2.0);
}

int RecoveryKeeper::defaultLongestWaitMs() {
    return settingMs("recovery/longestWaitSeconds", 30.0);
}

RecoveryKeeper::RecoveryKeeper(const Project& p, Prompts& prompts, QString folder, QObject* parent)
    : QObject(parent)
    , project_(p)
    , prompts_(prompts)
    , folder_(std::move(folder))
    , clock_(steadyNow)
    , schedule_(CopySchedule::Time(defaultDelayMs()), CopySchedule::Time(defaultLongestWaitMs())) {
    worker_.setMaxThreadCount(1);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &RecoveryKeeper::writeCopy);
}

RecoveryKeeper::~RecoveryKeeper() {
    // A queued job may still use this object to report a failure, so the queue is drained before
    // the members go.
    worker_.waitForDone();
}

void RecoveryKeeper::setDelayMs(int ms) {
    schedule_.setPause(CopySchedule::Time(ms));
    schedule();
}

void RecoveryKeeper::changed() {
    // Counted before the test below, so changeCount() also sees changes for which no copy is due.
    ++changes_;
    if (!project_.ProjectOpen || !project_.UnsavedChanges)
        return;
    schedule_.changed(clock_());
    schedule();
}

void RecoveryKeeper::schedule() {
    const auto due = schedule_.due();
    if (!due) {
        timer_.stop();
        return;
    }
    // An overdue copy gives a wait of 0 and is written on the next turn of the event loop. The
    // upper bound of one hour also keeps the value within an int.
    const auto wait = std::max(*due - clock_(), CopySchedule::Time(0));
    timer_.start(static_cast<int>(std::min<CopySchedule::Time::rep>(wait.count(), 3600000)));
}

void RecoveryKeeper::clean() {
    timer_.stop();
    schedule_.copied();
    // The removal queues behind any write already asked for, so that write cannot bring the copy
    // back.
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

std::shared_ptr<RecoveryStore> RecoveryKeeper::store() {
    if (!store_)
        store_ = std::make_shared<RecoveryStore>(
            RecoveryStore::create(QFile::encodeName(folder_).toStdString()));
    return store_;
}

// Does the work of writeCopy() on the calling thread and returns a failure instead of showing it.
// No value means that the copy was written or that there was nothing to keep.
std::optional<std::string> RecoveryKeeper::keepNow() {
    timer_.stop();
    worker_.waitForDone(); // a copy under way is older than what is written now
    if (!project_.ProjectOpen || !project_.UnsavedChanges)
        return std::nullopt;
    schedule_.copied();
    const SerializeResult bytes = serializeProject(project_);
    if (bytes.error)
        return bytes.error;
    const RecoveryInfo info{project_.ProjectPath, project_.ProjectName,
                            QDateTime::currentSecsSinceEpoch()};
    if (auto error = store()->write(bytes.bytes, info))
        return error->message();
    return std::nullopt;
}

void RecoveryKeeper::writeCopy() {
    // The project may have been saved or closed while the timer ran.
    if (!project_.ProjectOpen || !project_.UnsavedChanges)
        return;
    schedule_.copied();
    // The copy of the project is taken here, between two events; the work of turning it
    // into bytes and writing them happens on the worker.
    auto snapshot = std::make_shared<const Project>(project_);
    const RecoveryInfo info{project_.ProjectPath, project_.ProjectName,
                            QDateTime::currentSecsSinceEpoch()};
    // store() is called here and not in the job, so store_ itself stays off the worker thread.
    worker_.start([this, store = store(), snapshot, info] {
        const SerializeResult bytes = serializeProject(*snapshot);
        std::optional<std::string> problem = bytes.error;
        if (!problem)
            if (auto error = store->write(bytes.bytes, info))
                problem = error->message();
        // Queues the warning to this object's own thread, because a message box must not be opened
        // from the worker.
        if (problem)
            QMetaObject::invokeMethod(this, [this, reason = *problem] { warn(reason); });
    });
}

void RecoveryKeeper::warn(const std::string& reason) {
    // Said once: the work goes on, and Save still works.
    if (std::exchange(warned_, true))
        return;
    prompts_.showMessage("Mirelle cannot keep a recovery copy of your unsaved work (" + reason +
                             "). Save your work to keep it safe.",
                         "Recovery Copy", MessageIcon::Exclamation);
}

} // namespace mirelle
