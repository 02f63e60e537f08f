#pragma once
// The animation editor, frmAnim: one animation of the sprite at EditIndex, the one in slot
// EditAnimIndex. Opened from the sprite editor, which updates its own list when it closes.

#include "model/prompts.h"
#include "model/slot_list.h"
#include "ui/kit/editor_window.h"

class QLineEdit;

namespace mirelle {

class SlotListBox;

class AnimationEditor : public EditorWindow {
    Q_OBJECT
public:
    AnimationEditor(Project& p, Prompts& prompts, QWidget* parent);

protected:
    void closingStep() override;

private:
    std::optional<int> addFrame();

    AnimationRec& anim_;
    SlotList<FrameRec> frames_;
    SlotListBox* sequence_ = nullptr;
    QLineEdit* addBox_ = nullptr;
};

} // namespace mirelle
