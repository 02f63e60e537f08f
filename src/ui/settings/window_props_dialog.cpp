#include "window_props_dialog.h"

#include "ui/kit/editor_frame.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>

namespace mirelle {

WindowPropsDialog::WindowPropsDialog(Project& p, QWidget* parent)
    : EditorWindow(p, "frmAppWindowProps", "Window Properties", parent) {
    AppSettingsRec& a = p.AppSettings;

    auto& window = frame("frmAppWindowProps", "Window Properties", 0, 0, 1, 2);
    window.neverEmptyBox("txtAppWindowPropsCaption", "Caption/Name", a.WindowPropsCaption,
                         DefaultWindowCaption);
    QLineEdit* icon = window.pathBox("txtAppWindowPropsIcon", "Icon Path", a.WindowPropsIcon);

    auto& screen = frame("frmAppScreenProps", "Screen Properties", 1, 0, 2, 1);
    screen.numberBox("txtAppScreenPropsWidth", "Width", a.ScreenPropsWidth, {.maxChars = 4});
    screen.numberBox("txtAppScreenPropsHeight", "Height", a.ScreenPropsHeight, {.maxChars = 4});
    screen.numberBox("txtAppScreenPropsBPP", "Depth", a.ScreenPropsBPP, {.maxChars = 3});

    frame("frmAppScreenFPS", "Framerate", 1, 1).numberBox("txtAppScreenFPS", {}, a.ScreenFPS);

    QButtonGroup* type = frame("frmAppScreenType", "Screen Type", 2, 1)
                             .options(a.ScreenType, {{"optAppScreentypeWindow", "Windowed", 2},
                                                     {"optAppScreenTypeFull", "Fullscreen", 1}});
    // A fullscreen game has no window to show an icon on; choosing Windowed again offers the
    // icon at once rather than at the next opening.
    auto* fullscreen = findChild<QAbstractButton*>("optAppScreenTypeFull");
    addLoader(type, enableWhile(fullscreen, {icon}, false));

    frame("frmAppScreenEngine", "Tile Engine", 3, 0, 1, 2)
        .checkBox("chkAppScreenEngineUse", "Use engine", a.ScreenEngineUse)
        ->setEnabled(false); // shown, but not for the user to change

    load({type});
}

} // namespace mirelle
