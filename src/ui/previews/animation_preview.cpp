/*
 * Plays an animation's frame sequence as cells cut from the sprite's image, or shows the default
 * frame at rest. An edit in the window runs refresh, which looks the image up and hands it to the
 * loader; the loader's signal, the clock's ticks and the two buttons all end in redraw. redraw
 * works out a frame number from playing_ and tick_ and passes it to showFrame, which cuts the cell
 * or says why there is none. Only the tick count is kept while playing: the sequence and its
 * timing are read from the record at each redraw.
 */
#include "animation_preview.h"

#include "model/animation_playback.h"
#include "model/cell_grid.h"
#include "platform/image_loader.h"
#include "platform/picture_view.h"
#include "platform/preview_clock.h"
#include "platform/preview_devices.h"
#include "platform/text_conversion.h"
#include "preview_pictures.h"
#include "ui/kit/editor_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace mirelle {

namespace {

// Ticks a second: the project's frame rate, or this when it sets none.
constexpr int UnsetFrameRate = 60;

// A rate outside 1 to 1000 gives way to 60. The bounds also keep 1000 / rate at 1 or more in play,
// with no division by zero.
int ticksPerSecond(const Project& p) {
    const int fps = p.AppSettings.ScreenFPS;
    return fps >= 1 && fps <= 1000 ? fps : UnsetFrameRate;
}

} // namespace

AnimationPreview::AnimationPreview(EditorWindow& window, const SpriteRec& sprite,
                                   const AnimationRec& animation)
    : PreviewFrame(window, "fraAnimPreview")
    , project_(window.project())
    , sprite_(sprite)
    , animation_(animation)
    , loader_(new ImageLoader(this))
    , clock_(previewDevices().newClock(this))
    , view_(new PictureView(this))
    , play_(new QPushButton("Play", this))
    , stop_(new QPushButton("Stop", this))
    , state_(new QLabel(this))
    , timing_(new QLabel(this)) {
    view_->setObjectName("picAnimPreview");
    view_->setAccessibleName("Preview of the animation");
    view_->setPreferredSize({240, 200});
    play_->setObjectName("cmdAnimPreviewPlay");
    stop_->setObjectName("cmdAnimPreviewStop");
    state_->setObjectName("lblAnimPreview");
    timing_->setObjectName("lblAnimPreviewTiming");
    for (QLabel* l : {state_, timing_}) {
        l->setWordWrap(true);
        l->setMaximumWidth(view_->sizeHint().width());
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(play_);
    buttons->addWidget(stop_);
    buttons->addStretch();
    content()->addWidget(view_);
    content()->addLayout(buttons);
    content()->addWidget(state_);
    content()->addWidget(timing_);
    stop_->setEnabled(false);

    // This rate only words the label; play reads the setting again for the clock. A ScreenFPS of
    // 30 comes back as 30 and gets the first text, while 0 comes back as 60, differs, and gets the
    // second.
    const int rate = ticksPerSecond(project_);
    timing_->setText(
        (rate == project_.AppSettings.ScreenFPS
             ? QStringLiteral("%1 ticks a second, the project's frame rate").arg(rate)
             : QStringLiteral("%1 ticks a second (the project sets no frame rate)").arg(rate)) +
        ": each frame stays for its frame delay and one tick more; a repeating animation "
        "rests for its animation delay before it starts again.");

    connect(play_, &QPushButton::clicked, this, &AnimationPreview::play);
    connect(stop_, &QPushButton::clicked, this, &AnimationPreview::stop);
    connect(clock_, &PreviewClock::ticked, this, &AnimationPreview::tick);
    connect(loader_, &ImageLoader::loaded, this, &AnimationPreview::redraw);
    // followEdits runs refresh at once, so the widgets, the loader and its connection have to be
    // ready before this call.
    followEdits([this] { refresh(); });
}

void AnimationPreview::refresh() {
    const NamedPicture picture = pictureNamed(project_, sprite_.Image, "The sprite");
    imageSlot_ = picture.imageSlot;
    nothing_ = picture.nothing;
    loader_->load(picture.job ? std::vector<ImageJob>{*picture.job} : std::vector<ImageJob>{});
    // With a picture still to come, redraw waits for the loader's signal. Otherwise it is called
    // here, so that an edit of the sequence alone still shows.
    if (!loader_->waiting())
        redraw();
}

// Play during or after a run starts again from the first tick, as the count goes back to 0.
void AnimationPreview::play() {
    tick_ = 0;
    playing_ = true;
    // The period is whole milliseconds: 60 ticks a second give 1000 / 60 = 16. The clock starts
    // before redraw because redraw stops it when the step is already finished; in the other order
    // it would be left running.
    clock_->start(std::max(1, 1000 / ticksPerSecond(project_)));
    stop_->setEnabled(true);
    redraw();
}

void AnimationPreview::stop() {
    clock_->stop();
    // Cleared before redraw, which then takes the branch for an animation at rest.
    playing_ = false;
    stop_->setEnabled(false);
    redraw();
}

void AnimationPreview::tick() {
    ++tick_;
    redraw();
}

void AnimationPreview::redraw() {
    const std::vector<Int16> frames = frameSequence(animation_);
    if (!playing_) {
        // The test is whether there is a default frame, not its number, so frame 0 counts as one.
        if (const auto rest = restFrame(animation_)) {
            state_->setText(QStringLiteral("At rest: the default frame, %1.").arg(*rest));
            showFrame(*rest);
        } else {
            state_->setText("At rest: the animation has no default frame.");
            view_->showNothing("No default frame");
        }
        return;
    }
    // The clock is left running here, so frames added to an empty sequence start to play without
    // another click.
    if (frames.empty()) {
        state_->setText("The sequence is empty: add frames to play it.");
        view_->showNothing("No frames");
        return;
    }
    const AnimationStep step =
        animationStepAt(static_cast<int>(frames.size()), timingOf(animation_), tick_);
    // The position is an index into the sequence, not a cell number. In the sequence 4, 7, 4,
    // position 2 shows frame 4 as "entry 3 of 3".
    const int frame = frames[static_cast<std::size_t>(step.position)];
    if (step.finished) {
        // Played through once: it stays on its last frame, as it does in the game.
        clock_->stop();
        // playing_ stays true after the end, which holds the last frame on view; Stop is what
        // leads back to the default frame.
        stop_->setEnabled(true);
    }
    state_->setText(QStringLiteral("%1 frame %2, entry %3 of %4.")
                        .arg(step.finished ? "Played through: stays on" : "Playing")
                        .arg(frame)
                        .arg(step.position + 1)
                        .arg(frames.size()));
    showFrame(frame);
}

void AnimationPreview::showFrame(int frame) {
    // A negative slot means that no image was found. An image that names no file has a slot but no
    // job, so it is caught by the next test, where nothing_ holds the reason.
    if (imageSlot_ < 0) {
        view_->showNothing(nothing_);
        return;
    }
    if (loader_->images().empty()) {
        view_->showNothing(loader_->waiting() ? "Loading the picture…" : nothing_);
        return;
    }
    const LoadedImage& loaded = loader_->images().front();
    if (!loaded.shown()) {
        view_->showNothing(loaded.problem, loaded.file);
        return;
    }
    const ImageRec& image = project_.Images.at(imageSlot_);
    const QString name = "\"" + toDisplay(image.ID) + "\"";
    const CellGrid grid = cellGrid(gridOfCellSize(image.CellWidth, image.CellHeight),
                                   loaded.image.width(), loaded.image.height());
    if (grid.empty()) {
        view_->showNothing("The image " + name +
                           " has no cells: its cell size is not set or larger than the "
                           "picture.");
        return;
    }
    // Cells count from 0: with 8 cells, frame 8 has no rectangle and the message gives 8 - 1 = 7
    // as the last number.
    const auto rect = cellRect(grid, frame);
    if (!rect) {
        view_->showNothing(QStringLiteral("Frame %1 is not a cell of %2, whose cells are "
                                          "numbered 0 to %3.")
                               .arg(frame)
                               .arg(name)
                               .arg(grid.count() - 1));
        return;
    }
    view_->showPicture(loaded.image.copy(rect->x, rect->y, rect->width, rect->height));
}

} // namespace mirelle
