#pragma once
// Connect one widget to one record field through the core's rule for that kind of box.
// Each bind function makes the widget write every change into the field at once and returns
// the widget's loading step, which puts the field into the widget the way opening an editor
// does (running the change rule on what it put there).

#include "model/editor_rules.h"
#include "model/numeric_box.h"

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QWidget;

namespace mirelle {

using Loader = std::function<void()>;

// The ID box: an emptied box turns back into "Enter_ID".
Loader bindIdBox(QLineEdit* box, std::string& field);
// A text box that is never empty, like the ID box, with its own default text.
Loader bindNeverEmptyBox(QLineEdit* box, std::string& field, std::string whenEmpty);

// An ID box whose rule depends on the record (a hot spot's ID keeps its leading "_"): `change`
// takes the place of the ID rule, and a text that `refusal` gives a reason for cannot be
// typed; the box says why in a tooltip.
struct IdRule {
    std::function<TextBoxOutcome(std::string_view)> change;
    std::function<std::optional<QString>(const QString&)> refusal;
};
Loader bindIdBox(QLineEdit* box, std::string& field, IdRule rule);

// A box naming a file: an empty box stores "null", a typed "null" empties the box.
Loader bindPathBox(QLineEdit* box, std::string& field);

// An editable drop-down naming another object: the path-box rule on its text, and the
// candidates of the source category's list offered in its drop-down; typing narrows them
// (narrowWhileTyping).
Loader bindPicker(QComboBox* box, std::string& field, const Project& p, Category source,
                  CandidateFilter filter = CandidateFilter::All);
// Typing in the editable drop-down lists the items that contain the text, case ignored, under
// it; choosing one takes it, anything else leaves the text as typed.
void narrowWhileTyping(QComboBox* box);
// A picker whose candidates come from elsewhere (a sprite's own animations), asked for at
// every loading step.
using Candidates = std::function<std::vector<std::string>()>;
Loader bindPicker(QComboBox* box, std::string& field, Candidates candidates);

// Marks a picker whose text names none of the candidates it offers: a warning icon at the end
// of its box and a tooltip (read out as its description) saying "names no " and the noun. An
// empty box names nothing and is not marked. Returns the step that marks it after loading.
Loader markUnknownNames(QComboBox* box, const QString& noun);

// A numeric box: the leading number of the text, with the rule's character limit and cap.
Loader bindNumberBox(QLineEdit* box, Int16& field, const NumberBoxRule& rule);
Loader bindNumberBox(QLineEdit* box, Int32& field, const NumberBoxRule& rule);
// For a box whose field depends on the window's state (a box with two faces): the field is
// looked up at every change.
Loader bindNumberBox(QLineEdit* box, std::function<Int16&()> field, const NumberBoxRule& rule);

// A check box stores 0 or 1 when clicked; it is ticked only for 1 (see check_value.h). Returns
// the loading step and, as `closing`, the step that leaves the field 0 or 1 when the window
// closes.
Loader bindCheckBox(QCheckBox* box, Int16& field, Loader* closing = nullptr);

// Parts of a window that can be used only while a check box or option is ticked (or, with
// whenTicked false, only while it is not). Register the returned step after the control's
// own loading step: loading an option group tells no one.
Loader enableWhile(QAbstractButton* control, std::vector<QWidget*> parts, bool whenTicked = true);

// An option group: selecting an option stores its value; opening selects the option whose
// value the field holds, or none when no option matches.
struct OptionValue {
    QRadioButton* option;
    Int16 value;
};
Loader bindOptions(QButtonGroup* group, Int16& field, const std::vector<OptionValue>& options);

// An option group whose options act instead of storing their value: every click runs
// `clicked` with the option's value, also on the option already selected; opening selects
// the option whose value `selected` gives, or none.
Loader bindOptions(QButtonGroup* group, const std::vector<OptionValue>& options,
                   std::function<void(Int16)> clicked,
                   std::function<std::optional<Int16>()> selected);

// The multi-line content of a text: line breaks are CR LF in the record, an emptied box
// stores "null" and is left empty. Opening shows the field without storing anything.
Loader bindContentBox(QPlainTextEdit* box, std::string& field);

} // namespace mirelle
