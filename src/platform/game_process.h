#pragma once
// One program started for Run Game: its standard output and error as they come, and its end
// in words. Stop reaches the children it starts too (Wine's, a launcher's): first politely,
// then forcibly when they are still there after the grace time.

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <chrono>
#include <memory>

class QTimer;

namespace mirelle {

class ProcessTree;

class GameProcess : public QObject {
    Q_OBJECT
public:
    explicit GameProcess(QObject* parent = nullptr,
                         std::chrono::milliseconds grace = std::chrono::seconds(3));
    ~GameProcess() override; // ends a program still running, forcibly

    // Starts `program` with exactly these arguments, without a shell. started() or ended()
    // follows; ended() also when the program cannot be started.
    void start(const QString& program, const QStringList& arguments, const QString& folder);
    bool running() const;
    // Ends the program and its children; ended("stopped") follows.
    void stop();

signals:
    void started();
    void output(const QString& text); // as it comes, possibly part of a line
    // "ended with exit code 3", "stopped", "ended by signal 11",
    // "could not start: no such program".
    void ended(const QString& how);

private:
    void finish(int exitCode, QProcess::ExitStatus status);
    void failed(QProcess::ProcessError error);

    QProcess* process_;
    std::unique_ptr<ProcessTree> tree_;
    QTimer* forceTimer_;
    bool stopping_ = false;
};

} // namespace mirelle
