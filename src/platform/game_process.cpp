#include "game_process.h"

#include "process_tree.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

namespace mirelle {

GameProcess::GameProcess(QObject* parent, std::chrono::milliseconds grace)
    : QObject(parent)
    , process_(new QProcess(this))
    , tree_(std::make_unique<ProcessTree>(*process_))
    , forceTimer_(new QTimer(this)) {
    process_->setProcessChannelMode(QProcess::MergedChannels);
    forceTimer_->setSingleShot(true);
    forceTimer_->setInterval(grace);
    connect(forceTimer_, &QTimer::timeout, this, [this] { tree_->forceEnd(); });
    connect(process_, &QProcess::started, this, [this] {
        tree_->started();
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
    tree_->forceEnd();
    process_->kill();
    process_->waitForFinished(1000);
}

void GameProcess::start(const QString& program, const QStringList& arguments,
                        const QString& folder) {
    stopping_ = false;
    // A program named without a folder is looked up on PATH; its absence is said plainly
    // rather than as QProcess's "execvp" message.
    // A path with a folder in it counts from the working folder, as it does for the program.
    const bool named = program.contains('/') || program.contains(QDir::separator());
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
    tree_->askToEnd();
    forceTimer_->start();
}

void GameProcess::finish(int exitCode, QProcess::ExitStatus status) {
    if (process_->bytesAvailable() > 0)
        emit output(QString::fromLocal8Bit(process_->readAll()));
    forceTimer_->stop();
    if (stopping_)
        tree_->forceEnd(); // children the program left behind go too
    tree_->forget();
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
