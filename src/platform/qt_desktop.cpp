/*
 * Reads configuration values and finds, checks or starts things on the desktop, keeping no state
 * between calls. On Windows GetKeyValue opens a key, copies one value into a fixed buffer and
 * passes its bytes and kind to keyValueText for formatting. The remaining methods are thin calls
 * into Qt.
 */
#include "qt_desktop.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace mirelle {

QString keyValueText(StoredValueKind kind, QByteArrayView data) {
    switch (kind) {
    case StoredValueKind::Text:
        // The ending NUL may be absent, so at most one is removed: the bytes A, B, 0 give "AB".
        if (!data.isEmpty() && data.back() == '\0')
            data.chop(1);
        return QString::fromLocal8Bit(data);
    case StoredValueKind::Number:
        // The lowest byte comes first: 2A 01 00 00 is 42 + 256 = 298. A number of another length
        // is shown as hexadecimal.
        if (data.size() == 4) {
            const auto byte = [&](int i) { return static_cast<std::uint32_t>(uchar(data[i])); };
            return QString::number(byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24);
        }
        break;
    case StoredValueKind::Other:
        break;
    }
    return QString::fromLatin1(data.toByteArray().toHex());
}

#ifdef Q_OS_WIN
namespace {

HKEY rootHandle(KeyRoot root) {
    switch (root) {
    case KeyRoot::LocalMachine:
        return HKEY_LOCAL_MACHINE;
    }
    return HKEY_LOCAL_MACHINE;
}

StoredValueKind kindOf(DWORD type) {
    switch (type) {
    case REG_SZ:
    case REG_EXPAND_SZ:
        return StoredValueKind::Text;
    case REG_DWORD:
        return StoredValueKind::Number;
    default:
        return StoredValueKind::Other;
    }
}

} // namespace
#endif

std::optional<QString> QtDesktop::GetKeyValue(KeyRoot keyRoot, const QString& keyName,
                                              const QString& subKeyRef) {
#ifdef Q_OS_WIN
    HKEY key = nullptr;
    if (RegOpenKeyExA(rootHandle(keyRoot), keyName.toLocal8Bit().constData(), 0, KEY_READ, &key) !=
        ERROR_SUCCESS)
        return std::nullopt;
    char buffer[1024];
    DWORD type = 0;
    // Holds the buffer's room before the query and the bytes read after it. A value over 1024
    // bytes fails the query and gives nullopt.
    DWORD length = sizeof buffer;
    const LONG read = RegQueryValueExA(key, subKeyRef.toLocal8Bit().constData(), nullptr, &type,
                                       reinterpret_cast<BYTE*>(buffer), &length);
    // Closed before the result is checked, so failure releases the key too.
    RegCloseKey(key);
    if (read != ERROR_SUCCESS)
        return std::nullopt;
    return keyValueText(kindOf(type), QByteArrayView(buffer, length));
#else
    // No configuration store here; in particular no settings file stands in for one.
    Q_UNUSED(keyRoot);
    Q_UNUSED(keyName);
    Q_UNUSED(subKeyRef);
    return std::nullopt;
#endif
}

bool QtDesktop::fileExists(const QString& path) {
    return QFileInfo(path).isFile();
}

QString QtDesktop::findProgram(const QString& name) {
    // Empty when no such executable is found.
    return QStandardPaths::findExecutable(name);
}

bool QtDesktop::startProgram(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

bool QtDesktop::openAddress(const QUrl& address) {
    return QDesktopServices::openUrl(address);
}

} // namespace mirelle
