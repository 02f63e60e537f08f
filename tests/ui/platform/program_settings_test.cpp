// The settings of an earlier version, kept under "Unknown Organization", move once to the
// program's own place without losing a setting made there since; anything but a plain file
// is left alone.
#include "platform/program_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace mirelle;

namespace {

struct Folders {
    // Declared before the two paths because members are initialised in order and both paths are
    // built from it; the folder and what is in it go when the struct does.
    QTemporaryDir dir;
    QString oldFile = dir.path() + "/Unknown Organization/Mirelle.conf";
    QString newFile = dir.path() + "/Mirelle/Mirelle.conf";

    void writeOld(const QStringList& recent) {
        // The destructor of this local object writes the values out, so the old file is on disk
        // when the method returns.
        QSettings old(oldFile, QSettings::IniFormat);
        old.setValue("recentProjects", recent);
        old.setValue("recovery/delaySeconds", 5);
    }
};

TEST(ProgramSettings, TheOldFileMovesOnceAndANewerSettingWins) {
    Folders f;
    f.writeOld({"/games/a.dvb", "/games/b.dvb"});
    // The temporary ends with the statement and so saves 60 before the move starts. The old file
    // holds 5 for the same key, which must not replace it.
    QSettings(f.newFile, QSettings::IniFormat).setValue("recovery/delaySeconds", 60);

    EXPECT_TRUE(moveOldSettings(f.oldFile, f.newFile));
    const QSettings moved(f.newFile, QSettings::IniFormat);
    EXPECT_EQ(moved.value("recentProjects").toStringList(),
              QStringList({"/games/a.dvb", "/games/b.dvb"}));
    EXPECT_EQ(moved.value("recovery/delaySeconds").toInt(), 60);
    EXPECT_FALSE(QFile::exists(f.oldFile));
    EXPECT_FALSE(QDir(f.dir.path() + "/Unknown Organization").exists());
    EXPECT_FALSE(moveOldSettings(f.oldFile, f.newFile)); // nothing left to move
}

TEST(ProgramSettings, ALinkOrAFifoIsLeftAlone) {
    Folders f;
    // QFile::link does not create missing folders, so the link's folder has to be there first.
    QDir().mkpath(f.dir.path() + "/Unknown Organization");
    const QString elsewhere = f.dir.path() + "/elsewhere.conf";
    QSettings(elsewhere, QSettings::IniFormat).setValue("recentProjects", "/x.dvb");
    ASSERT_TRUE(QFile::link(elsewhere, f.oldFile));
    EXPECT_FALSE(moveOldSettings(f.oldFile, f.newFile));
    EXPECT_TRUE(QFile::exists(elsewhere));
    EXPECT_FALSE(QFile::exists(f.newFile));

    QFile::remove(f.oldFile);
    ASSERT_EQ(mkfifo(QFile::encodeName(f.oldFile).constData(), 0600), 0);
    // Opening a FIFO for reading blocks until a writer comes, and here none does.
    EXPECT_FALSE(moveOldSettings(f.oldFile, f.newFile)); // returns: nothing opened it
    EXPECT_FALSE(QFile::exists(f.newFile));
}

TEST(ProgramSettings, SettingsLiveUnderTheProgramsOwnName) {
    // Both names are global to the process, so they are noted here and put back below; otherwise
    // later tests would read and write settings under the changed names.
    const QString organisation = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();
    useProgramSettings();
    EXPECT_EQ(QCoreApplication::organizationName(), "Mirelle");
    EXPECT_TRUE(QSettings().fileName().endsWith("/Mirelle/Mirelle.conf"))
        << QSettings().fileName().toStdString();
    QCoreApplication::setOrganizationName(organisation);
    QCoreApplication::setApplicationName(application);
}

} // namespace
