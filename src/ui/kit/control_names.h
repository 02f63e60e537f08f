#pragma once
// Names a screen reader reads for a window's controls. A box is read by its label (its buddy)
// or its frame's caption; a picker too, never by the value it shows, and so is the text box
// inside an editable picker. Two controls that would read the same (a "Normal" option and a
// "Normal" check box) are told apart by their frames' captions.

#include <QComboBox>

class QWidget;
class QString;

namespace mirelle {

// A drop-down read by its name, its value as its value: Qt reads a drop-down's value as its
// name on Linux and leaves the label to relations that not every screen reader follows.
class NamedComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit NamedComboBox(QWidget* parent = nullptr);
};

// Gives every control of the window that takes the focus a name of its own, as above.
// Names set before are kept unless they clash.
void nameControls(QWidget* window);

// What a screen reader reads as the control's name.
QString spokenName(QWidget* control);

} // namespace mirelle
