// A project file opened from the desktop while an editor runs goes to that editor; with none
// running, or one that cannot take it now, the new start opens it itself.
#include "platform/instance_channel.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <future>
#include <gtest/gtest.h>

using namespace mirelle;

namespace {

// The asking start runs on a thread of its own, as a second process would, while the
// running editor's event loop answers.
bool handOverWhileAnswering(const InstanceChannel& asking, const QString& path) {
    auto answer = std::async(std::launch::async, [&] { return asking.handOver(path, 2000); });
    while (answer.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QTest::qWait(5);
    return answer.get();
}

bool networkLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Network");
}

// Read as the test program starts, before any test could have loaded the module.
const bool NetworkAtStart = networkLoaded();

struct Channels {
    QTemporaryDir dir;
    QString name = dir.filePath("channel.socket");
    InstanceChannel running{name};
    InstanceChannel starting{name};
};

} // namespace

TEST(InstanceChannel, ARunningEditorTakesTheFile) {
    Channels c;
    ASSERT_TRUE(c.running.listen());
    QSignalSpy requested(&c.running, &InstanceChannel::fileRequested);
    EXPECT_TRUE(handOverWhileAnswering(c.starting, "/home/user/Game Ä.dvb"));
    ASSERT_TRUE(requested.count() == 1 || requested.wait(1000));
    EXPECT_EQ(requested.at(0).at(0).toString(), "/home/user/Game Ä.dvb");
}

TEST(InstanceChannel, WithNoEditorRunningTheNewStartOpensItItself) {
    Channels c;
    EXPECT_FALSE(c.starting.handOver("/tmp/a.dvb", 200));
}

TEST(InstanceChannel, AnEditorWaitingForAnAnswerDoesNotTakeTheFile) {
    Channels c;
    ASSERT_TRUE(c.running.listen());
    c.running.setAccepting([] { return false; });
    QSignalSpy requested(&c.running, &InstanceChannel::fileRequested);
    EXPECT_FALSE(handOverWhileAnswering(c.starting, "/tmp/a.dvb"));
    QTest::qWait(20);
    EXPECT_EQ(requested.count(), 0);
}

TEST(InstanceChannel, OnlyOneEditorAnswersAndACrashedOnesSocketIsTakenOver) {
    Channels c;
    ASSERT_TRUE(c.running.listen());
    InstanceChannel second(c.name);
    EXPECT_FALSE(second.listen());

    // A socket file that nobody answers on, as a killed editor leaves it.
    QTemporaryDir dir;
    const QString stale = dir.filePath("stale.socket");
    ASSERT_TRUE(QFile(stale).open(QIODevice::WriteOnly));
    InstanceChannel after(stale);
    EXPECT_TRUE(after.listen());
}

// Qt Network comes with the channel module, loaded on the first question: starting the
// editor does not pay for it.
TEST(InstanceChannel, ItsModuleIsLoadedOnTheFirstQuestion) {
    EXPECT_FALSE(NetworkAtStart) << "the program links Qt Network itself";
    Channels c;
    ASSERT_TRUE(c.running.listen()) << "the channel module was not found";
    EXPECT_TRUE(networkLoaded());
}
