#pragma once
// frmAppWindowProps: the game's window caption and icon, its screen size and depth, its
// frame rate and whether it runs fullscreen or in a window.
// Each control writes its setting at once; closing lets the main window refresh its
// application statistics.

#include "ui/kit/editor_window.h"

namespace mirelle {

class WindowPropsDialog : public EditorWindow {
    Q_OBJECT
public:
    WindowPropsDialog(Project& p, QWidget* parent);
};

} // namespace mirelle
