// Objects through the clipboard: what Copy takes along, a paste into a project holding some
// of the IDs, places naming nothing there, a paste that does not fit, and foreign text.
#include "model/object_copies.h"
#include "model/reference_index.h"
#include "projectfile/object_clipboard.h"
#include "support/reference_fixtures.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace mirelle {
namespace {

using testsupport::everyFieldProject;
using testsupport::freshProject;
using testsupport::place;

// Sends entries through the clipboard's text form: objectsToJson writes them and objectsFromJson
// reads them into an empty project, which is returned. The checks are EXPECT because a GoogleTest
// ASSERT needs a void function, so after a failure the caller still gets a project to compare.
Project clipboardOf(const Project& p, Category c, std::vector<int> entries) {
    const SerializeResult json = objectsToJson(p, c, entries);
    EXPECT_FALSE(json.error);
    Project objects;
    EXPECT_EQ(objectsFromJson(json.bytes, objects), "");
    return objects;
}

// Texts come in list order, so comparing against the result checks the order of the entries too.
std::vector<std::string> ids(const Project& p, Category c) {
    std::vector<std::string> out;
    for (const ListEntry& e : p.list(c))
        out.push_back(e.text);
    return out;
}

// Names are followed from the copied object outward: the cursor brings the image it names, while
// the button that names this cursor stays behind.
TEST(ObjectClipboard, CopyTakesAlongWhatTheObjectsName) {
    const Project objects = clipboardOf(everyFieldProject(), Category::Cursors, {0});
    EXPECT_EQ(ids(objects, Category::Cursors), (std::vector<std::string>{"arrow"}));
    EXPECT_EQ(ids(objects, Category::Images), (std::vector<std::string>{"logo"}));
    EXPECT_TRUE(objects.list(Category::Buttons).empty());
    const Project button = clipboardOf(everyFieldProject(), Category::Buttons, {0});
    // The font is reached through another object and not from the button itself, so copying must
    // also follow the names in what it has already taken along.
    EXPECT_EQ(ids(button, Category::SFX).size(), 4u);
    EXPECT_EQ(ids(button, Category::Fonts), (std::vector<std::string>{"serif"})); // via txtCap
}

// A clash takes the first free suffix: logo and logo_2 are taken, so the pasted image becomes
// logo_3, while sfxUp becomes sfxUp_2 and sfxDown, which clashes with nothing, keeps its ID.
TEST(ObjectClipboard, PasteRenamesClashesAndThePastedPlacesFollow) {
    Project target = freshProject("Other");
    place(target, Category::Images, target.Images, 0, "logo");
    place(target, Category::Images, target.Images, 1, "logo_2");
    place(target, Category::SFX, target.SFX, 0, "sfxUp");
    PasteResult r = pasteObjects(target, clipboardOf(everyFieldProject(), Category::Buttons, {0}));
    EXPECT_EQ(r.refusal, "");
    EXPECT_TRUE(r.unresolved.empty());
    EXPECT_EQ(ids(target, Category::Images),
              (std::vector<std::string>{"logo", "logo_2", "logo_3"}));
    // A list row and a record's slot are different numbers, so the record is looked up through the
    // slot held by its entry.
    const ButtonRec& b = target.Buttons[target.list(Category::Buttons)[0].slot];
    EXPECT_EQ(b.Template, "logo_3");
    EXPECT_EQ(b.Icon, "logo_3");
    EXPECT_EQ(b.SoundUp, "sfxUp_2");
    EXPECT_EQ(b.SoundDown, "sfxDown");
    // The cursor came along with the button, and its own place must follow the renamed image as
    // well.
    EXPECT_EQ(target.Cursors[target.list(Category::Cursors)[0].slot].Image, "logo_3");
    // Every place of the project names an object, and the button's the pasted ones.
    const ReferenceIndex index(target);
    for (const Reference& ref : index.all())
        EXPECT_TRUE(index.target(ref)) << ref.place();
    // Nine is the button, its four sounds, and one each of image, cursor, font and txtCap.
    EXPECT_EQ(r.added.size(), 9u);

    // Pasted again, every object is a clash: nothing names the first paste's objects.
    r = pasteObjects(target, clipboardOf(everyFieldProject(), Category::Buttons, {0}));
    // The second button is row 1. With logo to logo_3 now taken, its image becomes logo_4.
    const ButtonRec& again = target.Buttons[target.list(Category::Buttons)[1].slot];
    EXPECT_EQ(again.ID, "Start_2");
    EXPECT_EQ(again.Template, "logo_4");
    EXPECT_EQ(again.Cursor, "arrow_2");
}

// Neither ID exists in the source, so Copy has nothing to take along and the button carries the
// bare names.
TEST(ObjectClipboard, PlacesNamingNothingInTheProjectAreListed) {
    Project source = freshProject();
    ButtonRec& b = place(source, Category::Buttons, source.Buttons, 0, "Go");
    b.Cursor = "ghost"; // names nothing in the source either
    b.Template = "bg";
    Project target = freshProject();
    PasteResult r = pasteObjects(target, clipboardOf(source, Category::Buttons, {0}));
    EXPECT_EQ(r.unresolved, (std::vector<std::string>{R"(Buttons "Go" Cursor names "ghost")",
                                                      R"(Buttons "Go" Template names "bg")"}));
    // The first 58 characters are exactly this opening sentence; rewording it means changing the
    // count too.
    EXPECT_EQ(unresolvedMessage(r.unresolved).substr(0, 58),
              "2 pasted places name an object this project does not have:");
    // Once the project has objects with those IDs, the pasted names bind to them unchanged.
    Project withGhost = freshProject();
    place(withGhost, Category::Cursors, withGhost.Cursors, 0, "ghost");
    place(withGhost, Category::Images, withGhost.Images, 0, "bg");
    r = pasteObjects(withGhost, clipboardOf(source, Category::Buttons, {0}));
    EXPECT_TRUE(r.unresolved.empty());
    EXPECT_EQ(withGhost.Buttons[withGhost.list(Category::Buttons)[0].slot].Cursor, "ghost");
}

// All cursor slots are filled, so the one copied cursor cannot fit. The comparison covers the
// whole project: the image copied with the cursor must not be left behind either.
TEST(ObjectClipboard, APasteThatDoesNotFitPastesNothing) {
    Project target = freshProject();
    for (int slot = 0; slot < capacityOf(Category::Cursors); ++slot)
        place(target, Category::Cursors, target.Cursors, slot, "c" + std::to_string(slot));
    const Project before = target;
    const Project objects = clipboardOf(everyFieldProject(), Category::Cursors, {0});
    const PasteResult r = pasteObjects(target, objects);
    EXPECT_EQ(r.refusal,
              "Nothing was pasted: Cursors has room for 0 more (Max 25), the clipboard holds 1.");
    EXPECT_TRUE(target == before);
}

// The cases go from empty text to near misses: valid JSON with another Format, and text that
// merely starts with the right name in quotes.
TEST(ObjectClipboard, ForeignTextIsRefused) {
    const char* foreign[] = {"", "hello", R"({"Format": "Other", "Version": 1})",
                             "\"Mirelle project\" is a phrase"};
    for (const char* text : foreign) {
        Project into;
        EXPECT_NE(objectsFromJson(text, into), "") << text;
    }
}

} // namespace
} // namespace mirelle
