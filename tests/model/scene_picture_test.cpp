// What each layer of a scene draws, in stored order, and why a layer draws nothing.
#include "model/object_lookup.h"
#include "model/scene_picture.h"
#include "support/project_fixtures.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace mirelle {
namespace {

using testsupport::freshProject;
using testsupport::place;
using Kind = ScenePiece::Kind;

// Writes straight into the given slot, so a test can leave gaps. The types used here are 1 text, 2
// sprite, 3 image, 4 button and 5 music.
void addLayer(SceneRec& s, int slot, Int16 type, const std::string& id) {
    s.Layers.at(slot) = {true, type, id};
}

// A project with one object for each outcome a layer can have. The scene member refers into p, so
// p must be declared first, and a copy of this struct would still refer to the scene of the
// original.
struct SceneProject {
    Project p = freshProject();
    SceneRec& scene = place(p, Category::Scenes, p.Scenes, 0, "Town");

    SceneProject() {
        // Objects are placed in slots that differ from their list order, so a slot mistaken for a
        // list position gives a wrong answer.
        ImageRec& bg = place(p, Category::Images, p.Images, 4, "bg");
        bg.Visible = 1;
        bg.PositionX = 5;
        bg.PositionY = 6;
        place(p, Category::Images, p.Images, 7, "hidden").Visible = 0;
        ImageRec& sheet = place(p, Category::Images, p.Images, 2, "sheet");
        sheet.CellWidth = 16;
        sheet.CellHeight = 24;
        SpriteRec& hero = place(p, Category::Sprites, p.Sprites, 3, "hero");
        hero.Visible = 1;
        hero.Image = "sheet";
        hero.PositionX = 40;
        hero.CurrentAnim = "walk";
        hero.Animations.at(1).InUse = true;
        hero.Animations.at(1).ID = "walk";
        // With -1 no default frame is chosen and the sprite rests on the first frame of the
        // animation, here cell 5.
        hero.Animations.at(1).DefaultFrame = -1;
        hero.Animations.at(1).Frames.at(0) = {true, 5};
        TextRec& title = place(p, Category::Texts, p.Texts, 1, "title");
        title.Visible = 1;
        title.X = 10;
        title.Y = 20;
        ButtonRec& ok = place(p, Category::Buttons, p.Buttons, 0, "ok");
        ok.Visible = 1;
        // The button shares its image with the sprite but cuts it by its own rows and columns, not
        // by the image's cell size.
        ok.Template = "sheet";
        ok.Rows = 1;
        ok.Columns = 4;
        ok.Up = 3;
        ok.X = 7;
        ok.Y = 8;
        // The leading underscore makes this a hot spot: it has an area but no picture.
        ButtonRec& door = place(p, Category::Buttons, p.Buttons, 1, "_door");
        door.HotSpotWidth = 30;
        door.HotSpotHeight = 40;
        place(p, Category::Music, p.Music, 0, "theme");
        // A second "bg" further down the list is not the one a reference finds.
        place(p, Category::Images, p.Images, 9, "bg");
    }
};

TEST(ScenePicture, DrawsEachLayerInStoredOrderAndSaysWhyOthersDrawNothing) {
    SceneProject s;
    addLayer(s.scene, 0, 3, "bg");
    addLayer(s.scene, 1, 2, "hero");
    addLayer(s.scene, 3, 1, "title"); // slot 2 is free: the order has a gap
    addLayer(s.scene, 4, 4, "ok");
    addLayer(s.scene, 5, 4, "_door");
    addLayer(s.scene, 6, 5, "theme");
    addLayer(s.scene, 7, 3, "hidden");
    addLayer(s.scene, 8, 1, "nobody");
    // The ID exists, but type 9 stands for no category, so there is nowhere to look it up.
    addLayer(s.scene, 9, 9, "bg");

    const std::vector<ScenePiece> pieces = scenePieces(s.p, s.scene);
    // One piece for each used layer, including those that draw nothing. The loop below also relies
    // on this count to stay inside the expected table.
    ASSERT_EQ(pieces.size(), 9u);
    struct Expected {
        int layer;
        Kind kind;
        int x;
        int y;
        std::string why;
    };
    // Layer numbers are slots, so the free slot 2 is skipped and not closed up. Each reason must
    // match word for word.
    const Expected expected[] = {
        {0, Kind::Picture, 5, 6, ""},
        {1, Kind::Picture, 40, 0, ""},
        {3, Kind::Text, 10, 20, ""},
        {4, Kind::Picture, 7, 8, ""},
        {5, Kind::Area, 0, 0, ""},
        {6, Kind::Nothing, 0, 0, "music is heard, not drawn"},
        {7, Kind::Nothing, 0, 0, "hidden: its Visible box is clear"},
        {8, Kind::Nothing, 0, 0, "no text has this ID"},
        {9, Kind::Nothing, 0, 0, "its type 9 names no kind of object"},
    };
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        SCOPED_TRACE(pieces[i].objectID);
        EXPECT_EQ(pieces[i].layerSlot, expected[i].layer);
        EXPECT_EQ(pieces[i].kind, expected[i].kind);
        EXPECT_EQ(pieces[i].x, expected[i].x);
        EXPECT_EQ(pieces[i].y, expected[i].y);
        EXPECT_EQ(pieces[i].why, expected[i].why);
    }
    // The image first in the list, drawn whole.
    EXPECT_EQ(pieces[0].imageSlot, 4);
    EXPECT_TRUE(pieces[0].whole);
    // The sprite rests on its current animation's first frame, a cell of its image.
    EXPECT_EQ(pieces[1].imageSlot, 2);
    // The sprite has no cell size of its own; the 16 by 24 comes from the image it names.
    EXPECT_EQ(pieces[1].grid, gridOfCellSize(16, 24));
    EXPECT_EQ(pieces[1].cell, 5);
    EXPECT_EQ(pieces[2].textSlot, 1);
    // The button: its Up cell of the template cut into its rows and columns.
    EXPECT_EQ(pieces[3].grid, gridOfRowsAndColumns(1, 4));
    EXPECT_EQ(pieces[3].cell, 3);
    EXPECT_EQ(pieces[4].width, 30);
    EXPECT_EQ(pieces[4].height, 40);
}

TEST(ScenePicture, ASpriteRestsOnItsDefaultFrameAndOnCellZeroWithoutAnAnimation) {
    SceneProject s;
    SpriteRec& hero = s.p.Sprites[3];
    EXPECT_EQ(restingCell(hero), 5);
    // The default frame is taken as the cell number itself and not as an index into the frames,
    // where slot 2 is not in use.
    hero.Animations[1].DefaultFrame = 2;
    EXPECT_EQ(restingCell(hero), 2);
    hero.CurrentAnim = "run"; // no such animation
    EXPECT_EQ(restingCell(hero), 0);

    // "null" stands for no image chosen, so the reason leaves out the name; any other unknown name
    // is quoted.
    hero.Image = "null";
    addLayer(s.scene, 0, 2, "hero");
    EXPECT_EQ(scenePieces(s.p, s.scene).at(0).why, "its image names no image");
    hero.Image = "gone";
    EXPECT_EQ(scenePieces(s.p, s.scene).at(0).why, "its image \"gone\" names no image");
}

TEST(ObjectLookup, FindsTheFirstOpenedObjectOfTheIdInListOrder) {
    SceneProject s;
    EXPECT_EQ(findObject(s.p, Category::Images, "bg"), 4);
    // A claimed record keeps its ID and its list entry, so the lookup must test the record's flags
    // and go on to slot 9.
    s.p.Images[4].IsNew = true; // claimed and never opened: no reference finds it
    s.p.Images[4].InUse = false;
    EXPECT_EQ(findObject(s.p, Category::Images, "bg"), 9);
    EXPECT_EQ(findObject(s.p, Category::Images, "null"), std::nullopt);
    // IDs are compared with case.
    EXPECT_EQ(findObject(s.p, Category::Images, "BG"), std::nullopt);
}

} // namespace
} // namespace mirelle
