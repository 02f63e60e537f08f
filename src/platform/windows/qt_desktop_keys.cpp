/*
 * Reads one registry value through the ANSI calls and hands its raw bytes, with a kind derived
 * from the registry type, to keyValueText. A key that does not open or a value that cannot be read
 * gives nullopt.
 */
#include "platform/qt_desktop.h"

#include <windows.h>

namespace mirelle {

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

// The registry, in the system's code page as the engine's own tools read it.
std::optional<QString> QtDesktop::GetKeyValue(KeyRoot keyRoot, const QString& keyName,
                                              const QString& subKeyRef) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(rootHandle(keyRoot), keyName.toLocal8Bit().constData(), 0, KEY_READ, &key) !=
        ERROR_SUCCESS)
        return std::nullopt;
    char buffer[1024];
    DWORD type = 0;
    // Holds the buffer's size going in and the number of bytes stored coming out; a value longer
    // than 1024 bytes fails the query and so gives nullopt.
    DWORD length = sizeof buffer;
    const LONG read = RegQueryValueExA(key, subKeyRef.toLocal8Bit().constData(), nullptr, &type,
                                       reinterpret_cast<BYTE*>(buffer), &length);
    RegCloseKey(key);
    if (read != ERROR_SUCCESS)
        return std::nullopt;
    return keyValueText(kindOf(type), QByteArrayView(buffer, length));
}

} // namespace mirelle
