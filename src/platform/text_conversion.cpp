/*
 * Converts between the model's bytes and QString by way of UTF-8, and keeps unstorable text out of
 * edit boxes. unstorableReason() is the shared test: isStorable() reduces it to yes or no, and the
 * validator shows its reason at the box.
 */
#include "text_conversion.h"

#include "model/text_codec.h"
#include "refusal_tip.h"

#include <QLineEdit>
#include <QWidget>

namespace mirelle {

QString toDisplay(const std::string& bytes) {
    const std::string utf8 = bytesToUtf8(bytes);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::optional<std::string> fromDisplay(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return utf8ToBytes(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

bool isStorable(const QString& text, bool allowQuote) {
    return !unstorableReason(text, allowQuote);
}

std::optional<QString> unstorableReason(const QString& text, bool allowQuote) {
    // Goes by code points, so a character stored as two UTF-16 surrogates is tested and named as
    // one.
    for (const char32_t cp : text.toUcs4()) {
        if (cp == U'"' && !allowQuote)
            return QStringLiteral("The double quote (\") cannot be stored: the project file "
                                  "ends a text at it.");
        if (!byteOfCodepoint(cp))
            return QStringLiteral("\"%1\" cannot be stored: the project files hold only "
                                  "Western European characters (Windows-1252).")
                .arg(QString::fromUcs4(&cp, 1));
    }
    return std::nullopt;
}

namespace {

qsizetype lineBreaks(const QString& text) {
    // A CR LF pair counts as two, on both sides of the comparison in validate().
    return text.count(QLatin1Char('\n')) + text.count(QLatin1Char('\r'));
}

} // namespace

StorableTextValidator::StorableTextValidator(QObject* parent, bool allowQuote)
    : QValidator(parent)
    , allowQuote_(allowQuote) {
    if (auto* box = qobject_cast<QLineEdit*>(parent)) {
        lineBreaks_ = lineBreaks(box->text());
        connect(box, &QLineEdit::textChanged, this,
                [this](const QString& text) { lineBreaks_ = lineBreaks(text); });
    }
}

QValidator::State StorableTextValidator::validate(QString& input, int&) const {
    auto reason = unstorableReason(input, allowQuote_);
    // If the box holds one break, edits that keep it pass and a second is refused. Once it is
    // deleted the count falls to 0, and pasting it back is refused.
    if (!reason && lineBreaks(input) > lineBreaks_)
        reason = QStringLiteral("A line break cannot be stored: the box holds one line.");
    if (!reason)
        return Acceptable;
    if (auto* box = qobject_cast<QWidget*>(parent()))
        showRefusal(box, *reason);
    return Invalid;
}

} // namespace mirelle
