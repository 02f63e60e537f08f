/*
 * Builds the path of the socket by which one user's editors on one display find each other. The
 * folder is checked first, and a failed check gives an empty string; only then is the display
 * turned into a file name. Nothing is created or opened here.
 */
#include "platform/instance_channel.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <sys/stat.h>
#include <unistd.h>

namespace mirelle {

namespace {

// The display as one part of a file name: ":0.0" and ":0" are one X display.
QString displayPart(const QString& waylandDisplay, const QString& x11Display) {
    QString kind = QStringLiteral("wayland");
    QString display = waylandDisplay;
    if (display.isEmpty()) {
        kind = QStringLiteral("x11");
        display = x11Display;
        // Drops the screen number only: "host:10.1" becomes "host:10", while ":0" does not match
        // and stays as it is.
        static const QRegularExpression screen(QStringLiteral("^(.*:\\d+)\\.\\d+$"));
        display.replace(screen, QStringLiteral("\\1"));
    }
    // Encoding turns a slash into %2F, so the result stays a single file name; ":0" ends up as
    // "x11-%3A0".
    QByteArray name = display.toUtf8().toPercentEncoding();
    // A socket's path is short; a long display name (a Wayland socket's full path) is hashed.
    if (name.size() > 40)
        name =
            QCryptographicHash::hash(display.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return kind + '-' + QString::fromLatin1(name);
}

} // namespace

QString InstanceChannel::nameFor(const QString& runtimeFolder, const QString& waylandDisplay,
                                 const QString& x11Display, QString* problem) {
    // Writes problem only on refusal, so on success the caller's string keeps what it held.
    const auto refuse = [problem](const QString& why) {
        if (problem)
            *problem = why;
        return QString();
    };
    if (waylandDisplay.isEmpty() && x11Display.isEmpty())
        return refuse(QStringLiteral("there is no display"));
    if (runtimeFolder.isEmpty() || !QDir::isAbsolutePath(runtimeFolder))
        return refuse(QStringLiteral("XDG_RUNTIME_DIR is not set"));
    struct stat st {};
    // lstat does not follow a symbolic link, so a link to a folder is refused too.
    if (::lstat(QFile::encodeName(runtimeFolder).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return refuse(runtimeFolder + QStringLiteral(" is not a folder"));
    if (st.st_uid != ::geteuid())
        return refuse(runtimeFolder + QStringLiteral(" belongs to another user"));
    // Only the nine permission bits are compared, and exactly: 0750 is refused.
    if ((st.st_mode & 0777) != 0700)
        return refuse(runtimeFolder + QStringLiteral(" is open to other users"));
    return QDir(runtimeFolder)
        .filePath(QStringLiteral("org.mirelle.Mirelle.%1.socket")
                      .arg(displayPart(waylandDisplay, x11Display)));
}

QString InstanceChannel::defaultName() {
    return nameFor(qEnvironmentVariable("XDG_RUNTIME_DIR"), qEnvironmentVariable("WAYLAND_DISPLAY"),
                   qEnvironmentVariable("DISPLAY"));
}

} // namespace mirelle
