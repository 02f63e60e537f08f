/*
 * Binds a check box and a path box to the project's log settings, and ties the path box to the
 * check box so that it is enabled only while logging is on.
 */
#include "log_props_dialog.h"

#include "ui/kit/editor_frame.h"

#include <QCheckBox>
#include <QLineEdit>

namespace mirelle {

LogPropsDialog::LogPropsDialog(Project& p, QWidget* parent)
    : EditorWindow(p, "frmAppLogProps", "Log Properties", parent) {
    AppSettingsRec& a = p.AppSettings;
    auto& log = frame("frmAppLog", "Application Log", 0, 0);
    QCheckBox* enable = log.checkBox("chkAppLog", "Enable Log", a.Log);
    QLineEdit* path =
        log.pathBox("txtAppLogPath", "Log Location", a.LogPath, EditorFrame::PathFile::Written);
    addLoader(enable, enableWhile(enable, {path}));
    load({enable});
}

} // namespace mirelle
