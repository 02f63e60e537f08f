#include "text_conversion.h"

#include "model/text_codec.h"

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
    if (!allowQuote && text.contains(QLatin1Char('"')))
        return false;
    return fromDisplay(text).has_value();
}

StorableTextValidator::StorableTextValidator(QObject* parent, bool allowQuote)
    : QValidator(parent)
    , allowQuote_(allowQuote) {}

QValidator::State StorableTextValidator::validate(QString& input, int&) const {
    return isStorable(input, allowQuote_) ? Acceptable : Invalid;
}

} // namespace mirelle
