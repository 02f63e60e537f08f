// The button editor: its two faces, the switch between a button and a hot spot, the state
// options, the pickers, and a button and a hot spot carried through saving, opening and
// generating.
#include "editor_test_support.h"
#include "generate/engine_files.h"
#include "projectfile/project_reader.h"
#include "projectfile/project_writer.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolTip>

using namespace mirelle;
using namespace mirelle::test;

namespace {

// The seventeen controls a hot spot has no use for.
const char* const ButtonOnly[] = {"cmbButtonTemplate",
                                  "cmbButtonIcon",
                                  "cmbButtonCaption",
                                  "cmbButtonCursor",
                                  "cmbButtonSoundUp",
                                  "cmbButtonSoundOver",
                                  "cmbButtonSoundDown",
                                  "cmbButtonSoundDisabled",
                                  "chkButtonVisible",
                                  "chkButtonIconVisible",
                                  "chkButtonCaptionVisible",
                                  "txtButtonUp",
                                  "txtButtonOver",
                                  "txtButtonDown",
                                  "txtButtonDisabled",
                                  "optButtonOver",
                                  "optButtonDown"};
// What a hot spot keeps.
const char* const Shared[] = {"txtButtonID",      "txtButtonX",  "txtButtonY",
                              "optButton",        "optHotspot",  "txtButtonSwitch1",
                              "txtButtonSwitch2", "optButtonUp", "optButtonDisabled"};

// Every test gets its own project, slot and editor. The tests type and click in the dialog through
// its control names, then read the record in the project straight away, because the editor stores
// each edit as it is made. `rec()` follows `slot`, so a test that doesn't use `openNew()` must set
// `slot` itself before calling it.
class ButtonEditorTest : public ::testing::Test {
protected:
    // Doesn't store `at` in `slot`. Calling it again replaces the previous dialog. The assertion
    // needs a void function and ends only this helper, not the test that called it.
    void open(int at) {
        editor = openEditor(p, Category::Buttons, at);
        ASSERT_NE(editor, nullptr);
    }
    // Adds another button on every call, so a loop that calls it starts each round with an
    // untouched record.
    void openNew() {
        slot = addObject(p, Category::Buttons);
        open(slot);
    }
    // The default `QWidget` is enough for checks that any control supports, such as whether it is
    // enabled.
    template <class W = QWidget> W* get(const char* name) { return control<W>(editor.get(), name); }
    QLineEdit* box(const char* name) { return get<QLineEdit>(name); }
    // Goes through Qt's click rather than `setChecked()`, so the button reports a click even if it
    // is already selected. The state options are tested for exactly that.
    void click(const char* option) { get<QRadioButton>(option)->click(); }
    // A reference into the project, not a copy: each call shows what the editor has stored by
    // then.
    ButtonRec& rec() { return p.Buttons[slot]; }

    // The face of the switch frame and which controls are enabled.
    void expectFace(bool hotSpot) {
        // Both faces use the same two boxes. Only the frame's title and the labels tell whether
        // they hold rows and columns or a width and height.
        EXPECT_EQ(get<QGroupBox>("frmButtonSwitch")->title(),
                  hotSpot ? "Hot Spot Size" : "Template Cells");
        EXPECT_EQ(get<QLabel>("lblButtonSwitch1")->text(), hotSpot ? "Width" : "Rows");
        EXPECT_EQ(get<QLabel>("lblButtonSwitch2")->text(), hotSpot ? "Height" : "Columns");
        EXPECT_EQ(get<QRadioButton>("optHotspot")->isChecked(), hotSpot);
        EXPECT_EQ(get<QRadioButton>("optButton")->isChecked(), !hotSpot);
        for (const char* name : ButtonOnly)
            EXPECT_EQ(get(name)->isEnabled(), !hotSpot) << name;
        // These must be enabled on both faces, so the expectation doesn't depend on `hotSpot`.
        for (const char* name : Shared)
            EXPECT_TRUE(get(name)->isEnabled()) << name;
    }

    // Declared before `editor`, so it is destroyed after the dialog that works on it.
    Project p;
    int slot = 0;
    std::unique_ptr<QDialog> editor;
};

TEST_F(ButtonEditorTest, AFreshButtonOpensAsAButton) {
    openNew();
    expectFace(false);
    EXPECT_TRUE(get<QRadioButton>("optButtonUp")->isChecked());
    for (const char* name : {"optButtonOver", "optButtonDown", "optButtonDisabled"})
        EXPECT_FALSE(get<QRadioButton>(name)->isChecked()) << name;
    // State holds a cell number, not the index of an option: it is 1 here because the Up cell is
    // 1, and that is why the Up option is selected.
    EXPECT_EQ(std::tuple(rec().Type, rec().State, rec().Up), std::tuple(0, 1, 1));
}

TEST_F(ButtonEditorTest, MakingAHotSpotAndAButtonAgain) {
    openNew();
    // Up and Disabled get values other than those the hot spot will set, so that the reset below
    // can be seen.
    typeInto(box("txtButtonDisabled"), "4");
    typeInto(box("txtButtonUp"), "3");
    // The Over cell is still 0 at this point, so the click copies 0 into State.
    click("optButtonOver");
    typeInto(box("txtButtonOver"), "7"); // the cell changes, State does not
    EXPECT_EQ(rec().State, 0);

    // Turning into a hot spot puts Up back from 3 to 1, Disabled from 4 to 0 and State from 0 to
    // 1, and sets "_" before the ID. The Over cell isn't part of the reset and keeps its 7.
    click("optHotspot");
    EXPECT_EQ(rec().Type, 1);
    EXPECT_EQ(rec().ID, "_Enter_ID");
    EXPECT_EQ(box("txtButtonID")->text(), "_Enter_ID");
    EXPECT_EQ(std::tuple(rec().Up, rec().Disabled, rec().State, rec().Over),
              std::tuple(1, 0, 1, 7));
    EXPECT_EQ(box("txtButtonUp")->text(), "1");
    EXPECT_EQ(box("txtButtonDisabled")->text(), "0");
    expectFace(true);

    click("optHotspot"); // the kind it has: nothing changes
    EXPECT_EQ(rec().ID, "_Enter_ID");

    // Going back takes the "_" off again, in the record and in the box alike.
    click("optButton");
    EXPECT_EQ(rec().Type, 0);
    EXPECT_EQ(box("txtButtonID")->text(), "Enter_ID");
    EXPECT_EQ(rec().ID, "Enter_ID");
    // An empty picker is stored as the word "null", while its box shows nothing.
    EXPECT_EQ(rec().Template, "null");
    EXPECT_EQ(get<QComboBox>("cmbButtonTemplate")->currentText(), "");
    expectFace(false);
}

// The ID typed into a hot spot, and what it is when the hot spot is a button again.
TEST_F(ButtonEditorTest, HotSpotIdKeepsItsMarkAndLosesOnlyIt) {
    struct Case {
        const char* typed; // into the hot spot's ID box, nullptr for nothing
        const char* hotSpot;
        const char* button;
    };
    // The hot spot puts the "_" in front when the typed ID lacks it, and doesn't double one that
    // is there. Becoming a button removes that one character; when nothing is left, as with "_",
    // the default "Enter_ID" takes its place. Clearing the box brings back the default with its
    // mark.
    const Case cases[] = {
        {nullptr, "_Enter_ID", "Enter_ID"}, {"_", "_", "Enter_ID"},
        {"Door", "_Door", "Door"}, // typed over the whole ID, "_" included
        {"_Door", "_Door", "Door"},         {"", "_Enter_ID", "Enter_ID"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : "(nothing typed)");
        openNew();
        click("optHotspot");
        // A null pointer leaves the box alone, whereas "" empties it; these are two different
        // cases.
        if (c.typed)
            typeInto(box("txtButtonID"), c.typed);
        EXPECT_EQ(box("txtButtonID")->text(), c.hotSpot);
        EXPECT_EQ(rec().ID, c.hotSpot);
        click("optButton");
        EXPECT_EQ(box("txtButtonID")->text(), c.button);
        EXPECT_EQ(rec().ID, c.button);
    }
}

TEST_F(ButtonEditorTest, TypingThatWouldTurnTheKindOverIsRefusedWithAReason) {
    openNew();
    QLineEdit* id = box("txtButtonID");
    typeInto(id, "Start");
    // Puts the cursor in front without selecting anything, so the key is inserted. The result
    // would be "_Start", which is the form of a hot spot's ID.
    id->home(false);
    QTest::keyClicks(id, "_");
    EXPECT_EQ(id->text(), "Start");
    EXPECT_EQ(rec().ID, "Start");
    EXPECT_TRUE(QToolTip::text().contains("hot spot")) << QToolTip::text().toStdString();
    QToolTip::hideText();

    // The ID is now "_Start". With the cursor moved past the mark, another "_" would make
    // "__Start"; losing one mark on the way back would then leave "_Start" on a button. So this
    // key is refused too, and the button gets "Start" back.
    click("optHotspot");
    id->home(false);
    QTest::keyClick(id, Qt::Key_Right);
    QTest::keyClicks(id, "_");
    EXPECT_EQ(id->text(), "_Start");
    EXPECT_FALSE(QToolTip::text().isEmpty());
    click("optButton");
    EXPECT_EQ(rec().ID, "Start");
}

TEST_F(ButtonEditorTest, AHotSpotOpensWithItsFace) {
    slot = openedObject(p, Category::Buttons, "_exit");
    // The fields are filled before the dialog opens, since it reads them on opening. All four
    // sizes differ, so the boxes show which pair they were loaded from.
    ButtonRec& r = rec();
    r.Type = 1;
    r.HotSpotWidth = 32;
    r.HotSpotHeight = 16;
    r.Rows = 2;
    r.Columns = 3;
    open(slot);
    expectFace(true);
    EXPECT_EQ(box("txtButtonSwitch1")->text(), "32");
    EXPECT_EQ(box("txtButtonSwitch2")->text(), "16");
    // Opening must only read: the rows and columns that this face doesn't show are still 2 and 3.
    EXPECT_EQ(std::tuple(r.Type, r.Rows, r.Columns, r.HotSpotWidth, r.HotSpotHeight),
              std::tuple(1, 2, 3, 32, 16));
}

TEST_F(ButtonEditorTest, SwitchBoxesWriteIntoTheFieldsOfTheFaceShown) {
    openNew();
    QLineEdit* one = box("txtButtonSwitch1");
    QLineEdit* two = box("txtButtonSwitch2");
    typeInto(one, "12345");
    typeInto(two, "123456"); // at most four characters
    // The two boxes have different limits: the first takes all five digits, the second cuts
    // "123456" to 1234.
    EXPECT_EQ(std::tuple(rec().Rows, rec().Columns), std::tuple(12345, 1234));

    // The boxes now load the hot spot's own pair, still 0. Rows and columns stay in the record
    // meanwhile and return with the button face.
    click("optHotspot");
    EXPECT_EQ(one->text(), "0");
    EXPECT_EQ(two->text(), "0");
    typeInto(one, "64");
    typeInto(two, "48");
    EXPECT_EQ(std::tuple(rec().HotSpotWidth, rec().HotSpotHeight), std::tuple(64, 48));
    EXPECT_EQ(std::tuple(rec().Rows, rec().Columns), std::tuple(12345, 1234));

    click("optButton");
    EXPECT_EQ(one->text(), "12345");
    EXPECT_EQ(two->text(), "1234");
    // An emptied box falls back to 0 and stores it, only in the field of the face shown: the hot
    // spot's width stays 64.
    typeInto(one, "");
    EXPECT_EQ(one->text(), "0");
    EXPECT_EQ(std::tuple(rec().Rows, rec().HotSpotWidth), std::tuple(0, 64));
}

// Cells and State as stored, and the state option the editor selects on opening.
TEST_F(ButtonEditorTest, TheStateOptionFollowsTheCellsInTheirOrder) {
    struct Case {
        Int16 up, over, down, disabled, state;
        const char* selected; // nullptr for none
    };
    // The selected option is one whose cell equals State. When two match, the later one wins here:
    // with cells 1, 2, 3, 1 and State 1, both Up and Disabled match and Disabled is selected; with
    // 1, 2, 1, 4, Down beats Up. State 9 matches no cell, so no option is selected.
    const Case cases[] = {
        {1, 0, 0, 0, 1, "optButtonUp"},   {1, 2, 3, 1, 1, "optButtonDisabled"},
        {1, 2, 3, 4, 2, "optButtonOver"}, {1, 2, 3, 4, 3, "optButtonDown"},
        {1, 2, 1, 4, 1, "optButtonDown"}, {1, 2, 3, 4, 9, nullptr},
    };
    slot = openedObject(p, Category::Buttons, "Start");
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.up << c.over << c.down << c.disabled << " state " << c.state);
        ButtonRec& r = rec();
        std::tie(r.Up, r.Over, r.Down, r.Disabled, r.State) =
            std::tuple(c.up, c.over, c.down, c.disabled, c.state);
        open(slot);
        // With a null `selected` all four must be off; the check for null comes first because a
        // string can't be built from it.
        for (const char* name :
             {"optButtonUp", "optButtonOver", "optButtonDown", "optButtonDisabled"})
            EXPECT_EQ(get<QRadioButton>(name)->isChecked(),
                      c.selected && std::string(c.selected) == name)
                << name;
        // Selecting the option on opening must not count as a click: State keeps its value, even
        // the 9 that fits no cell.
        EXPECT_EQ(r.State, c.state);
    }
}

TEST_F(ButtonEditorTest, AStateClickCopiesItsCellEvenWhenAlreadySelected) {
    slot = openedObject(p, Category::Buttons, "Start");
    std::tie(rec().Up, rec().Over, rec().Down, rec().Disabled) = std::tuple(1, 2, 3, 1);
    open(slot);
    click("optButtonOver");
    EXPECT_EQ(rec().State, 2);
    click("optButtonUp");
    EXPECT_EQ(rec().State, 1);
    // Editing a cell doesn't touch State, so Up is 5 while State still holds the old 1.
    typeInto(box("txtButtonUp"), "5");
    EXPECT_EQ(rec().State, 1);
    // Up is already selected, so its checked state doesn't change; the click alone has to copy the
    // 5.
    click("optButtonUp");
    EXPECT_EQ(rec().State, 5);
    // The keyboard selects like a click.
    editor->activateWindow();
    // Keyboard focus needs an active window, so the test stops here if the window doesn't become
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    get<QRadioButton>("optButtonUp")->setFocus();
    // The arrow key moves the selection from Up to its neighbour Over, and State goes from 5 to
    // Over's cell, 2.
    QTest::keyClick(get("optButtonUp"), Qt::Key_Right);
    EXPECT_TRUE(get<QRadioButton>("optButtonOver")->isChecked());
    EXPECT_EQ(rec().State, 2);
}

TEST_F(ButtonEditorTest, PickersOfferTheirCategoriesOpenedObjects) {
    boundImage(p, "Tiles");
    addObject(p, Category::Images); // never opened
    // Unlike "Tiles" and "Star", this one is bound with a 0 and must be absent from the image
    // pickers.
    boundImage(p, "Photo", 0);
    boundImage(p, "Star");
    openedObject(p, Category::Cursors, "Hand");
    addObject(p, Category::Cursors);
    openedObject(p, Category::Texts, "Label");
    openedObject(p, Category::SFX, "Click");
    addObject(p, Category::SFX);
    openedObject(p, Category::SFX, "Beep");
    openNew();
    // The expected names stand in the order in which the objects were made; the ones that were
    // added but never opened are left out.
    const QStringList images{"Tiles", "Star"};
    const QStringList sounds{"Click", "Beep"};
    EXPECT_EQ(items(get<QComboBox>("cmbButtonTemplate")), images);
    EXPECT_EQ(items(get<QComboBox>("cmbButtonIcon")), images);
    EXPECT_EQ(items(get<QComboBox>("cmbButtonCursor")), QStringList{"Hand"});
    EXPECT_EQ(items(get<QComboBox>("cmbButtonCaption")), QStringList{"Label"});
    for (const char* name :
         {"cmbButtonSoundUp", "cmbButtonSoundOver", "cmbButtonSoundDown", "cmbButtonSoundDisabled"})
        EXPECT_EQ(items(get<QComboBox>(name)), sounds) << name;

    auto* icon = get<QComboBox>("cmbButtonIcon");
    icon->setFocus();
    // Down in an empty picker takes the first entry. Template offers the same images, so its
    // "null" shows that only the icon's field was written.
    QTest::keyClick(icon, Qt::Key_Down);
    EXPECT_EQ(rec().Icon, "Tiles");
    EXPECT_EQ(rec().Template, "null");
    // The pickers can be typed into, and a name that isn't in the list is stored as it stands.
    typeInto(get<QComboBox>("cmbButtonTemplate")->lineEdit(), "Anything");
    EXPECT_EQ(rec().Template, "Anything");
    typeInto(get<QComboBox>("cmbButtonTemplate")->lineEdit(), "");
    EXPECT_EQ(rec().Template, "null");
    EXPECT_EQ(rec().Caption, "null");
}

// What a screen reader reads for each control; the switch boxes follow the face.
TEST_F(ButtonEditorTest, EveryControlIsNamedForAScreenReader) {
    openNew();
    // The prefix keeps similar controls apart: "Button States: Up" is the box for the cell number,
    // "Button State: Up" the option that makes it current.
    const std::pair<const char*, const char*> names[] = {
        {"txtButtonID", "Button ID"},
        {"txtButtonX", "X"},
        {"txtButtonY", "Y"},
        {"optButton", "Button Type: Button"},
        {"optHotspot", "Hot Spot"},
        {"txtButtonSwitch1", "Rows"},
        {"txtButtonSwitch2", "Columns"},
        {"cmbButtonTemplate", "Button Template"},
        {"cmbButtonIcon", "Button Icon"},
        {"cmbButtonCaption", "Button Caption"},
        {"cmbButtonCursor", "ButtonCursor"},
        {"chkButtonVisible", "Visibilities: Button"},
        {"chkButtonIconVisible", "Icon"},
        {"chkButtonCaptionVisible", "Caption"},
        {"cmbButtonSoundUp", "Button Up"},
        {"cmbButtonSoundOver", "Button Over"},
        {"cmbButtonSoundDown", "Button Down"},
        {"cmbButtonSoundDisabled", "Button Disabled"},
        {"txtButtonUp", "Button States: Up"},
        {"txtButtonOver", "Button States: Over"},
        {"txtButtonDown", "Button States: Down"},
        {"txtButtonDisabled", "Button States: Disabled"},
        {"optButtonUp", "Button State: Up"},
        {"optButtonOver", "Button State: Over"},
        {"optButtonDown", "Button State: Down"},
        {"optButtonDisabled", "Button State: Disabled"},
    };
    for (const auto& [name, expected] : names)
        EXPECT_EQ(accessibleName(get(name)), expected) << name;
    click("optHotspot");
    EXPECT_EQ(accessibleName(get("txtButtonSwitch1")), "Width");
    EXPECT_EQ(accessibleName(get("txtButtonSwitch2")), "Height");
}

// A button and a hot spot made in the editor, saved, opened again and generated.
TEST(ButtonEndToEnd, SavedReopenedAndGenerated) {
    Project p;
    p.ProjectOpen = true;
    // One object for each kind of picker, so pressing Down in a picker can only choose this one.
    boundImage(p, "tiles");
    openedObject(p, Category::Cursors, "hand");
    openedObject(p, Category::Texts, "label");
    openedObject(p, Category::SFX, "click");
    const int play = addObject(p, Category::Buttons);
    const int door = addObject(p, Category::Buttons);
    {
        auto editor = openEditor(p, Category::Buttons, play);
        QWidget* w = editor.get();
        typeInto(control<QLineEdit>(w, "txtButtonID"), "Play");
        // A trip to a hot spot and back sets Up 1, Disabled 0 and State 1, and keeps the ID.
        control<QRadioButton>(w, "optHotspot")->click();
        control<QRadioButton>(w, "optButton")->click();
        typeInto(control<QLineEdit>(w, "txtButtonX"), "12");
        typeInto(control<QLineEdit>(w, "txtButtonY"), "-34");
        typeInto(control<QLineEdit>(w, "txtButtonSwitch1"), "2");
        typeInto(control<QLineEdit>(w, "txtButtonSwitch2"), "3");
        typeInto(control<QLineEdit>(w, "txtButtonOver"), "2");
        typeInto(control<QLineEdit>(w, "txtButtonDown"), "3");
        typeInto(control<QLineEdit>(w, "txtButtonDisabled"), "4");
        // Comes after the cells are typed, because the click copies the Over cell as it is at that
        // moment: 2.
        control<QRadioButton>(w, "optButtonOver")->click();
        // The Over and Disabled sounds are left out on purpose, so that "null" shows up in the
        // output as well.
        for (const char* picker : {"cmbButtonTemplate", "cmbButtonIcon", "cmbButtonCursor",
                                   "cmbButtonCaption", "cmbButtonSoundUp", "cmbButtonSoundDown"}) {
            auto* box = control<QComboBox>(w, picker);
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Down);
        }
        control<QCheckBox>(w, "chkButtonIconVisible")->click();
        editor->close();
    }
    {
        auto editor = openEditor(p, Category::Buttons, door);
        QWidget* w = editor.get();
        control<QRadioButton>(w, "optHotspot")->click();
        // Typed without the mark; the hot spot adds it, hence "_Door" in the lines below.
        typeInto(control<QLineEdit>(w, "txtButtonID"), "Door");
        typeInto(control<QLineEdit>(w, "txtButtonX"), "5");
        typeInto(control<QLineEdit>(w, "txtButtonSwitch1"), "64");
        typeInto(control<QLineEdit>(w, "txtButtonSwitch2"), "48");
        editor->close();
    }
    // As the main window does on closing.
    p.list(Category::Buttons)[0].text = p.Buttons[play].ID;
    p.list(Category::Buttons)[1].text = p.Buttons[door].ID;

    // After the cursor come State 2, Disabled 4, then Up 1, Over 2 and Down 3. Then follow the
    // template with its rows and columns, icon, caption, the visibilities with only the icon's
    // turned off, and the sounds, the two chosen ones before the two "null".
    const std::string playLine = "\"Play\",12,-34,\"hand\",2,4,1,2,3,\"tiles\",2,3,\"tiles\","
                                 "\"label\",1,0,1,\"click\",\"click\",\"null\",\"null\"\r\n";
    // A hot spot's line is shorter: after the cursor and a 1 it ends with width and height,
    // without cells, pictures or sounds.
    const std::string doorLine = "\"_Door\",5,0,\"null\",1,64,48\r\n";
    // The first line counts the buttons. Fields are parted by a space, and a number that isn't
    // negative has another space where the minus would stand: compare " 12" with "-34".
    const std::string dat = " 2\r\n"
                            "Play  12 -34 hand  2  4  1  2  3 tiles  2  3 tiles label  1  0  1 "
                            "click click null null\r\n"
                            "_Door  5  0 null  1  64  48\r\n";

    const SerializeResult saved = serializeProject(p);
    ASSERT_FALSE(saved.error) << *saved.error;
    // The line break in front ensures that the button's line starts a line of its own, with the
    // hot spot's directly after it.
    EXPECT_NE(saved.bytes.find("\r\n" + playLine + doorLine), std::string::npos) << saved.bytes;
    EXPECT_EQ(buttonDat(p), dat);

    Project reopened;
    ASSERT_EQ(readProject(saved.bytes, reopened).status, ReadStatus::Ok);
    // The same bytes as before saving, so the file kept everything that the generated data depends
    // on.
    EXPECT_EQ(buttonDat(reopened), dat);
    const auto& list = reopened.list(Category::Buttons);
    // Must hold before the entries are indexed below. The slots come from this list, not from the
    // first project's `play` and `door`.
    ASSERT_EQ(list.size(), 2u);
    {
        auto editor = openEditor(reopened, Category::Buttons, list[0].slot);
        // Worked out again from the numbers read: State 2 matches only the Over cell.
        EXPECT_TRUE(control<QRadioButton>(editor.get(), "optButtonOver")->isChecked());
        EXPECT_EQ(control<QComboBox>(editor.get(), "cmbButtonSoundUp")->currentText(), "click");
        EXPECT_EQ(control<QComboBox>(editor.get(), "cmbButtonSoundOver")->currentText(), "");
    }
    {
        auto editor = openEditor(reopened, Category::Buttons, list[1].slot);
        EXPECT_TRUE(control<QRadioButton>(editor.get(), "optHotspot")->isChecked());
        EXPECT_EQ(control<QLineEdit>(editor.get(), "txtButtonSwitch1")->text(), "64");
        EXPECT_EQ(control<QLineEdit>(editor.get(), "txtButtonID")->text(), "_Door");
        control<QRadioButton>(editor.get(), "optButton")->click();
        EXPECT_EQ(control<QLineEdit>(editor.get(), "txtButtonID")->text(), "Door");
    }
    // The former hot spot is now written as a button: State 1, Disabled 0, Up 1, Over 0, Down 0,
    // with its position kept and no width or height after the 1.
    EXPECT_NE(serializeProject(reopened).bytes.find("\"Door\",5,0,\"null\",1,0,1,0,0,\"null\","),
              std::string::npos);
}

} // namespace
