#pragma once
// The image editor, frmImage: a picture file and how it is drawn, and whether other objects may use
// it.

#include "ui/kit/editor_window.h"

namespace mirelle {

class ImageEditor : public EditorWindow {
    Q_OBJECT
public:
    ImageEditor(Project& p, QWidget* parent);
};

} // namespace mirelle
