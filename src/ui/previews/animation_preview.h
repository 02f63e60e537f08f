#pragma once
// The animation editor's preview: plays the frame sequence from the cells of the sprite's
// image, each frame for its delay, forward or in reverse, once or over again, and shows the
// default frame at rest. It reads the sequence at every tick, so edits show at once.

#include "model/project_model.h"
#include "preview_frame.h"

#include <cstdint>

class QLabel;
class QPushButton;

namespace mirelle {

class ImageLoader;
class PictureView;
class PreviewClock;

class AnimationPreview : public PreviewFrame {
    Q_OBJECT
public:
    AnimationPreview(EditorWindow& window, const SpriteRec& sprite, const AnimationRec& animation);

private:
    void refresh();
    void redraw();
    void play();
    void stop();
    void tick();
    // Shows the cell of the sprite's image that the frame number names.
    void showFrame(int frame);

    const Project& project_;
    const SpriteRec& sprite_;
    const AnimationRec& animation_;
    int imageSlot_ = -1;
    QString nothing_;
    bool playing_ = false;
    std::int64_t tick_ = 0;
    ImageLoader* loader_;
    PreviewClock* clock_;
    PictureView* view_;
    QPushButton* play_;
    QPushButton* stop_;
    QLabel* state_;
    QLabel* timing_;
};

} // namespace mirelle
