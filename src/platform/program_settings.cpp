/*
 * Names the program for QSettings, then merges a settings file left under the old folder into the
 * file those names select. The old file is deleted only after the new one has been written without
 * error, so a failed copy leaves it for the next start to try again.
 */
#include "program_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace mirelle {

namespace {

constexpr const char* Name = "Mirelle";
constexpr qint64 MostSettingsBytes = 1 << 20;

} // namespace

bool moveOldSettings(const QString& oldFile, const QString& newFile) {
    const QFileInfo old(oldFile);
    // isFile() follows links, so a link needs its own test; a file of exactly 1,048,576 bytes
    // still passes.
    if (old.isSymLink() || !old.isFile() || old.size() > MostSettingsBytes)
        return false;
    {
        const QSettings from(oldFile, QSettings::IniFormat);
        if (from.status() != QSettings::NoError)
            return false;
        QSettings to(newFile, QSettings::IniFormat);
        for (const QString& key : from.allKeys()) {
            if (!to.contains(key)) // a setting made since wins over the old one
                to.setValue(key, from.value(key));
        }
        // Forces the write now, so that status() covers it before the old file goes.
        to.sync();
        if (to.status() != QSettings::NoError)
            return false;
    }
    if (!QFile::remove(oldFile))
        return false;
    QDir().rmdir(old.absolutePath()); // only when empty
    return true;
}

void useProgramSettings() {
    QCoreApplication::setOrganizationName(Name);
    QCoreApplication::setApplicationName(Name);
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString oldFile = config + "/Unknown Organization/" + Name + ".conf";
    // fileName() depends on the names set above.
    if (QFileInfo::exists(oldFile))
        moveOldSettings(oldFile, QSettings().fileName());
}

} // namespace mirelle
