/*
 * Filters text that comes in by key press, input-method commit, paste or drop. A key press or
 * commit holding an unstorable character is refused whole, while a paste keeps the storable
 * characters and loses the rest. Each refusal ends in refuse(), which beeps and shows the reason
 * just below the text cursor.
 */
#include "content_box.h"

#include "platform/refusal_tip.h"
#include "platform/text_conversion.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>

namespace mirelle {

namespace {

// Line breaks are kept; the box turns them into its own paragraph ends.
std::optional<QString> refusedTyping(const QString& text) {
    QString t = text;
    // Without this, the text of the Enter key would itself be put to the test.
    t.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    return unstorableReason(t);
}

QString storablePart(const QString& text) {
    QString out;
    for (const QChar c : text) {
        if (c == QLatin1Char('\n') || isStorable(QString(c)))
            out += c;
    }
    return out;
}

} // namespace

ContentBox::ContentBox(QWidget* parent)
    : QPlainTextEdit(parent) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true); // keeps the rest of the window reachable by keyboard
}

void ContentBox::refuse(const QString& reason) {
    QApplication::beep();
    showRefusal(this, reason, viewport()->mapToGlobal(cursorRect().bottomLeft()));
}

void ContentBox::keyPressEvent(QKeyEvent* e) {
    // Ctrl and Alt shortcuts, and keys without text such as the arrows, go straight to the base
    // class.
    if (!e->text().isEmpty() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        if (const auto reason = refusedTyping(e->text())) {
            refuse(*reason);
            e->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(e);
}

void ContentBox::inputMethodEvent(QInputMethodEvent* e) {
    if (!e->commitString().isEmpty()) {
        if (const auto reason = refusedTyping(e->commitString())) {
            refuse(*reason);
            e->accept();
            return;
        }
    }
    QPlainTextEdit::inputMethodEvent(e);
}

bool ContentBox::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasText();
}

void ContentBox::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText())
        return;
    QString text = source->text();
    // CR LF has to be replaced first: taking single CRs first would turn one line break into two.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), '\n');
    const QString kept = storablePart(text);
    insertPlainText(kept);
    // Characters are only ever dropped, so equal lengths mean that nothing was refused.
    if (kept.size() != text.size())
        refuse(*refusedTyping(text)); // after the insertion, so that it points past it
}

} // namespace mirelle
