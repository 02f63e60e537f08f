#pragma once
// The sprite editor, frmSprite: a sprite's image, position and visibility, the animation it
// starts with, and its list of animations, which it creates, removes and opens in the
// animation editor, with a panel of quick statistics about the selected one.

#include "model/prompts.h"
#include "model/slot_list.h"
#include "ui/kit/editor_window.h"

class QComboBox;
class QListWidget;
class QPushButton;

namespace mirelle {

class CoveredStats;

class SpriteEditor : public EditorWindow {
    Q_OBJECT
public:
    SpriteEditor(Project& p, Prompts& prompts, QWidget* parent);

protected:
    void closingStep() override;

private:
    void loadAnimations();
    void newAnimation();
    void removeAnimation();
    void editAnimation();
    std::optional<int> selectedRow() const; // nullopt when no entry is selected
    // Selects the row and shows its animation's statistics, also when it was selected.
    void select(int row);
    void updateAnimStats();

    SpriteRec& sprite_;
    Prompts& prompts_;
    SlotList<AnimationRec> animations_;
    QComboBox* currentAnim_ = nullptr;
    QListWidget* list_ = nullptr;
    QPushButton* new_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* edit_ = nullptr;
    CoveredStats* stats_ = nullptr;
};

} // namespace mirelle
