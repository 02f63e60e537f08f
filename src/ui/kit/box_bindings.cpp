#include "box_bindings.h"

#include "model/check_value.h"
#include "model/number_form.h"
#include "platform/refusal_tip.h"
#include "platform/text_conversion.h"

#include <QAbstractItemView>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QTextDocument>
#include <algorithm>
#include <optional>

namespace mirelle {

namespace {

// Limits what can be typed, not what the program puts into the box: a stored value longer
// than the limit is shown whole and can still be shortened.
class LengthLimit final : public QValidator {
public:
    LengthLimit(QLineEdit* box, int maxChars)
        : QValidator(box)
        , max_(maxChars)
        , last_(box->text().size()) {
        connect(box, &QLineEdit::textChanged, this,
                [this](const QString& text) { last_ = text.size(); });
    }

    State validate(QString& input, int&) const override {
        return input.size() > max_ && input.size() > last_ ? Invalid : Acceptable;
    }

private:
    int max_;
    qsizetype last_;
};

// A change rule of a line box: stores what it must and returns the text the box must show
// instead, if any.
using LineRule = std::function<std::optional<QString>(const QString&)>;

// Runs the rule on every change of the box, by the user or the program. Setting the shown
// text runs the rule again, which the rules' results leave as it is. The text a rule puts
// back into an emptied box ("0", "12", "Enter_ID") is selected, so that the next keystroke
// replaces it instead of adding to it.
Loader bindLine(QLineEdit* box, LineRule rule, std::function<QString()> display) {
    QObject::connect(box, &QLineEdit::textChanged, box, [box, rule](const QString& text) {
        const auto shown = rule(text);
        if (!shown)
            return;
        box->setText(*shown);
        const bool emptied =
            std::all_of(text.begin(), text.end(), [](QChar c) { return c == ' ' || c == '\t'; });
        if (emptied)
            box->selectAll();
    });
    return [box, rule, display] {
        const QString text = display();
        if (box->text() != text)
            box->setText(text);
        else if (const auto shown = rule(text))
            box->setText(*shown);
    };
}

std::optional<QString> shownText(const std::optional<std::string>& shown) {
    if (!shown)
        return std::nullopt;
    return toDisplay(*shown);
}

// Applies a text rule to the box's text as stored bytes.
template <class Rule> LineRule textRule(std::string& field, Rule rule) {
    return [&field, rule](const QString& text) -> std::optional<QString> {
        const auto bytes = fromDisplay(text);
        if (!bytes) // cannot happen through the validator; never store a mangled text
            return std::nullopt;
        const TextBoxOutcome out = rule(*bytes);
        field = out.stored;
        return shownText(out.shown);
    };
}

template <class Int>
Loader bindNumber(QLineEdit* box, std::function<Int&()> field, const NumberBoxRule& rule) {
    if (rule.maxChars > 0) {
        box->setValidator(new LengthLimit(box, rule.maxChars));
        box->setMaxLength(rule.maxChars);
        // The box reports its limit; once a longer stored value has been shortened to fit,
        // the limit applies again.
        QObject::connect(box, &QLineEdit::textChanged, box, [box, max = rule.maxChars] {
            if (box->maxLength() > max && box->text().size() <= max)
                box->setMaxLength(max);
        });
    }
    auto display = [field] { return QString::fromStdString(plainForm(field())); };
    // When the editing ends, the box shows what it stored: "12ab" and "abc" turn into the
    // numbers they were read as, so that the box never shows one value and stores another.
    QObject::connect(box, &QLineEdit::editingFinished, box, [box, field, rule] {
        const std::string stored = plainForm(field());
        const QString shown = QString::fromStdString(
            numberBoxChange(stored, rule).shown.value_or(stored)); // none shows as empty
        if (box->text() != shown)
            box->setText(shown);
    });
    Loader load = bindLine(
        box,
        [field, rule](const QString& text) {
            const QByteArray utf8 = text.toUtf8();
            const NumberBoxOutcome out =
                numberBoxChange(std::string_view(utf8.constData(), utf8.size()), rule);
            field() = static_cast<Int>(out.value);
            return shownText(out.shown);
        },
        display);
    if (rule.maxChars <= 0)
        return load;
    // A stored value longer than the limit (from a file) is shown whole, not cut.
    return [box, load, display, max = rule.maxChars] {
        box->setMaxLength(std::max<int>(max, static_cast<int>(display().size())));
        load();
    };
}

void refuseUnstorable(QLineEdit* box) {
    box->setValidator(new StorableTextValidator(box));
}

// The storable-text check and a rule of the record's own on what may be typed.
class RefusingValidator final : public StorableTextValidator {
public:
    RefusingValidator(QLineEdit* box, std::function<std::optional<QString>(const QString&)> refusal)
        : StorableTextValidator(box)
        , box_(box)
        , refusal_(std::move(refusal)) {}

    State validate(QString& input, int& pos) const override {
        const State state = StorableTextValidator::validate(input, pos);
        if (state == Invalid || !refusal_)
            return state;
        const auto reason = refusal_(input);
        if (!reason)
            return state;
        showRefusal(box_, *reason);
        return Invalid;
    }

private:
    QLineEdit* box_;
    std::function<std::optional<QString>(const QString&)> refusal_;
};

// Selects the first option of the value, or none when no option has it (or there is no
// value): clearing every option of an exclusive group needs it non-exclusive for a moment.
// No option reports the change.
void selectValue(QButtonGroup* group, const std::vector<OptionValue>& options,
                 std::optional<Int16> value) {
    const QRadioButton* match = nullptr;
    for (const OptionValue& o : options) {
        if (value && o.value == *value && !match)
            match = o.option;
    }
    const QSignalBlocker block(group);
    group->setExclusive(false);
    for (const OptionValue& o : options) {
        const QSignalBlocker blockOption(o.option);
        o.option->setChecked(o.option == match);
    }
    group->setExclusive(true);
}

} // namespace

Loader bindIdBox(QLineEdit* box, std::string& field) {
    return bindNeverEmptyBox(box, field, EmptiedID);
}

Loader bindNeverEmptyBox(QLineEdit* box, std::string& field, std::string whenEmpty) {
    refuseUnstorable(box);
    const auto rule = [whenEmpty](std::string_view text) {
        return neverEmptyBoxChange(text, whenEmpty);
    };
    return bindLine(box, textRule(field, rule), [&field] { return toDisplay(field); });
}

Loader bindIdBox(QLineEdit* box, std::string& field, IdRule rule) {
    box->setValidator(new RefusingValidator(box, std::move(rule.refusal)));
    return bindLine(box, textRule(field, std::move(rule.change)),
                    [&field] { return toDisplay(field); });
}

Loader bindPathBox(QLineEdit* box, std::string& field) {
    refuseUnstorable(box);
    return bindLine(box, textRule(field, referenceBoxChange),
                    [&field] { return toDisplay(field); });
}

void narrowWhileTyping(QComboBox* box) {
    // The candidates holding what was typed (any part, case ignored), in a list under the box;
    // the text stays as typed until one is chosen. The completer itself matches by case, as
    // the box does without one: Enter keeps a typed "door" rather than taking "Door".
    auto* seen = new QSortFilterProxyModel(box);
    seen->setSourceModel(box->model());
    seen->setFilterCaseSensitivity(Qt::CaseInsensitive);
    auto* narrowing = new QCompleter(seen, box);
    narrowing->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    narrowing->setCaseSensitivity(Qt::CaseSensitive);
    box->setCompleter(narrowing);
    QObject::connect(box->lineEdit(), &QLineEdit::textEdited, seen,
                     [seen, narrowing](const QString& text) {
                         seen->setFilterFixedString(text);
                         if (text.isEmpty() || seen->rowCount() == 0)
                             narrowing->popup()->hide();
                         else
                             narrowing->complete();
                     });
}

Loader bindPicker(QComboBox* box, std::string& field, const Project& p, Category source,
                  CandidateFilter filter) {
    return bindPicker(box, field, [&p, source, filter] { return candidateIDs(p, source, filter); });
}

Loader bindPicker(QComboBox* box, std::string& field, Candidates candidates) {
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert); // Enter must not add the typed text as a candidate
    narrowWhileTyping(box);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(18);
    QLineEdit* edit = box->lineEdit();
    refuseUnstorable(edit);
    const Loader loadText =
        bindLine(edit, textRule(field, referenceBoxChange), [&field] { return toDisplay(field); });
    QObject::connect(box, &QComboBox::activated, box, [box, &field] {
        if (const auto bytes = fromDisplay(box->currentText()))
            field = referenceBoxChange(*bytes).stored;
    });
    return [box, loadText, candidates] {
        loadText();
        // Filling the list would select its first entry; the box keeps the stored text.
        const QSignalBlocker block(box);
        const QSignalBlocker blockEdit(box->lineEdit());
        const QString text = box->currentText();
        box->clear();
        for (const std::string& id : candidates())
            box->addItem(toDisplay(id));
        box->setCurrentIndex(-1);
        box->setEditText(text);
    };
}

Loader markUnknownNames(QComboBox* box, const QString& noun) {
    QLineEdit* edit = box->lineEdit();
    QAction* mark = edit->addAction(box->style()->standardIcon(QStyle::SP_MessageBoxWarning),
                                    QLineEdit::TrailingPosition);
    mark->setObjectName(box->objectName() + "Unknown");
    mark->setVisible(false);
    const auto update = [box, mark, noun] {
        const QString text = box->currentText();
        const bool unknown =
            !text.isEmpty() && box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0;
        const QString tip = unknown ? "names no " + noun : QString();
        mark->setVisible(unknown);
        mark->setToolTip(tip);
        box->setToolTip(tip);
        box->setAccessibleDescription(tip);
    };
    QObject::connect(edit, &QLineEdit::textChanged, box, update);
    return update;
}

Loader bindNumberBox(QLineEdit* box, Int16& field, const NumberBoxRule& rule) {
    return bindNumber<Int16>(
        box, [&field]() -> Int16& { return field; }, rule);
}

Loader bindNumberBox(QLineEdit* box, Int32& field, const NumberBoxRule& rule) {
    return bindNumber<Int32>(
        box, [&field]() -> Int32& { return field; }, rule);
}

Loader bindNumberBox(QLineEdit* box, std::function<Int16&()> field, const NumberBoxRule& rule) {
    return bindNumber<Int16>(box, std::move(field), rule);
}

Loader bindCheckBox(QCheckBox* box, Int16& field, Loader* closing) {
    QObject::connect(box, &QCheckBox::clicked, box,
                     [&field](bool ticked) { field = ticked ? 1 : 0; });
    if (closing)
        *closing = [&field] { field = shownCheckValue(field); };
    return [box, &field] { box->setChecked(isTicked(field)); };
}

Loader enableWhile(QAbstractButton* control, std::vector<QWidget*> parts, bool whenTicked) {
    const auto apply = [parts, whenTicked](bool ticked) {
        for (QWidget* part : parts)
            part->setEnabled(ticked == whenTicked);
    };
    QObject::connect(control, &QAbstractButton::toggled, control, apply);
    return [control, apply] { apply(control->isChecked()); };
}

Loader bindOptions(QButtonGroup* group, Int16& field, const std::vector<OptionValue>& options) {
    group->setExclusive(true);
    for (const OptionValue& o : options) {
        group->addButton(o.option);
        const Int16 value = o.value;
        QObject::connect(o.option, &QRadioButton::toggled, o.option, [&field, value](bool on) {
            if (on)
                field = value;
        });
    }
    return [group, &field, options] { selectValue(group, options, field); };
}

Loader bindOptions(QButtonGroup* group, const std::vector<OptionValue>& options,
                   std::function<void(Int16)> clicked,
                   std::function<std::optional<Int16>()> selected) {
    group->setExclusive(true);
    for (const OptionValue& o : options) {
        group->addButton(o.option);
        QObject::connect(o.option, &QRadioButton::clicked, o.option,
                         [clicked, value = o.value] { clicked(value); });
    }
    return [group, options, selected] { selectValue(group, options, selected()); };
}

Loader bindContentBox(QPlainTextEdit* box, std::string& field) {
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, &field] {
        // The raw text keeps non-breaking spaces; paragraph ends become line feeds.
        QString text = box->document()->toRawText();
        text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'))
            .replace(QChar::LineSeparator, QLatin1Char('\n'));
        if (const auto bytes = fromDisplay(text))
            field = contentBoxChange(toStoredLineBreaks(*bytes));
    });
    return [box, &field] {
        const QSignalBlocker block(box);
        box->setPlainText(toDisplay(toBoxLineBreaks(field)));
    };
}

} // namespace mirelle
