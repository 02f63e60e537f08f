#include "platform/qt_desktop.h"

namespace mirelle {

// No configuration store here; in particular no settings file stands in for one.
std::optional<QString> QtDesktop::GetKeyValue(KeyRoot, const QString&, const QString&) {
    return std::nullopt;
}

} // namespace mirelle
