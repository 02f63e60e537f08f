// What was typed into an editor survives saving and opening the project file.
#include "editor_test_support.h"
#include "projectfile/project_reader.h"
#include "projectfile/project_writer.h"

#include <QCheckBox>
#include <QPlainTextEdit>

using namespace mirelle;
using namespace mirelle::test;

namespace {

// Types into one editor, writes the project to bytes, reads them into a second, empty project and
// checks what a new editor shows there. Nothing is shared between the two projects but the bytes.
TEST(SavedAndReopened, TextShowsWhatWasTyped) {
    Project p;
    // Set by hand, as no main window creates the project here.
    p.ProjectOpen = true;
    const int slot = addObject(p, Category::Texts);
    {
        auto editor = openEditor(p, Category::Texts, slot);
        typeInto(control<QLineEdit>(editor.get(), "txtTextID"), "Intro");
        auto* content = control<QPlainTextEdit>(editor.get(), "txtTextContent");
        content->setFocus();
        QTest::keyClicks(content, "Hello,");
        // In the content box Return starts a new line and does not end the editing. The break must
        // come back as a single "\n".
        QTest::keyClick(content, Qt::Key_Return);
        QTest::keyClicks(content, "world");
        // This value and the next are out of range, so the file must hold the corrected 255 and
        // 32767.
        typeInto(control<QLineEdit>(editor.get(), "txtTextColorsForeR"), "300");
        typeInto(control<QLineEdit>(editor.get(), "txtTextClipHeight"), "99999");
        control<QCheckBox>(editor.get(), "chkTextStylesItalic")->click();
        editor->close();
    }
    p.list(Category::Texts)[0].text = p.Texts[slot].ID; // as the main window does on closing

    const SerializeResult saved = serializeProject(p);
    ASSERT_FALSE(saved.error) << *saved.error;
    Project reopened;
    // Fatal, as is the size check after it, because the code below uses entry 0 of the reopened
    // list.
    ASSERT_EQ(readProject(saved.bytes, reopened).status, ReadStatus::Ok);
    ASSERT_EQ(reopened.list(Category::Texts).size(), 1u);

    auto editor = openEditor(reopened, Category::Texts, reopened.list(Category::Texts)[0].slot);
    EXPECT_EQ(control<QLineEdit>(editor.get(), "txtTextID")->text(), "Intro");
    EXPECT_EQ(control<QPlainTextEdit>(editor.get(), "txtTextContent")->toPlainText(),
              "Hello,\nworld");
    EXPECT_EQ(control<QLineEdit>(editor.get(), "txtTextColorsForeR")->text(), "255");
    EXPECT_EQ(control<QLineEdit>(editor.get(), "txtTextClipHeight")->text(), "32767");
    EXPECT_TRUE(control<QCheckBox>(editor.get(), "chkTextStylesItalic")->isChecked());
    // Clicking italic switched normal off, and that too has to survive.
    EXPECT_FALSE(control<QCheckBox>(editor.get(), "chkTextStylesNormal")->isChecked());
    // Never typed: the default point size must also come through the file.
    EXPECT_EQ(control<QLineEdit>(editor.get(), "txtTextPoint")->text(), "12");
}

} // namespace
