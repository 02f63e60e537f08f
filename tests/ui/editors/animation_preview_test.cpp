// The animation editor's preview, stepped by a fake clock: the frames of the sequence in order,
// in reverse and over again, each for its delay; the default frame at rest; edits of the
// sequence shown at once; and what it says when a frame or the sprite's image is missing.
#include "preview_test_support.h"
#include "ui/editors/animation_editor.h"
#include "ui_support/preview_doubles.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using namespace mirelle;
using namespace mirelle::test;

namespace {

class AnimationPreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Four cells of 1 x 1: red, green, blue, white.
        files.picture("gfx/sheet.png", pixelImage({"rgbw"}));
        const int sheet = files.image("sheet", "gfx/sheet.png");
        p.Images[sheet].CellWidth = 1;
        p.Images[sheet].CellHeight = 1;
        p.AppSettings.ScreenFPS = 25;
        sprite = openedObject(p, Category::Sprites, "hero");
        p.Sprites[sprite].Image = "sheet";
        AnimationRec& a = p.Sprites[sprite].Animations[3];
        a.IsNew = true;
        openForEditing(a);
        a.ID = "walk";
        for (Int16 f : {0, 1, 2})
            a.Frames[f] = {true, f};
        a.FrameCount = 3;
        a.DelaysFrame = 1;
        p.EditIndex = static_cast<Int16>(sprite);
        p.EditAnimIndex = 3;
    }
    AnimationRec& anim() { return p.Sprites[sprite].Animations[3]; }
    void open() {
        editor = std::make_unique<AnimationEditor>(p, unheededPrompts(), nullptr);
        editor->show();
        ASSERT_TRUE(settled(editor.get()));
    }
    PictureView* view() { return control<PictureView>(editor.get(), "picAnimPreview"); }
    QString state() { return control<QLabel>(editor.get(), "lblAnimPreview")->text(); }
    void press(const char* name) { control<QPushButton>(editor.get(), name)->click(); }
    // The colour shown now, as its letter; '-' for no picture.
    char shown() {
        if (view()->picture().isNull())
            return '-';
        const QColor c = view()->picture().pixelColor(0, 0);
        return c == Qt::red ? 'r' : c == Qt::green ? 'g' : c == Qt::blue ? 'b' : 'w';
    }
    // What is shown after pressing Play and at each of the following ticks.
    std::string played(int ticks) {
        press("cmdAnimPreviewPlay");
        std::string out(1, shown());
        for (int i = 0; i < ticks; ++i) {
            devices.clock()->tick();
            out += shown();
        }
        return out;
    }

    PreviewDoubles devices;
    PreviewProject files;
    Project& p = files.p;
    int sprite = 0;
    std::unique_ptr<AnimationEditor> editor;
};

TEST_F(AnimationPreviewTest, PlaysTheSequenceByItsDelayDirectionAndRepeat) {
    open();
    EXPECT_EQ(played(8), "rrggbbbbb"); // once: it stays on the last frame
    EXPECT_FALSE(devices.clock()->running());
    EXPECT_EQ(state(), "Played through: stays on frame 2, entry 3 of 3.");
    EXPECT_EQ(devices.clock()->interval, 40); // 25 ticks a second

    control<QCheckBox>(editor.get(), "chkAnimRepeat")->click();
    EXPECT_EQ(played(8), "rrggbbrrg");
    control<QRadioButton>(editor.get(), "optAnimDirectionReverse")->click();
    EXPECT_EQ(played(8), "bbggrrbbg");
    typeInto(control<QLineEdit>(editor.get(), "txtAnimDelaysFrame"), "0");
    typeInto(control<QLineEdit>(editor.get(), "txtAnimDelaysAnim"), "2");
    EXPECT_EQ(played(7), "bgrrrbgr");
    EXPECT_EQ(state(), "Playing frame 0, entry 1 of 3.");
    // The preview only reads: the record holds what the boxes stored.
    EXPECT_EQ(anim().DelaysAnim, 2);
    EXPECT_EQ(anim().Direction, -1);
}

TEST_F(AnimationPreviewTest, ShowsTheDefaultFrameAtRestAndFollowsTheSequenceAsItIsEdited) {
    open();
    EXPECT_EQ(shown(), '-');
    EXPECT_EQ(state(), "At rest: the animation has no default frame.");
    typeInto(control<QLineEdit>(editor.get(), "txtAnimDefaultFrame"), "3");
    EXPECT_EQ(shown(), 'w');
    EXPECT_EQ(state(), "At rest: the default frame, 3.");

    control<QCheckBox>(editor.get(), "chkAnimRepeat")->click();
    EXPECT_EQ(played(1), "rr");
    // Deleting the first entry while it plays: the sequence is now 1, 2.
    control<QListWidget>(editor.get(), "lstAnimSequence")->setCurrentRow(0);
    press("cmdAnimSequenceDelete");
    EXPECT_EQ(shown(), 'g');
    devices.clock()->tick(2);
    EXPECT_EQ(shown(), 'b');
    // The new frame takes the free first slot: the sequence is now 9, 1, 2, and it starts over.
    typeInto(control<QLineEdit>(editor.get(), "txtAnimSequenceAdd"), "9");
    press("cmdAnimSequenceAdd");
    devices.clock()->tick(3);
    EXPECT_EQ(view()->placeholder(),
              "Frame 9 is not a cell of \"sheet\", whose cells are numbered 0 to 3.");

    press("cmdAnimPreviewStop");
    EXPECT_FALSE(devices.clock()->running());
    EXPECT_EQ(shown(), 'w');
}

TEST_F(AnimationPreviewTest, SaysWhenTheSpriteHasNoImageToCut) {
    p.Sprites[sprite].Image = "null";
    anim().DefaultFrame = 0;
    open();
    EXPECT_EQ(view()->placeholder(), "The sprite names no image.");
    p.Sprites[sprite].Image = "sheet";
    p.Images[0].CellWidth = 0; // the sheet, the only image
    editor.reset();
    open();
    EXPECT_EQ(view()->placeholder(),
              "The image \"sheet\" has no cells: its cell size is not set or larger than the "
              "picture.");
}

} // namespace
