// The ID box, the content box and the characters the files cannot hold.
#include "editor_test_support.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>

using namespace mirelle;
using namespace mirelle::test;

namespace {

// Types each character as its own key press, also characters no key code names.
void typeCharacters(QWidget* w, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

TEST(IdBox, EmptiedBoxTurnsBackIntoEnterId) {
    Project p;
    const int slot = addObject(p, Category::Images);
    auto editor = openEditor(p, Category::Images, slot);
    auto* id = control<QLineEdit>(editor.get(), "txtImageID");
    typeInto(id, "Sky");
    EXPECT_EQ(p.Images[slot].ID, "Sky");
    typeInto(id, "");
    EXPECT_EQ(id->text(), "Enter_ID");
    EXPECT_EQ(p.Images[slot].ID, "Enter_ID");
}

TEST(IdBox, RefusesQuotesAndCharactersTheFilesCannotHold) {
    Project p;
    const int slot = addObject(p, Category::Music);
    auto editor = openEditor(p, Category::Music, slot);
    auto* id = control<QLineEdit>(editor.get(), "txtMusicID");
    typeInto(id, "");
    id->selectAll();
    typeCharacters(id, QString::fromUtf8("a\"b\u4e2dc\u00e9\u20ac"));
    EXPECT_EQ(id->text(), QString::fromUtf8("abc\u00e9\u20ac"));
    EXPECT_EQ(p.Music[slot].ID, "abc\xe9\x80"); // Windows-1252 bytes
}

TEST(ContentBox, StoresLineBreaksAsCrLfAndRefusesQuotes) {
    Project p;
    const int slot = addObject(p, Category::Texts);
    auto editor = openEditor(p, Category::Texts, slot);
    auto* content = control<QPlainTextEdit>(editor.get(), "txtTextContent");
    content->setFocus();
    typeCharacters(content, QString::fromUtf8("Say \"hi\u4e2d\""));
    QTest::keyClick(content, Qt::Key_Return);
    QTest::keyClicks(content, "there");
    EXPECT_EQ(p.Texts[slot].Content, "Say hi\r\nthere");
    EXPECT_EQ(content->toPlainText(), "Say hi\nthere");
}

TEST(ContentBox, EmptiedContentStoresNullAndReopensAsNull) {
    Project p;
    const int slot = addObject(p, Category::Texts);
    {
        auto editor = openEditor(p, Category::Texts, slot);
        auto* content = control<QPlainTextEdit>(editor.get(), "txtTextContent");
        content->setFocus();
        QTest::keyClicks(content, "ab");
        QTest::keyClick(content, Qt::Key_Backspace);
        QTest::keyClick(content, Qt::Key_Backspace);
        EXPECT_EQ(content->toPlainText(), "");
        EXPECT_EQ(p.Texts[slot].Content, "null");
        editor->close();
    }
    auto editor = openEditor(p, Category::Texts, slot);
    EXPECT_EQ(control<QPlainTextEdit>(editor.get(), "txtTextContent")->toPlainText(), "null");
}

TEST(ContentBox, ShowsStoredLineBreaksAndEveryByte) {
    Project p;
    const int slot = openedObject(p, Category::Texts, "Intro");
    p.Texts[slot].Content = "one\r\ntwo\xa0three";
    auto editor = openEditor(p, Category::Texts, slot);
    auto* content = control<QPlainTextEdit>(editor.get(), "txtTextContent");
    EXPECT_EQ(content->toPlainText().split('\n').size(), 2);
    content->setFocus();
    content->moveCursor(QTextCursor::End);
    QTest::keyClicks(content, "!");
    EXPECT_EQ(p.Texts[slot].Content, "one\r\ntwo\xa0three!");
}

} // namespace
