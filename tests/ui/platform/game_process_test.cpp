// A program started for ProgramRun Game: its output and exit code arrive, a missing program is said
// plainly, and Stop ends a program that ignores the polite signal, children and all.
#include "platform/game_process.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace mirelle;
using namespace std::chrono_literals;

namespace {

struct ProgramRun {
    GameProcess process{nullptr, 300ms};
    QString output;
    QString end;
    QSignalSpy ended{&process, &GameProcess::ended};

    ProgramRun() {
        QObject::connect(&process, &GameProcess::output,
                         [this](const QString& text) { output += text; });
        QObject::connect(&process, &GameProcess::ended, [this](const QString& how) { end = how; });
    }
    bool waitForEnd() { return !ended.isEmpty() || ended.wait(20000); }
};

TEST(GameProcess, ShowsOutputAndExitCodeWithArgumentsKeptWhole) {
    QTemporaryDir dir;
    ProgramRun run;
    run.process.start("/bin/sh",
                      {"-c", "printf '%s|' \"$@\"; pwd; echo oops >&2; exit 3", "sh", "my game.dvb",
                       "it's \"quoted\"", "; echo no"},
                      dir.path());
    ASSERT_TRUE(run.waitForEnd());
    EXPECT_EQ(run.end, "ended with exit code 3");
    EXPECT_TRUE(run.output.contains("my game.dvb|it's \"quoted\"|; echo no|"))
        << run.output.toStdString();
    EXPECT_TRUE(run.output.contains(dir.path())) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains("oops"));
    EXPECT_FALSE(run.output.contains("\nno\n"));
}

TEST(GameProcess, AProgramThatDoesNotExistIsSaidSo) {
    for (const QString& program :
         {QString("mirelle-no-such-program"), QString("/nonexistent/folder/game"), QString()}) {
        ProgramRun run;
        run.process.start(program, {}, {});
        ASSERT_TRUE(run.waitForEnd());
        EXPECT_EQ(run.end, "could not start: no such program") << program.toStdString();
        EXPECT_FALSE(run.process.running());
    }
}

TEST(GameProcess, StopEndsAProgramAndItsChildrenThatIgnoreTheTerminateSignal) {
    QTemporaryDir dir;
    const QString mark = dir.filePath("child-alive");
    ProgramRun run;
    QSignalSpy started(&run.process, &GameProcess::started);
    // The child inherits the ignored signal; it keeps touching a file while it lives.
    run.process.start("/bin/sh",
                      {"-c",
                       "trap '' TERM; (while :; do touch \"$0\"; sleep 0.05; done) & "
                       "echo ready; while :; do sleep 0.05; done",
                       mark},
                      {});
    ASSERT_TRUE(started.wait(10000));
    QElapsedTimer waited;
    waited.start();
    while (!run.output.contains("ready") && waited.elapsed() < 10000)
        QTest::qWait(20);
    run.process.stop();
    ASSERT_TRUE(run.waitForEnd());
    EXPECT_EQ(run.end, "stopped");
    // The child went with the group: the file is touched no more.
    QTest::qWait(200);
    QFile::remove(mark);
    QTest::qWait(300);
    EXPECT_FALSE(QFile::exists(mark));
}

} // namespace
