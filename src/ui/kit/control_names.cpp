/*
 * Settles the spoken names of a window's controls in passes whose order matters. Pickers without a
 * name first get their label's or frame's text. Then the controls reached with Tab are grouped by
 * the name Qt would speak, and those sharing one get their frame's caption in front. Editable
 * pickers hand their final name to their inner text box last. The first NamedComboBox made
 * installs an accessibility factory that reports a picker's current text as its value.
 */
#include "control_names.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QString>
#include <QWidget>

namespace mirelle {

namespace {

QString withoutAccessKey(QString text) {
    // "&Again" reads "Again"; "&&" stands for one "&".
    text.replace(QLatin1String("&&"), QString(QChar(0xfffe)));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(0xfffe), QLatin1Char('&'));
    return text.trimmed();
}

QString frameCaption(const QWidget* control, const QWidget* window) {
    // The nearest titled frame wins; an untitled one is passed over, and the search ends before
    // the window itself.
    for (const QWidget* w = control->parentWidget(); w && w != window; w = w->parentWidget()) {
        if (const auto* frame = qobject_cast<const QGroupBox*>(w);
            frame && !frame->title().isEmpty())
            return withoutAccessKey(frame->title());
    }
    return {};
}

QString labelOf(const QWidget* control, const QWidget* window) {
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->buddy() == control)
            return withoutAccessKey(label->text());
    }
    return {};
}

// Controls a user reaches with Tab; the text box inside a picker is read with its picker.
bool takesFocus(const QWidget* w) {
    // A control with a focus proxy passes its focus on, so the proxy is the one that needs a name.
    if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy())
        return false;
    return !qobject_cast<const QComboBox*>(w->parentWidget()) || !qobject_cast<const QLineEdit*>(w);
}

class PickerInterface : public QAccessibleWidget {
public:
    explicit PickerInterface(QComboBox* box)
        : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        const auto* box = static_cast<const QComboBox*>(widget());
        if (t == QAccessible::Value)
            return box->currentText();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* namedPicker(const QString& className, QObject* object) {
    auto* box = qobject_cast<NamedComboBox*>(object);
    // Null tells Qt to go on to its other factories, as it must for every other kind of widget.
    if (!box || className != QLatin1String(NamedComboBox::staticMetaObject.className()))
        return nullptr;
    return new PickerInterface(box);
}

} // namespace

QString spokenName(QWidget* control) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control);
    return a ? a->text(QAccessible::Name) : QString();
}

NamedComboBox::NamedComboBox(QWidget* parent)
    : QComboBox(parent) {
    // Before Qt makes the box's interface (which it keeps), so that ours is made.
    static const bool pickersNamed = [] {
        QAccessible::installFactory(namedPicker);
        return true;
    }();
    (void)pickersNamed;
}

void nameControls(QWidget* window) {
    // A picker would be read by its value: it gets its label's or its frame's caption.
    for (QComboBox* picker : window->findChildren<QComboBox*>()) {
        if (picker->accessibleName().isEmpty()) {
            QString name = labelOf(picker, window);
            if (name.isEmpty())
                name = frameCaption(picker, window);
            picker->setAccessibleName(name);
        }
    }

    // Grouped before any clash is resolved, so that a new name cannot change which controls count
    // as clashing.
    QMap<QString, QList<QWidget*>> byName;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (takesFocus(w))
            byName[spokenName(w)].append(w);
    }
    for (auto it = byName.cbegin(); it != byName.cend(); ++it) {
        if (it.value().size() < 2 || it.key().isEmpty())
            continue;
        for (QWidget* w : it.value()) {
            const QString frame = frameCaption(w, window);
            // Two "Normal" controls in the frames "Font" and "Style" become "Font: Normal" and
            // "Style: Normal". A control without a titled frame, or already named like its frame,
            // keeps its name.
            if (!frame.isEmpty() && frame != it.key())
                w->setAccessibleName(frame + ": " + it.key());
        }
    }
    for (QComboBox* picker : window->findChildren<QComboBox*>()) {
        if (QLineEdit* edit = picker->lineEdit())
            edit->setAccessibleName(picker->accessibleName());
    }
}

} // namespace mirelle
