#pragma once
// Opening editors on a small project, as the main window does, and finding their controls.

#include "model/defaults.h"
#include "model/object_lists.h"
#include "model/project_model.h"
#include "model/scripted_prompts.h"
#include "ui/editors/editor_registry.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace mirelle::test {

// Add Object: the new object's slot.
inline int addObject(Project& p, Category c) {
    const auto pos = addNewObject(p, c);
    EXPECT_TRUE(pos.has_value());
    return p.list(c).at(*pos).slot;
}

// An object that has been opened once and renamed.
inline int openedObject(Project& p, Category c, const std::string& id) {
    const int slot = addObject(p, c);
    openForEditing(p, c, slot);
    headerOf(p, c, slot).ID = id;
    p.list(c).back().text = id;
    return slot;
}

inline int boundImage(Project& p, const std::string& id, Int16 bound = 1) {
    const int slot = openedObject(p, Category::Images, id);
    p.Images[slot].Bound = bound;
    return slot;
}

// Answers for editors whose test does not look at what they tell the user.
inline ScriptedPrompts& unheededPrompts() {
    static ScriptedPrompts prompts;
    return prompts;
}

// The category's editor on the slot, shown (not modal, so the test goes on).
inline std::unique_ptr<QDialog> openEditor(Project& p, Category c, int slot,
                                           Prompts& prompts = unheededPrompts()) {
    p.EditIndex = static_cast<Int16>(slot);
    auto editor = createEditor(c, p, prompts, nullptr);
    EXPECT_NE(editor, nullptr);
    if (editor)
        editor->show();
    return editor;
}

template <class W> W* control(QWidget* window, const QString& name) {
    W* w = window->findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

// Clicks the button that opens an editor modal (Edit Properties) and, once the editor runs,
// lets `edit` work in it; the editor is closed afterwards if `edit` left it open.
inline void editInModal(QAbstractButton* opener, const std::function<void(QDialog*)>& edit) {
    bool ran = false;
    QTimer timer; // gone with this call, so it never fires into a later test
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* editor = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(editor, nullptr);
        edit(editor);
        ran = true;
        if (editor->isVisible()) // a failed step above must not leave the test blocked
            editor->reject();
    });
    timer.start(0);
    opener->click();
    EXPECT_TRUE(ran);
}

// What a screen reader reads out as the control's name.
inline QString accessibleName(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

// The texts of a list's entries, top to bottom.
inline std::vector<std::string> entryTexts(const QListWidget* list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list->count(); ++i)
        texts.push_back(list->item(i)->text().toStdString());
    return texts;
}

// The texts of a drop-down's items, top to bottom.
inline QStringList items(const QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// Which of the window's buttons are enabled, as their marks in order with '.' for each one
// disabled: "+-.." for "+" and "-" of "+", "-", "Up", "Dw".
inline std::string enabledMarks(QWidget* window,
                                std::initializer_list<std::pair<const char*, char>> buttons) {
    std::string marks;
    for (const auto& [name, mark] : buttons)
        marks += control<QPushButton>(window, name)->isEnabled() ? mark : '.';
    return marks;
}

// Replaces the box's text by typing, as a user who selects all and types over it.
inline void typeInto(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
    else
        QTest::keyClicks(box, text);
}

} // namespace mirelle::test
