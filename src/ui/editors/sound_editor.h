#pragma once
// The music and sound-effect editors, frmMusic and frmSFX: one layout for both, the
// category's word in every name and caption.

#include "ui/kit/editor_window.h"

namespace mirelle {

class SoundEditor : public EditorWindow {
    Q_OBJECT
public:
    // c is Category::Music or Category::SFX.
    SoundEditor(Project& p, Category c, QWidget* parent);
};

} // namespace mirelle
