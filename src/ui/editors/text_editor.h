#pragma once
// The text editor, frmText: the words shown, where and how they are drawn, font, colours and
// styles.

#include "ui/kit/editor_window.h"

namespace mirelle {

class TextEditor : public EditorWindow {
    Q_OBJECT
public:
    TextEditor(Project& p, QWidget* parent);
};

} // namespace mirelle
