// Reference pickers: candidates from the main window's lists, typed text stored as typed,
// "null" shown as an empty box.
#include "editor_test_support.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>

using namespace mirelle;
using namespace mirelle::test;

namespace {

// Mixes objects the pickers must offer with ones they must leave out. Of five images only "Zeta",
// "Alpha" and the second "Zeta" qualify, and of three fonts only "Serif" and "Mono". The expected
// lists below depend on the order in which SetUp adds them.
class Pickers : public ::testing::Test {
protected:
    void SetUp() override {
        boundImage(p, "Zeta");
        addObject(p, Category::Images); // never opened
        // Opened and named, but with 0 as its bound value, which alone keeps it out of the
        // pickers.
        boundImage(p, "Loose", 0);
        boundImage(p, "Alpha");
        boundImage(p, "Zeta"); // a second image of the same name
        openedObject(p, Category::Fonts, "Serif");
        addObject(p, Category::Fonts); // never opened
        openedObject(p, Category::Fonts, "Mono");
        // The cursor and the text are only added here; the tests open them.
        cursor = addObject(p, Category::Cursors);
        text = addObject(p, Category::Texts);
    }
    Project p;
    int cursor = 0;
    int text = 0;
};

// Two images named "Zeta" give two entries: candidates are neither sorted nor merged. The text and
// cursor editors must offer the same images.
TEST_F(Pickers, OfferOpenedObjectsInListOrder) {
    auto editor = openEditor(p, Category::Texts, text);
    EXPECT_EQ(items(control<QComboBox>(editor.get(), "cmbTextFontID")),
              (QStringList{"Serif", "Mono"}));
    EXPECT_EQ(items(control<QComboBox>(editor.get(), "cmbTextSelect")),
              (QStringList{"Zeta", "Alpha", "Zeta"}));
    auto cursorEditor = openEditor(p, Category::Cursors, cursor);
    EXPECT_EQ(items(control<QComboBox>(cursorEditor.get(), "cmbCursorImage")),
              (QStringList{"Zeta", "Alpha", "Zeta"}));
}

TEST_F(Pickers, KeepTheStoredReferenceWhenFilled) {
    // Opened once before the references are set, so that the editor below meets an object that has
    // already been opened.
    openForEditing(p, Category::Texts, text);
    p.Texts[text].FontID = "Mono";
    // Matches no candidate, yet it must be shown and kept, not cleared or replaced by the first
    // entry.
    p.Texts[text].Select = "Gone"; // names no image
    auto editor = openEditor(p, Category::Texts, text);
    EXPECT_EQ(control<QComboBox>(editor.get(), "cmbTextFontID")->currentText(), "Mono");
    EXPECT_EQ(control<QComboBox>(editor.get(), "cmbTextSelect")->currentText(), "Gone");
    EXPECT_EQ(p.Texts[text].FontID, "Mono");
    EXPECT_EQ(p.Texts[text].Select, "Gone");
}

TEST_F(Pickers, StoreTypedTextAndNullForNothing) {
    auto editor = openEditor(p, Category::Cursors, cursor);
    auto* box = control<QComboBox>(editor.get(), "cmbCursorImage");
    typeInto(box->lineEdit(), "Nowhere");
    EXPECT_EQ(p.Cursors[cursor].Image, "Nowhere");
    // An emptied picker stores the word "null", not an empty string.
    typeInto(box->lineEdit(), "");
    EXPECT_EQ(p.Cursors[cursor].Image, "null");
    // Typing the word itself empties the box at once, while the record keeps "null".
    typeInto(box->lineEdit(), "null");
    EXPECT_EQ(box->currentText(), "");
    EXPECT_EQ(p.Cursors[cursor].Image, "null");
    EXPECT_EQ(box->count(), 3); // typing never adds candidates
}

TEST_F(Pickers, StoreAPickedCandidate) {
    auto editor = openEditor(p, Category::Texts, text);
    auto* box = control<QComboBox>(editor.get(), "cmbTextFontID");
    box->setFocus();
    // Starting with no candidate chosen, the first Down lands on entry 0 and the second on entry
    // 1. Each key press stores its candidate while the editor is still open.
    QTest::keyClick(box, Qt::Key_Down); // the first candidate
    EXPECT_EQ(p.Texts[text].FontID, "Serif");
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(p.Texts[text].FontID, "Mono");
}

// Typing narrows the candidates to those holding the text anywhere, case ignored; a picked one
// is stored as it is spelled, a typed text as it was typed, Enter too.
TEST_F(Pickers, NarrowAsTypedAndStoreByTheSameRule) {
    auto editor = openEditor(p, Category::Cursors, cursor);
    auto* box = control<QComboBox>(editor.get(), "cmbCursorImage");
    box->setFocus();
    QCompleter* narrowing = box->completer();
    ASSERT_NE(narrowing, nullptr);
    const auto offered = [narrowing] {
        QStringList out;
        for (int row = 0; row < narrowing->completionModel()->rowCount(); ++row)
            out << narrowing->completionModel()->index(row, 0).data().toString();
        return out;
    };
    QTest::keyClicks(box->lineEdit(), "ET");
    EXPECT_EQ(offered(), (QStringList{"Zeta", "Zeta"})); // in the middle, case ignored
    EXPECT_TRUE(narrowing->popup()->isVisible());
    EXPECT_EQ(p.Cursors[cursor].Image, "ET"); // typed text is stored as typed
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(p.Cursors[cursor].Image, "ET"); // Enter does not take a candidate's spelling
    EXPECT_EQ(box->count(), 3);

    box->lineEdit()->clear();
    QTest::keyClicks(box->lineEdit(), "lph");
    EXPECT_EQ(offered(), QStringList{"Alpha"});
    QTest::keyClick(narrowing->popup(), Qt::Key_Down);
    QTest::keyClick(narrowing->popup(), Qt::Key_Return);
    EXPECT_EQ(box->currentText(), "Alpha");
    EXPECT_EQ(p.Cursors[cursor].Image, "Alpha");

    box->lineEdit()->clear();
    QTest::keyClicks(box->lineEdit(), "qq");
    EXPECT_TRUE(offered().isEmpty());
    EXPECT_FALSE(narrowing->popup()->isVisible());
    EXPECT_EQ(p.Cursors[cursor].Image, "qq");
}

TEST_F(Pickers, ShowStoredNullAsEmpty) {
    openForEditing(p, Category::Cursors, cursor);
    p.Cursors[cursor].Image = "null";
    auto editor = openEditor(p, Category::Cursors, cursor);
    EXPECT_EQ(control<QComboBox>(editor.get(), "cmbCursorImage")->currentText(), "");
    // Showing "null" as an empty box must not store the empty text.
    EXPECT_EQ(p.Cursors[cursor].Image, "null");
}

// The path is a plain line edit, not a picker, but it treats "null" the same way: a newly opened
// font shows an empty path, and typing the word clears the box.
TEST(PathBoxes, ShowNullAsEmptyAndStoreNullForNothing) {
    Project p;
    const int slot = addObject(p, Category::Fonts);
    auto editor = openEditor(p, Category::Fonts, slot);
    auto* path = control<QLineEdit>(editor.get(), "txtFontPath");
    EXPECT_EQ(path->text(), "");
    typeInto(path, "fonts/serif.ttf");
    EXPECT_EQ(p.Fonts[slot].Path, "fonts/serif.ttf");
    typeInto(path, "null");
    EXPECT_EQ(path->text(), "");
    EXPECT_EQ(p.Fonts[slot].Path, "null");
}

// A picker whose text names none of the objects it offers is marked, and says what it misses.
TEST_F(Pickers, MarkATextThatNamesNothingOfTheirCategory) {
    struct Case {
        const char* box;
        std::string stored;
        const char* tip; // empty: not marked
    };
    const Case cases[] = {
        {"cmbTextFontID", "Mono", ""},
        {"cmbTextFontID", "Courier", "names no font"},
        {"cmbTextFontID", "null", ""}, // an empty box names nothing
        {"cmbTextSelect", "Alpha", ""},
        {"cmbTextSelect", "Loose", "names no bound image"}, // there, but not bound
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.stored);
        TextRec& r = p.Texts[text];
        openForEditing(p, Category::Texts, text);
        (std::string(c.box) == "cmbTextFontID" ? r.FontID : r.Select) = c.stored;
        auto editor = openEditor(p, Category::Texts, text);
        auto* box = control<QComboBox>(editor.get(), c.box);
        auto* mark = box->lineEdit()->findChild<QAction*>(QString(c.box) + "Unknown");
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->isVisible(), *c.tip != 0);
        EXPECT_EQ(box->toolTip().toStdString(), c.tip);
        EXPECT_EQ(box->accessibleDescription().toStdString(), c.tip);
    }

    // Typing follows the mark: a name of the list takes it away, a misspelling brings it back.
    auto editor = openEditor(p, Category::Texts, text);
    auto* font = control<QComboBox>(editor.get(), "cmbTextFontID");
    font->lineEdit()->setText("Serif");
    EXPECT_TRUE(font->toolTip().isEmpty());
    font->lineEdit()->setText("Seri");
    EXPECT_EQ(font->toolTip(), "names no font");
}

} // namespace
