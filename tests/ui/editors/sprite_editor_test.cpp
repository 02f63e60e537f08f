// The sprite editor's animations: the list over the sprite's slots, New, Remove and Edit
// Animation with their enabled states, the quick statistics of the selected animation, the
// current-animation picker, and what closing tells the main window.
#include "editor_test_support.h"
#include "model/object_lists.h"
#include "ui/main/main_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <string>
#include <vector>

using namespace mirelle;
using namespace mirelle::test;

namespace {

class SpriteEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        p.ProjectOpen = true;
        slot = addObject(p, Category::Sprites); // New_Object0: the animations go on from 1
        openForEditing(p, Category::Sprites, slot);
    }

    SpriteRec& sprite() { return p.Sprites[slot]; }

    // An animation opened before, with its ID.
    AnimationRec& animation(int s, const std::string& id) {
        AnimationRec& a = sprite().Animations[s];
        a.IsNew = true;
        openForEditing(a);
        a.ID = id;
        ++sprite().AnimCount;
        return a;
    }

    void open() { editor = openEditor(p, Category::Sprites, slot, prompts); }

    template <class W = QWidget> W* find(const char* name) {
        return control<W>(editor.get(), name);
    }
    QListWidget* list() { return find<QListWidget>("lstAnimObjects"); }
    void click(const char* name) { find<QPushButton>(name)->click(); }

    std::vector<std::string> shown() { return entryTexts(list()); }
    std::vector<int> slotNumbers() {
        std::vector<int> s;
        for (int i = 0; i < list()->count(); ++i)
            s.push_back(list()->item(i)->data(Qt::UserRole).toInt());
        return s;
    }
    // Which of New, Remove and Edit Animation are enabled, as "NRE" with '.' for disabled.
    std::string enabled() {
        return enabledMarks(
            editor.get(),
            {{"cmdSpriteNewAnim", 'N'}, {"cmdSpriteRemoveAnim", 'R'}, {"cmdSpriteEditAnim", 'E'}});
    }
    bool coverShown() { return !find("fraStatsCover")->isHidden(); }
    std::string label(const char* name) { return find<QLabel>(name)->text().toStdString(); }

    Project p;
    ScriptedPrompts prompts;
    int slot = 0;
    std::unique_ptr<QDialog> editor;
};

TEST_F(SpriteEditorTest, AFreshSpriteHasNoAnimationsAndThePanelIsCovered) {
    open();
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(enabled(), "N..");
    EXPECT_TRUE(coverShown());
    EXPECT_EQ(label("lblStatsCover"), "[NO DATA]");
    // The labels under the cover keep their first captions until an animation is shown.
    const std::vector<std::pair<const char*, const char*>> captions = {
        {"lblSpriteAnimStatsFrames", "# of Frames: "},
        {"lblSpriteAnimStatsFDelay", "Frame Delay: "},
        {"lblSpriteAnimStatsADelay", "Anim Delay: "},
        {"lblSpriteAnimStatsDefFrame", "Default Frame: "},
        {"lblSpriteAnimStatsRepeat", "Repeat: "},
        {"lblSpriteAnimStatsPlay", "Playing: "},
        {"lblSpriteAnimStatsDir", "Anim Direction: "},
    };
    for (const auto& [name, caption] : captions)
        EXPECT_EQ(label(name), caption);
    for (auto [name, caption] : {std::pair{"cmdSpriteNewAnim", "New Animation"},
                                 {"cmdSpriteRemoveAnim", "Remove Animation"},
                                 {"cmdSpriteEditAnim", "Edit Animation"}})
        EXPECT_EQ(find<QPushButton>(name)->text().toStdString(), caption);
    // A screen reader reads each box and the list out by its label or its frame's caption.
    for (auto [name, spoken] : {std::pair{"txtSpriteID", "Sprite ID"},
                                {"cmbSpriteImage", "Sprite Image"},
                                {"cmbSpriteCurrentAnim", "Current Animation"},
                                {"txtSpritePositionX", "X:"},
                                {"txtSpritePositionY", "Y:"},
                                {"chkSpritePropsVisible", "Visible"},
                                {"lstAnimObjects", "Animation Objects"}})
        EXPECT_EQ(accessibleName(find(name)).toStdString(), spoken) << name;
    EXPECT_EQ(sprite().AnimCount, 0);
}

TEST_F(SpriteEditorTest, NewAnimationTakesTheLowestFreeSlotAndShowsItLast) {
    struct Step {
        const char* press; // "New" or "Remove" (the selected entry)
        int select;        // the row selected before the press, -1 to leave it
        std::vector<std::string> shown;
        std::vector<int> slotNumbers;
        int selected;
    };
    // In use from before: slots 0, 1 and 5.
    for (auto [s, id] : {std::pair{0, "walk"}, {1, "run"}, {5, "jump"}})
        animation(s, id);
    open();
    const std::vector<Step> steps = {
        {"New", -1, {"walk", "run", "jump", "New_Object1"}, {0, 1, 5, 2}, 3},
        {"Remove", 0, {"run", "jump", "New_Object1"}, {1, 5, 2}, 0},
        {"New", -1, {"run", "jump", "New_Object1", "New_Object2"}, {1, 5, 2, 0}, 3},
        {"New",
         -1,
         {"run", "jump", "New_Object1", "New_Object2", "New_Object3"},
         {1, 5, 2, 0, 3},
         4},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.press) + " at " + std::to_string(s.select));
        if (s.select >= 0)
            list()->setCurrentRow(s.select);
        click(s.press == std::string("New") ? "cmdSpriteNewAnim" : "cmdSpriteRemoveAnim");
        EXPECT_EQ(shown(), s.shown);
        EXPECT_EQ(slotNumbers(), s.slotNumbers);
        EXPECT_EQ(list()->currentRow(), s.selected);
        EXPECT_EQ(enabled(), "NRE");
    }
    // A new animation is claimed, not yet in use, and shows no statistics.
    EXPECT_TRUE(sprite().Animations[3].IsNew);
    EXPECT_FALSE(sprite().Animations[3].InUse);
    EXPECT_TRUE(coverShown());
    EXPECT_EQ(p.NewObjectCounter, 4);
}

TEST_F(SpriteEditorTest, AHundredAnimationsAreTheMost) {
    for (int s = 0; s < 99; ++s)
        animation(s, "a" + std::to_string(s));
    open();
    click("cmdSpriteNewAnim");
    ASSERT_EQ(list()->count(), 100);
    EXPECT_TRUE(prompts.asked.empty());

    const int counter = p.NewObjectCounter;
    click("cmdSpriteNewAnim");
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].text, "No space left for animations! (Max 100)");
    EXPECT_EQ(prompts.asked[0].title, "Object Overload");
    EXPECT_EQ(prompts.asked[0].icon, MessageIcon::Critical);
    EXPECT_EQ(list()->count(), 100);
    EXPECT_EQ(p.NewObjectCounter, counter);
    EXPECT_FALSE(sprite().Animations[100].InUse || sprite().Animations[100].IsNew);
}

TEST_F(SpriteEditorTest, RemoveSelectsTheSuccessorOrTheNewLast) {
    for (int s = 0; s < 5; ++s)
        animation(s, "a" + std::to_string(s));
    sprite().CurrentAnim = "a1";
    open();
    list()->setCurrentRow(1);
    click("cmdSpriteRemoveAnim");
    EXPECT_EQ(shown(), (std::vector<std::string>{"a0", "a2", "a3", "a4"}));
    EXPECT_EQ(list()->currentRow(), 1);
    EXPECT_FALSE(sprite().Animations[1].InUse);
    // The current animation may name a removed one; it stays, and so does the picker's list.
    EXPECT_EQ(sprite().CurrentAnim, "a1");
    EXPECT_EQ(find<QComboBox>("cmbSpriteCurrentAnim")->currentText(), "a1");
    EXPECT_EQ(find<QComboBox>("cmbSpriteCurrentAnim")->count(), 5);

    list()->setCurrentRow(3);
    click("cmdSpriteRemoveAnim");
    EXPECT_EQ(list()->currentRow(), 2);
    EXPECT_EQ(list()->currentItem()->text(), "a3");
    EXPECT_FALSE(coverShown());

    for (int i = 0; i < 3; ++i)
        click("cmdSpriteRemoveAnim");
    EXPECT_TRUE(shown().empty());
    EXPECT_TRUE(coverShown());
    EXPECT_EQ(enabled(), "N.E");

    // Edit Animation on the empty list opens nothing.
    QWidget* opened = nullptr;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget(); modal != editor.get()) {
            opened = modal;
            modal->close();
        }
    });
    guard.start(0);
    click("cmdSpriteEditAnim");
    QApplication::processEvents();
    EXPECT_EQ(opened, nullptr);
    EXPECT_EQ(countInUse(sprite().Animations), 0);
}

TEST_F(SpriteEditorTest, ThePanelShowsTheSelectedAnimation) {
    struct Case {
        Int16 frames, frameDelay, animDelay, defaultFrame, repeat, play, direction;
        std::vector<std::string> texts; // the seven labels in panel order
    };
    const std::vector<Case> cases = {
        {3,
         100,
         0,
         -1,
         1,
         1,
         1,
         {"# of Frames:  3", "Frame Delay:  100", "Anim Delay:  0", "Def Frame: NONE",
          "Repeating: YES", "Playing: YES", "Anim Direction: FORWARD"}},
        {0,
         -5,
         32767,
         0,
         0,
         0,
         -1,
         {"# of Frames:  0", "Frame Delay: -5", "Anim Delay:  32767", "Default Frame:  0",
          "Repeating: NO", "Playing: NO", "Anim Direction: REVERSE"}},
        // Values no check box or option gives: only 1 reads as YES, only 1 as FORWARD.
        {100,
         1,
         -1,
         -2,
         2,
         -1,
         5,
         {"# of Frames:  100", "Frame Delay:  1", "Anim Delay: -1", "Default Frame: -2",
          "Repeating: NO", "Playing: NO", "Anim Direction: REVERSE"}},
    };
    const char* labels[] = {"lblSpriteAnimStatsFrames", "lblSpriteAnimStatsFDelay",
                            "lblSpriteAnimStatsADelay", "lblSpriteAnimStatsDefFrame",
                            "lblSpriteAnimStatsRepeat", "lblSpriteAnimStatsPlay",
                            "lblSpriteAnimStatsDir"};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        AnimationRec& a = animation(static_cast<int>(i), "anim" + std::to_string(i));
        a.FrameCount = c.frames;
        a.DelaysFrame = c.frameDelay;
        a.DelaysAnim = c.animDelay;
        a.DefaultFrame = c.defaultFrame;
        a.Repeat = c.repeat;
        a.Play = c.play;
        a.Direction = c.direction;
    }
    open();
    click("cmdSpriteNewAnim"); // claimed, never opened
    for (int row : {0, 1, 2, 3, 1, 0}) {
        SCOPED_TRACE(row);
        const QRect at = list()->visualItemRect(list()->item(row));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, at.center());
        ASSERT_EQ(list()->currentRow(), row);
        if (row == 3) {
            EXPECT_TRUE(coverShown());
            continue;
        }
        EXPECT_FALSE(coverShown());
        for (int k = 0; k < 7; ++k)
            EXPECT_EQ(label(labels[k]), cases[static_cast<std::size_t>(row)].texts[k]);
    }
}

TEST_F(SpriteEditorTest, PickersOfferBoundImagesAndTheAnimationsInUse) {
    boundImage(p, "tiles");
    boundImage(p, "backdrop", 0);
    addObject(p, Category::Images); // never opened
    animation(4, "fly");
    animation(2, "walk");
    sprite().Animations[3].IsNew = true; // claimed and never opened
    sprite().CurrentAnim = "walk";
    open();
    auto items = [](QComboBox* box) {
        std::vector<std::string> texts;
        for (int i = 0; i < box->count(); ++i)
            texts.push_back(box->itemText(i).toStdString());
        return texts;
    };
    EXPECT_EQ(items(find<QComboBox>("cmbSpriteImage")), std::vector<std::string>{"tiles"});
    EXPECT_EQ(items(find<QComboBox>("cmbSpriteCurrentAnim")),
              (std::vector<std::string>{"walk", "fly"}));
    EXPECT_EQ(find<QComboBox>("cmbSpriteCurrentAnim")->currentText(), "walk");
    EXPECT_EQ(shown(), (std::vector<std::string>{"walk", "fly"}));
    EXPECT_EQ(enabled(), "NRE");
    EXPECT_EQ(list()->currentRow(), 0);
}

// Animations created and closed unopened are not listed again; their claims are given up
// then, so they never keep slots from new animations nor lower the count when saving.
TEST_F(SpriteEditorTest, ClaimsLeftFromAnEarlierOpeningAreGivenUp) {
    animation(0, "walk");
    open();
    click("cmdSpriteNewAnim");
    click("cmdSpriteNewAnim");
    editor->close();
    EXPECT_EQ(sprite().AnimCount, 3); // counted as the list showed them

    open();
    EXPECT_EQ(shown(), std::vector<std::string>{"walk"});
    EXPECT_FALSE(sprite().Animations[1].IsNew);
    click("cmdSpriteNewAnim");
    EXPECT_EQ(slotNumbers(), (std::vector<int>{0, 1}));
    editor->close();
    EXPECT_EQ(sprite().AnimCount, 2);

    dropUnopenedObjects(p);
    EXPECT_EQ(sprite().AnimCount, 1);
    EXPECT_EQ(sprite().AnimCount, countInUse(sprite().Animations));

    // Claims in every other slot still leave room for the next animation.
    for (int s = 1; s < SubSlots; ++s)
        sprite().Animations[s].IsNew = true;
    open();
    click("cmdSpriteNewAnim");
    EXPECT_TRUE(prompts.asked.empty());
    EXPECT_EQ(slotNumbers(), (std::vector<int>{0, 1}));
}

// Through the main window: closing counts the list before the entry is selected again, so
// the sprite's statistics show the new count at once.
TEST(SpriteEditorClosing, TheMainWindowShowsTheNewCount) {
    ScriptedPrompts prompts;
    prompts.names.push_back("Game");
    MainWindow window(prompts);
    window.show();
    window.newProject();
    window.selectTab(tabOf(Category::Sprites));
    auto* add = window.findChild<QPushButton*>("cmdObjAdd");
    add->click();
    add->click();
    auto* sprites = window.findChild<QListWidget*>("lstObjects(9)");
    sprites->setCurrentRow(1);
    editInModal(window.findChild<QPushButton*>("cmdObjEdit"), [](QDialog* dlg) {
        EXPECT_EQ(dlg->objectName(), "frmSprite");
        typeInto(control<QLineEdit>(dlg, "txtSpriteID"), "hero");
        control<QPushButton>(dlg, "cmdSpriteNewAnim")->click();
        control<QPushButton>(dlg, "cmdSpriteNewAnim")->click();
        QTest::keyClick(control<QListWidget>(dlg, "lstAnimObjects"), Qt::Key_Escape);
        EXPECT_FALSE(dlg->isVisible());
    });
    EXPECT_EQ(sprites->item(1)->text(), "hero");
    EXPECT_EQ(sprites->currentRow(), 1);
    EXPECT_EQ(window.findChild<QLabel*>("lblSpriteStatsNumAnims")->text(), "# of Anims: 2");
    const int slot = window.project().list(Category::Sprites)[1].slot;
    EXPECT_EQ(window.project().Sprites[slot].AnimCount, 2);
}

} // namespace
