// One sprite with three animations made through the windows as a user makes it (frames
// added, deleted and reordered, a fourth animation created and never opened), saved,
// reopened and generated: the project file and sprite.dat hold the lines worked out by hand.
#include "editor_test_support.h"
#include "fileio/read_file.h"
#include "support/temp_folder.h"
#include "ui/main/main_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <sstream>

using namespace mirelle;
using namespace mirelle::test;

namespace {

// The bytes come back as they are on disk, so a carriage return stays visible to the comparisons.
// A read error fails the test with the path but doesn't stop it.
std::string readAll(const std::string& path) {
    const auto file = readWholeFile(path);
    EXPECT_FALSE(file.error) << path;
    return file.bytes;
}

// The lines of `text` from the one that starts with `first`, as many as `count`.
std::vector<std::string> linesFrom(const std::string& text, const std::string& first, int count) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    bool found = false;
    // getline removes only the line feed, so each line of a CR LF file keeps its carriage return;
    // that is why the expected lines below end in \r. If the text runs out first, fewer than
    // `count` lines come back and the comparison fails.
    while (std::getline(in, line) && static_cast<int>(lines.size()) < count) {
        // Once set, `found` stays set, so the lines after the first match are taken whatever they
        // start with. Searching backwards from position 0 can match only at the start of the line.
        found = found || line.rfind(first, 0) == 0;
        if (found)
            lines.push_back(line);
    }
    return lines;
}

// The window keeps using `prompts`, so answers pushed after it is built still reach it. `prompts`
// must therefore stay declared before `window`: it is built first and destroyed last.
class SpriteRoundTrip : public ::testing::Test {
protected:
    // Static, so that the editing lambdas can call it without capturing the fixture.
    template <class W = QWidget> static W* in(QDialog* dlg, const char* name) {
        return control<W>(dlg, name);
    }
    QPushButton* button(const char* name) { return window.findChild<QPushButton*>(name); }

    // In the sprite editor: Edit Animation on the row, then `edit` in the animation editor.
    static void editAnimation(QDialog* sprite, int row, const std::function<void(QDialog*)>& edit) {
        // The button works on the current row, so the row has to be chosen before the click.
        in<QListWidget>(sprite, "lstAnimObjects")->setCurrentRow(row);
        // The lambda runs while the animation editor is open. Escape goes to whichever widget has
        // the focus then, and it must come last because it closes the editor and lets the sprite
        // editor go on.
        editInModal(in<QPushButton>(sprite, "cmdSpriteEditAnim"), [&](QDialog* anim) {
            edit(anim);
            QTest::keyClick(anim->focusWidget(), Qt::Key_Escape);
        });
    }
    static void addFrame(QDialog* anim, const char* text) {
        typeInto(in<QLineEdit>(anim, "txtAnimSequenceAdd"), text);
        in<QPushButton>(anim, "cmdAnimSequenceAdd")->click();
    }

    testsupport::TempFolder folder;
    ScriptedPrompts prompts;
    MainWindow window{prompts};
};

TEST_F(SpriteRoundTrip, SavedReopenedAndGenerated) {
    // Each scripted answer is queued before the action that asks for it, here the project name for
    // newProject, because the question comes up while the action is still running.
    prompts.names.push_back("Round Trip");
    window.show();
    window.newProject();

    window.selectTab(tabOf(Category::Images));
    button("cmdObjAdd")->click();
    editInModal(button("cmdObjEdit"), [](QDialog* image) {
        typeInto(in<QLineEdit>(image, "txtImageID"), "heroimg");
        in<QCheckBox>(image, "chkImageBound")->click();
    });

    window.selectTab(tabOf(Category::Sprites));
    button("cmdObjAdd")->click();
    editInModal(button("cmdObjEdit"), [&](QDialog* sprite) {
        typeInto(in<QLineEdit>(sprite, "txtSpriteID"), "hero");
        typeInto(in<QComboBox>(sprite, "cmbSpriteImage")->lineEdit(), "heroimg");
        typeInto(in<QLineEdit>(sprite, "txtSpritePositionX"), "5");
        typeInto(in<QLineEdit>(sprite, "txtSpritePositionY"), "7");
        // The new animations fill rows 0 to 3 in order, and the edits below address them by row.
        // Default names are numbered by one counter for the whole project: the image took 0, the
        // sprite 1, so these are 2 to 5.
        for (int i = 0; i < 4; ++i)
            in<QPushButton>(sprite, "cmdSpriteNewAnim")->click();

        editAnimation(sprite, 0, [](QDialog* anim) {
            typeInto(in<QLineEdit>(anim, "txtAnimID"), "walk");
            for (const char* f : {"0", "1", "2"})
                addFrame(anim, f);
            auto* sequence = in<QListWidget>(anim, "lstAnimSequence");
            // Row 1 holds frame 1 of the sequence 0, 1, 2.
            sequence->setCurrentRow(1);
            in<QPushButton>(anim, "cmdAnimSequenceDelete")->click(); // 0, 2
            // Adding doesn't always append: after the deletion the 9 lands between 0 and 2. The
            // move below relies on this, since row 2 then holds the 2 and moving it up gives 0, 2,
            // 9.
            addFrame(anim, "9");                                     // 0, 9, 2
            sequence->setCurrentRow(2);
            in<QPushButton>(anim, "cmdAnimSequenceUp")->click(); // 0, 2, 9
            typeInto(in<QLineEdit>(anim, "txtAnimDelaysFrame"), "100");
            in<QCheckBox>(anim, "chkAnimRepeat")->click();
        });
        editAnimation(sprite, 1, [](QDialog* anim) {
            typeInto(in<QLineEdit>(anim, "txtAnimID"), "idle");
            in<QRadioButton>(anim, "optAnimDirectionReverse")->click();
            typeInto(in<QLineEdit>(anim, "txtAnimDefaultFrame"), "3");
            // Playing is on for a new animation, so this one click turns it off: the fourth
            // setting is 0 for idle, but 1 for jump, where the box is left alone.
            in<QCheckBox>(anim, "chkAnimPlay")->click();
        });
        editAnimation(sprite, 2, [](QDialog* anim) {
            typeInto(in<QLineEdit>(anim, "txtAnimID"), "jump");
            addFrame(anim, "5");
            addFrame(anim, "6");
            // Row 0 holds the 5; moving it down puts the 6 first.
            in<QListWidget>(anim, "lstAnimSequence")->setCurrentRow(0);
            in<QPushButton>(anim, "cmdAnimSequenceDown")->click(); // 6, 5
            typeInto(in<QLineEdit>(anim, "txtAnimDelaysAnim"), "2");
        });
        // The fourth, New_Object5, is never opened.
        typeInto(in<QComboBox>(sprite, "cmbSpriteCurrentAnim")->lineEdit(), "walk");
    });

    const std::string file = folder.file("round.dvb");
    prompts.files.push_back(file);
    prompts.yesNo.push_back(true); // drop the animation that was never opened
    window.findChild<QAction*>("mnuSaveAs")->trigger();
    // The sprite's line ends with its animation count, 3 because the unopened fourth was dropped.
    // Each animation then has a line with its name and frame count, one line for each frame, and a
    // line of settings: frame delay, animation delay, repeat, play, direction, default frame. Idle
    // has no frames, so its settings follow its name at once. Together that makes 1 + 5 + 2 + 4 =
    // 12 lines.
    const std::vector<std::string> spriteLines = {
        "\"hero\",\"heroimg\",\"walk\",5,7,1,3\r",
        "\"walk\",3\r",
        "0\r",
        "2\r",
        "9\r",
        "100,0,1,1,1,-1\r",
        "\"idle\",0\r",
        "0,0,0,0,-1,3\r",
        "\"jump\",2\r",
        "6\r",
        "5\r",
        "0,2,0,1,1,-1\r",
    };
    // Twelve is the number of lines expected above and has to change with them; whatever follows
    // in the file is not compared.
    EXPECT_EQ(linesFrom(readAll(file), "\"hero\"", 12), spriteLines);

    // From here on the project comes from the file, so the checks below and the generated data
    // also cover loading.
    window.openProjectFile(file);
    window.selectTab(tabOf(Category::Sprites));
    window.findChild<QListWidget*>("lstObjects(9)")->setCurrentRow(0);
    editInModal(button("cmdObjEdit"), [](QDialog* sprite) {
        auto* list = in<QListWidget>(sprite, "lstAnimObjects");
        // An ASSERT leaves only this lambda, not the test. It keeps item(2) from being used when
        // the list is too short.
        ASSERT_EQ(list->count(), 3);
        EXPECT_EQ(list->item(2)->text(), "jump");
        editAnimation(sprite, 0, [](QDialog* anim) {
            auto* sequence = in<QListWidget>(anim, "lstAnimSequence");
            ASSERT_EQ(sequence->count(), 3);
            // The list shows a frame number with a leading space, whereas the project file holds
            // the bare digit.
            EXPECT_EQ(sequence->item(0)->text(), " 0");
            EXPECT_EQ(sequence->item(1)->text(), " 2");
            EXPECT_EQ(sequence->item(2)->text(), " 9");
        });
    });

    prompts.folders.push_back(folder.path().string());
    window.findChild<QAction*>("mnuGenDataAs")->trigger();
    // The whole file is compared here. Unlike in the project file, names have no quotes and fields
    // are parted by spaces. A number keeps a place for its sign, so there are two spaces before a
    // 1 but only one before -1.
    EXPECT_EQ(readAll(folder.file("sprite.dat")), " 1\r\n"
                                                  "hero heroimg walk  5  7  1  3\r\n"
                                                  "walk  3\r\n"
                                                  " 0\r\n"
                                                  " 2\r\n"
                                                  " 9\r\n"
                                                  " 100  0  1  1  1 -1\r\n"
                                                  "idle  0\r\n"
                                                  " 0  0  0  0 -1  3\r\n"
                                                  "jump  2\r\n"
                                                  " 6\r\n"
                                                  " 5\r\n"
                                                  " 0  2  0  1  1 -1\r\n");
}

} // namespace
