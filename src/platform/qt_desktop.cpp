/*
 * Turns stored values into text by their kind and passes file, program and address requests on to
 * Qt.
 */
#include "qt_desktop.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace mirelle {

QString keyValueText(StoredValueKind kind, QByteArrayView data) {
    switch (kind) {
    case StoredValueKind::Text:
        // Drops one NUL at most; the empty test must come first because back() needs a byte.
        if (!data.isEmpty() && data.back() == '\0')
            data.chop(1);
        return QString::fromLocal8Bit(data);
    case StoredValueKind::Number:
        if (data.size() == 4) {
            // Lowest byte first, so 01 02 00 00 gives 1 + 512 = 513; uchar keeps bytes from 0x80
            // up from sign-extending.
            const auto byte = [&](int i) { return static_cast<std::uint32_t>(uchar(data[i])); };
            return QString::number(byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24);
        }
        // A number of another size is shown as hex.
        break;
    case StoredValueKind::Other:
        break;
    }
    return QString::fromLatin1(data.toByteArray().toHex());
}

bool QtDesktop::fileExists(const QString& path) {
    return QFileInfo(path).isFile();
}

QString QtDesktop::findProgram(const QString& name) {
    return QStandardPaths::findExecutable(name);
}

bool QtDesktop::startProgram(const QString& program, const QStringList& arguments) {
    // True means the program started, not that it succeeded.
    return QProcess::startDetached(program, arguments);
}

bool QtDesktop::openAddress(const QUrl& address) {
    return QDesktopServices::openUrl(address);
}

} // namespace mirelle
