// set and get: fields named by path, edits refused as import refuses them, all or none.
#include "demo_project.h"
#include "versions/field_path.h"

#include <gtest/gtest.h>

namespace mirelle {
namespace {

using namespace testsupport;

// Checks getField and setFields, which reach a document's fields by slash-separated paths. Reads
// go through got, which fails the test if a path has a problem. Successful edits are judged by the
// bytes setFields returns, either against a project edited directly or by reading them back as a
// document. The refusal table holds edits that must return no bytes and a given first problem. The
// remaining tests cover notes on lost fields, line breaks and edits that depend on each other.
std::string got(const Document& d, const std::string& path) {
    const FieldValue v = getField(d, path);
    // The streamed part is evaluated only when the check fails, so the problem is dereferenced
    // only when there is one.
    EXPECT_FALSE(v.problem) << path << ": " << *v.problem;
    return v.text;
}

TEST(FieldPath, GetsEachKindOfField) {
    const Document d = demoDocument();
    EXPECT_EQ(got(d, "/Images/Logo/CellWidth"), "64");
    // A # step picks the object by slot instead of by ID: slot 1 holds Back.
    EXPECT_EQ(got(d, "/Images/#1/Path"), "gfx/back.png");
    EXPECT_EQ(got(d, "/AppSettings/WindowPropsCaption"), "Demo Game");
    EXPECT_EQ(got(d, "/ProjectName"), "Demo");
    EXPECT_EQ(got(d, "/Sprites/Hero/Animations/run/DelaysFrame"), "50");
    // A whole list comes back as JSON text, while a further step, as in the next check, picks one
    // entry by its index.
    EXPECT_EQ(got(d, "/Sprites/Hero/Animations/walk/Frames"), "[0, 1, 2]");
    EXPECT_EQ(got(d, "/Sprites/Hero/Animations/walk/Frames/1"), "1");
    EXPECT_EQ(got(d, "/Scenes/Intro/Layers/1/ObjectID"), "Hero");
    EXPECT_EQ(got(d, "/LogSettings/TypeFilter/2"), "1");
    EXPECT_EQ(got(d, "/LogSettings/CustomFilter/0/Name"), "CVNSoundManager");
}

TEST(FieldPath, SetWritesEveryEditAndOnlyThose) {
    const SetResult r =
        setFields(demoDocument(),
                  {"/Images/Logo/CellWidth=128", "/AppSettings/ScreenFPS=-5",
                   "/Texts/Title/Content=Caf\u00e9", "/Sprites/Hero/Animations/walk/Frames=[5, 6]",
                   "/Scenes/Intro/Layers/0/ObjectType=1", "/Buttons/_exit/HotSpotWidth=40"});
    ASSERT_TRUE(r.problems.empty()) << r.problems.front();
    // The same edits made directly on the model. Comparing entire files also catches a change to a
    // field that no edit named.
    const std::string expected = writeOk(edited([](Project& p) {
        image(p, "Logo").CellWidth = 128;
        p.AppSettings.ScreenFPS = -5;
        // The edit gives the accented letter in UTF-8; the project holds it as the single byte E9.
        p.Texts[0].Content = "Caf\xe9";
        animation(p, 0).Frames[0].Frame = 5;
        animation(p, 0).Frames[1].Frame = 6;
        // Setting Frames replaces the whole list: walk had 0, 1, 2, so [5, 6] overwrites two
        // entries and must also switch off the third.
        animation(p, 0).Frames[2].InUse = false;
        p.Scenes[0].Layers[0].ObjectType = 1;
        p.Buttons[1].HotSpotWidth = 40;
    }));
    EXPECT_EQ(r.bytes, expected);
}

TEST(FieldPath, SetNamesAnObjectWhoseIdIsUsedTwiceBySlot) {
    // The added image takes slot 3, so the ID Logo now stands for slots 0 and 3 and a path by ID
    // is ambiguous.
    const Document d = demoDocument([](Project& p) { addImage(p, "Logo", "gfx/logo2.png"); });
    const SetResult twice = setFields(d, {"/Images/Logo/Red=1"});
    ASSERT_EQ(twice.problems.size(), 1u);
    EXPECT_EQ(twice.problems[0], "/Images/Logo/Red: the ID \"Logo\" is used by the objects in "
                                 "slots #0, #3; name one by its slot");
    const SetResult bySlot = setFields(d, {"/Images/#3/Red=1"});
    ASSERT_TRUE(bySlot.problems.empty()) << bySlot.problems.front();
    // Read from the returned bytes, which shows that the edit reached the file and not just the
    // document in memory.
    EXPECT_EQ(got(documentOf(readOk(bySlot.bytes)), "/Images/#3/Red"), "1");
}

// A list of edits that must be refused as a whole. Problem may be cut short, as the test compares
// only that many characters.
struct Refusal {
    const char* name;
    std::vector<std::string> edits;
    std::string problem; // the first, whole or its start
};

// Some rows depend on more than one edit or on the demo's state. In Twice, Logo and #0 are the
// same object, so two spellings of a path still collide. In AllOrNothing the first edit is valid,
// and the second, out of range, must keep it from being written too. SplashWhileOff fails because
// Splash is off in the demo, so the timer would read back as 0.
const Refusal Refusals[] = {
    {"NoEquals", {"/Images/Logo/CellWidth"}, "/Images/Logo/CellWidth: expected PATH=VALUE"},
    {"NoSlash", {"Images/Logo/CellWidth=1"}, "Images/Logo/CellWidth: a path begins with \"/\""},
    {"UnknownField",
     {"/Images/Logo/Width=1"},
     "/Images/Logo/Width: no field \"Width\" there; the fields there are ID, Path, Red,"},
    {"NoSuchObject", {"/Images/Sky/Red=1"}, "/Images/Sky/Red: no object has the ID \"Sky\""},
    {"NoSuchSlot", {"/Images/#7/Red=1"}, "/Images/#7/Red: no object is in slot 7"},
    {"NoSuchLayer",
     {"/Scenes/Intro/Layers/2/ObjectID=x"},
     "/Scenes/Intro/Layers/2/ObjectID: no entry \"2\" there; the list has 2 entries"},
    {"OneStepTooMany", {"/Images/Logo/Red/x=1"}, "/Images/Logo/Red/x: a value has no fields"},
    {"BeyondTheRange",
     {"/Images/Logo/CellWidth=40000"},
     "/Images/Logo/CellWidth: expected a number from -32768 to 32767, found 40000"},
    {"Fraction",
     {"/Images/Logo/CellWidth=1.5"},
     "/Images/Logo/CellWidth: expected a number from -32768 to 32767, found 1.5"},
    {"NotANumber",
     {"/Images/Logo/CellWidth=wide"},
     "/Images/Logo/CellWidth: expected a number from -32768 to 32767, found \"wide\""},
    {"SoundMixIs32Bits",
     {"/AppSettings/SoundMix=2147483648"},
     "/AppSettings/SoundMix: expected a number from -2147483648 to 2147483647"},
    {"DoubleQuote", {"/Images/Logo/Path=a\"b"}, "/Images/Logo/Path: holds a double quote"},
    {"OutsideTheCodePage",
     {"/Texts/Title/Content=\u2713"},
     "/Texts/Title/Content: holds a character outside the 8-bit set"},
    {"LineBreakInAnId", {"/Images/Logo/ID=Lo\ngo"}, "/Images/Logo/ID: holds a line break"},
    {"NotUtf8",
     {"/Texts/Title/Content=\xff"},
     "/Texts/Title/Content: holds a character outside the 8-bit set"},
    {"FramesNotAList",
     {"/Sprites/Hero/Animations/walk/Frames=5"},
     "/Sprites/Hero/Animations/walk/Frames: expected a list of numbers"},
    {"Slot", {"/Images/Logo/Slot=4"}, "/Images/Logo/Slot: names no field of its own"},
    {"WholeObject", {"/Images/Logo=1"}, "/Images/Logo: names an object or a list of them"},
    {"Twice", {"/Images/Logo/Red=1", "/Images/#0/Red=2"}, "/Images/#0/Red: is set twice"},
    {"HotSpotTemplate",
     {"/Buttons/_exit/Template=Back"},
     "/Buttons/_exit/Template: the project file does not keep this field for this object; it reads "
     "back as \"\""},
    {"HotSpotCursor",
     {"/Buttons/_exit/Cursor=Arrow"},
     "/Buttons/_exit/Cursor: the project file does not keep this field for this object; it reads "
     "back as \"null\""},
    {"ButtonType",
     {"/Buttons/Play/Type=1"},
     "/Buttons/Play/Type: the project file does not keep this field"},
    {"SplashWhileOff",
     {"/AppSettings/SplashTimer=5"},
     "/AppSettings/SplashTimer: the project file does not keep this field for this object; it "
     "reads back as 0"},
    {"AllOrNothing",
     {"/Images/Logo/Red=1", "/Images/Logo/Green=300000"},
     "/Images/Logo/Green: expected a number"},
};

class SetRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(SetRefusal, WritesNothingAndSaysWhy) {
    const SetResult r = setFields(demoDocument(), GetParam().edits);
    // Empty bytes are the sign that nothing was applied, even where an earlier edit in the list
    // was valid.
    EXPECT_EQ(r.bytes, "");
    ASSERT_FALSE(r.problems.empty());
    // Cuts the message to the expected length. A message shorter than that is left whole and so
    // fails the comparison.
    EXPECT_EQ(r.problems.front().substr(0, GetParam().problem.size()), GetParam().problem)
        << r.problems.front();
}

INSTANTIATE_TEST_SUITE_P(Versions, SetRefusal, ::testing::ValuesIn(Refusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FieldPath, SetNotesWhatAnEditCostsOtherFields) {
    // Renaming the button to _Play makes the file drop fields that the edit did not name. That
    // gives notes and not a refusal, whereas setting such a field directly is a problem.
    const SetResult r = setFields(demoDocument(), {"/Buttons/Play/ID=_Play"});
    ASSERT_TRUE(r.problems.empty()) << r.problems.front();
    EXPECT_EQ(r.notes.front(), "/Buttons/_Play/Cursor is not kept by the project file; it reads "
                               "back as \"null\"");
    EXPECT_EQ(r.notes.back(),
              "/Buttons/_Play/Type is not kept by the project file; it reads back as 1");
    // An edit that costs no other field leaves the notes empty.
    EXPECT_TRUE(setFields(demoDocument(), {"/Images/Logo/Red=1"}).notes.empty());
}

TEST(FieldPath, ALineBreakTheFileAlreadyHoldsDoesNotStopAnEditElsewhere) {
    // The line break is in Back's path before any edit is made, and neither edit names that field.
    const Document d = demoDocument([](Project& p) { image(p, "Back").Path = "gfx/\r\nback.png"; });
    // Content may hold a line break, unlike an ID, which the refusal table shows being turned down
    // for one.
    const SetResult r = setFields(d, {"/Images/Logo/Red=1", "/Texts/Title/Content=Two\r\nlines"});
    ASSERT_TRUE(r.problems.empty()) << r.problems.front();
    const Document after = documentOf(readOk(r.bytes));
    EXPECT_EQ(got(after, "/Images/Back/Path"), "gfx/\r\nback.png");
    EXPECT_EQ(got(after, "/Texts/Title/Content"), "Two\r\nlines");
}

TEST(FieldPath, SplashFieldsAreKeptOnceSplashIsOn) {
    // The timer alone is refused while Splash is off. Given together, the edits are judged by
    // their joint result, in which Splash is on and the timer is kept.
    const SetResult r =
        setFields(demoDocument(), {"/AppSettings/Splash=1", "/AppSettings/SplashTimer=5"});
    ASSERT_TRUE(r.problems.empty()) << r.problems.front();
    EXPECT_EQ(got(documentOf(readOk(r.bytes)), "/AppSettings/SplashTimer"), "5");
}

} // namespace
} // namespace mirelle
