// Runs the UI tests inside one QApplication under the offscreen platform, with previews that
// neither sound nor run a clock.
#include "ui_support/child_process.h"
#include "ui_support/preview_doubles.h"

#include <QApplication>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings and state (recent projects, recovery copies, shown previews) go to a folder of
    // the test run's own, never the user's.
    // A test's child processes (an editor to be killed) share the parent's.
    QTemporaryDir fresh;
    const QString home = qEnvironmentVariableIsSet("MIRELLE_TEST_HOME")
                             ? qEnvironmentVariable("MIRELLE_TEST_HOME")
                             : fresh.path();
    qputenv("MIRELLE_TEST_HOME", home.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home + "/config").toLocal8Bit());
    qputenv("XDG_STATE_HOME", (home + "/state").toLocal8Bit());
    // Windows keeps settings in the registry, which the folder cannot stand in for: there
    // they go to a file in it too.
    if (QSysInfo::kernelType() == QLatin1String("winnt")) {
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home + "/config");
    }
    QApplication app(argc, argv);
    const mirelle::test::PreviewDoubles devices;
    // A helper of a test, run in a child process of its own instead of the tests.
    if (const QByteArray child = qgetenv("MIRELLE_TEST_CHILD"); !child.isEmpty()) {
        const auto& helpers = mirelle::test::childProcesses();
        const auto helper = helpers.find(child.toStdString());
        return helper == helpers.end() ? 2 : helper->second();
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
