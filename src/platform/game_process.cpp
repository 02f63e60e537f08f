#include "game_process.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <csignal>
#include <unistd.h>
#endif

namespace mirelle {

GameProcess::GameProcess(QObject* parent, std::chrono::milliseconds grace)
    : QObject(parent)
    , process_(new QProcess(this))
    , forceTimer_(new QTimer(this)) {
    process_->setProcessChannelMode(QProcess::MergedChannels);
#ifdef Q_OS_UNIX
    process_->setChildProcessModifier([] {
        // In the child, between fork and exec: a group of its own, and the signals the editor
        // catches or blocks given back their defaults.
        ::setpgid(0, 0);
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
    });
#endif
    forceTimer_->setSingleShot(true);
    forceTimer_->setInterval(grace);
    connect(forceTimer_, &QTimer::timeout, this, [this] {
#ifdef Q_OS_UNIX
        signalGroup(SIGKILL);
#else
        process_->kill();
#endif
    });
    connect(process_, &QProcess::started, this, [this] {
        group_ = process_->processId();
        process_->closeWriteChannel(); // a game that reads its input finds it ended
        emit started();
    });
    connect(process_, &QProcess::readyRead, this,
            [this] { emit output(QString::fromLocal8Bit(process_->readAll())); });
    connect(process_, &QProcess::finished, this, &GameProcess::finish);
    connect(process_, &QProcess::errorOccurred, this, &GameProcess::failed);
}

GameProcess::~GameProcess() {
    if (!running())
        return;
    process_->disconnect(this);
#ifdef Q_OS_UNIX
    signalGroup(SIGKILL);
#endif
    process_->kill();
    process_->waitForFinished(1000);
}

void GameProcess::start(const QString& program, const QStringList& arguments,
                        const QString& folder) {
    stopping_ = false;
    // A program named without a folder is looked up on PATH; its absence is said plainly
    // rather than as QProcess's "execvp" message.
    // A path with a folder in it counts from the working folder, as it does for the program.
    const bool named = program.contains('/');
    const QString path = named ? QDir(folder).filePath(program) : program;
    if (program.isEmpty() ||
        (named ? !QFileInfo(path).isFile() : QStandardPaths::findExecutable(program).isEmpty())) {
        emit ended("could not start: no such program");
        return;
    }
    if (!folder.isEmpty() && !QFileInfo(folder).isDir()) {
        emit ended("could not start: no such folder " + folder);
        return;
    }
    process_->setWorkingDirectory(folder);
    process_->start(path, arguments);
}

bool GameProcess::running() const {
    return process_->state() != QProcess::NotRunning;
}

void GameProcess::stop() {
    if (!running() || stopping_)
        return;
    stopping_ = true;
#ifdef Q_OS_UNIX
    signalGroup(SIGTERM);
#else
    process_->terminate();
#endif
    forceTimer_->start();
}

void GameProcess::signalGroup(int signal) {
#ifdef Q_OS_UNIX
    // The group outlives its leader when children remain; only a group this object started
    // is ever signalled.
    if (group_ > 0)
        ::kill(-static_cast<pid_t>(group_), signal);
#else
    Q_UNUSED(signal);
#endif
}

void GameProcess::finish(int exitCode, QProcess::ExitStatus status) {
    if (process_->bytesAvailable() > 0)
        emit output(QString::fromLocal8Bit(process_->readAll()));
    forceTimer_->stop();
#ifdef Q_OS_UNIX
    if (stopping_)
        signalGroup(SIGKILL); // children the leader left behind go too
#endif
    group_ = 0;
    if (stopping_)
        emit ended("stopped");
    else if (status == QProcess::CrashExit)
        emit ended("ended by a signal");
    else
        emit ended(QString("ended with exit code %1").arg(exitCode));
    stopping_ = false;
}

void GameProcess::failed(QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart)
        return;
    emit ended("could not start: " + process_->errorString());
}

} // namespace mirelle
