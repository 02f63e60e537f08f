// A project file opened from the desktop while an editor runs goes to that editor; with none
// running, or one that cannot take it now, the new start opens it itself.
#include "platform/instance_channel.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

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

namespace {

struct Folder {
    QTemporaryDir dir;
    QString path = dir.path();
    explicit Folder(QFile::Permissions mode = QFile::ReadOwner | QFile::WriteOwner |
                                              QFile::ExeOwner) {
        QFile::setPermissions(path, mode);
    }
};

int openFiles() {
    return static_cast<int>(QDir(QStringLiteral("/proc/self/fd"))
                                .entryList(QDir::NoDotAndDotDot | QDir::AllEntries)
                                .size());
}

// A connection that says nothing, made without Qt Network (which the program must not link).
struct IdleConnection {
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    explicit IdleConnection(const QString& name) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(name);
        std::copy(path.begin(), path.end(), address.sun_path);
        connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~IdleConnection() { ::close(fd); }
    // The editor closed its end: reading finds the end of the stream.
    bool closedByTheEditor() const {
        pollfd p{fd, POLLIN, 0};
        char byte;
        return ::poll(&p, 1, 0) == 1 && ::recv(fd, &byte, 1, MSG_DONTWAIT) <= 0;
    }
    bool connected = false;
};

} // namespace

// The channel is the display's: a file opened on one display goes to the editor on that
// display, and ":0.0" is the same X display as ":0".
TEST(InstanceChannel, EachDisplayHasAChannelOfItsOwn) {
    Folder runtime;
    const QString x0 = InstanceChannel::nameFor(runtime.path, "", ":0");
    EXPECT_TRUE(x0.startsWith(runtime.path + "/")) << x0.toStdString();
    EXPECT_EQ(InstanceChannel::nameFor(runtime.path, "", ":0.0"), x0);
    const QString names[] = {x0,
                             InstanceChannel::nameFor(runtime.path, "", ":1"),
                             InstanceChannel::nameFor(runtime.path, "", "remote:10.0"),
                             InstanceChannel::nameFor(runtime.path, "wayland-0", ":0"),
                             InstanceChannel::nameFor(runtime.path, "wayland-1", ""),
                             InstanceChannel::nameFor(runtime.path, QString(200, 'w'), "")};
    for (const QString& a : names) {
        EXPECT_FALSE(a.isEmpty());
        EXPECT_LT(QFile::encodeName(a).size(), 100) << "too long for a socket's address";
        EXPECT_EQ(std::count(std::begin(names), std::end(names), a), 1) << a.toStdString();
    }

    InstanceChannel first{x0};
    ASSERT_TRUE(first.listen());
    const InstanceChannel otherDisplay{names[1]};
    EXPECT_FALSE(otherDisplay.handOver("/tmp/a.dvb", 300));
    EXPECT_TRUE(handOverWhileAnswering(InstanceChannel{x0}, "/tmp/a.dvb"));
}

// Never through a folder others can reach: without a runtime folder of the user's own, 0700,
// there is no channel, and each start opens its own window.
TEST(InstanceChannel, NoChannelWithoutARuntimeFolderOfTheUsersOwn) {
    Folder open(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                QFile::ExeOther);
    Folder own;
    const QString link = own.dir.filePath("link");
    ASSERT_TRUE(QFile::link(own.path, link));
    struct Case {
        const char* what;
        QString runtime;
        QString wayland, x11;
    };
    std::vector<Case> cases = {
        {"unset", "", "", ":0"},
        {"relative", "run/user", "", ":0"},
        {"missing", own.dir.filePath("gone"), "", ":0"},
        {"open to others", open.path, "", ":0"},
        {"a link", link, "", ":0"},
        {"no display", own.path, "", ""},
    };
    Folder foreign;
    if (::geteuid() == 0 && ::chown(QFile::encodeName(foreign.path).constData(), 12345, 12345) == 0)
        cases.push_back({"another user's", foreign.path, "", ":0"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString problem;
        EXPECT_EQ(InstanceChannel::nameFor(c.runtime, c.wayland, c.x11, &problem), QString());
        EXPECT_FALSE(problem.isEmpty());
    }
    InstanceChannel none{QString()};
    EXPECT_FALSE(none.listen());
    EXPECT_FALSE(none.handOver("/tmp/a.dvb", 100));
}

// Connections that send nothing cannot pile up: only a few are held, each for a short while,
// and a real start still gets through.
TEST(InstanceChannel, IdleConnectionsAreBoundedAndClosed) {
    Channels c;
    ASSERT_TRUE(c.running.listen());
    QTest::qWait(10);
    const int before = openFiles();
    constexpr int Idle = 60;
    std::vector<std::unique_ptr<IdleConnection>> idle;
    for (int i = 0; i < Idle; ++i) {
        idle.push_back(std::make_unique<IdleConnection>(c.name));
        ASSERT_TRUE(idle.back()->connected);
        QTest::qWait(1); // taken one at a time, as they come
    }
    QTest::qWait(100);
    EXPECT_LE(openFiles() - before, Idle + 12) << "the editor holds every idle connection";

    QSignalSpy requested(&c.running, &InstanceChannel::fileRequested);
    EXPECT_TRUE(handOverWhileAnswering(c.starting, "/tmp/a.dvb"));

    // The ones still held are closed after a short while.
    QTRY_VERIFY_WITH_TIMEOUT(
        std::all_of(idle.begin(), idle.end(), [](const auto& s) { return s->closedByTheEditor(); }),
        6000);
    EXPECT_LE(openFiles() - before, Idle + 2);
}
