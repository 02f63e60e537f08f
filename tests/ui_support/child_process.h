#pragma once
// Helpers that a test runs in a child process of its own test program (an editor to be
// killed, say). They are registered by name, not as tests, so they never show in a test
// listing; ui_test_main.cpp runs one instead of the tests when MIRELLE_TEST_CHILD names it.

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <functional>
#include <map>
#include <string>

namespace mirelle::test {

using ChildMain = std::function<int()>;

inline std::map<std::string, ChildMain>& childProcesses() {
    static std::map<std::string, ChildMain> registered;
    return registered;
}

struct ChildProcess {
    ChildProcess(const char* name, ChildMain main) { childProcesses()[name] = std::move(main); }
};

// Starts the helper in a child process, with the environment variables given beside the
// test program's own.
inline void startChild(QProcess& child, const QString& name,
                       const std::map<QString, QString>& environment = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("MIRELLE_TEST_CHILD", name);
    for (const auto& [key, value] : environment)
        env.insert(key, value);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
}

} // namespace mirelle::test

// Defines the helper's body: MIRELLE_CHILD_PROCESS(KilledEditor) { ...; return 0; }
#define MIRELLE_CHILD_PROCESS(name)                                                                \
    static int name##Main();                                                                       \
    static const ::mirelle::test::ChildProcess name##Registered(#name, name##Main);                \
    static int name##Main()
