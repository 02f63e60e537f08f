// The scene editor's preview: the layers drawn in their stored order, the first at the bottom,
// each object at its position; the order following Up and Dw at once; and a line for every
// layer that draws nothing.
#include "preview_test_support.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using namespace mirelle;
using namespace mirelle::test;

namespace {

class ScenePreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        p.AppSettings.ScreenPropsWidth = 12;
        p.AppSettings.ScreenPropsHeight = 12;
        // One letter is one pixel: bg is 6 by 4 and blue. Placed at (2, 2), it covers x 2 to 7 and
        // y 2 to 5.
        files.picture("gfx/bg.png", pixelImage({"bbbbbb", "bbbbbb", "bbbbbb", "bbbbbb"}));
        files.picture("gfx/sheet.png", pixelImage({"rrgg", "rrgg"}));
        files.picture("gfx/buttons.png", pixelImage({"wwrr", "wwrr"}));
        const int bg = files.image("bg", "gfx/bg.png", 0);
        p.Images[bg].PositionX = 2;
        p.Images[bg].PositionY = 2;
        const int sheet = files.image("sheet", "gfx/sheet.png");
        // Cells of 2 by 2 split the sheet into a red cell 0 and a green cell 1. The sprite at (3,
        // 3) therefore covers x and y 3 to 4 in green.
        p.Images[sheet].CellWidth = 2;
        p.Images[sheet].CellHeight = 2;
        files.image("buttons", "gfx/buttons.png");
        const int hero = openedObject(p, Category::Sprites, "hero");
        SpriteRec& s = p.Sprites[hero];
        s.Image = "sheet";
        s.Visible = 1;
        s.PositionX = 3;
        s.PositionY = 3;
        s.CurrentAnim = "idle";
        s.Animations[0].InUse = true;
        s.Animations[0].ID = "idle";
        s.Animations[0].DefaultFrame = 1; // the green cell
        const int start = openedObject(p, Category::Buttons, "Start");
        ButtonRec& b = p.Buttons[start];
        b.Visible = 1;
        b.Template = "buttons";
        // One row and two columns cut the 4 by 2 picture into a white and a red cell of 2 by 2. At
        // (9, 9) the button reaches to (10, 10).
        b.Rows = 1;
        b.Columns = 2;
        b.Up = 1; // the red cell
        b.X = 9;
        b.Y = 9;
        openedObject(p, Category::Music, "theme");
        scene = openedObject(p, Category::Scenes, "town");
        SceneRec& sc = p.Scenes[scene];
        // Three of these layers can be drawn; theme is music, and nobody is the ID of a text that
        // does not exist.
        sc.Layers[0] = {true, 3, "bg"};
        sc.Layers[1] = {true, 2, "hero"};
        sc.Layers[2] = {true, 4, "Start"};
        sc.Layers[3] = {true, 5, "theme"};
        sc.Layers[4] = {true, 1, "nobody"};
        sc.LayerCount = 5;
        editor = openEditor(p, Category::Scenes, scene);
        // The picture has to be finished before at reads it, so the tests wait again after each
        // edit.
        ASSERT_TRUE(settled(editor.get()));
    }
    QColor at(int x, int y) {
        return control<PictureView>(editor.get(), "picScenePreview")->picture().pixelColor(x, y);
    }

    PreviewProject files;
    // Refers into files, so files has to be declared before it. The editor comes last and is
    // destroyed first, while the project is still there.
    Project& p = files.p;
    int scene = 0;
    std::unique_ptr<QDialog> editor;
};

TEST_F(ScenePreviewTest, DrawsTheLayersInStoredOrderAtTheirPositions) {
    EXPECT_EQ(control<PictureView>(editor.get(), "picScenePreview")->picture().size(),
              QSize(12, 12));
    EXPECT_EQ(at(0, 0), QColor(Qt::black)); // nothing there
    EXPECT_EQ(at(2, 2), QColor(Qt::blue));  // the image
    EXPECT_EQ(at(4, 4), QColor(Qt::green)); // the sprite's default frame, over the image
    EXPECT_EQ(at(5, 5), QColor(Qt::blue));
    EXPECT_EQ(at(10, 10), QColor(Qt::red)); // the button's Up cell
    // Layers are numbered from 0 by slot, so theme in slot 3 is Layer 3.
    EXPECT_EQ(control<QLabel>(editor.get(), "lblScenePreview")->text(),
              "3 of 5 layers drawn, in their stored order from the bottom.\n"
              "Layer 3 \"theme\": music is heard, not drawn\n"
              "Layer 4 \"nobody\": no text has this ID");

    // The image moved above the sprite covers it.
    control<QListWidget>(editor.get(), "lstSceneLayers")->setCurrentRow(0);
    control<QPushButton>(editor.get(), "cmdSceneLayerDown")->click();
    ASSERT_TRUE(settled(editor.get()));
    EXPECT_EQ(at(4, 4), QColor(Qt::blue));
    EXPECT_EQ(p.Scenes[scene].Layers[1].ObjectID, "bg");
}

TEST_F(ScenePreviewTest, SaysWhyALayerIsNotDrawn) {
    // The new path is written straight into the record, and the deletion below brings the redraw.
    // The deleted layer, nobody, drew nothing, so the loss of hero is the one change in the
    // picture.
    p.Images[1].Path = "gfx/gone.png"; // the sheet
    control<QListWidget>(editor.get(), "lstSceneLayers")->setCurrentRow(4);
    control<QPushButton>(editor.get(), "cmdSceneLayerDelete")->click(); // refreshes the picture
    ASSERT_TRUE(settled(editor.get()));
    EXPECT_EQ(at(4, 4), QColor(Qt::blue));
    EXPECT_TRUE(control<QLabel>(editor.get(), "lblScenePreview")
                    ->text()
                    .contains("Layer 1 \"hero\": The path \"gfx/gone.png\" names no file"));
}

} // namespace
