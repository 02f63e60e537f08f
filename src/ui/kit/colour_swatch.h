#pragma once
// A small button beside three colour boxes (red, green and blue) that shows the colour they
// hold and opens the desktop's colour dialog with it. The chosen colour goes into the boxes as
// if typed, so their own rules store it; cancelling changes nothing.

#include "model/prompts.h"

#include <QToolButton>
#include <array>

class QLineEdit;

namespace mirelle {

class EditorWindow;

using ColourBoxes = std::array<QLineEdit*, 3>; // red, green, blue

// The colour the boxes show, each read as its number box reads it and kept to 0–255.
RgbColour shownColour(const ColourBoxes& boxes);

class ColourSwatch final : public QToolButton {
    Q_OBJECT
public:
    // Read out as `name` ("Foreground colour"), which also titles the colour dialog.
    ColourSwatch(EditorWindow& window, const ColourBoxes& boxes, const QString& name,
                 QWidget* parent);

    RgbColour colour() const { return shownColour(boxes_); }

private:
    void showColour();
    void choose();

    EditorWindow& window_;
    ColourBoxes boxes_;
};

} // namespace mirelle
