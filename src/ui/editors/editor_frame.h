#pragma once
// A frame of an editor window and the controls in it, each bound to its field by its rule.
// Controls are placed row by row (label, then box); at() places the next one elsewhere.

#include "box_bindings.h"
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

    QLineEdit* idBox(const QString& objectName, std::string& field);
    QLineEdit* pathBox(const QString& objectName, std::string& field);
    QComboBox* picker(const QString& objectName, std::string& field, Category source,
                      CandidateFilter filter = CandidateFilter::All);
    QComboBox* picker(const QString& objectName, std::string& field, Candidates candidates);
    QLineEdit* numberBox(const QString& objectName, const QString& label, Int16& field,
                         const NumberBoxRule& rule = {});
    QLineEdit* numberBox(const QString& objectName, const QString& label,
                         std::function<Int16&()> field, const NumberBoxRule& rule = {});
    QCheckBox* checkBox(const QString& objectName, const QString& caption, Int16& field);
    QButtonGroup* options(Int16& field, std::initializer_list<Option> options);
    QPlainTextEdit* contentBox(const QString& objectName, std::string& field);
    QLabel* label(const QString& text);

    // A list over slots with its "+", "-", "Up" and "Dw" buttons, read out by the frame's
    // caption.
    template <class Slot>
    SlotListBox* slotList(SlotList<Slot>& entries, const SlotListNames& names,
                          std::string capacityMessage, Prompts& prompts) {
        return placeList(
            new SlotListBox(entries, names, std::move(capacityMessage), prompts, this));
    }

    // Puts a control the editor binds itself (with its label) at the current cell and moves
    // to the next row.
    void place(QWidget* control, const QString& label = {});

private:
    QLineEdit* textBox(const QString& objectName);
    SlotListBox* placeList(SlotListBox* box);

    EditorWindow& window_;
    QGridLayout* grid_;
    int row_ = 0;
    int column_ = 0;
};

} // namespace mirelle
