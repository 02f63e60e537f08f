// Several objects at once through the main window: extended selection, Remove of several with
// and without the question, Duplicate, and Copy, Cut and Paste between two windows, each one
// undo step; foreign clipboard text is refused.
#include "model/reference_index.h"
#include "model/scripted_prompts.h"
#include "projectfile/object_clipboard.h"
#include "support/fixture_files.h"
#include "support/read_write.h"
#include "support/temp_folder.h"
#include "ui/main/main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace mirelle;

namespace {

// One window on a copy of the fixture with an object of every kind and every reference.
struct Window {
    // The list of asked questions is emptied last, after the project is open, so a test that
    // counts questions starts from zero.
    explicit Window(const testsupport::TempFolder& dir, const char* name)
        : file(dir.file(name)) {
        window.show();
        testsupport::writeBytes(file, testsupport::fixtureBytes("references/every_field.dvb"));
        window.openProjectFile(file);
        prompts.asked.clear();
    }
    // A missing control is recorded as a failure without ending the test, and null is returned, so
    // an object name changed in the window has to be changed here too.
    template <class T = QWidget> T* find(const QString& name) {
        T* w = window.findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QListWidget* objects(Category c) {
        return find<QListWidget>(QStringLiteral("lstObjects(%1)").arg(tabOf(c)));
    }
    void trigger(const char* action) { find<QAction>(action)->trigger(); }
    // Reads the entries from the project, not from the list box. The box is checked through
    // objects(), so a change that reaches one without the other is noticed.
    std::vector<std::string> texts(Category c) {
        std::vector<std::string> out;
        for (const ListEntry& e : window.project().list(c))
            out.push_back(e.text);
        return out;
    }
    // Selects the rows from `first` by Shift and Down, as the keyboard does.
    void selectRows(Category c, int first, int count) {
        window.selectTab(tabOf(c));
        QListWidget* l = objects(c);
        l->setFocus();
        // ClearAndSelect drops what an earlier call left selected and makes `first` the row that
        // Shift extends from. With first 0 and count 3, two key presses add rows 1 and 2 and leave
        // row 2 current; a count of 1 sends no key.
        l->setCurrentRow(first, QItemSelectionModel::ClearAndSelect);
        for (int i = 1; i < count; ++i)
            QTest::keyClick(l, Qt::Key_Down, Qt::ShiftModifier);
    }

    std::string file;
    // Has to stand before the window: members are built in this order and destroyed in reverse,
    // and the window puts its questions to this object.
    ScriptedPrompts prompts;
    MainWindow window{prompts};
};

class ManyObjects : public ::testing::Test {
protected:
    testsupport::TempFolder dir;
    Window a{dir, "a.dvb"};
};

TEST_F(ManyObjects, TheNewKeysLeaveTheFileMenusOwn) {
    const std::pair<const char*, const char*> keys[] = {
        {"mnuSaveAs", "Ctrl+A"},          {"mnuGenDataAs", "Ctrl+D"},       {"mnuExit", "Ctrl+X"},
        {"mnuSelectAll", "Ctrl+Shift+A"}, {"mnuDuplicate", "Ctrl+Shift+D"}, {"mnuCopy", "Ctrl+C"},
        {"mnuCut", "Shift+Del"},          {"mnuPaste", "Ctrl+V"},
    };
    for (const auto& [name, key] : keys)
        EXPECT_EQ(a.find<QAction>(name)->shortcut(), QKeySequence(key)) << name;
    // Expected to be enabled although this test has copied nothing; unsuitable clipboard content
    // is answered with a message when Paste is chosen.
    EXPECT_TRUE(a.find<QAction>("mnuPaste")->isEnabled());
}

TEST_F(ManyObjects, ShiftArrowsSelectAndTheStatisticsShowTheCurrentEntry) {
    a.selectRows(Category::SFX, 0, 3);
    QListWidget* l = a.objects(Category::SFX);
    EXPECT_EQ(l->selectedItems().size(), 3);
    EXPECT_EQ(l->currentRow(), 2);
    a.trigger("mnuSelectAll");
    EXPECT_EQ(l->selectedItems().size(), 4);
}

TEST_F(ManyObjects, RemovingSeveralAsksOnceAndUndoesInOneStep) {
    // A copy by value, so the comparison after the undo covers the whole project and not just the
    // list touched here.
    const Project before = a.window.project();
    a.selectRows(Category::Images, 0, 2); // logo and backdrop, both named by others
    // Queued before the key press, because the question is asked while the key is still being
    // handled.
    a.prompts.yesNo.push_back(true);
    QTest::keyClick(a.objects(Category::Images), Qt::Key_Delete);
    ASSERT_EQ(a.prompts.asked.size(), 1u);
    EXPECT_EQ(a.prompts.asked[0].title, "Remove Object");
    EXPECT_NE(a.prompts.asked[0].text.find("\"logo\" is named by"), std::string::npos);
    EXPECT_TRUE(a.texts(Category::Images).empty());
    EXPECT_FALSE(a.find<QPushButton>("cmdObjRemove")->isEnabled());
    a.trigger("mnuUndo");
    EXPECT_TRUE(a.window.project() == before);
    EXPECT_EQ(a.objects(Category::Images)->count(), 2);

    a.prompts.asked.clear();
    // The one queued Yes went to the first question, so this one finds no answer waiting; the four
    // entries left show that this counts as No.
    a.selectRows(Category::SFX, 1, 2); // named only by the button: asks; No keeps them
    a.trigger("mnuCut");
    EXPECT_EQ(a.prompts.asked.size(), 1u);
    EXPECT_EQ(a.texts(Category::SFX).size(), 4u);
}

TEST_F(ManyObjects, DuplicateAppendsCopiesAndUndoTakesThemBack) {
    const Project before = a.window.project();
    a.selectRows(Category::Texts, 0, 2);
    a.trigger("mnuDuplicate");
    EXPECT_EQ(a.texts(Category::Texts),
              (std::vector<std::string>{"txtCap", "txtBye", "txtCap_2", "txtBye_2"}));
    EXPECT_EQ(a.objects(Category::Texts)->count(), 4);
    EXPECT_EQ(a.objects(Category::Texts)->selectedItems().size(), 2);
    a.trigger("mnuUndo");
    EXPECT_TRUE(a.window.project() == before);
    EXPECT_EQ(a.objects(Category::Texts)->count(), 2);
}

TEST_F(ManyObjects, CopyInOneWindowPastesIntoAnotherWithItsPlaces) {
    a.selectRows(Category::Buttons, 0, 1); // "Start", naming a cursor, images, a text, sounds
    a.trigger("mnuCopy");
    // The clipboard owns this object and may replace it when its content changes, so it is read at
    // once and not kept for the pastes below.
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(data->hasFormat(QString::fromLatin1(ObjectsMimeType.data())));
    EXPECT_TRUE(data->text().startsWith('{'));

    Window b{dir, "b.dvb"}; // the same objects: every pasted ID clashes
    b.window.selectTab(tabOf(Category::Buttons));
    b.trigger("mnuPaste");
    EXPECT_TRUE(b.prompts.asked.empty());
    // The pasted button brought along the image it names, under a free ID; "backdrop" got no copy.
    EXPECT_EQ(b.texts(Category::Images), (std::vector<std::string>{"logo", "backdrop", "logo_2"}));
    EXPECT_EQ(b.objects(Category::Images)->count(), 3);
    EXPECT_EQ(b.objects(Category::Buttons)->currentItem()->text(), "Start_2");
    // Saving and opening again shows that the new IDs and the references to them are in the file,
    // not just in memory.
    b.trigger("mnuSave");
    b.window.openProjectFile(b.file);
    const Project& saved = b.window.project();
    // The list gives the order of the entries and `slot` the index into Buttons, so the newest
    // button is found through its last entry.
    const ButtonRec& start2 = saved.Buttons[saved.list(Category::Buttons).back().slot];
    EXPECT_EQ(start2.ID, "Start_2");
    EXPECT_EQ(start2.Template, "logo_2");
    EXPECT_EQ(start2.Cursor, "arrow_2");
    const ReferenceIndex index(saved);
    for (const Reference& r : index.all())
        EXPECT_TRUE(index.target(r)) << r.place();

    Window c{dir, "c.dvb"}; // the paste is one step
    const Project unpasted = c.window.project();
    c.window.selectTab(tabOf(Category::Buttons));
    // The clipboard still holds what the first window copied; pasting into the second did not use
    // it up.
    c.trigger("mnuPaste");
    EXPECT_EQ(c.texts(Category::Buttons).size(), 3u);
    c.trigger("mnuUndo");
    EXPECT_TRUE(c.window.project() == unpasted);
}

TEST_F(ManyObjects, CutAndPasteMovesTheObjects) {
    a.selectRows(Category::Music, 0, 1); // "theme", named by a layer
    a.prompts.yesNo.push_back(true);
    a.trigger("mnuCut");
    EXPECT_TRUE(a.texts(Category::Music).empty());
    // The cut has freed the ID, so the object comes back as "theme" and not as "theme_2".
    a.trigger("mnuPaste");
    EXPECT_EQ(a.texts(Category::Music), (std::vector<std::string>{"theme"}));
}

TEST_F(ManyObjects, ForeignClipboardTextIsRefused) {
    const Project before = a.window.project();
    a.window.selectTab(tabOf(Category::Images));
    // The first text is not JSON at all. The second is a JSON object with a format and a version,
    // so checking for JSON alone would let it through.
    for (const char* text : {"hello", R"({"Format": "Mirelle project", "Version": 99})"}) {
        QApplication::clipboard()->setText(QString::fromUtf8(text));
        a.prompts.asked.clear();
        a.trigger("mnuPaste");
        ASSERT_EQ(a.prompts.asked.size(), 1u) << text;
        EXPECT_EQ(a.prompts.asked[0].title, "Paste");
        EXPECT_TRUE(a.window.project() == before);
    }
}

} // namespace
