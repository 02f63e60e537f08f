#pragma once
// The cursor editor, frmCursor: a cursor's image and its hot-spot orientation.

#include "ui/kit/editor_window.h"

namespace mirelle {

class CursorEditor : public EditorWindow {
    Q_OBJECT
public:
    CursorEditor(Project& p, QWidget* parent);
};

} // namespace mirelle
