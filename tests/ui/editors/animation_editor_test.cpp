// The animation editor, opened from the sprite editor: its frame sequence (the list and the
// stored frames agree after every "+", "-", "Up" and "Dw", and a reopened editor shows the
// same), the add box, the delay, direction and default-frame rules, and what closing tells
// the sprite editor.
#include "editor_test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <string>
#include <vector>

using namespace mirelle;
using namespace mirelle::test;

namespace {

// Each test starts with the sprite editor open on one sprite that has one new animation. Tests
// open the animation editor through edit() and compare what its controls show with the record in
// p.
class AnimationEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        p.ProjectOpen = true;
        sprite = openedObject(p, Category::Sprites, "hero");
        sprites = openEditor(p, Category::Sprites, sprite, prompts);
        // The new entry has to be the selected one, because both animation() and edit() work on
        // the selection.
        inSprite<QPushButton>("cmdSpriteNewAnim")->click();
    }

    template <class W = QWidget> W* inSprite(const char* name) {
        return control<W>(sprites.get(), name);
    }
    AnimationRec& animation() {
        const QListWidget* l = inSprite<QListWidget>("lstAnimObjects");
        // The list entry carries its slot in Qt::UserRole, so the row number is not used as an
        // index. The result follows the selection, and an entry must be selected or there is no
        // item to ask.
        return p.Sprites[sprite].Animations[l->currentItem()->data(Qt::UserRole).toInt()];
    }

    // Edit Animation on the selected entry; `inside` works in the animation editor, which is
    // closed by Escape afterwards.
    void edit(const std::function<void(QDialog&)>& inside) {
        // The lambda runs while the animation editor is open. It sets anim before calling inside,
        // since find() and the helpers built on it search that window.
        editInModal(inSprite<QPushButton>("cmdSpriteEditAnim"), [&](QDialog* dlg) {
            anim = dlg;
            inside(*dlg);
            // The key goes to the widget that has the focus, as a real key press would, so Escape
            // must also close the editor from inside a box. Without a focused widget the window
            // gets it.
            QWidget* focus = dlg->focusWidget() ? dlg->focusWidget() : dlg;
            QTest::keyClick(focus, Qt::Key_Escape);
            EXPECT_FALSE(dlg->isVisible()) << "Escape left the editor open";
        });
        // The window pointer is good for one opening only, so the helpers that use find() belong
        // inside the callback of edit().
        anim = nullptr;
    }

    template <class W = QWidget> W* find(const char* name) { return control<W>(anim, name); }
    QListWidget* sequence() { return find<QListWidget>("lstAnimSequence"); }
    QLineEdit* addBox() { return find<QLineEdit>("txtAnimSequenceAdd"); }
    void press(const char* name) { find<QPushButton>(name)->click(); }

    // Types into the add box and clicks "+".
    void addFrame(const QString& text) {
        typeInto(addBox(), text);
        press("cmdAnimSequenceAdd");
    }

    std::vector<std::string> shown() { return entryTexts(sequence()); }
    // Collects the used slots in slot order, which is the order of the sequence. Free slots in
    // between are skipped, so a gap left by a deletion does not show in the result.
    std::vector<Int16> stored() {
        std::vector<Int16> frames;
        for (const FrameRec& f : animation().Frames)
            if (f.InUse)
                frames.push_back(f.Frame);
        return frames;
    }
    // Which of "+", "-", "Up", "Dw" are enabled, as "+-UD" with '.' for disabled.
    std::string enabled() {
        // For example ".-UD" means that "+" is disabled and the other three are enabled.
        return enabledMarks(anim, {{"cmdAnimSequenceAdd", '+'},
                                   {"cmdAnimSequenceDelete", '-'},
                                   {"cmdAnimSequenceUp", 'U'},
                                   {"cmdAnimSequenceDown", 'D'}});
    }

    Project p;
    ScriptedPrompts prompts;
    // Slot of the sprite in p.Sprites.
    int sprite = 0;
    // Declared after p and prompts, so it is destroyed before them: the editor goes first, then
    // the project and the prompts it was opened with.
    std::unique_ptr<QDialog> sprites;
    // Not owned; null except while edit() has the animation editor open.
    QDialog* anim = nullptr;
};

TEST_F(AnimationEditorTest, ANewAnimationOpensWithItsDefaults) {
    edit([&](QDialog& dlg) {
        EXPECT_EQ(dlg.objectName(), "frmAnim");
        EXPECT_EQ(dlg.windowTitle(), "Animation Data - hero");
        const std::vector<std::pair<const char*, const char*>> frames = {
            {"frmAnimID", "Animation ID"},         {"frmAnimSequence", "Animation Sequence"},
            {"frmAnimDelays", "Animation Delays"}, {"frmAnimFlags", "Flags"},
            {"frmAnimDirection", "Direction"},     {"frmAnimDefaultFrame", "Default Frame"},
        };
        for (const auto& [name, caption] : frames)
            EXPECT_EQ(find<QGroupBox>(name)->title().toStdString(), caption);
        EXPECT_EQ(find<QLineEdit>("txtAnimID")->text(), "Enter_ID");
        EXPECT_TRUE(shown().empty());
        EXPECT_EQ(enabled(), "+...");
        for (auto [name, caption] : {std::pair{"cmdAnimSequenceAdd", "+"},
                                     {"cmdAnimSequenceDelete", "-"},
                                     {"cmdAnimSequenceUp", "Up"},
                                     {"cmdAnimSequenceDown", "Dw"}})
            EXPECT_EQ(find<QPushButton>(name)->text().toStdString(), caption);
        EXPECT_EQ(addBox()->text(), "");
        EXPECT_EQ(addBox()->maxLength(), 3);
        // Each box is read out by its label (the add box and the frame delay, both labelled
        // "Frame", with their frames' captions), the list and the default-frame box by their
        // frame's caption.
        for (auto [name, spoken] : {std::pair{"txtAnimID", "Animation ID"},
                                    {"lstAnimSequence", "Animation Sequence"},
                                    {"txtAnimSequenceAdd", "Animation Sequence: Frame"},
                                    {"txtAnimDelaysFrame", "Animation Delays: Frame"},
                                    {"txtAnimDelaysAnim", "Animation"},
                                    {"txtAnimDefaultFrame", "Default Frame"}})
            EXPECT_EQ(accessibleName(find(name)).toStdString(), spoken) << name;
        for (const char* delay : {"txtAnimDelaysFrame", "txtAnimDelaysAnim"}) {
            EXPECT_EQ(find<QLineEdit>(delay)->text(), "0");
            EXPECT_EQ(find<QLineEdit>(delay)->maxLength(), 6);
        }
        EXPECT_TRUE(find<QCheckBox>("chkAnimPlay")->isChecked());
        EXPECT_EQ(find<QCheckBox>("chkAnimPlay")->text(), "Play");
        EXPECT_FALSE(find<QCheckBox>("chkAnimRepeat")->isChecked());
        EXPECT_EQ(find<QCheckBox>("chkAnimRepeat")->text(), "Repeat");
        EXPECT_TRUE(find<QRadioButton>("optAnimDirectionForward")->isChecked());
        EXPECT_EQ(find<QRadioButton>("optAnimDirectionForward")->text(), "Forward");
        EXPECT_FALSE(find<QRadioButton>("optAnimDirectionReverse")->isChecked());
        EXPECT_EQ(find<QRadioButton>("optAnimDirectionReverse")->text(), "Reverse");
        EXPECT_EQ(find<QLineEdit>("txtAnimDefaultFrame")->text(), "");
        EXPECT_EQ(find<QLineEdit>("txtAnimDefaultFrame")->maxLength(), 3);

        const AnimationRec& a = animation();
        EXPECT_TRUE(a.InUse);
        EXPECT_FALSE(a.IsNew);
        EXPECT_EQ(a.ID, "Enter_ID");
        EXPECT_EQ(a.DefaultFrame, -1);
        EXPECT_EQ(a.Direction, 1);
        EXPECT_EQ(a.Play, 1);
        EXPECT_EQ(a.Repeat, 0);
        EXPECT_EQ(a.DelaysFrame, 0);
        EXPECT_EQ(a.DelaysAnim, 0);
    });
}

// Tab goes through the window as it reads, row by row: the ID and the delays beside it, the
// sequence with its add box and buttons, the flags, the direction and the default frame.
TEST_F(AnimationEditorTest, TabFollowsTheLayout) {
    edit([&](QDialog& dlg) {
        std::vector<std::string> order;
        QWidget* first = find("txtAnimID");
        QWidget* w = first;
        do {
            if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty())
                order.push_back(w->objectName().toStdString());
            w = w->nextInFocusChain();
        } while (w != first && w != &dlg);
        const std::vector<std::string> expected = {
            "txtAnimID", "txtAnimDelaysFrame", "txtAnimDelaysAnim", "txtAnimSequenceFilter",
            "lstAnimSequence", "txtAnimSequenceAdd", "cmdAnimSequenceAdd", "cmdAnimSequenceDelete",
            "cmdAnimSequenceUp", "cmdAnimSequenceDown", "chkAnimPlay", "chkAnimRepeat",
            "optAnimDirectionForward", "optAnimDirectionReverse", "txtAnimDefaultFrame",
            // the preview, after the window's own
            "fraAnimPreview", "picAnimPreview", "cmdAnimPreviewPlay", "cmdAnimPreviewStop"};
        EXPECT_EQ(order, expected);
    });
}

TEST_F(AnimationEditorTest, TheListAlwaysShowsTheStoredOrder) {
    struct Step {
        const char* press; // "+N" types N and adds it, "-", "Up", "Dw"
        int select;        // the row selected before, -1 to leave the selection
        std::vector<Int16> order;
        int selected;
        std::string enabled;
    };
    // The steps share one open editor and each starts from the result of the one before, so a
    // changed row affects all that follow. Deleting 3 from 1, 3, 2 leaves 1 and 2 around a free
    // slot; 9 fills it, giving 1, 9, 2. Deleting 1 frees the front, and 4 lands there. "+" stays
    // disabled throughout because each add empties the box.
    const std::vector<Step> steps = {
        {"+1", -1, {1}, 0, ".-.."},
        {"+2", -1, {1, 2}, 1, ".-UD"},
        {"+3", -1, {1, 2, 3}, 2, ".-UD"},
        {"Up", -1, {1, 3, 2}, 1, ".-UD"},
        {"Up", -1, {3, 1, 2}, 0, ".-UD"},
        {"Up", -1, {3, 1, 2}, 0, ".-UD"}, // the first stays first
        {"Dw", -1, {1, 3, 2}, 1, ".-UD"},
        {"-", -1, {1, 2}, 1, ".-UD"},     // the entry that moved up is selected
        {"+9", -1, {1, 9, 2}, 1, ".-UD"}, // 9 takes the freed slot and is shown there
        {"Dw", 2, {1, 9, 2}, 2, ".-UD"},  // the last stays last
        {"-", 0, {9, 2}, 0, ".-UD"},
        {"+4", -1, {4, 9, 2}, 0, ".-UD"}, // at the front, where it is played
        {"Dw", 1, {4, 2, 9}, 2, ".-UD"},
        {"-", -1, {4, 2}, 1, ".-UD"}, // the last removed: the new last is selected
    };
    edit([&](QDialog&) {
        for (const Step& s : steps) {
            const std::string op = s.press;
            SCOPED_TRACE(op + " at " + std::to_string(s.select));
            // With -1 the step acts on the selection the previous step left, so that selection is
            // tested as well.
            if (s.select >= 0)
                sequence()->setCurrentRow(s.select);
            if (op[0] == '+')
                addFrame(QString::fromStdString(op.substr(1)));
            else if (op == "-")
                press("cmdAnimSequenceDelete");
            else
                press(op == "Up" ? "cmdAnimSequenceUp" : "cmdAnimSequenceDown");
            std::vector<std::string> expected;
            for (Int16 f : s.order)
                expected.push_back(std::to_string(f));
            // While the editor stays open, an added entry keeps the text that was typed, with no
            // leading blank.
            EXPECT_EQ(shown(), expected);
            EXPECT_EQ(stored(), s.order);
            EXPECT_EQ(sequence()->currentRow(), s.selected);
            EXPECT_EQ(enabled(), s.enabled);
        }
    });
    // Five frames were added and three deleted. The count is read after closing.
    EXPECT_EQ(animation().FrameCount, 2);

    // Reopened, the frames read in the number form, in the same order.
    edit([&](QDialog&) {
        // Reopened entries are built from the stored numbers: a blank stands where a minus sign
        // would be.
        EXPECT_EQ(shown(), (std::vector<std::string>{" 4", " 2"}));
        EXPECT_EQ(sequence()->currentRow(), 0);
        EXPECT_EQ(enabled(), "+-UD");
    });
}

TEST_F(AnimationEditorTest, TheAddBoxStoresTheLeadingNumberAndShowsWhatWasTyped) {
    edit([&](QDialog&) {
        // Right after opening "+" is enabled with nothing typed: an empty entry, frame 0.
        press("cmdAnimSequenceAdd");
        // Text without a leading number stores 0, and a half goes to the even neighbour: 2.5
        // stores 2, but 3.5 stores 4.
        for (const char* text : {"abc", "2.5", "3.5", "-7"}) {
            SCOPED_TRACE(text);
            typeInto(addBox(), text);
            EXPECT_TRUE(find<QPushButton>("cmdAnimSequenceAdd")->isEnabled());
            press("cmdAnimSequenceAdd");
            // Adding empties the box, disables "+" and puts the focus back in the box, ready for
            // the next frame.
            EXPECT_EQ(addBox()->text(), "");
            EXPECT_FALSE(find<QPushButton>("cmdAnimSequenceAdd")->isEnabled());
            EXPECT_EQ(anim->focusWidget(), addBox());
        }
        typeInto(addBox(), "1234");
        // The box holds three characters, so the 4 is refused.
        EXPECT_EQ(addBox()->text(), "123");
        QTest::keyClick(addBox(), Qt::Key_Return); // Enter in the add box adds too
        EXPECT_EQ(shown(), (std::vector<std::string>{"", "abc", "2.5", "3.5", "-7", "123"}));
        // Six entries: the empty one, the four from the loop and 123. The list above still shows
        // the typed texts while the record already holds the numbers.
        EXPECT_EQ(stored(), (std::vector<Int16>{0, 0, 2, 4, -7, 123}));
        // Enter elsewhere adds nothing.
        typeInto(addBox(), "5");
        // The 5 is still waiting in the add box, so an Enter that reached "+" would store a
        // seventh frame.
        QTest::keyClick(find<QLineEdit>("txtAnimID"), Qt::Key_Return);
        EXPECT_EQ(stored().size(), 6u);
    });
    edit([&](QDialog&) {
        // Now the typed texts are gone: the empty entry and "abc" both read as 0, and 3.5 reads as
        // 4. The minus of -7 takes the place of the blank.
        EXPECT_EQ(shown(), (std::vector<std::string>{" 0", " 0", " 2", " 4", "-7", " 123"}));
    });
}

TEST_F(AnimationEditorTest, AHundredFramesAreTheMost) {
    // Opened and closed once, so that the animation is no longer new when the frames are written
    // straight into its record.
    edit([](QDialog&) {});
    AnimationRec& a = animation();
    for (int s = 0; s < SubListLimit; ++s)
        a.Frames[s] = FrameRec{true, static_cast<Int16>(s)};
    // Writing the slots directly bypasses the editor, so the count has to be set by hand to agree
    // with them.
    a.FrameCount = SubListLimit;
    edit([&](QDialog&) {
        ASSERT_EQ(sequence()->count(), SubListLimit);
        addFrame("7");
        // An assertion that stops the test, because the next lines index the first recorded
        // message.
        ASSERT_EQ(prompts.asked.size(), 1u);
        EXPECT_EQ(prompts.asked[0].text, "No space left for Frames! (Max 100)");
        EXPECT_EQ(prompts.asked[0].title, "Object Overload");
        EXPECT_EQ(prompts.asked[0].icon, MessageIcon::Critical);
        EXPECT_EQ(sequence()->count(), SubListLimit);
        EXPECT_EQ(addBox()->text(), "7"); // nothing changes, not even the box
        // The array has a slot beyond the limit, and the refused frame must not end up in it.
        EXPECT_FALSE(a.Frames[SubListLimit].InUse);
    });
}

TEST_F(AnimationEditorTest, DeletingTheOnlyFrameDisablesAllFourButtons) {
    edit([&](QDialog&) {
        addFrame("5");
        // Adding left the focus in the add box. Moving it to the list first makes the later focus
        // check prove that deleting brings it back.
        sequence()->setFocus();
        press("cmdAnimSequenceDelete");
        EXPECT_TRUE(shown().empty());
        EXPECT_TRUE(stored().empty());
        // "+" is disabled too, because the add emptied the box; this differs from a freshly opened
        // editor with no frames.
        EXPECT_EQ(enabled(), "....");
        EXPECT_EQ(anim->focusWidget(), addBox());
        QTest::keyClicks(addBox(), "8"); // typing enables "+" again
        EXPECT_EQ(enabled(), "+...");
    });
}

TEST_F(AnimationEditorTest, TheDefaultFrameBoxShowsNoFrameAsEmpty) {
    struct Case {
        const char* typed;
        const char* shown;
        Int16 stored;
    };
    // Only -1 means no frame: typing it clears the box, and an empty box stores it. Other negative
    // numbers such as -2 are kept and shown. Text that is no number stores 0, and 2.5 stays in the
    // box while 2 is stored.
    const std::vector<Case> cases = {
        {"5", "5", 5},     {"-1", "", -1},   {"0", "0", 0}, {"", "", -1},
        {"2.5", "2.5", 2}, {"-2", "-2", -2}, {"x", "x", 0},
    };
    edit([&](QDialog&) {
        auto* box = find<QLineEdit>("txtAnimDefaultFrame");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            typeInto(box, c.typed);
            EXPECT_EQ(box->text().toStdString(), c.shown);
            EXPECT_EQ(animation().DefaultFrame, c.stored);
        }
        // Left in the box so that the second opening must show the stored value.
        typeInto(box, "7");
    });
    edit([&](QDialog&) { EXPECT_EQ(find<QLineEdit>("txtAnimDefaultFrame")->text(), "7"); });
}

TEST_F(AnimationEditorTest, DirectionAndDelays) {
    edit([](QDialog&) {});
    // Set after a first opening and closing, so the second opening meets an existing record with
    // an odd value.
    animation().Direction = 5; // not a value the options give
    edit([&](QDialog&) {
        EXPECT_TRUE(find<QRadioButton>("optAnimDirectionReverse")->isChecked());
        // Opening alone already replaces the 5: Reverse is chosen and -1 is stored before any
        // option is clicked.
        EXPECT_EQ(animation().Direction, -1);
        find<QRadioButton>("optAnimDirectionForward")->click();
        EXPECT_EQ(animation().Direction, 1);
        find<QRadioButton>("optAnimDirectionReverse")->click();
        EXPECT_EQ(animation().Direction, -1);

        // Past the 16-bit range the box and the field land on its edge, as in every box.
        const std::vector<std::tuple<const char*, const char*, Int16>> delays = {
            {"999999", "32767", 32767},
            {"-99999", "-32768", -32768},
            {"-7", "-7", -7},
            {"", "0", 0},
            {"1234567", "123456", 32767},
        };
        for (const char* name : {"txtAnimDelaysFrame", "txtAnimDelaysAnim"}) {
            auto* box = find<QLineEdit>(name);
            // The two range cases fill the six characters the box allows: 999999 comes down to
            // 32767 and -99999 comes up to -32768, in the box as well as in the record. An empty
            // box turns into 0.
            for (const auto& [typed, shown, stored] : delays) {
                SCOPED_TRACE(std::string(name) + " " + typed);
                typeInto(box, typed);
                if (std::string(typed) == "1234567") // the seventh character is refused
                    continue;
                EXPECT_EQ(box->text().toStdString(), shown);
                const AnimationRec& a = animation();
                // One side is made a std::string so that the names are compared by their
                // characters and not by their addresses.
                EXPECT_EQ(name == std::string("txtAnimDelaysFrame") ? a.DelaysFrame : a.DelaysAnim,
                          stored);
            }
        }
        // A new animation starts with Repeat off and Play on, so one click on each reverses both.
        // The stored values are read after closing.
        find<QCheckBox>("chkAnimRepeat")->click();
        find<QCheckBox>("chkAnimPlay")->click();
    });
    EXPECT_EQ(animation().Repeat, 1);
    EXPECT_EQ(animation().Play, 0);
}

TEST_F(AnimationEditorTest, ClosingUpdatesTheSpriteEditor) {
    auto* list = inSprite<QListWidget>("lstAnimObjects");
    inSprite<QPushButton>("cmdSpriteNewAnim")->click(); // New_Object2 below New_Object1
    // Editing acts on the selected entry, so the first one is selected again. The second animation
    // is there to show that the new ID reaches the right row and leaves the other alone.
    list->setCurrentRow(0);
    EXPECT_EQ(list->item(0)->text(), "New_Object1");
    EXPECT_FALSE(inSprite("fraStatsCover")->isHidden());
    // Stored before any animation has this ID; the edit below gives it to the first one.
    p.Sprites[sprite].CurrentAnim = "walk";
    edit([&](QDialog&) {
        typeInto(find<QLineEdit>("txtAnimID"), "walk");
        addFrame("1");
        addFrame("2");
    });
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), "walk");
    EXPECT_EQ(list->item(1)->text(), "New_Object2");
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(animation().FrameCount, 2);
    // The cover over the statistics was up before the edit and goes away once the animation has
    // been edited.
    EXPECT_TRUE(inSprite("fraStatsCover")->isHidden());
    EXPECT_EQ(inSprite<QLabel>("lblSpriteAnimStatsFrames")->text(), "# of Frames:  2");
    // The current-animation picker now offers the animation, and still shows the stored value.
    auto* current = inSprite<QComboBox>("cmbSpriteCurrentAnim");
    // The list holds two animations, but the picker offers just the edited one; New_Object2 has
    // not been opened.
    ASSERT_EQ(current->count(), 1);
    EXPECT_EQ(current->itemText(0), "walk");
    EXPECT_EQ(current->currentText(), "walk");
    // Refilling the picker must not change the stored choice.
    EXPECT_EQ(p.Sprites[sprite].CurrentAnim, "walk");
}

} // namespace
