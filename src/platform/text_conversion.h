#pragma once
// The one conversion between the model's 8-bit texts and what the widgets show.

#include <QString>
#include <QValidator>
#include <optional>
#include <string>

namespace mirelle {

QString toDisplay(const std::string& bytes);

// nullopt when the text holds a character the files cannot store.
std::optional<std::string> fromDisplay(const QString& text);

// Whether every character of the text can be stored (and, unless allowed, none is a quote).
bool isStorable(const QString& text, bool allowQuote = false);

// Why the text cannot be stored, naming its first character that cannot be; nullopt when
// every character can (a double quote counts unless allowed).
std::optional<QString> unstorableReason(const QString& text, bool allowQuote = false);

// Refuses, as it is typed, any character the files cannot hold and the double quote, which
// the project file cannot carry inside a text. A box of one line (its parent) also refuses a
// pasted line break, which the engine files could only write as a blank; one that a stored
// text already holds stays until it is deleted. The box says why (refusal_tip.h).
class StorableTextValidator : public QValidator {
    Q_OBJECT
public:
    explicit StorableTextValidator(QObject* parent = nullptr, bool allowQuote = false);
    State validate(QString& input, int& pos) const override;

private:
    bool allowQuote_;
    qsizetype lineBreaks_ = 0; // in the box's text as last accepted
};

} // namespace mirelle
