/*
 * Builds the window for one animation of one sprite, both picked by the project's edit indexes.
 * The controls are given the fields of the project's own record rather than those of a separate
 * copy made here. The frame list works through frames_, which lies over the record's frame slots,
 * while sequence_ shows it and calls back into addFrame() for new entries. The constructor sets up
 * the controls and the list's loader, then loads, then makes the preview on the same record.
 */
#include "animation_editor.h"

#include "model/defaults.h"
#include "model/number_form.h"
#include "platform/text_conversion.h"
#include "ui/kit/editor_frame.h"
#include "ui/previews/animation_preview.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace mirelle {

namespace {

// Both lookups use at(), so an index outside its table throws instead of yielding a stray
// reference.
AnimationRec& animationOf(Project& p) {
    return p.Sprites.at(p.EditIndex).Animations.at(p.EditAnimIndex);
}

QString captionOf(const Project& p) {
    return "Animation Data - " + toDisplay(p.Sprites.at(p.EditIndex).ID);
}

} // namespace

AnimationEditor::AnimationEditor(Project& p, Prompts& prompts, QWidget* parent)
    : EditorWindow(p, "frmAnim", captionOf(p), parent)
    , anim_(animationOf(p))
    , frames_(anim_.Frames, SubListLimit, NewEntryPlace::BySlot) {
    AnimationRec& a = anim_;
    openForEditing(a);

    frame("frmAnimID", "Animation ID", 0, 0).idBox("txtAnimID", a.ID);

    // A new frame is shown at its slot's place, so the list always reads in the order that
    // is saved and played.
    sequence_ = frame("frmAnimSequence", "Animation Sequence", 1, 0, 3, 1)
                    .slotList(frames_,
                              {"lstAnimSequence", "cmdAnimSequenceAdd", "cmdAnimSequenceDelete",
                               "cmdAnimSequenceUp", "cmdAnimSequenceDown"},
                              "No space left for Frames! (Max 100)", prompts);
    sequence_->addFilter("txtAnimSequenceFilter", "Animation Sequence");
    // Refills frames_ from the slots in use before the box loads, since the box shows what frames_
    // holds.
    addLoader(sequence_->list(), [this] {
        frames_.load([](const FrameRec& f) { return f.InUse; },
                     [](const FrameRec& f) { return numberForm(f.Frame); });
        sequence_->load();
    });
    addBox_ = new QLineEdit(sequence_);
    addBox_->setObjectName("txtAnimSequenceAdd");
    addBox_->setMaxLength(3);
    addBox_->setValidator(new StorableTextValidator(addBox_));
    addBox_->setFixedWidth(addBox_->fontMetrics().horizontalAdvance(QString(6, QLatin1Char('0'))));
    sequence_->putBeforeButtons(addBox_, "Frame");
    sequence_->addButton()->setEnabled(true);
    sequence_->setNewEntry([this] { return addFrame(); });
    connect(addBox_, &QLineEdit::textChanged, this,
            [this](const QString& text) { sequence_->addButton()->setEnabled(!text.isEmpty()); });
    // Enter takes the same path as the button and obeys its enabled state, so it adds nothing
    // while the button is disabled.
    connect(addBox_, &QLineEdit::returnPressed, this, [this] {
        if (sequence_->addButton()->isEnabled())
            sequence_->add();
    });
    // Clearing the box fires textChanged, which disables the button until something is typed; the
    // focus returns so that frames can be entered in a row.
    connect(sequence_, &SlotListBox::entryAdded, this, [this] {
        addBox_->clear();
        addBox_->setFocus();
    });
    connect(sequence_, &SlotListBox::emptied, this, [this] { addBox_->setFocus(); });

    const NumberBoxRule delay{.maxChars = 6};
    auto& delays = frame("frmAnimDelays", "Animation Delays", 0, 1);
    delays.numberBox("txtAnimDelaysFrame", "Frame", a.DelaysFrame, delay);
    delays.numberBox("txtAnimDelaysAnim", "Animation", a.DelaysAnim, delay);

    auto& flags = frame("frmAnimFlags", "Flags", 1, 1);
    flags.checkBox("chkAnimPlay", "Play", a.Play);
    flags.checkBox("chkAnimRepeat", "Repeat", a.Repeat);

    // Opening selects Forward for 1 and Reverse for anything else, which is then stored as -1.
    frame("frmAnimDirection", "Direction", 2, 1)
        .options(
            {{"optAnimDirectionForward", "Forward", 1}, {"optAnimDirectionReverse", "Reverse", -1}},
            [&a](Int16 value) { a.Direction = value; },
            [&a]() -> std::optional<Int16> {
                if (a.Direction != 1)
                    a.Direction = -1;
                return a.Direction;
            });

    frame("frmAnimDefaultFrame", "Default Frame", 3, 1)
        .numberBox("txtAnimDefaultFrame", {}, a.DefaultFrame, {.maxChars = 3, .noneValue = -1});

    load();

    new AnimationPreview(*this, p.Sprites.at(p.EditIndex), a);
}

std::optional<int> AnimationEditor::addFrame() {
    // The entry reads as typed; the frame stores the number the text starts with.
    const QString text = addBox_->text();
    // Held in a variable because the view below borrows these bytes.
    const QByteArray utf8 = text.toUtf8();
    const auto frame = static_cast<Int16>(
        numberBoxChange(std::string_view(utf8.constData(), utf8.size()), {}).value);
    // Typing 007 lists "007" but stores 7, and a later load shows the stored number's form. Text
    // that cannot be converted gives an empty entry, yet the frame is still added.
    const auto added = frames_.add(fromDisplay(text).value_or(std::string()), [frame](FrameRec& f) {
        f.InUse = true;
        f.Frame = frame;
    });
    if (!added)
        return std::nullopt;
    return added->position;
}

// Nothing else here updates FrameCount while frames are added or deleted. The project writer
// counts the slots in use itself.
void AnimationEditor::closingStep() {
    anim_.FrameCount = static_cast<Int16>(frames_.size());
}

} // namespace mirelle
