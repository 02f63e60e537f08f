#pragma once
// A frame of an editor window and the controls in it, each bound to its field by its rule.
// Controls are placed row by row (label, then box); at() places the next one elsewhere.

#include "box_bindings.h"
#include "colour_swatch.h"
#include "slot_list_box.h"

#include <QGroupBox>
#include <initializer_list>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace mirelle {

class EditorWindow;

// The field a control of a frame edits (its address), or nullptr: what lets a window say
// where the user sees a field, without a list of its own.
const void* fieldOf(const QObject* control);
// Says which field a control the editor binds itself shows. A list of a table's entries (a
// scene's layers) is tagged with the table; a control showing a field of the entry selected
// there, with that field of the table's first slot.
void showsField(QObject* control, const void* field);

struct Option {
    const char* objectName;
    const char* caption;
    Int16 value;
};

class EditorFrame : public QGroupBox {
    Q_OBJECT
public:
    EditorFrame(EditorWindow& window, const QString& objectName, const QString& caption);

    // The next control goes to this cell (its label, if any, first).
    EditorFrame& at(int row, int column);
    // The controls that follow are placed side by side in the current row.
    EditorFrame& across();

    QLineEdit* idBox(const QString& objectName, std::string& field);
    QLineEdit* idBox(const QString& objectName, std::string& field, IdRule rule);
    // A box that turns back into its default text when emptied (a window caption).
    QLineEdit* neverEmptyBox(const QString& objectName, const QString& label, std::string& field,
                             std::string whenEmpty);
    // A path box with a "Browse..." button beside it, whose file dialog opens in the root
    // folder and stores the chosen file as the project stores paths. A file the engine
    // writes (the log) need not exist yet.
    enum class PathFile { Existing, Written };
    QLineEdit* pathBox(const QString& objectName, std::string& field);
    QLineEdit* pathBox(const QString& objectName, const QString& label, std::string& field,
                       PathFile file = PathFile::Existing);
    // A picker with a label beside it when it shares its frame with others. A text that
    // names none of the objects it offers is marked ("names no cursor"; `noun` says what
    // it offers).
    QComboBox* picker(const QString& objectName, std::string& field, Category source,
                      CandidateFilter filter = CandidateFilter::All, const QString& label = {});
    QComboBox* picker(const QString& objectName, std::string& field, Candidates candidates,
                      const QString& label = {}, const QString& noun = {});
    QLineEdit* numberBox(const QString& objectName, const QString& label, Int16& field,
                         const NumberBoxRule& rule = {});
    QLineEdit* numberBox(const QString& objectName, const QString& label,
                         std::function<Int16&()> field, const NumberBoxRule& rule = {});
    QLineEdit* numberBox(const QString& objectName, const QString& label, Int32& field,
                         const NumberBoxRule& rule);
    QCheckBox* checkBox(const QString& objectName, const QString& caption, Int16& field);
    QButtonGroup* options(Int16& field, std::initializer_list<Option> options);
    // Options that act when clicked, selected on opening by `selected` (see bindOptions).
    QButtonGroup* options(std::initializer_list<Option> options, std::function<void(Int16)> clicked,
                          std::function<std::optional<Int16>()> selected);
    QPlainTextEdit* contentBox(const QString& objectName, std::string& field);
    // A colour swatch beside the last of three colour boxes of the frame (red, green, blue),
    // read out as `what` and " colour"; `what` is the frame's caption when empty.
    ColourSwatch* colourSwatch(const ColourBoxes& boxes, const QString& what = {});
    QLabel* label(const QString& text);

    // A list over slots with its "+", "-", "Up" and "Dw" buttons, read out by the frame's
    // caption.
    template <class Slot>
    SlotListBox* slotList(SlotList<Slot>& entries, const SlotListNames& names,
                          std::string capacityMessage, Prompts& prompts) {
        return placeList(
            new SlotListBox(entries, names, std::move(capacityMessage), prompts, this));
    }

    // The label placed beside a control, for a window whose labels change with its state.
    QLabel* labelOf(const QWidget* control) const;

    // The cell of the frame's grid that holds the control (row, then column), for reading
    // order; a control outside the grid comes last.
    std::pair<int, int> cellOf(const QWidget* control) const;

    // Puts a control the editor binds itself (with its label) at the current cell and moves
    // to the next row. A box without a label is read out by the frame's caption.
    void place(QWidget* control, const QString& label = {});

private:
    QLineEdit* textBox(const QString& objectName);
    void addBrowseButton(QLineEdit* box, PathFile file);
    QLineEdit* numberWidget(const QString& objectName, const NumberBoxRule& rule);
    SlotListBox* placeList(SlotListBox* box);
    std::vector<OptionValue> optionButtons(std::initializer_list<Option> options);

    EditorWindow& window_;
    QGridLayout* grid_;
    int row_ = 0;
    int column_ = 0;
    bool across_ = false;
};

} // namespace mirelle
