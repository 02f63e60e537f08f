/*
 * Turns F1 into a jump to the manual page of the window that has the key. An event filter on the
 * whole application sees each key press before its widget does, takes the object name of the
 * widget's top-level window and looks it up in a fixed table. A hit opens the page; a miss lets
 * the key travel on.
 */
#include "help_key.h"

#include "online_help.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <array>
#include <utility>

namespace mirelle {

QString manualPageOf(const QString& windowName) {
    static const std::array<std::pair<const char*, const char*>, 21> pages = {{
        {"frmButton", "button-editor"},
        {"frmCursor", "cursor-editor"},
        {"frmImage", "image-editor"},
        {"frmText", "text-editor"},
        {"frmFont", "font-editor"},
        {"frmMusic", "sound-editors"},
        {"frmSFX", "sound-editors"},
        {"frmSprite", "sprite-editor"},
        {"frmAnim", "animation-editor"},
        {"frmScene", "scene-editor"},
        {"frmAppWindowProps", "settings"},
        {"frmAppSoundProps", "settings"},
        {"frmAppSplashProps", "settings"},
        {"frmAppLogProps", "settings"},
        {"frmLogType", "settings"},
        {"frmLogFile", "settings"},
        {"frmLogCustom", "settings"},
        {"frmCheck", "checking"},
        {"frmAbout", "help"},
        {"frmCommands", "running"},
        {"dockOutput", "running"},
    }};
    for (const auto& [window, page] : pages) {
        if (windowName == QLatin1String(window))
            return QString::fromLatin1(page);
    }
    return {};
}

HelpKey::HelpKey(Desktop& desktop, Prompts& prompts, QObject* parent)
    : QObject(parent)
    , desktop_(desktop)
    , prompts_(prompts) {
    // On the application object the filter also covers dialogs created later, with no registration
    // of their own.
    qApp->installEventFilter(this);
}

HelpKey::~HelpKey() {
    qApp->removeEventFilter(this);
}

bool HelpKey::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    // The isWidgetType() test above also makes the cast of watched below valid, as key events
    // reach non-widget window objects too.
    const auto* key = static_cast<QKeyEvent*>(e);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier || key->isAutoRepeat())
        return false;
    const QString page = manualPageOf(static_cast<QWidget*>(watched)->window()->objectName());
    if (page.isEmpty())
        return false; // the main window's F1 is its menu's
    openOnlineHelp(desktop_, prompts_, helpPageAddress(page));
    // Consuming the key keeps it from climbing to the parent widgets, where each would open the
    // page again.
    return true;
}

} // namespace mirelle
