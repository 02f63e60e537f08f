/*
 * Reads and writes one yes-or-no value per window in the user's settings, under a key made from
 * the window's name.
 */
#include "preview_settings.h"

#include <QSettings>

namespace mirelle {

namespace {

constexpr auto Scope = QSettings::UserScope;
const char* const Organisation = "Mirelle";
const char* const Program = "Mirelle";

QString keyOf(const QString& window) {
    return QStringLiteral("previews/") + window;
}

} // namespace

bool previewShown(const QString& window) {
    const QSettings settings(Scope, Organisation, Program);
    // A window with no stored value counts as shown.
    return settings.value(keyOf(window), true).toBool();
}

void setPreviewShown(const QString& window, bool shown) {
    QSettings settings(Scope, Organisation, Program);
    settings.setValue(keyOf(window), shown);
}

} // namespace mirelle
