#pragma once
// frmAppSoundProps: the game's sound mix rate and software channels.
// Each control writes its setting at once; closing lets the main window refresh its
// application statistics.

#include "ui/kit/editor_window.h"

namespace mirelle {

class SoundPropsDialog : public EditorWindow {
    Q_OBJECT
public:
    SoundPropsDialog(Project& p, QWidget* parent);
};

} // namespace mirelle
