/*
 * Builds the window for one button record and switches it between two faces, button and hot spot.
 * The constructor ties the controls to the fields of r_, collects those that only a button uses,
 * and loads them all. The hotSpotFace_ flag decides which pair of fields the two switch boxes
 * edit; showFace sets it together with the captions, so the two agree. A click on the other kind
 * runs switchKind, which converts the record first, then reloads the boxes the conversion
 * concerns, and turns the face before the switch boxes are read again.
 */
#include "button_editor.h"

#include "model/button_rules.h"
#include "platform/text_conversion.h"
#include "ui/kit/editor_frame.h"
#include "ui/previews/button_preview.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace mirelle {

namespace {

// What the switch frame shows for each kind; the boxes edit the fields of the face shown.
struct Face {
    const char* caption;
    const char* label1;
    const char* label2;
};
constexpr Face ButtonFace{"Template Cells", "Rows", "Columns"};
constexpr Face HotSpotFace{"Hot Spot Size", "Width", "Height"};

// Why a typed ID is refused: the leading "_" is what tells a hot spot from a button.
std::optional<QString> kindRefusal(const QString& text, bool hotSpot) {
    const auto bytes = fromDisplay(text);
    // Text that fromDisplay cannot convert gets no refusal from here; only text that would turn
    // the kind over does.
    if (!bytes || !turnsKindOver(*bytes, hotSpot))
        return std::nullopt;
    if (hotSpot)
        return QStringLiteral("A hot spot's ID begins with one \"_\": its name cannot begin "
                              "with another.");
    return QStringLiteral("A button's ID cannot begin with \"_\", which marks a hot spot. "
                          "Choose Hot Spot to make one.");
}

} // namespace

ButtonEditor::ButtonEditor(Project& p, QWidget* parent)
    : EditorWindow(p, Category::Buttons, "frmButton", "Button Data", parent)
    , r_(p.Buttons.at(p.EditIndex)) {
    // The lambdas below capture r by reference and are called after the constructor has returned.
    // That works because r names the record inside the project, not a local object.
    ButtonRec& r = r_;
    const NumberBoxRule position{.maxChars = 3};
    const NumberBoxRule cell{.maxChars = 1};

    // Kind and place.
    id_ = frame("frmButtonID", "Button ID", 0, 0)
              .idBox("txtButtonID", r.ID,
                     {.change =
                          [&r](std::string_view text) { return buttonIdChange(text, r.Type != 0); },
                      .refusal =
                          [&r](const QString& text) { return kindRefusal(text, r.Type != 0); }});

    auto& pos = frame("frmButtonPos", "Button Position", 1, 0);
    auto* x = pos.numberBox("txtButtonX", "X", r.X, position);
    auto* y = pos.numberBox("txtButtonY", "Y", r.Y, position);

    // The reading side folds Type to 0 or 1, as only those two values have an option: a record
    // with Type 2 shows as Hot Spot.
    auto* type = frame("frmButtonType", "Button Type", 2, 0)
                     .options(
                         {{"optButton", "Button", 0}, {"optHotspot", "Hot Spot", 1}},
                         [this](Int16 t) { switchKind(t); },
                         [&r]() -> std::optional<Int16> { return r.Type != 0 ? 1 : 0; });

    auto& sw = frame("frmButtonSwitch", {}, 3, 0);
    switchFrame_ = &sw;
    // The box gets a function instead of a fixed field, so the field is looked up when it is
    // needed: with hotSpotFace_ false it is Rows, with it true HotSpotWidth. The second box pairs
    // Columns and HotSpotHeight in the same way.
    switch1_ = sw.numberBox("txtButtonSwitch1", ButtonFace.label1, [this]() -> Int16& {
        return hotSpotFace_ ? r_.HotSpotWidth : r_.Rows;
    });
    switch2_ =
        sw.numberBox("txtButtonSwitch2", ButtonFace.label2,
                     [this]() -> Int16& { return hotSpotFace_ ? r_.HotSpotHeight : r_.Columns; },
                     {.maxChars = 4});
    // Kept because showFace rewrites both labels whenever the face turns; the captions given above
    // are just the button's.
    switchLabel1_ = sw.labelOf(switch1_);
    switchLabel2_ = sw.labelOf(switch2_);
    switchLabel1_->setObjectName("lblButtonSwitch1");
    switchLabel2_->setObjectName("lblButtonSwitch2");
    // The captions come before the boxes, so a box never writes into the other face's field.
    addLoader(switchFrame_, [this] { showFace(r_.Type != 0); });

    // What the button is drawn from and names.
    auto* templ = frame("frmButtonTemplate", "Button Template", 0, 1)
                      .picker("cmbButtonTemplate", r.Template, Category::Images,
                              CandidateFilter::BoundImages);
    auto* icon =
        frame("frmButtonIcon", "Button Icon", 1, 1)
            .picker("cmbButtonIcon", r.Icon, Category::Images, CandidateFilter::BoundImages);
    auto* caption = frame("frmButtonCaption", "Button Caption", 2, 1)
                        .picker("cmbButtonCaption", r.Caption, Category::Texts);
    auto* cursor = frame("frmButtonCursor", "ButtonCursor", 3, 1)
                       .picker("cmbButtonCursor", r.Cursor, Category::Cursors);
    references_ = {templ, icon, caption, cursor};

    auto& vis = frame("frmButtonVisibilties", "Visibilities", 4, 0, 1, 2);
    vis.across();
    auto* visible = vis.checkBox("chkButtonVisible", "Button", r.Visible);
    auto* iconVisible = vis.checkBox("chkButtonIconVisible", "Icon", r.IconVisible);
    auto* captionVisible = vis.checkBox("chkButtonCaptionVisible", "Caption", r.CaptionVisible);

    // Sounds and states.
    auto& sounds = frame("frmButtonSounds", "Button Sounds", 0, 2, 2, 1);
    auto sound = [&sounds](const char* name, std::string& field, const char* label) {
        return sounds.picker(name, field, Category::SFX, CandidateFilter::All, label);
    };
    auto* soundUp = sound("cmbButtonSoundUp", r.SoundUp, "Button Up");
    auto* soundOver = sound("cmbButtonSoundOver", r.SoundOver, "Button Over");
    auto* soundDown = sound("cmbButtonSoundDown", r.SoundDown, "Button Down");
    auto* soundDisabled = sound("cmbButtonSoundDisabled", r.SoundDisabled, "Button Disabled");

    auto& cells = frame("frmButtonStates", "Button States", 2, 2, 2, 1);
    // The Up and Disabled boxes are members, unlike Over and Down, because switchKind reloads them
    // when a button becomes a hot spot.
    up_ = cells.numberBox("txtButtonUp", "Up", r.Up, cell);
    auto* over = cells.numberBox("txtButtonOver", "Over", r.Over, cell);
    auto* down = cells.numberBox("txtButtonDown", "Down", r.Down, cell);
    disabled_ = cells.numberBox("txtButtonDisabled", "Disabled", r.Disabled, cell);

    // A click copies the state's cell into State; typing into a cell box does not.
    auto* state =
        frame("frmButtonState", "Button State", 4, 2)
            .across()
            .options(
                {{"optButtonUp", "Up", static_cast<Int16>(ButtonState::Up)},
                 {"optButtonOver", "Over", static_cast<Int16>(ButtonState::Over)},
                 {"optButtonDown", "Down", static_cast<Int16>(ButtonState::Down)},
                 {"optButtonDisabled", "Disabled", static_cast<Int16>(ButtonState::Disabled)}},
                [&r](Int16 s) { r.State = cellOf(r, static_cast<ButtonState>(s)); },
                [&r]() -> std::optional<Int16> {
                    // If no state matches the record, the empty result is passed on instead of a
                    // made-up choice. This can come about by typing, since the cell boxes leave
                    // State as it was.
                    if (const auto s = currentState(r))
                        return static_cast<Int16>(*s);
                    return std::nullopt;
                });

    // Controls that are disabled for a hot spot. The Up and Disabled options are left out, so
    // those two states can still be chosen there. The Over and Down options are looked up by
    // object name, so this must come after they are created, and the names must match: findChild
    // gives null for an unknown name, and showFace calls setEnabled on each entry.
    buttonOnly_ = {templ,
                   icon,
                   caption,
                   cursor,
                   soundUp,
                   soundOver,
                   soundDown,
                   soundDisabled,
                   visible,
                   iconVisible,
                   captionVisible,
                   up_,
                   over,
                   down,
                   disabled_,
                   findChild<QRadioButton*>("optButtonOver"),
                   findChild<QRadioButton*>("optButtonDown")};
    // The labels of the sound pickers and the cells go grey with them.
    for (QWidget* w : {soundUp, soundOver, soundDown, soundDisabled})
        buttonLabels_.push_back(sounds.labelOf(w));
    for (QWidget* w : {up_, over, down, disabled_})
        buttonLabels_.push_back(cells.labelOf(w));

    // switchFrame_ stands ahead of switch1_ and switch2_ because its loader sets hotSpotFace_,
    // which the functions of both boxes read. That loader also walks buttonOnly_ and
    // buttonLabels_, so both lists are filled before this call.
    load({id_,  x,      y,         switchFrame_, switch1_,  switch2_,    type,          templ,
          icon, cursor, caption,   soundUp,      soundOver, soundDown,   soundDisabled, up_,
          over, down,   disabled_, state,        visible,   iconVisible, captionVisible});

    new ButtonPreview(*this, r_);
}

// Changes only the window, not the record, so it serves both for loading and after a conversion.
// The flag and the captions must change together, or a box labelled "Rows" would edit
// HotSpotWidth.
void ButtonEditor::showFace(bool hotSpot) {
    const Face& face = hotSpot ? HotSpotFace : ButtonFace;
    hotSpotFace_ = hotSpot;
    switchFrame_->setTitle(face.caption);
    switchLabel1_->setText(face.label1);
    switchLabel2_->setText(face.label2);
    for (QWidget* w : buttonOnly_)
        w->setEnabled(!hotSpot);
    for (QLabel* l : buttonLabels_)
        l->setEnabled(!hotSpot);
}

void ButtonEditor::switchKind(Int16 type) {
    const bool hotSpot = type != 0;
    // Both sides are compared as kinds, not as numbers: a record with Type 2 and a click on Hot
    // Spot (1) count as the same, so the record is not converted a second time.
    if (hotSpot == (r_.Type != 0))
        return; // the kind it already has: nothing changes
    if (hotSpot) {
        // The record is converted before any box is reloaded, since the reloads are there to show
        // the converted values.
        makeHotSpot(r_);
        reload(up_);
        reload(disabled_);
    } else {
        makeButton(r_);
        // Only on the way back to a button are the template, icon, caption and cursor pickers
        // reloaded; the way to a hot spot reloads two cell boxes instead.
        for (QWidget* picker : references_)
            reload(picker);
    }
    // Reloaded in both directions, because the leading "_" of the ID goes with the kind.
    reload(id_);
    // Must come before the two reloads below. When a button becomes a hot spot, reloading first
    // would still find hotSpotFace_ false and fetch Rows and Columns for boxes about to be
    // labelled Width and Height.
    showFace(hotSpot);
    reload(switch1_);
    reload(switch2_);
}

} // namespace mirelle
