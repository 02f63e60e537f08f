/*
 * Creates the controls of one editor frame and lays them out in a grid. Each bound control follows
 * the same path: it is created as a child of the frame, given its object name, bound to a field of
 * the record, and its loader is registered with the window, which can then fill it from the field.
 * The fields are held by reference, so the record must stay in place while the window is open.
 * row_ and column_ mark the cell for the next control.
 */
#include "editor_frame.h"

#include "content_box.h"
#include "editor_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace mirelle {

namespace {

// Wide enough for the characters a box takes, and never narrower than a few digits.
int boxWidth(const QWidget* box, int chars) {
    // Two characters are added as room to spare: a box for 1 character is raised to 4 and gets the
    // width of 6 zeros, one for 6 gets the width of 8.
    const int shown = std::max(chars, 4);
    return box->fontMetrics().horizontalAdvance(QString(shown + 2, QLatin1Char('0')));
}

} // namespace

EditorFrame::EditorFrame(EditorWindow& window, const QString& objectName, const QString& caption)
    : QGroupBox(caption, &window)
    , window_(window)
    , grid_(new QGridLayout(this)) {
    setObjectName(objectName);
}

// Later controls continue downwards from this cell in the same column, until at() is called again.
EditorFrame& EditorFrame::at(int row, int column) {
    row_ = row;
    column_ = column;
    return *this;
}

// A label takes the current column and pushes its control one to the right, so at (0, 0) the label
// lands in column 0 and the box in column 1. Only the local column moves: the next row starts at
// column_ again. A control without a label sits in column_ itself.
void EditorFrame::place(QWidget* control, const QString& label) {
    int column = column_;
    if (!label.isEmpty()) {
        auto* l = new QLabel(label, this);
        l->setBuddy(control);
        grid_->addWidget(l, row_, column++);
    }
    grid_->addWidget(control, row_, column);
    ++row_;
}

QLineEdit* EditorFrame::textBox(const QString& objectName) {
    auto* box = new QLineEdit(this);
    box->setObjectName(objectName);
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QString(28, QLatin1Char('x'))));
    return box;
}

QLineEdit* EditorFrame::idBox(const QString& objectName, std::string& field) {
    QLineEdit* box = textBox(objectName);
    // The binding returns the loader, and the window keeps it under the box as its key.
    window_.addLoader(box, bindIdBox(box, field));
    place(box);
    return box;
}

QLineEdit* EditorFrame::pathBox(const QString& objectName, std::string& field) {
    QLineEdit* box = textBox(objectName);
    window_.addLoader(box, bindPathBox(box, field));
    place(box);
    return box;
}

QComboBox* EditorFrame::picker(const QString& objectName, std::string& field, Category source,
                               CandidateFilter filter) {
    auto* box = new QComboBox(this);
    box->setObjectName(objectName);
    window_.addLoader(box, bindPicker(box, field, window_.project(), source, filter));
    place(box);
    return box;
}

QLineEdit* EditorFrame::numberBox(const QString& objectName, const QString& label, Int16& field,
                                  const NumberBoxRule& rule) {
    auto* box = new QLineEdit(this);
    box->setObjectName(objectName);
    // A rule without a character limit (maxChars 0) is given the width of a box for 6 characters;
    // this affects the width only, not what may be typed.
    box->setFixedWidth(boxWidth(box, rule.maxChars > 0 ? rule.maxChars : 6));
    window_.addLoader(box, bindNumberBox(box, field, rule));
    place(box, label);
    return box;
}

QCheckBox* EditorFrame::checkBox(const QString& objectName, const QString& caption, Int16& field) {
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(objectName);
    window_.addLoader(box, bindCheckBox(box, field));
    place(box);
    return box;
}

// Each option gets a row of its own, and the pairs of button and value go to bindOptions together.
// The loader is registered under the group, not under the single buttons, so the options are
// loaded as one control.
QButtonGroup* EditorFrame::options(Int16& field, std::initializer_list<Option> options) {
    auto* group = new QButtonGroup(this);
    std::vector<OptionValue> values;
    for (const Option& o : options) {
        auto* option = new QRadioButton(o.caption, this);
        option->setObjectName(o.objectName);
        place(option);
        values.push_back({option, o.value});
    }
    window_.addLoader(group, bindOptions(group, field, values));
    return group;
}

QPlainTextEdit* EditorFrame::contentBox(const QString& objectName, std::string& field) {
    auto* box = new ContentBox(this);
    box->setObjectName(objectName);
    const int lines = 5;
    // A minimum size only, 36 letters wide and five lines high, so the layout may still make the
    // box larger.
    box->setMinimumSize(box->fontMetrics().horizontalAdvance(QString(36, QLatin1Char('x'))),
                        box->fontMetrics().lineSpacing() * lines);
    window_.addLoader(box, bindContentBox(box, field));
    place(box);
    return box;
}

// Plain text with no field behind it: no loader is registered, but it takes up a row like a
// control.
QLabel* EditorFrame::label(const QString& text) {
    auto* l = new QLabel(text, this);
    grid_->addWidget(l, row_, column_);
    ++row_;
    return l;
}

} // namespace mirelle
