#pragma once
// The button editor, frmButton: a button drawn from the cells of a template image, with its
// icon, caption, cursor and sounds, or a hot spot, which has only a place, a size and the
// states Up and Disabled. The kind decides which controls are enabled and what the two
// switch boxes edit.

#include "ui/kit/editor_window.h"

#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace mirelle {

class ButtonEditor : public EditorWindow {
    Q_OBJECT
public:
    ButtonEditor(Project& p, QWidget* parent);

private:
    // The switch frame's captions for the kind, and the button-only controls enabled or not.
    void showFace(bool hotSpot);
    // A click on Button (0) or Hot Spot (1).
    void switchKind(Int16 type);

    ButtonRec& r_;
    bool hotSpotFace_ = false; // which fields the switch boxes edit
    QLineEdit* id_ = nullptr;
    QGroupBox* switchFrame_ = nullptr;
    QLabel* switchLabel1_ = nullptr;
    QLabel* switchLabel2_ = nullptr;
    QLineEdit* switch1_ = nullptr;
    QLineEdit* switch2_ = nullptr;
    QLineEdit* up_ = nullptr;
    QLineEdit* disabled_ = nullptr;
    std::vector<QWidget*> references_; // template, icon, caption, cursor
    std::vector<QWidget*> buttonOnly_;
    std::vector<QLabel*> buttonLabels_;
};

} // namespace mirelle
