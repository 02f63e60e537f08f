// Renaming with the references, Where Used and the question before removing a used object,
// through the main window: the saved file compared line by line, undo putting every place
// back, and Where Used leading to the object that names it.
#include "model/scripted_prompts.h"
#include "support/fixture_files.h"
#include "support/read_write.h"
#include "support/temp_folder.h"
#include "ui/editors/editor_test_support.h"
#include "ui/main/main_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace mirelle;

namespace {

// Each test gets a fresh window on its own copy of the fixture project. The copy matters because
// some tests save over the file they opened, and the fixture has to stay as it is for the
// comparisons.
class References : public ::testing::Test {
protected:
    void SetUp() override {
        window.show();
        testsupport::writeBytes(file, testsupport::fixtureBytes("references/every_field.dvb"));
        window.openProjectFile(file);
        prompts.asked.clear();
    }

    template <class T = QWidget> T* find(const QString& name) {
        T* w = window.findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QListWidget* objects(Category c) {
        return find<QListWidget>(QStringLiteral("lstObjects(%1)").arg(tabOf(c)));
    }
    // The tab is switched first because the edit and remove buttons are the same for every
    // category and work on the list that is showing.
    void select(Category c, int row) {
        window.selectTab(tabOf(c));
        objects(c)->setCurrentRow(row);
    }

    // Renames the selected object in its editor, answering the question with `yes`.
    void renameIn(const char* idBox, const QString& id, bool yes) {
        // Queued before the editor opens, since the question comes up before editInModal returns.
        // If nothing names the object no question is asked, and the answer stays in the queue
        // unused.
        prompts.yesNo.push_back(yes);
        test::editInModal(find<QPushButton>("cmdObjEdit"), [&](QDialog* editor) {
            test::typeInto(test::control<QLineEdit>(editor, idBox), id);
        });
    }

    // The saved file's lines but the second, which names where the file is.
    std::vector<std::string> savedLines() {
        // The project was opened from `file`, so Save writes there without asking for a name, and
        // the bytes read next are the ones just written.
        find<QAction>("mnuSave")->trigger();
        return linesBut2nd(testsupport::readBytes(file));
    }
    // Splits at each CRLF and drops the second line. "a\r\nb\r\nc\r\n" gives "a" and "c"; text
    // after the last CRLF is left out. The input needs at least two complete lines, or the erase
    // would reach past the end.
    static std::vector<std::string> linesBut2nd(const std::string& bytes) {
        std::vector<std::string> lines;
        std::size_t from = 0;
        for (std::size_t at; (at = bytes.find("\r\n", from)) != std::string::npos; from = at + 2)
            lines.push_back(bytes.substr(from, at - from));
        lines.erase(lines.begin() + 1);
        return lines;
    }
    static void expectSameLines(const std::vector<std::string>& got,
                                const std::vector<std::string>& expected) {
        // A differing count ends this helper, though not the test that called it, so the loop
        // below can index both lists by the same `i`.
        ASSERT_EQ(got.size(), expected.size());
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ(got[i], expected[i]) << "line " << (i < 1 ? i + 1 : i + 2);
    }

    testsupport::TempFolder dir;
    // Built from `dir`, so the folder has to be declared above it; in the same way `prompts` has
    // to stand above the window that uses it.
    std::string file = dir.file("every.dvb");
    ScriptedPrompts prompts;
    MainWindow window{prompts};
};

TEST_F(References, YesRenamesEveryReferenceInTheSavedFile) {
    select(Category::Images, 0); // "logo"
    renameIn("txtImageID", "title_logo", true);
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].title, "Update References");
    // Compares the question up to its first line break, so what follows that line is left
    // unchecked here.
    EXPECT_EQ(prompts.asked[0].text.substr(0, prompts.asked[0].text.find('\n')),
              "6 references name \"logo\". Update them to name \"title_logo\"?");
    EXPECT_EQ(objects(Category::Images)->item(0)->text(), "title_logo");
    // The expected file has the new name in the object's own line and in the places that refer to
    // it, so a missed reference shows up as one differing line.
    expectSameLines(savedLines(), linesBut2nd(testsupport::fixtureBytes(
                                      "references/every_field_logo_renamed.dvb")));
}

TEST_F(References, NoRenamesTheObjectAlone) {
    select(Category::Images, 0);
    renameIn("txtImageID", "title_logo", false);
    ASSERT_EQ(prompts.asked.size(), 1u);
    std::vector<std::string> expected =
        linesBut2nd(testsupport::fixtureBytes("references/every_field.dvb"));
    // After a No just the image's own line changes. The six characters replaced are "logo" with
    // its two quotes; lines that refer to the image still say "logo" and have to match the fixture
    // unchanged.
    for (std::string& line : expected)
        if (line.starts_with("\"logo\",\"null\""))
            line.replace(0, 6, "\"title_logo\"");
    expectSameLines(savedLines(), expected);
}

TEST_F(References, UndoPutsEveryReferenceBackInOneStep) {
    // Both states are copied by value, so that undo and redo can be compared with the whole
    // project as it was before and after the rename.
    const Project before = window.project();
    select(Category::Images, 0);
    renameIn("txtImageID", "title_logo", true);
    const Project renamed = window.project();
    EXPECT_EQ(renamed.Scenes[0].Layers[2].ObjectID, "title_logo");
    window.selectTab(tabOf(Category::Scenes)); // the undo shows where the step was

    find<QAction>("mnuUndo")->trigger();
    EXPECT_TRUE(window.project() == before);
    EXPECT_EQ(window.shownTab(), tabOf(Category::Images));
    EXPECT_EQ(objects(Category::Images)->item(0)->text(), "logo");
    EXPECT_EQ(objects(Category::Images)->currentRow(), 0);
    find<QAction>("mnuRedo")->trigger();
    EXPECT_TRUE(window.project() == renamed);
}

TEST_F(References, AnAmbiguousRenameSaysSoAndNoQuestionWithoutReferences) {
    select(Category::Images, 0);
    // "backdrop" is the other image's ID, so after this rename a reference to that name could mean
    // either one. The question has to say so before it is answered.
    renameIn("txtImageID", "backdrop", false);
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_NE(prompts.asked[0].text.find("Another image already has the ID \"backdrop\""),
              std::string::npos)
        << prompts.asked[0].text;
    prompts.asked.clear();
    select(Category::Texts, 1); // "txtBye", which nothing names
    renameIn("txtTextID", "txtFarewell", true);
    EXPECT_TRUE(prompts.asked.empty());
    EXPECT_EQ(objects(Category::Texts)->item(1)->text(), "txtFarewell");
}

TEST_F(References, RenamingAnAnimationTakesTheSpritesCurrentAnimationAlong) {
    select(Category::Sprites, 0);
    // renameIn does not fit here: the animation's editor opens from within the sprite's editor,
    // and the question about the animation comes while the sprite's editor is still open.
    prompts.yesNo.push_back(true);
    test::editInModal(find<QPushButton>("cmdObjEdit"), [&](QDialog* sprite) {
        auto* animations = test::control<QListWidget>(sprite, "lstAnimObjects");
        animations->setCurrentRow(0); // "walk"
        test::editInModal(test::control<QPushButton>(sprite, "cmdSpriteEditAnim"),
                          [](QDialog* anim) {
                              test::typeInto(test::control<QLineEdit>(anim, "txtAnimID"), "stride");
                          });
        // Checked inside the callback, while the sprite's editor is still open. A failing ASSERT
        // leaves just this callback, and the line after the dialog still runs.
        ASSERT_EQ(prompts.asked.size(), 1u);
        EXPECT_TRUE(prompts.asked[0].text.starts_with(
            "1 reference names \"walk\". Update it to name \"stride\"?"));
        // The picker shows what the sprite starts with now.
        EXPECT_EQ(test::control<QComboBox>(sprite, "cmbSpriteCurrentAnim")->currentText(),
                  "stride");
    });
    // Read after the sprite's editor has closed, to show that the new name reached the project and
    // not just the picker.
    EXPECT_EQ(window.project().Sprites[0].CurrentAnim, "stride");
}

TEST_F(References, WhereUsedListsThePlacesAndLeadsToEach) {
    auto* command = find<QAction>("mnuWhereUsed");
    EXPECT_EQ(command->text(), "Where &Used");
    EXPECT_EQ(command->shortcut(), QKeySequence("Ctrl+U"));
    EXPECT_TRUE(command->isEnabled());
    // The lists' context menus offer it too.
    EXPECT_TRUE(objects(Category::Images)->actions().contains(command));
    // With this policy Qt builds the context menu from the widget's own actions, so the command
    // being among them is not enough without it.
    EXPECT_EQ(objects(Category::Images)->contextMenuPolicy(), Qt::ActionsContextMenu);

    select(Category::Images, 0);
    command->trigger();
    auto* where = find<QDialog>("frmWhereUsed");
    // The command has returned and the window is still open, so the main window can be used beside
    // it, as the steps below do.
    ASSERT_TRUE(where->isVisible());
    auto* places = where->findChild<QListWidget*>("lstWhereUsedPlaces");
    // The order matters as well as the content: the rows activated below are positions in this
    // list. Row 2 is the cursor, row 3 the text and row 5 the scene.
    EXPECT_EQ(test::entryTexts(places),
              (std::vector<std::string>{R"(Buttons "Start" Template)", R"(Buttons "Start" Icon)",
                                        R"(Cursors "arrow" Image)", R"(Texts "txtCap" Select)",
                                        R"(Sprites "hero" Image)",
                                        R"(Scenes "title" Layers(2).ObjectID)"}));
    EXPECT_EQ(where->findChild<QLabel*>("lblWhereUsedSummary")->text(),
              "6 places name the image \"logo\".");
    EXPECT_EQ(test::accessibleName(places), "Places");

    struct Lead {
        int row;
        Category category;
        int entry;
    };
    for (const Lead& lead : {Lead{2, Category::Cursors, 0}, Lead{3, Category::Texts, 0},
                             Lead{5, Category::Scenes, 0}}) {
        SCOPED_TRACE(lead.row);
        // Emitting the signal stands in for a double click or Enter on the entry, whichever the
        // platform uses to activate it.
        emit places->itemActivated(places->item(lead.row));
        EXPECT_EQ(window.shownTab(), tabOf(lead.category));
        EXPECT_EQ(objects(lead.category)->currentRow(), lead.entry);
    }
    // Another object: the window lists its places instead.
    select(Category::Texts, 0);
    command->trigger();
    // `places` is still the pointer found earlier, so this also checks that the open window is
    // filled anew and not replaced by another one.
    EXPECT_EQ(test::entryTexts(places),
              (std::vector<std::string>{R"(Buttons "Start" Caption)",
                                        R"(Scenes "title" Layers(0).ObjectID)"}));
    emit places->itemActivated(places->item(0));
    EXPECT_EQ(window.shownTab(), tabOf(Category::Buttons));
    EXPECT_EQ(objects(Category::Buttons)->currentRow(), 0);
}

TEST_F(References, RemovingAUsedObjectAsksFirst) {
    select(Category::Cursors, 0); // "arrow", the button's cursor
    // The No comes first, so that the same object is still there and still selected for the Yes
    // further down.
    prompts.yesNo.push_back(false);
    find<QPushButton>("cmdObjRemove")->click();
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].text,
              "\"arrow\" is named by 1 object. Remove it anyway?\n\nButtons \"Start\": Cursor");
    EXPECT_EQ(prompts.asked[0].title, "Remove Object");
    EXPECT_EQ(objects(Category::Cursors)->count(), 1);

    prompts.yesNo.push_back(true);
    find<QPushButton>("cmdObjRemove")->click();
    EXPECT_EQ(objects(Category::Cursors)->count(), 0);
    EXPECT_EQ(window.project().Buttons[0].Cursor, "arrow"); // the place keeps the name

    // An object nothing names goes at once.
    prompts.asked.clear();
    // "txtBye" is the text that no place names. No answer is queued for it, and the empty list of
    // questions shows that none was needed.
    select(Category::Texts, 1);
    find<QPushButton>("cmdObjRemove")->click();
    EXPECT_TRUE(prompts.asked.empty());
    EXPECT_EQ(objects(Category::Texts)->count(), 1);
}

} // namespace
