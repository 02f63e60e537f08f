// The scene editor: a fresh scene, the objects each category offers, adding, moving and
// deleting layers with the list always showing the stored (drawn) order, the capacity
// message, and "+" with no object chosen.
#include "editor_test_support.h"
#include "projectfile/project_reader.h"
#include "support/fixture_files.h"
#include "support/temp_folder.h"
#include "ui/main/main_window.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using namespace mirelle;
using namespace mirelle::test;

namespace {

// Texts txtTitle, txtScore; sprite sprHero; images imgSky (unbound), imgTpl (bound), imgBack
// (unbound), imgOdd (Bound 2); buttons btnPlay, _hot; music musTheme; sound effect sfxClick;
// scenes scnMain (no layers) and scnOld (musTheme, imgSky).
constexpr const char* Fixture = "ui/scene_objects.dvb";

QComboBox* categories(QWidget* w) {
    return control<QComboBox>(w, "cmbSceneLayerObjects");
}
QListWidget* objects(QWidget* w) {
    return control<QListWidget>(w, "lstSceneLayerObjects");
}
QListWidget* layers(QWidget* w) {
    return control<QListWidget>(w, "lstSceneLayers");
}
QString layerType(QWidget* w) {
    return control<QLabel>(w, "lblSceneLayerType")->text();
}

// Chooses the picker's item by the keyboard, as a user does.
void choose(QWidget* w, int index) {
    QComboBox* box = categories(w);
    box->setFocus();
    // Home gives the same start whatever was chosen before, even the index -1 of a fresh editor;
    // index presses of Down then lead to the item. For index 2 the picker passes through 0 and 1
    // on the way.
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(box, Qt::Key_Down);
    // A fatal assertion leaves just this helper, not the test that called it; the failure is
    // recorded and the test goes on.
    ASSERT_EQ(box->currentIndex(), index);
}

void clickRow(QListWidget* list, int row, bool twice = false) {
    ASSERT_LT(row, list->count());
    // The rectangle is in viewport coordinates, so the mouse events go to the viewport and not to
    // the list itself. Nothing is scrolled, so the row has to be in the visible part.
    const QPoint at = list->visualItemRect(list->item(row)).center();
    if (twice)
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    else
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
}

// Adds the object at the row of the category's list by "+".
void addLayer(QWidget* w, int category, int row) {
    // The category has to come first: choosing another one refills the object list with nothing
    // selected. The click then picks the row, and "+" adds what is picked.
    choose(w, category);
    clickRow(objects(w), row);
    control<QPushButton>(w, "cmdSceneLayerAdd")->click();
}

QStringList texts(QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Each test works on its own project, read afresh from the fixture file, with one new scene added.
// The editor writes into p while it is open, so the tests compare its controls with the records
// without closing it first.
class SceneEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(readProject(testsupport::fixtureBytes(Fixture), p).status, ReadStatus::Ok);
        scene = addObject(p, Category::Scenes);
    }

    void open(int slot) {
        // On a second call openEditor builds the new dialog before the assignment destroys the old
        // one, so a test that reopens a scene closes the first dialog beforehand.
        editor = openEditor(p, Category::Scenes, slot, prompts);
        ASSERT_NE(editor, nullptr);
    }
    template <class W> W* find(const char* name) { return control<W>(editor.get(), name); }
    // The leading :: reaches the free function. Inside the class the member of the same name hides
    // it, and a call with an argument would not compile.
    QComboBox* categories() { return ::categories(editor.get()); }
    QListWidget* objects() { return ::objects(editor.get()); }
    QListWidget* layers() { return ::layers(editor.get()); }
    QString layerType() { return ::layerType(editor.get()); }
    QPushButton* button(const char* name) { return find<QPushButton>(name); }
    void choose(int index) { ::choose(editor.get(), index); }
    void clickObject(int row, bool twice = false) { clickRow(objects(), row, twice); }
    void clickLayer(int row) { clickRow(layers(), row); }
    void addLayer(int category, int row) { ::addLayer(editor.get(), category, row); }

    // The layers in use as the files store them: ObjectID and ObjectType, in slot order.
    std::vector<std::pair<std::string, Int16>> stored(int slot) {
        std::vector<std::pair<std::string, Int16>> out;
        // Layers is a row of slots that can have unused ones between used ones, as after a
        // deletion. Those are skipped, so a position in the result can be lower than the slot
        // number.
        for (const LayerRec& l : p.Scenes[slot].Layers)
            if (l.InUse)
                out.emplace_back(l.ObjectID, l.ObjectType);
        return out;
    }
    QStringList storedIDs(int slot) {
        QStringList out;
        for (const auto& [id, type] : stored(slot))
            out << QString::fromStdString(id);
        return out;
    }
    // Which of "+", "-", "Up", "Dw" are enabled, as a string like "+-UD".
    std::string enabled() {
        // A disabled button leaves a dot in its place: ".-UD" means that "+" is disabled and the
        // other three are enabled.
        return enabledMarks(editor.get(), {{"cmdSceneLayerAdd", '+'},
                                           {"cmdSceneLayerDelete", '-'},
                                           {"cmdSceneLayerUp", 'U'},
                                           {"cmdSceneLayerDown", 'D'}});
    }

    // Members are destroyed in reverse order, so the editor, declared last, goes first. Declared
    // above p, the dialog would outlive the project it writes to.
    Project p;
    int scene = 0;
    ScriptedPrompts prompts;
    std::unique_ptr<QDialog> editor;
};

TEST_F(SceneEditorTest, AFreshSceneShowsItsDefaultsAndNothingToAdd) {
    open(scene);
    EXPECT_EQ(editor->objectName(), "frmScene");
    EXPECT_EQ(editor->windowTitle(), "Scene Data");
    EXPECT_EQ(find<QLineEdit>("txtSceneID")->text(), "Enter_ID");
    auto* cursor = find<QCheckBox>("chkSceneOptionsCursor");
    auto* music = find<QCheckBox>("chkSceneOptionsMusic");
    EXPECT_EQ(cursor->text(), "Show mouse cursor");
    EXPECT_EQ(music->text(), "Stop all music");
    EXPECT_TRUE(cursor->isChecked());
    EXPECT_TRUE(music->isChecked());
    EXPECT_EQ(categories()->currentIndex(), -1);
    EXPECT_EQ(categories()->currentText(), "");
    EXPECT_FALSE(categories()->isEditable());
    QStringList items;
    for (int i = 0; i < categories()->count(); ++i)
        items << categories()->itemText(i);
    EXPECT_EQ(items, (QStringList{"Texts", "Sprites", "Images", "Buttons", "Music"}));
    EXPECT_EQ(objects()->count(), 0);
    EXPECT_EQ(layers()->count(), 0);
    EXPECT_EQ(layerType(), "");
    EXPECT_EQ(enabled(), "....");
    const std::vector<std::pair<const char*, const char*>> captions = {{"+", "cmdSceneLayerAdd"},
                                                                       {"-", "cmdSceneLayerDelete"},
                                                                       {"Up", "cmdSceneLayerUp"},
                                                                       {"Dw", "cmdSceneLayerDown"}};
    for (const auto& [caption, name] : captions)
        EXPECT_EQ(button(name)->text(), caption);

    // Each control sits in its frame, and each list is read out by its frame's caption.
    const std::vector<std::pair<const char*, const char*>> frames = {
        {"txtSceneID", "Scene ID"},
        {"chkSceneOptionsCursor", "Scene Options"},
        {"chkSceneOptionsMusic", "Scene Options"},
        {"cmbSceneLayerObjects", "Scene Layer Objects"},
        {"lstSceneLayerObjects", "Scene Layer Objects"},
        {"lstSceneLayers", "Scene Layers"},
        {"lblSceneLayerType", "Scene Layers"},
        {"cmdSceneLayerAdd", "Scene Layers"}};
    for (const auto& [name, frame] : frames) {
        QWidget* w = find<QWidget>(name);
        QGroupBox* box = nullptr;
        // Climbs from the parent and stops at the first group box, so the nearest frame counts.
        // Reaching the top window without one leaves box null, and the assertion names the
        // control.
        for (QWidget* up = w->parentWidget(); up && !box; up = up->parentWidget())
            box = qobject_cast<QGroupBox*>(up);
        ASSERT_NE(box, nullptr) << name;
        EXPECT_EQ(box->title(), frame) << name;
    }
    for (auto [list, caption] : {std::pair{"lstSceneLayerObjects", "Scene Layer Objects"},
                                 {"lstSceneLayers", "Scene Layers"}}) {
        // Qt keeps and owns the returned interface, so it must not be deleted here.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(find<QWidget>(list));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(QAccessible::Name), caption) << list;
    }

    const SceneRec& r = p.Scenes[scene];
    EXPECT_FALSE(r.IsNew);
    EXPECT_TRUE(r.InUse);
    EXPECT_EQ(r.ID, "Enter_ID");
    EXPECT_EQ(r.ShowCursor, 1);
    EXPECT_EQ(r.StopMusic, 1);
    EXPECT_EQ(countInUse(r.Layers), 0);
}

// index is the row in the category picker. The type stored with a layer is one higher: Music is at
// index 4 and stored as 5. offered follows the order of the object list, and its last entry is the
// one the test adds.
struct CategoryCase {
    int index;
    QStringList offered;
};

TEST_F(SceneEditorTest, EachCategoryOffersItsOpenedObjectsAndNamesTheLayerType) {
    // Objects added and never opened are not offered; of the images only unbound ones.
    for (Category c :
         {Category::Texts, Category::Sprites, Category::Images, Category::Buttons, Category::Music})
        addObject(p, c);
    // The fixture has four images, but imgTpl is bound and imgOdd has a Bound of 2, so imgSky and
    // imgBack remain.
    const std::vector<CategoryCase> cases = {
        {0, {"txtTitle", "txtScore"}}, {1, {"sprHero"}},  {2, {"imgSky", "imgBack"}},
        {3, {"btnPlay", "_hot"}},      {4, {"musTheme"}},
    };
    open(scene);
    for (const CategoryCase& c : cases) {
        const QString caption = categories()->itemText(c.index);
        SCOPED_TRACE(caption.toStdString());
        choose(c.index);
        EXPECT_EQ(texts(objects()), c.offered);
        EXPECT_EQ(objects()->selectedItems().size(), 0);
        clickObject(static_cast<int>(c.offered.size()) - 1);
        EXPECT_TRUE(button("cmdSceneLayerAdd")->isEnabled());
        button("cmdSceneLayerAdd")->click();
        EXPECT_EQ(layers()->currentItem()->text(), c.offered.back());
        EXPECT_EQ(layerType(), caption);
        EXPECT_EQ(stored(scene).back(),
                  std::make_pair(c.offered.back().toStdString(), Int16(c.index + 1)));
    }
    // Selecting a layer shows its category.
    clickLayer(1);
    EXPECT_EQ(layerType(), "Sprites");
    clickLayer(3);
    EXPECT_EQ(layerType(), "Buttons");
    EXPECT_TRUE(prompts.asked.empty());
}

TEST_F(SceneEditorTest, UpAndDownMoveTheLayerInTheListAndInTheStoredOrder) {
    open(scene);
    for (int row : {0, 1})
        addLayer(0, row); // txtTitle, txtScore
    addLayer(4, 0);       // musTheme
    ASSERT_EQ(texts(layers()), (QStringList{"txtTitle", "txtScore", "musTheme"}));
    // Up and Dw go by the number of layers, not by the selected row: the last layer is selected
    // here and Dw is enabled all the same.
    EXPECT_EQ(enabled(), "+-UD");

    // The layer added last is selected, so this moves musTheme from row 2 to row 1 and txtScore
    // down to row 2.
    button("cmdSceneLayerUp")->click();
    EXPECT_EQ(texts(layers()), (QStringList{"txtTitle", "musTheme", "txtScore"}));
    EXPECT_EQ(storedIDs(scene), texts(layers()));
    EXPECT_EQ(stored(scene)[1].second, 5); // the type moves with its object
    EXPECT_EQ(stored(scene)[2].second, 1);
    EXPECT_EQ(layers()->currentRow(), 1);
    EXPECT_EQ(layerType(), "Music");

    // At both ends the buttons are enabled, but a click changes neither the list nor the records,
    // and the selection stays where it was.
    clickLayer(0);
    button("cmdSceneLayerUp")->click(); // the first stays first
    clickLayer(2);
    button("cmdSceneLayerDown")->click(); // the last stays last
    EXPECT_EQ(texts(layers()), (QStringList{"txtTitle", "musTheme", "txtScore"}));
    EXPECT_EQ(storedIDs(scene), texts(layers()));
    EXPECT_EQ(layers()->currentRow(), 2);
}

// Follows a hole in the slots: deleting sprHero frees slot 1, and the next layer goes there and
// not to the end. The list has to show it in the middle, since the slots give the drawing order.
TEST_F(SceneEditorTest, ALayerAddedAfterADeletionIsShownWhereItIsStoredAndDrawn) {
    open(scene);
    addLayer(0, 0); // txtTitle, slot 0
    addLayer(1, 0); // sprHero, slot 1
    addLayer(2, 0); // imgSky, slot 2
    clickLayer(1);
    button("cmdSceneLayerDelete")->click();
    EXPECT_EQ(texts(layers()), (QStringList{"txtTitle", "imgSky"}));
    EXPECT_EQ(layers()->currentRow(), 1); // the entry that moved up
    EXPECT_EQ(layerType(), "Images");

    addLayer(3, 0); // btnPlay takes the freed slot 1: the list shows it there
    EXPECT_EQ(texts(layers()), (QStringList{"txtTitle", "btnPlay", "imgSky"}));
    EXPECT_EQ(storedIDs(scene), texts(layers()));
    EXPECT_EQ(layers()->currentRow(), 1);
    EXPECT_EQ(layerType(), "Buttons");
    // The user role of an item holds its slot. Slots 0 to 2 are filled without a hole here, so
    // slot and row are the same number.
    for (int row = 0; row < layers()->count(); ++row)
        EXPECT_EQ(layers()->item(row)->data(Qt::UserRole).toInt(), row);

    editor->close();
    EXPECT_EQ(p.Scenes[scene].LayerCount, 3);
    open(scene);
    EXPECT_EQ(texts(layers()), (QStringList{"txtTitle", "btnPlay", "imgSky"}));
    EXPECT_EQ(layers()->currentRow(), 0);
    EXPECT_EQ(layerType(), "Texts");
    // The new editor has no category chosen, so "+" is disabled, while three layers enable the
    // other buttons.
    EXPECT_EQ(enabled(), ".-UD");
}

TEST_F(SceneEditorTest, TheSameObjectTwiceGivesTwoLayers) {
    open(scene);
    choose(2);
    clickObject(1);
    button("cmdSceneLayerAdd")->click();
    clickObject(1, true); // a double click adds as well
    EXPECT_EQ(texts(layers()), (QStringList{"imgBack", "imgBack"}));
    // The second layer is neither merged nor refused: two slots hold the same ID and the same type
    // 3, Images being at index 2.
    EXPECT_EQ(stored(scene),
              (std::vector<std::pair<std::string, Int16>>{{"imgBack", 3}, {"imgBack", 3}}));
    EXPECT_EQ(layers()->currentRow(), 1);
}

TEST_F(SceneEditorTest, AHundredLayersAreTheMostByPlusAndByDoubleClick) {
    // The record is filled before the dialog opens, because the editor reads its layers then; the
    // assertion on the count below confirms that it took them all.
    openForEditing(p, Category::Scenes, scene);
    SceneRec& r = p.Scenes[scene];
    for (int s = 0; s < SubListLimit; ++s)
        r.Layers[s] = LayerRec{true, 4, "btnPlay"};
    r.LayerCount = SubListLimit;
    open(scene);
    ASSERT_EQ(layers()->count(), SubListLimit);
    choose(4);
    clickObject(0);
    button("cmdSceneLayerAdd")->click();
    clickObject(0, true);
    ASSERT_EQ(prompts.asked.size(), 2u);
    for (const auto& a : prompts.asked) {
        EXPECT_EQ(a.text, "No space left for Layers! (Max 100)");
        EXPECT_EQ(a.title, "Object Overload");
        EXPECT_EQ(a.icon, MessageIcon::Critical);
    }
    EXPECT_EQ(layers()->count(), SubListLimit);
    // The slots reach past the limit, so a layer added in spite of it could land in this one.
    EXPECT_FALSE(r.Layers[SubListLimit].InUse);
    EXPECT_EQ(countInUse(r.Layers), SubListLimit);
}

TEST_F(SceneEditorTest, PlusWithNoObjectChosenAddsNothing) {
    open(scene);
    addLayer(0, 0);
    choose(1); // another category: its objects listed, none chosen
    ASSERT_EQ(objects()->selectedItems().size(), 0);
    EXPECT_TRUE(button("cmdSceneLayerAdd")->isEnabled()); // "+" stays enabled
    button("cmdSceneLayerAdd")->click();
    EXPECT_EQ(texts(layers()), (QStringList{"txtTitle"}));
    EXPECT_EQ(countInUse(p.Scenes[scene].Layers), 1);
    EXPECT_TRUE(prompts.asked.empty());
    EXPECT_EQ(editor->focusWidget(), objects()); // where the missing choice is made

    // Enter in the ID box presses no button.
    auto* id = find<QLineEdit>("txtSceneID");
    // In a dialog Enter can press a default button even while a text box has the focus. An extra
    // layer or a closed dialog would show that.
    id->setFocus();
    QTest::keyClick(id, Qt::Key_Return);
    EXPECT_EQ(layers()->count(), 1);
    EXPECT_TRUE(editor->isVisible());

    // Enter on an object adds it, as a double click does.
    objects()->setFocus();
    objects()->setCurrentRow(0, QItemSelectionModel::NoUpdate); // the focus frame only
    // The row has the focus frame but no selection, so the key has to act on the current row.
    QTest::keyClick(objects(), Qt::Key_Return);
    EXPECT_EQ(texts(layers()), (QStringList{"txtTitle", "sprHero"}));
    EXPECT_EQ(stored(scene).back().second, 2);
}

TEST_F(SceneEditorTest, DeletingTheOnlyLayerDisablesAllFourButtons) {
    open(scene);
    addLayer(4, 0);
    // One layer can be deleted but has nothing to change places with, so Up and Dw are disabled.
    EXPECT_EQ(enabled(), "+-..");
    EXPECT_EQ(layerType(), "Music");
    button("cmdSceneLayerDelete")->click();
    EXPECT_EQ(layers()->count(), 0);
    // "+" is disabled too, although the category is still chosen; clicking an object enables it
    // again.
    EXPECT_EQ(enabled(), "....");
    EXPECT_EQ(layerType(), ""); // no layer, no type
    clickObject(0);
    EXPECT_EQ(enabled(), "+...");
    editor->close();
    EXPECT_EQ(p.Scenes[scene].LayerCount, 0);
}

TEST_F(SceneEditorTest, AReopenedSceneSelectsItsFirstLayer) {
    // The fixture's second scene is scnOld. Its row in the list is 1, but the editor is opened by
    // slot, so the slot is looked up.
    const int old = p.list(Category::Scenes).at(1).slot;
    open(old);
    EXPECT_EQ(texts(layers()), (QStringList{"musTheme", "imgSky"}));
    EXPECT_EQ(layers()->currentRow(), 0);
    EXPECT_EQ(layerType(), "Music");
    EXPECT_EQ(enabled(), ".-UD");
    EXPECT_FALSE(find<QCheckBox>("chkSceneOptionsCursor")->isChecked());
    // This scene has StopMusic 1 in the fixture, so one click clears it. The record has the 0
    // while the editor is still open, and ShowCursor keeps its own 0.
    find<QCheckBox>("chkSceneOptionsMusic")->click();
    EXPECT_EQ(p.Scenes[old].StopMusic, 0);
    EXPECT_EQ(p.Scenes[old].ShowCursor, 0);
}

// A user's whole road: a scene gets layers of every category in the main window's editor, is
// reordered and partly deleted, saved, reopened and generated.
TEST(SceneEditorEndToEnd, SavedReopenedAndGeneratedInTheOrderShown) {
    testsupport::TempFolder folder;
    ScriptedPrompts prompts;
    MainWindow window{prompts};
    window.show();
    window.openProjectFile(std::string(MIRELLE_FIXTURES_DIR) + "/" + Fixture);
    window.selectTab(tabOf(Category::Scenes));
    // Both pointers are used again after the second project is opened, so the window has to keep
    // these widgets and refill them.
    auto* scenes = window.findChild<QListWidget*>("lstObjects(10)");
    auto* edit = window.findChild<QPushButton*>("cmdObjEdit");
    ASSERT_EQ(scenes->currentRow(), 0); // scnMain

    // The order that the steps below lead to. Five layers are added; Up puts musTheme before
    // btnPlay; deleting sprHero frees slot 1; txtScore fills it, between txtTitle and imgSky.
    const QStringList shown = {"txtTitle", "txtScore", "imgSky", "musTheme", "btnPlay"};
    editInModal(edit, [&](QDialog* editor) {
        addLayer(editor, 0, 0); // txtTitle
        addLayer(editor, 1, 0); // sprHero
        addLayer(editor, 2, 0); // imgSky
        addLayer(editor, 3, 0); // btnPlay
        addLayer(editor, 4, 0); // musTheme
        control<QPushButton>(editor, "cmdSceneLayerUp")->click();
        clickRow(layers(editor), 1);
        control<QPushButton>(editor, "cmdSceneLayerDelete")->click(); // sprHero
        addLayer(editor, 0, 1); // txtScore takes sprHero's place
        EXPECT_EQ(texts(layers(editor)), shown);
        // Escape goes from the list up to the dialog and closes it. The edits are kept, as the
        // five layers in the main window's label show.
        QTest::keyClick(layers(editor), Qt::Key_Escape);
    });
    EXPECT_EQ(window.findChild<QLabel*>("lblSceneStatsNumLayers")->text(), "# of Layers: 5");
    EXPECT_EQ(scenes->currentRow(), 0);

    const std::string saved = folder.file("scenes.dvb");
    prompts.files.push_back(saved);
    window.saveAs();
    const std::string file = testsupport::readBytes(saved);
    // A scene's line holds its ID, the cursor and music options and the number of layers; one line
    // per layer follows with its ID and type. Going on to scnOld's line proves that no sixth layer
    // comes after btnPlay.
    EXPECT_NE(file.find("\"scnMain\",1,1,5\r\n"
                        "\"txtTitle\",1\r\n"
                        "\"txtScore\",1\r\n"
                        "\"imgSky\",3\r\n"
                        "\"musTheme\",5\r\n"
                        "\"btnPlay\",4\r\n"
                        "\"scnOld\",0,1,2\r\n"),
              std::string::npos)
        << file;

    window.openProjectFile(saved);
    window.selectTab(tabOf(Category::Scenes));
    scenes->setCurrentRow(0);
    editInModal(edit, [&](QDialog* editor) {
        EXPECT_EQ(texts(layers(editor)), shown);
        EXPECT_EQ(layers(editor)->currentRow(), 0);
        EXPECT_EQ(layerType(editor), "Texts");
    });

    prompts.folders.push_back(folder.path().string());
    prompts.yesNoCancel.push_back(Answer::Yes); // outside the fixture's root folder C:\Game
    window.generateDataAs();
    // The whole file is compared. It has the scenes in the same order as the project file, but
    // starts with their number and separates the fields by spaces, without quotes or commas.
    EXPECT_EQ(testsupport::readBytes(folder.file("scene.dat")), " 2\r\n"
                                                                "scnMain  1  1  5\r\n"
                                                                "txtTitle  1\r\n"
                                                                "txtScore  1\r\n"
                                                                "imgSky  3\r\n"
                                                                "musTheme  5\r\n"
                                                                "btnPlay  4\r\n"
                                                                "scnOld  0  1  2\r\n"
                                                                "musTheme  5\r\n"
                                                                "imgSky  3\r\n");
    for (const auto& a : prompts.asked)
        EXPECT_NE(a.kind, "message") << a.text;
}

} // namespace
