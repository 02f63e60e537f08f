/*
 * Shows the one picture that the editor's callback asks for, with its cells or a cursor's hot spot
 * drawn over it and its size and file written below. refresh calls the callback after an edit,
 * keeps the answer in shown_ and gives its job to the loader. redraw draws from shown_ and the
 * loaded image, either straight away or when the loader reports. The zoom buttons act on the view
 * alone and need neither step.
 */
#include "picture_preview.h"

#include "model/cursor_hot_spot.h"
#include "platform/picture_view.h"
#include "preview_texts.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace mirelle {

namespace {

// Indexed by the orientation number, 1 to 5, with an empty entry to fill place 0. redraw reads it
// only after cursorHotSpot has given a spot for that number.
const char* const OrientNames[] = {
    "", "the centre", "the lower left", "the lower right", "the upper right", "the upper left"};

} // namespace

PicturePreview::PicturePreview(EditorWindow& window, const QString& word,
                               std::function<PictureRequest()> request)
    : PreviewFrame(window, "fra" + word + "Preview")
    , request_(std::move(request))
    , loader_(new ImageLoader(this))
    , view_(new PictureView(this))
    , size_(new QLabel(this)) {
    view_->setObjectName("pic" + word + "Preview");
    view_->setAccessibleName("Preview of the " + word.toLower());
    view_->setPreferredSize({360, 270});
    size_->setObjectName("lbl" + word + "PreviewSize");
    size_->setWordWrap(true);
    size_->setMaximumWidth(view_->sizeHint().width());
    size_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* zoomRow = new QHBoxLayout;
    auto* zoom = new QButtonGroup(this);
    // Makes a button and joins it to the group, where checking one clears the other. The click
    // handler outlives this constructor, so it takes z by value.
    const auto zoomButton = [&](const char* name, const QString& caption, const QString& tip,
                                PictureView::Zoom z) {
        auto* b = new QToolButton(this);
        b->setObjectName("cmd" + word + "Preview" + name);
        b->setText(caption);
        b->setToolTip(tip);
        b->setAccessibleName(tip);
        b->setCheckable(true);
        // The check mark comes from the view, so the buttons agree with its zoom from the start.
        b->setChecked(view_->zoom() == z);
        b->setFocusPolicy(Qt::StrongFocus);
        zoom->addButton(b);
        zoomRow->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, z] { view_->setZoom(z); });
    };
    zoomButton("Fit", "Fit", "Fit the picture into the preview", PictureView::Zoom::Fit);
    zoomButton("Actual", "1:1", "Show the picture at its own size", PictureView::Zoom::Actual);
    zoomRow->addStretch();

    content()->addWidget(view_);
    content()->addLayout(zoomRow);
    content()->addWidget(size_);

    connect(loader_, &ImageLoader::loaded, this, &PicturePreview::redraw);
    followEdits([this] { refresh(); });
}

void PicturePreview::refresh() {
    // Kept in a member because redraw can run later, from the loader's signal, and needs the grid
    // or orientation that belongs to this job.
    shown_ = request_();
    if (!shown_.job) {
        // The empty list replaces the earlier request, so the loader is no longer asked for a
        // picture that is not named.
        loader_->load({});
        redraw();
        return;
    }
    loader_->load({*shown_.job});
    if (!loader_->waiting())
        redraw(); // the picture is the one shown: only what is drawn over it changed
}

void PicturePreview::redraw() {
    if (!shown_.job) {
        view_->showNothing(shown_.nothing);
        size_->clear();
        return;
    }
    if (loader_->waiting() && loader_->images().empty()) {
        view_->showNothing("Loading the picture…");
        return;
    }
    if (loader_->images().empty())
        return;
    const LoadedImage& loaded = loader_->images().front();
    if (!loaded.shown()) {
        view_->showNothing(loaded.problem, loaded.file);
        size_->setText(loaded.file.isEmpty() ? QString() : "File: " + loaded.file);
        view_->setAccessibleDescription(loaded.problem);
        return;
    }
    const QSize size = loaded.image.size();
    PictureOverlay overlay;
    QString text = pixels(size.width(), size.height()) + " pixels";
    // An orientation rules out the grid: a cursor gets a hot spot and no cells. If cursorHotSpot
    // gives no spot, the text is the size alone, such as "32 × 32 pixels".
    if (shown_.orient) {
        if (const auto spot = cursorHotSpot(*shown_.orient, size.width(), size.height())) {
            overlay.hotSpot = QPoint(spot->x, spot->y);
            text += QStringLiteral("; hot spot at %1 (%2, %3)")
                        .arg(OrientNames[*shown_.orient])
                        .arg(spot->x)
                        .arg(spot->y);
        }
    } else {
        overlay.grid = cellGrid(shown_.grid, size.width(), size.height());
        text += "; " + cellsText(shown_.grid, overlay.grid, size);
    }
    view_->showPicture(loaded.image, overlay);
    size_->setText(text + "\nFile: " + loaded.file);
    view_->setAccessibleDescription(text);
}

} // namespace mirelle
