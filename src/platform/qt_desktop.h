#pragma once
// The operating system behind Desktop: the registry on Windows, Qt's process start and the
// desktop's standard way of opening an address.

#include "desktop.h"

#include <QByteArrayView>

namespace mirelle {

class QtDesktop final : public Desktop {
public:
    std::optional<QString> GetKeyValue(KeyRoot keyRoot, const QString& keyName,
                                       const QString& subKeyRef) override;
    bool fileExists(const QString& path) override;
    QString findProgram(const QString& name) override;
    bool startProgram(const QString& program, const QStringList& arguments) override;
    bool openAddress(const QUrl& address) override;
};

// How a value read from the configuration store becomes text: a text value without the NUL
// that ends it, a 32-bit number in decimal, anything else as hexadecimal digits.
enum class StoredValueKind { Text, Number, Other };
QString keyValueText(StoredValueKind kind, QByteArrayView data);

} // namespace mirelle
