// Dragging frames and layers to a new place: a drag leaves the list, the stored record and the
// saved file exactly as the Up and Dw presses that bring the entry there, the filter's hidden
// entries included, and the editor's opening stays one undo step.
#include "editor_test_support.h"
#include "support/temp_folder.h"
#include "ui/editors/animation_editor.h"
#include "ui/main/main_window.h"
#include "ui_support/drag_rows.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <string>
#include <vector>

using namespace mirelle;
using namespace mirelle::test;

namespace {

// A sprite with one animation of six frames: 10, 21, 31, 40, 51, 60 (the filter "1" hides
// 40 and 60).
Project withSixFrames() {
    Project p;
    p.ProjectOpen = true;
    const int sprite = openedObject(p, Category::Sprites, "hero");
    AnimationRec& a = p.Sprites[sprite].Animations[0];
    a.InUse = true;
    a.ID = "walk";
    a.Direction = 1;
    const std::vector<Int16> frames = {10, 21, 31, 40, 51, 60};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        a.Frames[i].InUse = true;
        a.Frames[i].Frame = frames[i];
    }
    a.FrameCount = static_cast<Int16>(frames.size());
    p.EditIndex = static_cast<Int16>(sprite);
    p.EditAnimIndex = 0;
    return p;
}

// The frame numbers the list shows, top to bottom (a number's text leaves room for a sign).
std::vector<std::string> shownFrames(const QListWidget* list) {
    std::vector<std::string> frames;
    for (int row = 0; row < list->count(); ++row)
        frames.push_back(list->item(row)->text().trimmed().toStdString());
    return frames;
}

struct FrameDrag {
    const char* what;
    const char* filter;
    int from;
    int onto; // -1: below the last entry
    Half half;
    const char* presses; // the Up ('U') and Dw ('D') presses that do the same
    std::vector<std::string> order;
};

class FrameDrags : public ::testing::TestWithParam<FrameDrag> {
protected:
    // The editor on the project's animation, with the case's filter typed.
    std::unique_ptr<AnimationEditor> open(Project& p) {
        auto editor = std::make_unique<AnimationEditor>(p, unheededPrompts(), nullptr);
        editor->show();
        typeInto(control<QLineEdit>(editor.get(), "txtAnimSequenceFilter"), GetParam().filter);
        return editor;
    }
};

TEST_P(FrameDrags, AreTheUpAndDownPressesThatBringTheFrameThere) {
    const FrameDrag& c = GetParam();
    Project dragged = withSixFrames();
    Project pressed = withSixFrames();
    auto byDrag = open(dragged);
    auto byPresses = open(pressed);
    auto* draggedList = control<QListWidget>(byDrag.get(), "lstAnimSequence");
    auto* pressedList = control<QListWidget>(byPresses.get(), "lstAnimSequence");

    const QPoint to = c.onto < 0 ? belowTheLast(draggedList) : onRow(draggedList, c.onto, c.half);
    EXPECT_TRUE(dragRow(draggedList, c.from, to));

    QTest::mouseClick(pressedList->viewport(), Qt::LeftButton, {},
                      pressedList->visualItemRect(pressedList->item(c.from)).center());
    for (const char* press = c.presses; *press; ++press)
        control<QPushButton>(byPresses.get(),
                             *press == 'U' ? "cmdAnimSequenceUp" : "cmdAnimSequenceDown")
            ->click();

    EXPECT_EQ(shownFrames(draggedList), c.order);
    EXPECT_EQ(shownFrames(pressedList), c.order);
    EXPECT_EQ(draggedList->currentRow(), pressedList->currentRow());
    for (int row = 0; row < draggedList->count(); ++row)
        EXPECT_EQ(draggedList->isRowHidden(row), pressedList->isRowHidden(row)) << row;
    EXPECT_TRUE(dragged.Sprites[dragged.EditIndex].Animations[0] ==
                pressed.Sprites[pressed.EditIndex].Animations[0]);
    // Stored order = shown order.
    std::vector<std::string> stored;
    for (const FrameRec& f : dragged.Sprites[dragged.EditIndex].Animations[0].Frames)
        if (f.InUse)
            stored.push_back(std::to_string(f.Frame));
    EXPECT_EQ(stored, c.order);
}

const std::vector<std::string> Unmoved = {"10", "21", "31", "40", "51", "60"};

INSTANTIATE_TEST_SUITE_P(
    AnimationEditor, FrameDrags,
    ::testing::Values(
        FrameDrag{"DownPastTwo", "", 0, 2, Half::Lower, "DD", {"21", "31", "10", "40", "51", "60"}},
        FrameDrag{
            "UpToTheTop", "", 4, 0, Half::Upper, "UUUU", {"51", "10", "21", "31", "40", "60"}},
        FrameDrag{
            "BelowTheLast", "", 1, -1, Half::Upper, "DDDD", {"10", "31", "40", "51", "60", "21"}},
        FrameDrag{"UpperHalfOfTheNextStays", "", 2, 3, Half::Upper, "", Unmoved},
        FrameDrag{"OntoItselfStays", "", 2, 2, Half::Lower, "", Unmoved},
        FrameDrag{
            "PastAHiddenFrame", "1", 2, 4, Half::Lower, "D", {"10", "21", "40", "51", "31", "60"}},
        FrameDrag{"UpPastAHiddenFrame",
                  "1",
                  4,
                  0,
                  Half::Upper,
                  "UUU",
                  {"51", "10", "21", "31", "40", "60"}},
        FrameDrag{"BelowTheLastSeen",
                  "1",
                  0,
                  -1,
                  Half::Upper,
                  "DDD",
                  {"21", "31", "40", "51", "10", "60"}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(FrameDrag, TakesOnlyItsOwnEntries) {
    Project p = withSixFrames();
    const AnimationRec before = p.Sprites[p.EditIndex].Animations[0];
    AnimationEditor editor(p, unheededPrompts(), nullptr);
    editor.show();
    auto* list = control<QListWidget>(&editor, "lstAnimSequence");
    const QPoint from = onRow(list, 0, Half::Upper);

    QMimeData text;
    text.setText("31");
    EXPECT_FALSE(dropOn(list, &text, from, belowTheLast(list)));
    // An entry of another such list (another editor's) is not one of these frames.
    Project other = withSixFrames();
    AnimationEditor elsewhere(other, unheededPrompts(), nullptr);
    auto* otherList = control<QListWidget>(&elsewhere, "lstAnimSequence");
    const std::unique_ptr<QMimeData> foreign(
        otherList->model()->mimeData({otherList->model()->index(0, 0)}));
    EXPECT_FALSE(dropOn(list, foreign.get(), from, belowTheLast(list)));

    EXPECT_EQ(shownFrames(list), Unmoved);
    EXPECT_TRUE(p.Sprites[p.EditIndex].Animations[0] == before);
}

// Through the main window: layers dragged in one opening of the scene editor are saved as
// the same presses of Up and Dw would save them, and one undo takes the whole opening back.
TEST(LayerDrag, SavesAsUpAndDownWouldAndIsUndoneWithItsOpening) {
    testsupport::TempFolder byDrags;
    testsupport::TempFolder byPresses;
    ScriptedPrompts prompts;
    MainWindow window{prompts};
    window.show();
    window.openProjectFile(std::string(MIRELLE_FIXTURES_DIR) + "/ui/scene_objects.dvb");
    window.selectTab(tabOf(Category::Scenes));
    auto* edit = window.findChild<QPushButton*>("cmdObjEdit");
    const auto layers = [](QDialog* editor) {
        return control<QListWidget>(editor, "lstSceneLayers");
    };
    const auto press = [](QDialog* editor, const char* button) {
        control<QPushButton>(editor, button)->click();
    };
    // scnOld holds musTheme and imgSky; its Edit opening adds txtTitle and txtScore.
    window.findChild<QListWidget*>("lstObjects(10)")->setCurrentRow(1);
    editInModal(edit, [&](QDialog* editor) {
        auto* categories = control<QComboBox>(editor, "cmbSceneLayerObjects");
        categories->setFocus();
        QTest::keyClick(categories, Qt::Key_Home); // Texts
        auto* objects = control<QListWidget>(editor, "lstSceneLayerObjects");
        for (int row : {0, 1}) {
            objects->setCurrentRow(row);
            press(editor, "cmdSceneLayerAdd");
        }
        EXPECT_EQ(entryTexts(layers(editor)),
                  (std::vector<std::string>{"musTheme", "imgSky", "txtTitle", "txtScore"}));
    });
    const std::vector<std::string> moved = {"txtScore", "imgSky", "txtTitle", "musTheme"};
    // The file names itself: both are saved under one name.
    const auto save = [&](testsupport::TempFolder& folder) {
        prompts.files.push_back(folder.file("scenes.dvb"));
        window.saveAs();
        return testsupport::readBytes(folder.file("scenes.dvb"));
    };

    editInModal(edit, [&](QDialog* editor) {
        QListWidget* list = layers(editor);
        EXPECT_TRUE(dragRow(list, 0, belowTheLast(list)));          // musTheme to the end
        EXPECT_TRUE(dragRow(list, 2, onRow(list, 0, Half::Upper))); // txtScore to the top
        EXPECT_EQ(entryTexts(list), moved);
        EXPECT_EQ(list->currentRow(), 0);
        EXPECT_EQ(control<QLabel>(editor, "lblSceneLayerType")->text(), "Texts");
    });
    const std::string afterDrags = save(byDrags);

    auto* undo = window.findChild<QAction*>("mnuUndo");
    EXPECT_EQ(undo->text().remove('&').toStdString(), "Undo Edit Scene 'scnOld'");
    undo->trigger();
    editInModal(edit, [&](QDialog* editor) {
        EXPECT_EQ(entryTexts(layers(editor)),
                  (std::vector<std::string>{"musTheme", "imgSky", "txtTitle", "txtScore"}));
        layers(editor)->setCurrentRow(0);
        for (int i = 0; i < 3; ++i)
            press(editor, "cmdSceneLayerDown");
        layers(editor)->setCurrentRow(2);
        for (int i = 0; i < 2; ++i)
            press(editor, "cmdSceneLayerUp");
        EXPECT_EQ(entryTexts(layers(editor)), moved);
    });
    std::string afterPresses = save(byPresses);
    afterPresses.replace(afterPresses.find(byPresses.path().string()),
                         byPresses.path().string().size(), byDrags.path().string());
    EXPECT_EQ(afterPresses, afterDrags);
    EXPECT_NE(afterDrags.find("\"scnOld\",0,1,4\r\n"
                              "\"txtScore\",1\r\n"
                              "\"imgSky\",3\r\n"
                              "\"txtTitle\",1\r\n"
                              "\"musTheme\",5\r\n"),
              std::string::npos)
        << afterDrags;
}

} // namespace
