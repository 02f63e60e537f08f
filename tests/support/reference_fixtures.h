#pragma once
// A project in which one object is named from every kind of reference field: the image
// "logo" by a button's template and icon, a cursor's image, a text's selection image, a
// sprite's image and a scene layer; the others once each. tests/fixtures/references/
// every_field.dvb holds the same project as a file.

#include "support/project_fixtures.h"

namespace mirelle::testsupport {

inline Project everyFieldProject() {
    Project p = freshProject("Every Field");
    ButtonRec& start = place(p, Category::Buttons, p.Buttons, 0, "Start");
    start.Cursor = "arrow";
    start.Template = "logo";
    start.Icon = "logo";
    start.Caption = "txtCap";
    start.SoundUp = "sfxUp";
    start.SoundDown = "sfxDown";
    start.SoundOver = "sfxOver";
    start.SoundDisabled = "sfxOff";
    // A hot spot keeps its button fields for the way back, but its line carries none.
    ButtonRec& door = place(p, Category::Buttons, p.Buttons, 1, "_door");
    door.Type = 1;
    door.Cursor = "arrow";
    door.Template = "logo";
    ImageRec& logo = place(p, Category::Images, p.Images, 3, "logo");
    logo.Bound = 1;
    place(p, Category::Images, p.Images, 0, "backdrop");
    place(p, Category::Cursors, p.Cursors, 0, "arrow").Image = "logo";
    TextRec& cap = place(p, Category::Texts, p.Texts, 0, "txtCap");
    cap.FontID = "serif";
    cap.Select = "logo";
    TextRec& bye = place(p, Category::Texts, p.Texts, 1, "txtBye");
    bye.FontID = "null";
    bye.Select = "";
    place(p, Category::Fonts, p.Fonts, 0, "serif");
    place(p, Category::Music, p.Music, 0, "theme");
    for (const char* id : {"sfxUp", "sfxDown", "sfxOver", "sfxOff"})
        place(p, Category::SFX, p.SFX, static_cast<int>(p.list(Category::SFX).size()), id);
    SpriteRec& hero = place(p, Category::Sprites, p.Sprites, 0, "hero");
    hero.Image = "logo";
    hero.CurrentAnim = "walk";
    hero.Animations.at(0).InUse = true;
    hero.Animations.at(0).ID = "walk";
    hero.Animations.at(1).InUse = true;
    hero.Animations.at(1).ID = "run";
    SceneRec& title = place(p, Category::Scenes, p.Scenes, 0, "title");
    const std::pair<Int16, const char*> layers[] = {
        {1, "txtCap"}, {2, "hero"}, {3, "logo"}, {4, "Start"}, {5, "theme"}, {3, "backdrop"},
    };
    for (std::size_t k = 0; k < std::size(layers); ++k)
        title.Layers.at(k) = {true, layers[k].first, layers[k].second};
    return p;
}

} // namespace mirelle::testsupport
