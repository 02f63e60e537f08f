#pragma once
// What the windows ask of the operating system beyond dialogs: values of its configuration
// store, whether a file exists, programs on the search path, starting a program and opening an
// address in the user's browser. The editor passes QtDesktop; tests pass a ScriptedDesktop.

#include <QString>
#include <QStringList>
#include <QUrl>
#include <cstdint>
#include <optional>

namespace mirelle {

// A root of the configuration store, by the handle the Windows registry gives it.
enum class KeyRoot : std::uint32_t { LocalMachine = 0x80000002 };

class Desktop {
public:
    virtual ~Desktop() = default;
    // The value subKeyRef of the key keyName under keyRoot, as text; nullopt when it cannot be
    // read, and always on a system without a configuration store.
    virtual std::optional<QString> GetKeyValue(KeyRoot keyRoot, const QString& keyName,
                                               const QString& subKeyRef) = 0;
    virtual bool fileExists(const QString& path) = 0;
    // The full path of the program found on the search path, or an empty text.
    virtual QString findProgram(const QString& name) = 0;
    // Starts the program itself (never through a shell) and does not wait for it; false when
    // it could not be started.
    virtual bool startProgram(const QString& program, const QStringList& arguments) = 0;
    // Opens the address the desktop's standard way (the user's browser for a web page or an
    // HTML file) and does not wait; false when nothing could be started for it.
    virtual bool openAddress(const QUrl& address) = 0;
};

} // namespace mirelle
