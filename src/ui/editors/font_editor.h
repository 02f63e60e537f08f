#pragma once
// The font editor, frmFont: a font's ID and file.

#include "ui/kit/editor_window.h"

namespace mirelle {

class FontEditor : public EditorWindow {
    Q_OBJECT
public:
    FontEditor(Project& p, QWidget* parent);
};

} // namespace mirelle
