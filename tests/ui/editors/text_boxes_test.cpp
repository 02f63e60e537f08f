// The ID box, the content box and the characters the files cannot hold.
#include "editor_test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QToolTip>
#include <functional>

using namespace mirelle;
using namespace mirelle::test;

namespace {

// Types each character as its own key press, also characters no key code names.
void typeCharacters(QWidget* w, const QString& text) {
    // A QChar is one UTF-16 unit, so a character outside the basic plane would arrive as two
    // halves. The text carried by the event is what gets typed; the key code says nothing about
    // it.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        // The release is sent as well, since the note about a refused character has to survive it.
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
    // The placeholder is real text, put into both the box and the record, so an emptied ID is
    // never stored as empty.
    EXPECT_EQ(id->text(), "Enter_ID");
    EXPECT_EQ(p.Images[slot].ID, "Enter_ID");
}

TEST(IdBox, RefusesQuotesAndCharactersTheFilesCannotHold) {
    Project p;
    const int slot = addObject(p, Category::Music);
    auto editor = openEditor(p, Category::Music, slot);
    auto* id = control<QLineEdit>(editor.get(), "txtMusicID");
    typeInto(id, "");
    // Emptying the box has just brought Enter_ID back, so it is selected for the first typed
    // character to replace it.
    id->selectAll();
    typeCharacters(id, QString::fromUtf8("a\"b\u4e2dc\u00e9\u20ac"));
    EXPECT_EQ(id->text(), QString::fromUtf8("abc\u00e9\u20ac"));
    EXPECT_EQ(p.Music[slot].ID, "abc\xe9\x80"); // Windows-1252 bytes
}

TEST(IdBox, RefusesAPastedLineBreakButLetsAStoredOneBeEdited) {
    Project p;
    const int slot = addObject(p, Category::Music);
    auto editor = openEditor(p, Category::Music, slot);
    auto* id = control<QLineEdit>(editor.get(), "txtMusicID");
    typeInto(id, "Theme");
    // A line feed, a CR LF pair and a lone carriage return are each tried. The paste is refused as
    // a whole: not even "Hall" gets in.
    for (const char* pasted : {"Hall\nway", "Hall\r\nway", "\r"}) {
        QApplication::clipboard()->setText(pasted);
        // With the cursor at the end and nothing selected, an accepted paste would show up behind
        // "Theme".
        id->end(false);
        id->paste();
        EXPECT_EQ(id->text(), "Theme") << pasted;
    }
    EXPECT_EQ(p.Music[slot].ID, "Theme");

    // A hand-edited project file may hold one: the box shows it and can still be edited.
    p.Music[slot].ID = "Hall\nway";
    editor = openEditor(p, Category::Music, slot);
    // The earlier pointer belonged to the editor just replaced, so the box has to be looked up
    // again.
    id = control<QLineEdit>(editor.get(), "txtMusicID");
    id->setFocus();
    id->end(false);
    // The text left after deleting the y still contains the line break, so the edit passes only if
    // a break that was already there is tolerated.
    QTest::keyClick(id, Qt::Key_Backspace);
    EXPECT_EQ(p.Music[slot].ID, "Hall\nwa");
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
    // One Return is stored as two characters, while the box itself reports a single line feed.
    EXPECT_EQ(p.Texts[slot].Content, "Say hi\r\nthere");
    EXPECT_EQ(content->toPlainText(), "Say hi\nthere");
}

TEST(ContentBox, EmptiedContentStoresNullAndReopensAsNull) {
    Project p;
    const int slot = addObject(p, Category::Texts);
    {
        // The scope ends the first editor before the second opens, so the second can show only
        // what the record holds.
        auto editor = openEditor(p, Category::Texts, slot);
        auto* content = control<QPlainTextEdit>(editor.get(), "txtTextContent");
        content->setFocus();
        QTest::keyClicks(content, "ab");
        QTest::keyClick(content, Qt::Key_Backspace);
        QTest::keyClick(content, Qt::Key_Backspace);
        // Unlike an ID box, this one stays empty on screen while the record already says "null";
        // the word appears only on reopening.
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
    // The hex escape ends at the t, which is no hex digit, so this is the byte A0, a no-break
    // space. Qt's toPlainText turns that into an ordinary space, so storing its result would lose
    // the byte.
    p.Texts[slot].Content = "one\r\ntwo\xa0three";
    auto editor = openEditor(p, Category::Texts, slot);
    auto* content = control<QPlainTextEdit>(editor.get(), "txtTextContent");
    EXPECT_EQ(content->toPlainText().split('\n').size(), 2);
    content->setFocus();
    content->moveCursor(QTextCursor::End);
    // Typing one character makes the editor store the content again, which is when the CR LF and
    // the A0 byte could get lost.
    QTest::keyClicks(content, "!");
    EXPECT_EQ(p.Texts[slot].Content, "one\r\ntwo\xa0three!");
}

// The note a refused character shows; empty when none is showing.
QString shownRefusal() {
    // Qt shows one tooltip at a time for the whole application, so this reads the latest note
    // whichever box it belongs to.
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// A refused character leaves the box as it was and says at the box which character it was
// and why; the note outlasts the release of the key.
TEST(Refusals, SayWhichCharacterCannotBeStoredAndWhy) {
    Project p;
    const int text = addObject(p, Category::Texts);
    auto editor = openEditor(p, Category::Texts, text);
    const int image = addObject(p, Category::Images);
    auto imageEditor = openEditor(p, Category::Images, image);
    // Pairs each box with a reader for its text and one for its record, so one loop can check line
    // edits and the multi-line box alike.
    struct Box {
        QWidget* widget;
        std::function<QString()> shown;
        std::function<std::string()> stored;
    };
    auto* id = control<QLineEdit>(editor.get(), "txtTextID");
    auto* font = control<QComboBox>(editor.get(), "cmbTextFontID")->lineEdit();
    auto* path = control<QLineEdit>(imageEditor.get(), "txtImagePath");
    auto* content = control<QPlainTextEdit>(editor.get(), "txtTextContent");
    const Box boxes[] = {
        {id, [id] { return id->text(); }, [&] { return p.Texts[text].ID; }},
        {font, [font] { return font->text(); }, [&] { return p.Texts[text].FontID; }},
        {path, [path] { return path->text(); }, [&] { return p.Images[image].Path; }},
        {content, [content] { return content->toPlainText(); },
         [&] { return p.Texts[text].Content; }},
    };
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.widget->objectName().toStdString());
        if (auto* line = qobject_cast<QLineEdit*>(b.widget))
            line->clear();
        else
            content->clear();
        b.widget->setFocus();
        // "World" is typed after the refused quote, so the note must also outlast characters that
        // are accepted.
        typeCharacters(b.widget, "Hello \"World");
        EXPECT_NE(shownRefusal().indexOf("double quote (\")"), -1) << shownRefusal().toStdString();
        // Three refusals in a row; the note must name the last character, so each refusal replaces
        // the note before it.
        typeCharacters(b.widget, QString::fromUtf8("\"\u65e5\u672c"));
        EXPECT_NE(shownRefusal().indexOf(QString::fromUtf8("\"\u672c\" cannot be stored")), -1)
            << shownRefusal().toStdString();
        EXPECT_EQ(b.shown(), "Hello World");
        EXPECT_EQ(b.stored(), "Hello World");
    }

    // Pasted: a line box takes nothing of the text, the content box what it can hold.
    id->setText("Sky");
    // The x could be stored, but it is refused along with the character before it.
    id->insert(QString::fromUtf8("\u65e5x"));
    EXPECT_EQ(id->text(), "Sky");
    EXPECT_NE(shownRefusal().indexOf(QString::fromUtf8("\u65e5")), -1);
    content->clear();
    content->setFocus();
    QApplication::clipboard()->setText(QString::fromUtf8("a\"b\u00e9"));
    content->paste();
    EXPECT_EQ(content->toPlainText(), QString::fromUtf8("ab\u00e9"));
    EXPECT_NE(shownRefusal().indexOf("double quote"), -1);

    // It goes when the box loses the focus.
    editor->activateWindow();
    // Focus changes reach the boxes only in the active window, and the image editor was opened
    // after this one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    content->setFocus();
    typeCharacters(content, "\"");
    // Makes sure a note is showing, or its absence after the focus moves would prove nothing.
    EXPECT_FALSE(shownRefusal().isEmpty());
    id->setFocus();
    EXPECT_TRUE(shownRefusal().isEmpty());
}

} // namespace
