// The button editor's preview: the template's cell of each state, cut by the button's rows and
// columns, with the state it starts in marked, following the boxes and options as they change.
#include "preview_test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

using namespace mirelle;
using namespace mirelle::test;

namespace {

// The fixture fills the button's record before it opens the editor, so each test starts from a
// preview built from these values. From there a test drives the editor's controls by object name
// and reads the result back from the tiles, the captions or the project.
class ButtonPreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Four cells of 2 x 2 in one row: red, green, blue, white.
        files.picture("gfx/buttons.png", pixelImage({"rrggbbww", "rrggbbww"}));
        files.image("btn", "gfx/buttons.png");
        button = openedObject(p, Category::Buttons, "Start");
        ButtonRec& b = p.Buttons[button];
        b.Template = "btn";
        b.Rows = 1;
        b.Columns = 4;
        b.Up = 0;
        b.Over = 1;
        b.Down = 2;
        b.Disabled = 3;
        b.State = 1;
        editor = openEditor(p, Category::Buttons, button);
        // A fatal failure here makes GoogleTest skip the test body, so no test reads tiles that
        // have not settled.
        ASSERT_TRUE(settled(editor.get()));
    }
    PictureView* tile(const char* state) {
        return control<PictureView>(editor.get(), QString("picButtonPreview") + state);
    }
    QString caption(const char* state) {
        return control<QLabel>(editor.get(), QString("lblButtonPreview") + state)->text();
    }
    // The states whose tile is marked as the one the button starts in.
    QStringList marked() {
        // The check for an empty list must come first, because front() of an empty list is
        // undefined. A tile whose first mark is not the current one is left out, so the result
        // also shows when two tiles are marked at once.
        QStringList out;
        for (const char* s : {"Up", "Over", "Down", "Disabled"})
            if (!tile(s)->overlay().marks.empty() && tile(s)->overlay().marks.front().current)
                out << s;
        return out;
    }

    PreviewProject files;
    // Binds to the project inside files, so files must be declared first. Members are destroyed in
    // reverse order, which takes the editor down before the project it edits.
    Project& p = files.p;
    int button = 0;
    std::unique_ptr<QDialog> editor;
};

TEST_F(ButtonPreviewTest, ShowsTheCellOfEachStateAndMarksTheCurrentOne) {
    const std::pair<const char*, QColor> cells[] = {
        {"Up", Qt::red}, {"Over", Qt::green}, {"Down", Qt::blue}, {"Disabled", Qt::white}};
    for (const auto& [state, colour] : cells) {
        SCOPED_TRACE(state);
        // The size is asserted before the pixel is read, since (1, 1) lies outside a null or
        // smaller picture.
        ASSERT_EQ(tile(state)->picture().size(), QSize(2, 2));
        EXPECT_EQ(tile(state)->picture().pixelColor(1, 1), colour);
    }
    EXPECT_EQ(marked(), QStringList{"Over"});
    EXPECT_EQ(caption("Over"), "Over: cell 1 (current)");
    EXPECT_EQ(caption("Up"), "Up: cell 0");
    // 8 pixels over 4 columns and 2 pixels over 1 row give the 2 × 2 cells.
    EXPECT_TRUE(
        control<QLabel>(editor.get(), "lblButtonPreview")
            ->text()
            .startsWith("Template \"btn\": 8 × 2 pixels; 4 cells (4 columns, 1 row) of 2 × 2"));

    control<QRadioButton>(editor.get(), "optButtonDown")->click();
    EXPECT_EQ(marked(), QStringList{"Down"});
    // The click reaches the project at once: State goes from the 1 of SetUp to 2.
    EXPECT_EQ(p.Buttons[button].State, 2);
}

TEST_F(ButtonPreviewTest, FollowsTheCellsTheRowsAndColumnsAndTheKind) {
    typeInto(control<QLineEdit>(editor.get(), "txtButtonUp"), "3");
    EXPECT_EQ(tile("Up")->picture().pixelColor(0, 0), QColor(Qt::white));
    typeInto(control<QLineEdit>(editor.get(), "txtButtonUp"), "7");
    EXPECT_TRUE(tile("Up")->picture().isNull());
    EXPECT_EQ(tile("Up")->placeholder(),
              "Cell 7 is not in the template, whose cells are numbered 0 to 3.");

    // Two columns: the cells are twice as wide.
    typeInto(control<QLineEdit>(editor.get(), "txtButtonSwitch2"), "2");
    // 8 pixels over 2 columns make 4. Over is used because its cell 1 still exists among the two
    // cells left, while Up still holds 7.
    EXPECT_EQ(tile("Over")->picture().size(), QSize(4, 2));
    typeInto(control<QLineEdit>(editor.get(), "txtButtonSwitch1"), "0");
    EXPECT_EQ(tile("Over")->placeholder(), "Set the rows and columns of the template cells.");

    control<QRadioButton>(editor.get(), "optHotspot")->click();
    EXPECT_TRUE(control<QLabel>(editor.get(), "lblButtonPreview")
                    ->text()
                    .startsWith("A hot spot draws nothing"));
    EXPECT_EQ(tile("Up")->placeholder(), "A hot spot has no template.");
}

TEST_F(ButtonPreviewTest, SaysWhatTheTemplatePickerNames) {
    auto* picker = control<QComboBox>(editor.get(), "cmbButtonTemplate");
    picker->setCurrentText("");
    EXPECT_EQ(control<QLabel>(editor.get(), "lblButtonPreview")->text(),
              "The template names no image.");
    // The typed name is stored even though no image has it; only the summary reports the miss.
    picker->setCurrentText("gone");
    EXPECT_EQ(control<QLabel>(editor.get(), "lblButtonPreview")->text(),
              "No image has the ID \"gone\" (the template names it).");
    EXPECT_EQ(p.Buttons[button].Template, "gone");
}

} // namespace
