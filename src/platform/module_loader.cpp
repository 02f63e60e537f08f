#include "module_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace mirelle {

void* moduleSymbol(const char* module, const char* symbol, QString& error) {
    const QDir folder(QDir(QCoreApplication::applicationDirPath())
                          .filePath(QStringLiteral(MIRELLE_MODULE_FOLDER)));
    // QLibrary never unloads when it goes: the module stays for the program's life.
    QLibrary library(folder.filePath(QString::fromLatin1(module)));
    void* found = reinterpret_cast<void*>(library.resolve(symbol));
    if (!found)
        error = library.errorString();
    return found;
}

} // namespace mirelle
