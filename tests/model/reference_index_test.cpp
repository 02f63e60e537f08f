// The reference index: every kind of reference field found and resolved, the places that
// name one object, what is left out, and writing through a place.
#include "model/object_rename.h"
#include "model/reference_index.h"
#include "model/scripted_prompts.h"
#include "support/reference_fixtures.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace mirelle {
namespace {

using testsupport::everyFieldProject;
using testsupport::place;

// One row per reference, in the order index.all() has to yield them. For a row with animation set,
// names is filled in but not compared: the target is then an animation inside a sprite, not an
// entry of a category's list.
struct Expected {
    const char* place;
    Category names;
    const char* id;
    bool animation = false;
};

TEST(ReferenceIndex, FindsAndResolvesEveryKindOfReferenceField) {
    const Project p = everyFieldProject();
    const ReferenceIndex index(p);
    const Expected expected[] = {
        {R"(Buttons "Start" Cursor)", Category::Cursors, "arrow"},
        {R"(Buttons "Start" Template)", Category::Images, "logo"},
        {R"(Buttons "Start" Icon)", Category::Images, "logo"},
        {R"(Buttons "Start" Caption)", Category::Texts, "txtCap"},
        {R"(Buttons "Start" SoundUp)", Category::SFX, "sfxUp"},
        {R"(Buttons "Start" SoundDown)", Category::SFX, "sfxDown"},
        {R"(Buttons "Start" SoundOver)", Category::SFX, "sfxOver"},
        {R"(Buttons "Start" SoundDisabled)", Category::SFX, "sfxOff"},
        {R"(Cursors "arrow" Image)", Category::Images, "logo"},
        {R"(Texts "txtCap" FontID)", Category::Fonts, "serif"},
        {R"(Texts "txtCap" Select)", Category::Images, "logo"},
        {R"(Sprites "hero" Image)", Category::Images, "logo"},
        {R"(Sprites "hero" CurrentAnim)", Category::Sprites, "walk", true},
        {R"(Scenes "title" Layers(0).ObjectID)", Category::Texts, "txtCap"},
        {R"(Scenes "title" Layers(1).ObjectID)", Category::Sprites, "hero"},
        {R"(Scenes "title" Layers(2).ObjectID)", Category::Images, "logo"},
        {R"(Scenes "title" Layers(3).ObjectID)", Category::Buttons, "Start"},
        {R"(Scenes "title" Layers(4).ObjectID)", Category::Music, "theme"},
        {R"(Scenes "title" Layers(5).ObjectID)", Category::Images, "backdrop"},
    };
    // Stops here when the counts differ, because the loop reads index.all()[i] for each of the 19
    // rows and would run past the end of a shorter result.
    ASSERT_EQ(index.all().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const Reference& r = index.all()[i];
        const Expected& e = expected[i];
        SCOPED_TRACE(e.place);
        EXPECT_EQ(r.place(), e.place);
        EXPECT_EQ(r.id, e.id);
        EXPECT_EQ(r.namesAnimation, e.animation);
        const auto target = index.target(r);
        ASSERT_TRUE(target);
        if (e.animation) {
            // An animation is looked up by its ID within its own sprite, here the one in slot 0,
            // so this slot counts that sprite's animations.
            EXPECT_EQ(target->slot, *findAnimation(p.Sprites[0], e.id));
        } else {
            EXPECT_EQ(r.names, e.names);
            EXPECT_EQ(target->slot, findObject(p, e.names, e.id));
            // A target carries two numbers: entry is the position in the category's list, slot the
            // position in the record array. Following entry through the list has to arrive at the
            // same slot.
            EXPECT_EQ(p.list(e.names)[static_cast<std::size_t>(target->entry)].slot, target->slot);
        }
        // Each place writes back where it was read.
        Project copy = p;
        // The reference was read from p but is applied to a copy, so it has to work as a position
        // within a project, not as a pointer into p.
        referenceText(copy, r) = "renamed";
        // Changing a text neither adds nor drops a reference, so the same i finds the field again
        // in the rebuilt index.
        EXPECT_EQ(ReferenceIndex(copy).all()[i].id, "renamed");
    }
}

TEST(ReferenceIndex, TheImageIsNamedFromEveryFieldThatNamesImages) {
    const Project p = everyFieldProject();
    std::vector<std::string> places;
    // Slot 3 is where the fixture keeps "logo"; the question is asked by slot, while the fields
    // hold IDs. Layers(5) names an image too, but "backdrop", so it is not in the result.
    for (const Reference& r : referencesTo(p, Category::Images, 3))
        places.push_back(r.place());
    EXPECT_EQ(places, (std::vector<std::string>{
                          R"(Buttons "Start" Template)",
                          R"(Buttons "Start" Icon)",
                          R"(Cursors "arrow" Image)",
                          R"(Texts "txtCap" Select)",
                          R"(Sprites "hero" Image)",
                          R"(Scenes "title" Layers(2).ObjectID)",
                      }));
    const ReferenceIndex index(p);
    // The first number is the sprite's slot, the second the animation's within it. Animation 0 is
    // "walk", named by CurrentAnim; animation 1 is "run", which no field names.
    EXPECT_EQ(index.toAnimation(0, 0).size(), 1u);
    EXPECT_EQ(referencesToAnimation(p, 0, 0), index.toAnimation(0, 0));
    EXPECT_TRUE(referencesToAnimation(p, 0, 1).empty());
    EXPECT_TRUE(index.toAnimation(0, 1).empty());
    EXPECT_TRUE(index.to(Category::Texts, 1).empty()); // "txtBye" is named by nobody
}

// Duplicate IDs are settled by list order, not slot order, and unopened entries are passed over.
// The list built here starts with slot 2 (unopened), then slot 3, with slot 1 further down, so all
// six references stay with slot 3.
TEST(ReferenceIndex, AReferenceNamesTheFirstOpenedObjectOfTheList) {
    Project p = everyFieldProject();
    // A second "logo" before the first in slot order but after it in the list, an unopened
    // one before it in the list: the references stay with the listed first opened one.
    place(p, Category::Images, p.Images, 1, "logo");
    ImageRec& claimed = p.Images[2];
    claimed.IsNew = true;
    claimed.ID = "logo";
    p.list(Category::Images).insert(p.list(Category::Images).begin(), {"New_Object0", 2});
    EXPECT_EQ(referencesTo(p, Category::Images, 3).size(), 6u);
    EXPECT_TRUE(referencesTo(p, Category::Images, 1).empty());
    EXPECT_TRUE(referencesTo(p, Category::Images, 2).empty());
    const ObjectNames names(p);
    // The row inserted at the front moved "logo" from entry 0 to entry 1; its slot is still 3.
    EXPECT_EQ(names.find(Category::Images, "logo"), (ListedObject{1, 3}));
    EXPECT_EQ(names.find(Category::Images, "null"), std::nullopt);
    // IDs are compared with case counted, so "LOGO" does not find "logo".
    EXPECT_EQ(names.find(Category::Images, "LOGO"), std::nullopt);
}

TEST(ReferenceIndex, LeavesOutWhatNoFileCarries) {
    Project p = everyFieldProject();
    // An object claimed and never opened names nothing, whatever its slot held before.
    ButtonRec& claimed = p.Buttons[5];
    claimed.IsNew = true;
    claimed.Template = "logo";
    p.list(Category::Buttons).push_back({"New_Object1", 5});
    // Nor does a layer not in use, or one whose ObjectType names no kind of object.
    p.Scenes[0].Layers.at(7) = {false, 3, "logo"};
    // Layer 7 has the type 3 but is not in use, layer 8 is in use but has the type 9, so each is
    // left out for one reason alone.
    p.Scenes[0].Layers.at(8) = {true, 9, "logo"};
    EXPECT_EQ(referencesTo(p, Category::Images, 3).size(), 6u);
    // The hot spot "_door" holds "arrow" and "logo" for the way back, but names neither.
    EXPECT_TRUE(referencesIn(p, Category::Buttons, 1).empty());
    EXPECT_TRUE(referencesIn(p, Category::Buttons, 99).empty());
}

TEST(ObjectRename, RenamesTheObjectAndEveryPlaceAndNothingElse) {
    Project p = everyFieldProject();
    // Gathered before the rename, because references are found through the ID the image has at the
    // time; renameObject takes this list as the places to rewrite.
    const std::vector<Reference> refs = referencesTo(p, Category::Images, 3);
    Project renamed = p;
    renameObject(renamed, Category::Images, 3, "title_logo", refs);
    EXPECT_EQ(renamed.Images[3].ID, "title_logo");
    EXPECT_EQ(renamed.list(Category::Images)[0].text, "title_logo");
    EXPECT_EQ(referencesTo(renamed, Category::Images, 3).size(), refs.size());
    // Putting the old ID back by hand gives the project as it was: nothing else moved.
    renameObject(renamed, Category::Images, 3, "logo", referencesTo(renamed, Category::Images, 3));
    EXPECT_EQ(renamed, p);
    // Six references but five holders, as the button "Start" names the image in both Template and
    // Icon.
    EXPECT_EQ(holdersOf(refs).size(), 5u);
}

TEST(ObjectRename, TheQuestionsSayHowManyAndListThePlaces) {
    const Project p = everyFieldProject();
    const auto refs = referencesTo(p, Category::Images, 3);
    // The empty last argument leaves out the warning about a taken ID; the question further down
    // passes "font" and gets it.
    EXPECT_EQ(renameQuestion(refs, "logo", "title_logo", ""),
              "6 references name \"logo\". Update them to name \"title_logo\"?\n"
              "\nButtons \"Start\" Template\nButtons \"Start\" Icon\nCursors \"arrow\" Image"
              "\nTexts \"txtCap\" Select\nSprites \"hero\" Image"
              "\nScenes \"title\" Layers(2).ObjectID");
    const auto one = referencesTo(p, Category::Fonts, 0);
    EXPECT_EQ(renameQuestion(one, "serif", "backdrop", "font"),
              "1 reference names \"serif\". Update it to name \"backdrop\"?\n\nAnother font "
              "already has the ID \"backdrop\": this reference would name whichever of the two "
              "comes first in the list.\n\nTexts \"txtCap\" FontID");
    // The removal question groups by holder, so the six places become five lines, with "Start"
    // listing Template and Icon together.
    EXPECT_EQ(removeQuestion(refs, "logo"),
              "\"logo\" is named by 5 objects. Remove it anyway?\n\nButtons \"Start\": Template, "
              "Icon\nCursors \"arrow\": Image\nTexts \"txtCap\": Select\nSprites \"hero\": Image"
              "\nScenes \"title\": Layers(2).ObjectID");
    // A long list is cut after a screenful.
    std::vector<Reference> many(QuestionListLimit + 4, refs.front());
    // QuestionListLimit places are listed and the 4 beyond them are only counted.
    const std::string q = renameQuestion(many, "logo", "x", "");
    EXPECT_TRUE(q.ends_with("Buttons \"Start\" Template\nand 4 more")) << q;
}

TEST(ObjectRename, TellsAnIdTakenByAnotherObject) {
    Project p = everyFieldProject();
    EXPECT_TRUE(idTakenByAnother(p, Category::Images, 3, "backdrop"));
    EXPECT_FALSE(idTakenByAnother(p, Category::Images, 3, "logo")); // its own
    // A clash counts only within one category: "backdrop" is the ID of an image, so it is free for
    // a font.
    EXPECT_FALSE(idTakenByAnother(p, Category::Fonts, 0, "backdrop"));
    // Animation IDs are compared within one sprite: "run" belongs to animation 1, so it is taken
    // for animation 0 but not for animation 1 itself.
    EXPECT_TRUE(animationIdTakenByAnother(p.Sprites[0], 0, "run"));
    EXPECT_FALSE(animationIdTakenByAnother(p.Sprites[0], 1, "run"));
}

TEST(ObjectRename, AnEditorsRenameAsksAndYesUpdatesEveryPlace) {
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        Project p = everyFieldProject();
        // Has to come before the ID changes on the next line: afterwards "logo" no longer leads to
        // slot 3, and the search would come back empty.
        const auto refs = referencesTo(p, Category::Images, 3);
        p.Images[3].ID = "title_logo"; // as the editor leaves it
        ScriptedPrompts prompts;
        prompts.yesNo = {yes};
        // The old ID is passed in because the record holds only the new one by now. The return
        // value tells whether the references were updated.
        EXPECT_EQ(offerRename(p, prompts, Category::Images, 3, "logo", refs), yes);
        ASSERT_EQ(prompts.asked.size(), 1u);
        EXPECT_EQ(prompts.asked[0].kind, "question");
        EXPECT_EQ(prompts.asked[0].title, "Update References");
        EXPECT_TRUE(prompts.asked[0].text.starts_with("6 references name \"logo\"."));
        // After No the fields go on holding "logo", though the image itself is already
        // "title_logo".
        EXPECT_EQ(p.Cursors[0].Image, yes ? "title_logo" : "logo");
        EXPECT_EQ(p.Scenes[0].Layers[2].ObjectID, yes ? "title_logo" : "logo");
        EXPECT_EQ(p.Scenes[0].Layers[5].ObjectID, "backdrop");
    }
}

TEST(ObjectRename, AnAmbiguousRenameSaysSo) {
    Project p = everyFieldProject();
    const auto refs = referencesTo(p, Category::Images, 3);
    p.Images[3].ID = "backdrop";
    ScriptedPrompts prompts;
    prompts.yesNo = {true};
    EXPECT_TRUE(offerRename(p, prompts, Category::Images, 3, "logo", refs));
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_NE(prompts.asked[0].text.find("Another image already has the ID \"backdrop\""),
              std::string::npos)
        << prompts.asked[0].text;
    // "backdrop" comes after "logo" in the list: the places name the renamed image.
    EXPECT_EQ(referencesTo(p, Category::Images, 3).size(), 7u);
}

TEST(ObjectRename, NoQuestionWhenNothingNamedItOrTheIdStayed) {
    Project p = everyFieldProject();
    ScriptedPrompts prompts;
    p.Texts[1].ID = "txtFarewell"; // named by nobody
    EXPECT_FALSE(offerRename(p, prompts, Category::Texts, 1, "txtBye", {}));
    const auto refs = referencesTo(p, Category::Fonts, 0);
    // The font's ID is still "serif", so there is nothing to update even though refs is not empty.
    EXPECT_FALSE(offerRename(p, prompts, Category::Fonts, 0, "serif", refs));
    EXPECT_TRUE(prompts.asked.empty());
}

TEST(ObjectRename, AnAnimationsRenameUpdatesTheSpritesCurrentAnimation) {
    Project p = everyFieldProject();
    // Gathered while CurrentAnim still matches the ID of animation 0; after the next line "walk"
    // leads nowhere.
    const auto refs = ReferenceIndex(p).toAnimation(0, 0);
    p.Sprites[0].Animations[0].ID = "run";
    ScriptedPrompts prompts;
    prompts.yesNo = {true};
    EXPECT_TRUE(offerAnimationRename(p, prompts, 0, 0, "walk", refs));
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].text,
              "1 reference names \"walk\". Update it to name \"run\"?\n\nAnother animation of "
              "this sprite already has the ID \"run\": this reference would name whichever of "
              "the two comes first in the list.\n\nSprites \"hero\" CurrentAnim");
    EXPECT_EQ(p.Sprites[0].CurrentAnim, "run");
}

// The project is const here: confirmRemoval only answers whether to go on and removes nothing
// itself. For an object without references it answers true with no prompt, so true does not mean
// that the user was asked.
TEST(ObjectRename, RemovingAnObjectOthersNameAsksFirst) {
    const Project p = everyFieldProject();
    for (const bool yes : {true, false}) {
        ScriptedPrompts prompts;
        prompts.yesNo = {yes};
        EXPECT_EQ(confirmRemoval(p, prompts, Category::Cursors, 0), yes);
        ASSERT_EQ(prompts.asked.size(), 1u);
        EXPECT_EQ(prompts.asked[0].text, "\"arrow\" is named by 1 object. Remove it anyway?\n\n"
                                         "Buttons \"Start\": Cursor");
        EXPECT_EQ(prompts.asked[0].title, "Remove Object");
    }
    ScriptedPrompts prompts;
    EXPECT_TRUE(confirmRemoval(p, prompts, Category::Texts, 1)); // named by nobody
    EXPECT_TRUE(prompts.asked.empty());
}

} // namespace
} // namespace mirelle
