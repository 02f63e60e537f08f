#pragma once
// The button editor's preview: the cells of the template that draw the button in each state,
// Up, Over, Down and Disabled, cut by the button's rows and columns, with the state the button
// starts in marked. A hot spot has no template and is said to draw nothing.

#include "model/button_rules.h"
#include "preview_frame.h"

#include <array>

class QLabel;

namespace mirelle {

class ImageLoader;
class PictureView;

class ButtonPreview : public PreviewFrame {
    Q_OBJECT
public:
    ButtonPreview(EditorWindow& window, const ButtonRec& button);

private:
    void refresh();
    void redraw();
    void showNoCells(const QString& why);

    struct Tile {
        ButtonState state;
        PictureView* view = nullptr;
        QLabel* caption = nullptr;
    };

    const Project& project_;
    const ButtonRec& button_;
    bool hasJob_ = false;
    QString nothing_;
    ImageLoader* loader_;
    QLabel* summary_;
    std::array<Tile, 4> tiles_;
};

} // namespace mirelle
