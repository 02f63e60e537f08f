#include "sprite_editor.h"

#include "animation_editor.h"
#include "model/number_form.h"
#include "model/object_lists.h"
#include "model/object_rename.h"
#include "platform/entry_list.h"
#include "platform/list_filter.h"
#include "platform/stats_panel.h"
#include "ui/kit/editor_frame.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace mirelle {

SpriteEditor::SpriteEditor(Project& p, Prompts& prompts, QWidget* parent)
    : EditorWindow(p, Category::Sprites, "frmSprite", "Sprite Data", parent)
    , sprite_(p.Sprites.at(p.EditIndex))
    , prompts_(prompts)
    , animations_(sprite_.Animations, SubListLimit, NewEntryPlace::AtEnd) {
    SpriteRec& r = sprite_;
    // Animations created here earlier and never opened are not listed again; nothing could
    // reach their claims any more, and they would keep slots from new animations.
    releaseClaimedAnimations(r);

    QLineEdit* id = frame("frmSpriteID", "Sprite ID", 0, 0).idBox("txtSpriteID", r.ID);
    QComboBox* image =
        frame("frmSpriteImage", "Sprite Image", 1, 0)
            .picker("cmbSpriteImage", r.Image, Category::Images, CandidateFilter::BoundImages);
    currentAnim_ = frame("frmSpriteCurrentAnim", "Current Animation", 2, 0)
                       .picker(
                           "cmbSpriteCurrentAnim", r.CurrentAnim, [&r] { return animationIDs(r); },
                           {}, "animation of this sprite");
    auto& pos = frame("frmSpritePosition", "Spirite Position", 3, 0);
    pos.numberBox("txtSpritePositionX", "X:", r.PositionX, {.maxChars = 4});
    pos.numberBox("txtSpritePositionY", "Y:", r.PositionY, {.maxChars = 4});
    frame("frmSpriteProps", "Spite Properties", 4, 0)
        .checkBox("chkSpritePropsVisible", "Visible", r.Visible);

    auto& objects = frame("frmSpriteAnimObjects", "Animation Objects", 0, 1, 3, 1);
    list_ = new QListWidget(&objects);
    list_->setObjectName("lstAnimObjects");
    list_->setAccessibleName(objects.title());
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setMinimumWidth(list_->fontMetrics().horizontalAdvance(QString(24, QLatin1Char('M'))));
    auto* filter = new ListFilter(list_, {"txtAnimObjectsFilter", "lblAnimObjectsFilterCount"},
                                  objects.title(), &objects);
    filter->takeFindKey(this);
    objects.place(filter);
    objects.place(list_);
    auto* buttons = new QWidget(&objects);
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    const auto button = [buttons, row](const char* name, const char* caption) {
        auto* b = new QPushButton(caption, buttons);
        b->setObjectName(name);
        row->addWidget(b);
        return b;
    };
    new_ = button("cmdSpriteNewAnim", "New Animation");
    remove_ = button("cmdSpriteRemoveAnim", "Remove Animation");
    edit_ = button("cmdSpriteEditAnim", "Edit Animation");
    remove_->setEnabled(false);
    edit_->setEnabled(false);
    objects.place(buttons);

    auto& statsFrame = frame("fraSpriteAnimStats", "Animation Quick Stats", 3, 1, 2, 1);
    stats_ = new CoveredStats(animStatLabels(), "fraStatsCover", "lblStatsCover", &statsFrame);
    statsFrame.place(stats_);

    connect(new_, &QPushButton::clicked, this, &SpriteEditor::newAnimation);
    connect(remove_, &QPushButton::clicked, this, &SpriteEditor::removeAnimation);
    connect(edit_, &QPushButton::clicked, this, &SpriteEditor::editAnimation);
    connect(list_, &QListWidget::currentRowChanged, this, &SpriteEditor::updateAnimStats);
    connect(list_, &QListWidget::itemClicked, this, &SpriteEditor::updateAnimStats);
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] {
        updateAnimStats();
        editAnimation();
    });
    keepCurrentSelected(list_);
    // Keyboard access from the list: Insert creates, Delete removes, Enter edits.
    pressButtonsByKeys(list_, {{Qt::Key_Insert, new_},
                               {Qt::Key_Delete, remove_},
                               {Qt::Key_Return, edit_},
                               {Qt::Key_Enter, edit_}});

    addLoader(list_, [this] { loadAnimations(); });
    load({id, image, list_, currentAnim_});
}

void SpriteEditor::loadAnimations() {
    // Every animation in use is listed, in slot order, so that none is kept out of sight.
    animations_.load([](const AnimationRec& a) { return a.InUse; },
                     [](const AnimationRec& a) { return a.ID; });
    showEntries(list_, animations_.entries());
    const bool any = animations_.size() > 0;
    if (any)
        select(0);
    remove_->setEnabled(any);
    edit_->setEnabled(any);
}

void SpriteEditor::select(int row) {
    // The row is set without a signal, so the statistics need the explicit call. It also covers a
    // row number that stays the same while the animation behind it has changed, as after a removal
    // or an edit.
    selectRowQuietly(list_, row);
    updateAnimStats();
}

std::optional<int> SpriteEditor::selectedRow() const {
    const int row = list_->currentRow();
    // The list box reports -1 when no row is current. The upper bound keeps callers from asking
    // animations_ for a position it does not have.
    if (row < 0 || row >= animations_.size())
        return std::nullopt;
    return row;
}

void SpriteEditor::updateAnimStats() {
    const auto row = selectedRow();
    if (!row) {
        stats_->showCover(); // none selected, or none the filter leaves seen
        return;
    }
    const AnimationRec& a = animations_.at(*row);
    if (a.IsNew)
        stats_->showCover();
    else
        stats_->showStats(animStats(a));
}

void SpriteEditor::newAnimation() {
    Project& p = project();
    const auto claim = [](AnimationRec& a) { a.IsNew = true; };
    // The name ends in the project's counter, so a counter at 7 names the entry New_Object7. The
    // counter goes up only after the slot is claimed, so a full list uses up no number, and a
    // removal does not bring it down.
    const auto added = animations_.add("New_Object" + plainForm(p.NewObjectCounter), claim);
    if (!added) {
        // Full: every slot that is not free is listed, so a free slot is missing only then.
        prompts_.showMessage("No space left for animations! (Max 100)", "Object Overload",
                             MessageIcon::Critical);
        return;
    }
    // The row goes in at the position add() reported, and before select(), which needs it to
    // exist.
    insertEntry(list_, added->position, animations_.entries()[added->position]);
    select(added->position);
    ++p.NewObjectCounter;
    remove_->setEnabled(true);
    edit_->setEnabled(true);
}

void SpriteEditor::removeAnimation() {
    const auto row = selectedRow();
    if (!row)
        return;
    const int next = animations_.remove(*row, [](AnimationRec& a) { a.InUse = a.IsNew = false; });
    showRemoval(
        list_, *row, next, [this](int entry) { select(entry); },
        [this] {
            stats_->showCover();
            remove_->setEnabled(false);
            edit_->setEnabled(true);
        });
}

void SpriteEditor::editAnimation() {
    const auto selected = selectedRow();
    if (!selected)
        return;
    const int row = *selected;
    Project& p = project();
    const int slot = animations_.slotAt(row);
    p.EditAnimIndex = static_cast<Int16>(slot);
    // The sprite's current animation may name this one; a rename may take it along.
    const std::string oldId = sprite_.Animations[slot].ID;
    const std::vector<Reference> refs = referencesToAnimation(p, p.EditIndex, slot);
    {
        AnimationEditor editor(p, prompts_, this);
        editor.setWindowModality(Qt::ApplicationModal);
        editor.exec();
    }
    offerAnimationRename(p, prompts_, p.EditIndex, slot, oldId, refs);
    // The entry shows the animation's ID at the same place, selected again so that the panel
    // shows its new values; the picker offers the animations as they are now.
    animations_.setText(row, sprite_.Animations[slot].ID);
    updateEntry(list_, row, animations_.entries()[row]);
    select(row);
    reload(currentAnim_);
}

void SpriteEditor::closingStep() {
    // Before the main window's entry is selected again, so its statistics see the count.
    sprite_.AnimCount = static_cast<Int16>(animations_.size());
}

} // namespace mirelle
