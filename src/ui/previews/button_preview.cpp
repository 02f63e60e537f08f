/*
 * Shows a tile for each button state with the template cell that draws it, below a summary of the
 * template. refresh looks the template up and gives it to the loader; redraw follows when the
 * loader reports, or at once if there is nothing to wait for. redraw sets the captions first,
 * since they need only the button record, then deals with the cases that have no picture, and cuts
 * the cells last. hasJob_ and nothing_ carry what refresh found to a redraw that may come later.
 */
#include "button_preview.h"

#include "platform/image_loader.h"
#include "platform/picture_view.h"
#include "platform/text_conversion.h"
#include "preview_pictures.h"
#include "preview_texts.h"
#include "ui/kit/editor_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace mirelle {

namespace {

// The order here is the order of the tiles, left to right and then down. The constructor walks
// this array and tiles_ with one index, so the two must stay the same length.
constexpr std::array<ButtonState, 4> States = {ButtonState::Up, ButtonState::Over,
                                               ButtonState::Down, ButtonState::Disabled};

QString nameOf(ButtonState s) {
    switch (s) {
    case ButtonState::Up:
        return "Up";
    case ButtonState::Over:
        return "Over";
    case ButtonState::Down:
        return "Down";
    case ButtonState::Disabled:
        return "Disabled";
    }
    return {};
}

} // namespace

ButtonPreview::ButtonPreview(EditorWindow& window, const ButtonRec& button)
    : PreviewFrame(window, "fraButtonPreview")
    , project_(window.project())
    , button_(button)
    , loader_(new ImageLoader(this))
    , summary_(new QLabel(this)) {
    summary_->setObjectName("lblButtonPreview");
    summary_->setWordWrap(true);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* grid = new QGridLayout;
    for (std::size_t i = 0; i < States.size(); ++i) {
        Tile& t = tiles_[i];
        t.state = States[i];
        const QString name = nameOf(t.state);
        t.view = new PictureView(this);
        t.view->setObjectName("picButtonPreview" + name);
        t.view->setAccessibleName("Cell of the " + name + " state");
        t.view->setFocusPolicy(Qt::NoFocus);
        t.view->setPreferredSize({170, 90});
        t.caption = new QLabel(this);
        t.caption->setObjectName("lblButtonPreview" + name);
        // A pair of tiles takes two grid rows, captions over views. Tile 3 gets 3 / 2 * 2 = 2 and
        // column 1: its caption is in row 2 and its view in row 3.
        const int row = static_cast<int>(i / 2) * 2;
        const int column = static_cast<int>(i % 2);
        grid->addWidget(t.caption, row, column);
        grid->addWidget(t.view, row + 1, column);
    }
    // The width of two views and the gap between them, so that a long summary wraps instead of
    // widening the preview.
    summary_->setMaximumWidth(2 * 170 + grid->spacing());
    content()->addWidget(summary_);
    content()->addLayout(grid);
    content()->addStretch();

    connect(loader_, &ImageLoader::loaded, this, &ButtonPreview::redraw);
    // Comes last because it runs refresh at once, which fills the tiles and the summary.
    followEdits([this] { refresh(); });
}

void ButtonPreview::refresh() {
    const NamedPicture picture = pictureNamed(project_, button_.Template, "The template");
    // Only Type 0 draws from a template, so a hot spot loads nothing even when its Template still
    // names an image.
    hasJob_ = picture.job.has_value() && button_.Type == 0;
    nothing_ = picture.nothing;
    loader_->load(hasJob_ ? std::vector<ImageJob>{*picture.job} : std::vector<ImageJob>{});
    // While a template loads, the tiles keep what they showed until the loader's signal.
    if (!hasJob_ || !loader_->waiting())
        redraw();
}

void ButtonPreview::showNoCells(const QString& why) {
    for (Tile& t : tiles_)
        t.view->showNothing(why);
}

void ButtonPreview::redraw() {
    const std::optional<ButtonState> current = currentState(button_);
    for (Tile& t : tiles_) {
        // A current state that is not set equals none of the four, so no caption turns bold and no
        // cell is marked.
        const bool isCurrent = current == t.state;
        t.caption->setText(QStringLiteral("%1: cell %2%3")
                               .arg(nameOf(t.state))
                               .arg(cellOf(button_, t.state))
                               .arg(isCurrent ? " (current)" : ""));
        QFont f = t.caption->font();
        f.setBold(isCurrent);
        t.caption->setFont(f);
    }
    // Tested before hasJob_, which is false for a hot spot too and would give it the message about
    // a missing template.
    if (button_.Type != 0) {
        summary_->setText(QStringLiteral("A hot spot draws nothing: it is an area of %1 at %2, %3.")
                              .arg(pixels(button_.HotSpotWidth, button_.HotSpotHeight))
                              .arg(button_.X)
                              .arg(button_.Y));
        showNoCells("A hot spot has no template.");
        return;
    }
    if (!hasJob_) {
        summary_->setText(nothing_);
        showNoCells("No template to cut.");
        return;
    }
    if (loader_->images().empty())
        return;
    const LoadedImage& loaded = loader_->images().front();
    if (!loaded.shown()) {
        summary_->setText(loaded.file.isEmpty() ? loaded.problem
                                                : loaded.problem + "\n" + loaded.file);
        showNoCells("The template cannot be shown.");
        return;
    }
    const QImage& image = loaded.image;
    const GridCut cut = gridOfRowsAndColumns(button_.Rows, button_.Columns);
    const CellGrid grid = cellGrid(cut, image.width(), image.height());
    summary_->setText("Template \"" + toDisplay(button_.Template) +
                      "\": " + pixels(image.width(), image.height()) + " pixels; " +
                      cellsText(cut, grid, image.size()));
    if (grid.empty()) {
        showNoCells("Set the rows and columns of the template cells.");
        return;
    }
    for (Tile& t : tiles_) {
        const int cell = cellOf(button_, t.state);
        const auto rect = cellRect(grid, cell);
        // A cell number outside the template affects its own tile only; the loop goes on to the
        // other states.
        if (!rect) {
            t.view->showNothing(QStringLiteral("Cell %1 is not in the template, whose cells are "
                                               "numbered 0 to %2.")
                                    .arg(cell)
                                    .arg(grid.count() - 1));
            continue;
        }
        PictureOverlay overlay;
        // The mark is placed in the cut cell, not in the template, so it starts at 0, 0 and spans
        // the whole cell.
        if (current == t.state)
            overlay.marks.push_back({{0, 0, rect->width, rect->height}, {}, true});
        t.view->showPicture(image.copy(rect->x, rect->y, rect->width, rect->height), overlay);
    }
}

} // namespace mirelle
