// Releasing Escape anywhere in an editor and its close box both close it.
#include "editor_test_support.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QSignalSpy>

using namespace mirelle;
using namespace mirelle::test;

namespace {

// One case of the Escape test: the kind of object whose editor is opened, and the object name of
// the control that has the focus when the key goes down.
struct Focus {
    Category category;
    const char* control;
};

class EscapeCloses : public ::testing::TestWithParam<Focus> {};

TEST_P(EscapeCloses, FromAnyControl) {
    Project p;
    const int slot = addObject(p, GetParam().category);
    auto editor = openEditor(p, GetParam().category, slot);
    QSignalSpy finished(editor.get(), &QDialog::finished);
    auto* w = control<QWidget>(editor.get(), GetParam().control);
    w->setFocus();
    // QTest sends a key straight to the widget it is given, without looking for the focus. The
    // test therefore has to find the widget that would really receive it: the focus proxy if there
    // is one, or the line edit inside an editable combo box.
    QWidget* target = w->focusProxy() ? w->focusProxy() : w;
    if (auto* combo = qobject_cast<QComboBox*>(w))
        target = combo->lineEdit();

    QTest::keyPress(target, Qt::Key_Escape);
    EXPECT_TRUE(editor->isVisible()) << "closes on release, not on press";
    QTest::keyRelease(target, Qt::Key_Escape);
    EXPECT_FALSE(editor->isVisible());
    // The count shows that one key stroke ends the dialog once, not once for the press and again
    // for the release.
    EXPECT_EQ(finished.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Controls, EscapeCloses,
                         ::testing::Values(Focus{Category::Images, "txtImageRed"},
                                           Focus{Category::Images, "chkImageBound"},
                                           Focus{Category::Cursors, "cmbCursorImage"},
                                           Focus{Category::Cursors, "optCursorOrient(3)"},
                                           Focus{Category::Texts, "txtTextContent"},
                                           Focus{Category::Fonts, "txtFontPath"},
                                           Focus{Category::SFX, "txtSFXDefaultPan"}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "optCursorOrient(3)" becomes "optCursorOrient3".
                             QString name = info.param.control;
                             return name.remove('(').remove(')').toStdString();
                         });

TEST(Closing, ByTheCloseBox) {
    Project p;
    const int slot = addObject(p, Category::Fonts);
    auto editor = openEditor(p, Category::Fonts, slot);
    QSignalSpy finished(editor.get(), &QDialog::finished);
    EXPECT_TRUE(editor->close());
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(finished.count(), 1);
}

TEST(Closing, OtherKeysDoNotClose) {
    Project p;
    const int slot = addObject(p, Category::Images);
    auto editor = openEditor(p, Category::Images, slot);
    auto* id = control<QLineEdit>(editor.get(), "txtImageID");
    id->setFocus();
    // A dialog commonly takes Return as its default button, so this key is tried from inside a
    // line edit. The editor must still be open after both this and the lone release that follows.
    QTest::keyClick(id, Qt::Key_Return);
    QTest::keyRelease(id, Qt::Key_Escape); // a release without its press
    EXPECT_TRUE(editor->isVisible());
}

} // namespace
