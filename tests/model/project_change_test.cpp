// Every undoable step puts back exactly what it changed: records with their sub-tables,
// slots, list order and the settings; redo gives the project as the step left it.
#include "model/object_lists.h"
#include "model/project_change.h"
#include "support/project_fixtures.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace mirelle {
namespace {

using testsupport::freshProject;
using testsupport::place;

// A project with objects in several categories, a sprite with animations and frames, a
// scene with layers, an unopened button and an unopened animation.
Project sampleProject() {
    Project p = freshProject();
    place(p, Category::Images, p.Images, 0, "Logo").Path = "art\\logo.png";
    place(p, Category::Images, p.Images, 4, "Tiles").Bound = 1;
    place(p, Category::Buttons, p.Buttons, 2, "Start").X = 12;
    // Slot 2 is taken by "Start", so this claim goes to slot 0, the lowest free one, and list
    // order differs from slot order.
    addNewObject(p, Category::Buttons); // claimed, never opened
    SpriteRec& hero = place(p, Category::Sprites, p.Sprites, 1, "Hero");
    hero.AnimCount = 2;
    // The gaps between animations 0 and 3 and between frames 1 and 5 make sure that undo restores
    // entries at their own places and doesn't pack them together. Frame numbers are f + a, so
    // animation 3 holds 3, 4 and 8.
    for (int a : {0, 3}) {
        AnimationRec& anim = hero.Animations[a];
        anim.InUse = true;
        anim.ID = "Walk" + std::to_string(a);
        for (int f : {0, 1, 5})
            anim.Frames[f] = {true, static_cast<Int16>(f + a)};
    }
    hero.Animations[7].IsNew = true; // created in the sprite editor, never opened
    SceneRec& level = place(p, Category::Scenes, p.Scenes, 0, "Level");
    level.Layers[0] = {true, 2, "Hero"};
    level.Layers[2] = {true, 3, "Logo"};
    p.LogSettings.CustomFilter[1] = {true, "Render"};
    return p;
}

// The scope says which part of the project the change covers, and the step must alter nothing
// outside it, or undo would leave that alteration behind.
struct StepCase {
    const char* name;
    std::function<ChangeScope(const Project&)> scope;
    std::function<void(Project&)> step;
};

// Scopes name slots, while removeEntry and renameEntry take list positions: the sprite is in slot
// 1 but at position 0. The added image is expected in slot 1, because 0 and 4 are taken and the
// lowest free slot is used.
const StepCase Steps[] = {
    {"add an object", [](const Project&) { return ChangeScope::newObject(Category::Images, 1); },
     [](Project& p) { addNewObject(p, Category::Images); }},
    {"remove an object from the middle of its list",
     [](const Project&) { return ChangeScope::object(Category::Images, 0); },
     [](Project& p) { removeEntry(p, Category::Images, 0); }},
    {"remove a sprite with animations and frames",
     [](const Project&) { return ChangeScope::object(Category::Sprites, 1); },
     [](Project& p) { removeEntry(p, Category::Sprites, 0); }},
    {"edit a sprite's frames and rename it",
     [](const Project&) { return ChangeScope::object(Category::Sprites, 1); },
     [](Project& p) {
         AnimationRec& a = p.Sprites[1].Animations[3];
         std::swap(a.Frames[0], a.Frames[5]);
         a.Frames[1].InUse = false;
         p.Sprites[1].ID = "Heroine";
         // The list entry has a text of its own beside the record's ID, so a rename changes both
         // and undo has to bring both back.
         renameEntry(p, Category::Sprites, 0, "Heroine");
     }},
    {"edit a scene's layers",
     [](const Project&) { return ChangeScope::object(Category::Scenes, 0); },
     [](Project& p) {
         std::swap(p.Scenes[0].Layers[0], p.Scenes[0].Layers[2]);
         p.Scenes[0].Layers[1] = {true, 1, "Title"};
     }},
    {"change the application settings", [](const Project&) { return ChangeScope::appSettings(); },
     [](Project& p) {
         p.AppSettings.RootFolder = "/games/new";
         p.AppSettings.SoundMix = 96000;
     }},
    {"delete and create log filters", [](const Project&) { return ChangeScope::logSettings(); },
     [](Project& p) {
         // One filter is freed and another filled in the same step, so a single undo has to
         // restore both entries.
         p.LogSettings.CustomFilter[1].InUse = false;
         p.LogSettings.CustomFilter[0] = {true, "Audio"};
         p.LogSettings.TypeFilter[6] = 1;
     }},
    {"drop the unopened objects and animations", &ChangeScope::unopened, &dropUnopenedObjects},
};

TEST(ProjectChange, UndoGivesTheProjectBeforeAndRedoTheProjectAfter) {
    for (const StepCase& c : Steps) {
        SCOPED_TRACE(c.name);
        Project p = sampleProject();
        const Project before = p;
        // The scope is worked out as an argument, before the step runs, so it describes the
        // project as it was. This matters for the unopened objects, which are gone once the step
        // is done.
        const ProjectChange change = recordChange(p, c.scope(p), c.step);
        const Project after = p;
        // With a step that did nothing, the undo and redo checks below would pass without proving
        // anything.
        ASSERT_FALSE(after == before) << "the step must change something";
        EXPECT_TRUE(change.changedAnything());
        change.undo(p);
        EXPECT_TRUE(p == before);
        change.redo(p);
        EXPECT_TRUE(p == after);
    }
}

TEST(ProjectChange, AStepThatChangedNothingIsSeenAsSuch) {
    Project p = sampleProject();
    // The step assigns Red to itself, so a step that ran but left the values equal counts as no
    // change.
    const ProjectChange opened =
        recordChange(p, ChangeScope::object(Category::Images, 0),
                     [](Project& q) { q.Images[0].Red = q.Images[0].Red; });
    EXPECT_FALSE(opened.changedAnything());
}

TEST(ProjectChange, UndoingAnEarlierStepLeavesLaterStepsOnOtherObjects) {
    Project p = sampleProject();
    const ProjectChange logo = recordChange(p, ChangeScope::object(Category::Images, 0),
                                            [](Project& q) { q.Images[0].Red = 200; });
    recordChange(p, ChangeScope::object(Category::Buttons, 2),
                 [](Project& q) { q.Buttons[2].X = 99; });
    // The first change covers image 0 only. Undoing it after the button was moved sets Red back to
    // 0 and leaves X at 99, where restoring the whole project would have lost the later step.
    logo.undo(p);
    EXPECT_EQ(p.Images[0].Red, 0);
    EXPECT_EQ(p.Buttons[2].X, 99);
}

// Typing into one box joins its steps: the joined step undoes to the project before the first
// and redoes to the project after the last, whatever each changed (here a list entry renamed,
// then the list made shorter), and typing back what was there leaves no step.
TEST(ProjectChange, JoinedStepsUndoToBeforeTheFirstAndRedoToAfterTheLast) {
    Project p = sampleProject();
    const Project before = p;
    ProjectChange joined =
        recordChange(p, ChangeScope::object(Category::Sprites, 1), [](Project& q) {
            q.Sprites[1].Animations[3].Frames[1].Frame = 40;
            q.Sprites[1].ID = "Heroine";
            renameEntry(q, Category::Sprites, 0, "Heroine");
        });
    const ProjectChange next =
        recordChange(p, ChangeScope::object(Category::Sprites, 1),
                     [](Project& q) { removeEntry(q, Category::Sprites, 0); });
    // The second step is recorded on the project the first one left, and p is passed as it stands
    // after both, the state redo has to reach. Joined, they run from "Hero" in the list to a list
    // without the sprite, skipping the "Heroine" between them.
    joined.append(next, p);
    const Project after = p;
    EXPECT_TRUE(joined.changedAnything());
    joined.undo(p);
    EXPECT_TRUE(p == before);
    joined.redo(p);
    EXPECT_TRUE(p == after);

    // Adding "x" and taking it off again are two real changes, each seen as one when recorded
    // alone. Once joined, the project before the first equals the one after the last, so
    // changedAnything turns false.
    ProjectChange typed = recordChange(p, ChangeScope::appSettings(),
                                       [](Project& q) { q.AppSettings.RootFolder += "x"; });
    const ProjectChange typedBack = recordChange(
        p, ChangeScope::appSettings(), [](Project& q) { q.AppSettings.RootFolder.pop_back(); });
    typed.append(typedBack, p);
    EXPECT_FALSE(typed.changedAnything());
    EXPECT_TRUE(p == after);
}

} // namespace
} // namespace mirelle
