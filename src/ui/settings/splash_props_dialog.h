#pragma once
// frmAppSplashProps: whether the game shows a splash screen, and the screen's size, image and
// timer.
// Each control writes its setting at once; closing lets the main window refresh its
// application statistics.

#include "ui/kit/editor_window.h"

namespace mirelle {

class SplashPropsDialog : public EditorWindow {
    Q_OBJECT
public:
    SplashPropsDialog(Project& p, QWidget* parent);
};

} // namespace mirelle
