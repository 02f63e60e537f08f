// A freshly added object opens with the defaults of its category; boxes for "null" are empty.
#include "editor_test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>

using namespace mirelle;
using namespace mirelle::test;

namespace {

// What the controls show: text for boxes and pickers, "1"/"0" for check and option boxes.
using Shown = std::vector<std::pair<const char*, const char*>>;

// Each lookup matches type and object name together and yields null when the named control is of
// another type, so the search falls through to the next kind. findChild also looks inside nested
// frames, so callers can pass the whole editor window.
QString shownBy(QWidget* w, const char* name) {
    if (auto* e = w->findChild<QLineEdit*>(name))
        return e->text();
    if (auto* c = w->findChild<QComboBox*>(name))
        return c->currentText();
    if (auto* t = w->findChild<QPlainTextEdit*>(name))
        return t->toPlainText();
    // QAbstractButton is the common base of check boxes and option buttons, so one branch answers
    // for both: a ticked chkImageVisible gives "1", an unselected optCursorOrient(2) gives "0".
    if (auto* b = w->findChild<QAbstractButton*>(name))
        return b->isChecked() ? "1" : "0";
    // The recorded failure is what reveals a missing control. The empty QString returned next
    // would compare equal to an expected "", as for txtImagePath, and the row would pass without
    // it. ADD_FAILURE fits here because gtest's fatal assertions need a function returning void.
    ADD_FAILURE() << "no control " << name;
    return {};
}

// One row per category. The window field serves twice, as the expected object name and as the
// test's name suffix, so it must be unique among the rows and hold just letters, digits or
// underscores.
struct FreshCase {
    Category category;
    const char* window;
    const char* caption;
    Shown shown;
};

class FreshObject : public ::testing::TestWithParam<FreshCase> {};

// Looks at the editor while it is still open, before any control has been touched, so both the
// controls and the slot header show the state that adding and opening alone produce.
TEST_P(FreshObject, OpensWithTheDefaults) {
    const FreshCase& c = GetParam();
    Project p;
    const int slot = addObject(p, c.category);
    auto editor = openEditor(p, c.category, slot);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->objectName(), c.window);
    EXPECT_EQ(editor->windowTitle(), c.caption);
    // The editor is marked modal although openEditor used show(), which returns at once; exec()
    // would block here until the dialog closed.
    EXPECT_TRUE(editor->isModal());
    // A mismatch does not end the loop, so one run reports all the controls that differ, each by
    // name.
    for (const auto& [name, text] : c.shown)
        EXPECT_EQ(shownBy(editor.get(), name), text) << name;
    // Opening has already cleared IsNew at this point, while the ID still holds the placeholder
    // text that the ID box shows.
    const SlotHeader& h = headerOf(p, c.category, slot);
    EXPECT_TRUE(h.InUse);
    EXPECT_FALSE(h.IsNew);
    EXPECT_EQ(h.ID, "Enter_ID");
}

// An empty path here stands for a stored "null": FreshRecord expects Path to be "null" for the
// same fresh object. The other rows are numbers shown as text, except the two chk rows, which use
// "1" and "0".
const Shown ImageShown = {
    {"txtImageID", "Enter_ID"}, {"txtImagePath", ""},        {"txtImageRed", "0"},
    {"txtImageGreen", "0"},     {"txtImageBlue", "0"},       {"txtImageAlpha", "255"},
    {"txtImageCellWidth", "0"}, {"txtImageCellHeight", "0"}, {"txtImagePositionX", "0"},
    {"txtImagePositionY", "0"}, {"chkImageBound", "0"},      {"chkImageVisible", "1"}};
// The option numbers start at 1 and equal the stored Orient value, so a fresh cursor with Orient 1
// has optCursorOrient(1) selected.
const Shown CursorShown = {{"txtCursorID", "Enter_ID"}, {"cmbCursorImage", ""},
                           {"optCursorOrient(1)", "1"}, {"optCursorOrient(2)", "0"},
                           {"optCursorOrient(3)", "0"}, {"optCursorOrient(4)", "0"},
                           {"optCursorOrient(5)", "0"}};
// The type options are numbered from 0, unlike the cursor's orientations, so the stored Type 0
// selects optTextType(0). Three empty boxes have different values behind them: the font and
// selection image are stored as "null", the content as an empty string.
const Shown TextShown = {{"txtTextID", "Enter_ID"},
                         {"txtTextContent", ""},
                         {"cmbTextFontID", ""},
                         {"cmbTextSelect", ""},
                         {"txtTextX", "0"},
                         {"txtTextY", "0"},
                         {"txtTextClipWidth", "0"},
                         {"txtTextClipHeight", "0"},
                         {"chkTextCenter", "0"},
                         {"chkTextVisible", "1"},
                         {"txtTextDelay", "0"},
                         {"chkTextRepeat", "0"},
                         {"optTextType(0)", "1"},
                         {"optTextType(1)", "0"},
                         {"optTextType(2)", "0"},
                         {"txtTextColorsForeR", "0"},
                         {"txtTextColorsForeG", "0"},
                         {"txtTextColorsForeB", "0"},
                         {"txtTextColorsBackR", "0"},
                         {"txtTextColorsBackG", "0"},
                         {"txtTextColorsBackB", "0"},
                         {"txtTextPoint", "12"},
                         {"chkTextStylesNormal", "1"},
                         {"chkTextStylesBold", "0"},
                         {"chkTextStylesItalic", "0"},
                         {"chkTextStylesUnderline", "0"}};
const Shown FontShown = {{"txtFontID", "Enter_ID"}, {"txtFontPath", ""}};
const Shown MusicShown = {{"txtMusicID", "Enter_ID"},
                          {"txtMusicPath", ""},
                          {"txtMusicDefaultVolume", "0"},
                          {"txtMusicDefaultPriority", "0"},
                          {"txtMusicDefaultPan", "0"}};
const Shown SFXShown = {{"txtSFXID", "Enter_ID"},
                        {"txtSFXPath", ""},
                        {"txtSFXDefaultVolume", "0"},
                        {"txtSFXDefaultPriority", "0"},
                        {"txtSFXDefaultPan", "0"}};

// The lambda names each test after its window, giving
// Editors/FreshObject.OpensWithTheDefaults/frmImage instead of a bare index.
INSTANTIATE_TEST_SUITE_P(
    Editors, FreshObject,
    ::testing::Values(FreshCase{Category::Images, "frmImage", "Image Data", ImageShown},
                      FreshCase{Category::Cursors, "frmCursor", "Cursor Data", CursorShown},
                      FreshCase{Category::Texts, "frmText", "Text Data", TextShown},
                      FreshCase{Category::Fonts, "frmFont", "Font Data", FontShown},
                      FreshCase{Category::Music, "frmMusic", "Music Data", MusicShown},
                      FreshCase{Category::SFX, "frmSFX", "SFX Data", SFXShown}),
    [](const auto& info) { return std::string(info.param.window); });

// Checks the stored side of the same defaults: each object is opened and closed untouched, then
// its record is read. All six share one project, so this also shows that opening one category's
// editor leaves the defaults of the others alone.
TEST(FreshRecord, HoldsTheDefaults) {
    Project p;
    const int image = addObject(p, Category::Images);
    const int cursor = addObject(p, Category::Cursors);
    const int text = addObject(p, Category::Texts);
    const int font = addObject(p, Category::Fonts);
    const int music = addObject(p, Category::Music);
    const int sfx = addObject(p, Category::SFX);
    // The first entry has to spell out std::pair, because the list's element type is deduced from
    // it; the bare braces that follow are converted to that type.
    for (const auto& [c, slot] : {std::pair{Category::Images, image},
                                  {Category::Cursors, cursor},
                                  {Category::Texts, text},
                                  {Category::Fonts, font},
                                  {Category::Music, music},
                                  {Category::SFX, sfx}})
        openEditor(p, c, slot)->close();

    const ImageRec& i = p.Images[image];
    EXPECT_EQ(i.Path, "null");
    // Comparing tuples checks several fields in one expectation, with values matched by position:
    // Alpha is the 255 here, and Visible the final 1 in the next check.
    EXPECT_EQ(std::tuple(i.Red, i.Green, i.Blue, i.Alpha), std::tuple(0, 0, 0, 255));
    EXPECT_EQ(std::tuple(i.CellWidth, i.CellHeight, i.PositionX, i.PositionY, i.Bound, i.Visible),
              std::tuple(0, 0, 0, 0, 0, 1));
    // The cursor's empty default image is stored as "null", so cursor.dat never gets an
    // empty field.
    EXPECT_EQ(p.Cursors[cursor].Image, "null");
    EXPECT_EQ(p.Cursors[cursor].Orient, 1);
    const TextRec& t = p.Texts[text];
    EXPECT_EQ(t.Content, ""); // kept until the box is edited
    EXPECT_EQ(t.FontID, "null");
    EXPECT_EQ(t.Select, "null");
    // Read by position: point size 12, Normal on, Bold, Italic and Underline off, Visible on, Type
    // 0.
    EXPECT_EQ(std::tuple(t.Point, t.Normal, t.Bold, t.Italic, t.Underline, t.Visible, t.Type),
              std::tuple(12, 1, 0, 0, 0, 1, 0));
    EXPECT_EQ(p.Fonts[font].Path, "null");
    // Music and SFX records are both SoundRec, so one loop of pointers applies the same
    // expectations to each.
    for (const SoundRec* s : {&p.Music[music], &p.SFX[sfx]}) {
        EXPECT_EQ(s->Path, "null");
        EXPECT_EQ(std::tuple(s->DefaultVolume, s->DefaultPriority, s->DefaultPan),
                  std::tuple(0, 0, 0));
    }
}

// Frames by object name and caption, and the labels they hold.
struct FrameCase {
    Category category;
    const char* frame;
    const char* caption;
    // Texts that must appear in the frame. An empty list leaves just the caption to be checked,
    // and labels beyond those listed are accepted.
    std::vector<const char*> labels;
};

class Frames : public ::testing::TestWithParam<FrameCase> {};

// The object is added inside the call that opens its editor, since the slot is not needed
// afterwards. A frame that is not found stops the test before its title is read.
TEST_P(Frames, CarryTheirCaptionAndLabels) {
    Project p;
    const FrameCase& c = GetParam();
    auto editor = openEditor(p, c.category, addObject(p, c.category));
    auto* frame = control<QGroupBox>(editor.get(), c.frame);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), c.caption);
    QStringList labels;
    // findChildren searches all levels below the frame, so labels inside nested widgets or
    // layouts' containers are collected too.
    for (auto* l : frame->findChildren<QLabel*>())
        labels << l->text();
    // The match is on the whole text, including punctuation: the image colour labels are "Red:",
    // "Green:" and "Blue:", but "Alpha" has no colon.
    for (const char* l : c.labels)
        EXPECT_TRUE(labels.contains(l)) << c.frame << ": " << l;
}

// Each test is named after its frame, so a frame name may appear in one row only, across all
// categories. The Editors prefix can be shared with FreshObject because the suite name is part of
// the full test name.
INSTANTIATE_TEST_SUITE_P(
    Editors, Frames,
    ::testing::Values(
        FrameCase{Category::Images, "frmImageID", "Image ID", {}},
        FrameCase{Category::Images, "frmImagePath", "Image Path", {}},
        FrameCase{Category::Images,
                  "frmImageRGB",
                  "Image Transparency",
                  {"Red:", "Green:", "Blue:", "Alpha"}},
        FrameCase{Category::Images, "frmImageCellSize", "Cell Size", {"Width", "Height"}},
        FrameCase{Category::Images, "frmImagePosition", "Position", {"X Location", "Y Position"}},
        FrameCase{Category::Images, "frmImageProps", "Image Properties", {}},
        FrameCase{Category::Cursors, "frmCursorID", "Cursor ID", {}},
        FrameCase{Category::Cursors, "frmCursorImage", "Cursor Image", {}},
        FrameCase{Category::Cursors, "frmCursorOrientation", "Cursor Orientation", {}},
        FrameCase{Category::Texts, "frmTextID", "Text ID", {}},
        FrameCase{Category::Texts, "frmTextContent", "Text Content", {}},
        FrameCase{Category::Texts, "frmTextPosition", "Text Position", {"X", "Y"}},
        FrameCase{Category::Texts, "frmTextClip", "Text Clip", {"W", "H"}},
        FrameCase{Category::Texts, "frmTextOptions", "Text Options", {}},
        FrameCase{Category::Texts, "frmTextDelay", "Text Delay", {}},
        FrameCase{Category::Texts, "frmTextFontID", "Text Font ID", {}},
        FrameCase{Category::Texts, "frmTextType", "Text Type", {}},
        FrameCase{Category::Texts, "frmTextSelect", "Selection Image", {}},
        FrameCase{Category::Texts,
                  "frmTextColors",
                  "Text Colors",
                  {"R", "G", "B", "Foreground", "Background"}},
        FrameCase{Category::Texts, "frmTextPoint", "Text Point", {}},
        FrameCase{Category::Texts, "frmTextStyles", "Text Styles", {}},
        FrameCase{Category::Fonts, "frmFontID", "Font ID", {}},
        FrameCase{Category::Fonts, "frmFontPath", "Font Path", {}},
        FrameCase{Category::Music, "frmMusicID", "Music ID", {}},
        FrameCase{Category::Music, "frmMusicPath", "Music Path", {}},
        FrameCase{Category::Music,
                  "frmMusicDefaultSettings",
                  "Music Default Settings",
                  {"Volume", "Priority", "Pan"}},
        FrameCase{Category::SFX, "frmSFXID", "SFX ID", {}},
        FrameCase{Category::SFX, "frmSFXPath", "SFX Path", {}},
        FrameCase{Category::SFX,
                  "frmSFXDefaultSettings",
                  "SFX Default Settings",
                  {"Volume", "Priority", "Pan"}}),
    [](const auto& info) { return std::string(info.param.frame); });

// Takes a value through the whole round trip: a click in one editor, the record in the project,
// then a second editor built from that record.
TEST(ReopenedObject, ShowsWhatWasStored) {
    Project p;
    const int slot = addObject(p, Category::Cursors);
    {
        auto editor = openEditor(p, Category::Cursors, slot);
        // click() acts like a user's press and emits clicked(), which setChecked() would not do.
        control<QRadioButton>(editor.get(), "optCursorOrient(5)")->click();
        editor->close();
    }
    // The inner block has destroyed the first editor by now, so the project is what carries the 5
    // over to the next one.
    EXPECT_EQ(p.Cursors[slot].Orient, 5);
    auto editor = openEditor(p, Category::Cursors, slot);
    EXPECT_TRUE(control<QRadioButton>(editor.get(), "optCursorOrient(5)")->isChecked());
    // Option 1 is the default for a fresh cursor, so this rules out an editor that falls back to
    // defaults on reopening.
    EXPECT_FALSE(control<QRadioButton>(editor.get(), "optCursorOrient(1)")->isChecked());
}

TEST(ReopenedObject, AnOrientationOutOfRangeSelectsNoOption) {
    Project p;
    const int slot = openedObject(p, Category::Cursors, "Arrow");
    // Written straight into the record, because the editor's options offer just 1 to 5.
    p.Cursors[slot].Orient = 9;
    auto editor = openEditor(p, Category::Cursors, slot);
    // Builds the names optCursorOrient(1) to optCursorOrient(5); with 9 stored, none of them may
    // be checked, not even the default.
    for (int i = 1; i <= 5; ++i)
        EXPECT_FALSE(control<QRadioButton>(editor.get(), QString("optCursorOrient(%1)").arg(i))
                         ->isChecked());
    // Showing an unknown value must not change it: opening the editor neither clamps the 9 to 5
    // nor resets it to 1.
    EXPECT_EQ(p.Cursors[slot].Orient, 9);
}

} // namespace
