#pragma once
// frmAppLogProps: whether the engine writes an error log, and where.
// Each control writes its setting at once; closing lets the main window refresh its
// application statistics.

#include "ui/kit/editor_window.h"

namespace mirelle {

class LogPropsDialog : public EditorWindow {
    Q_OBJECT
public:
    LogPropsDialog(Project& p, QWidget* parent);
};

} // namespace mirelle
