#pragma once
// Shows one picture over a checkerboard, so that what is transparent is seen to be, either
// fitted into the view or at its own size with scroll bars; over it, a cell grid, marked cells
// and a hot-spot marker. Without a picture it shows a sentence saying why, in its place.

#include "model/cell_grid.h"

#include <QImage>
#include <QPoint>
#include <QScrollArea>
#include <QString>
#include <optional>
#include <vector>

namespace mirelle {

class PictureCanvas;

struct MarkedCell {
    CellRect rect;
    QString label;
    bool current = false; // drawn stronger than the others
};

struct PictureOverlay {
    CellGrid grid; // lines between its cells, and their numbers where they fit
    std::vector<MarkedCell> marks;
    std::optional<QPoint> hotSpot; // in picture pixels

    bool operator==(const PictureOverlay&) const = default;
};

class PictureView : public QScrollArea {
    Q_OBJECT
public:
    enum class Zoom { Fit, Actual };

    explicit PictureView(QWidget* parent = nullptr);

    void showPicture(const QImage& picture, const PictureOverlay& overlay = {});
    // No picture: the sentence, with the file it concerns on a line of its own.
    void showNothing(const QString& why, const QString& file = {});

    // The size the view asks for; it gives up to half of it to the words around it.
    void setPreferredSize(const QSize& size);
    QSize sizeHint() const override { return preferred_; }
    QSize minimumSizeHint() const override { return preferred_ / 2; }

    void setZoom(Zoom zoom);
    Zoom zoom() const { return zoom_; }

    const QImage& picture() const { return picture_; }
    const PictureOverlay& overlay() const { return overlay_; }
    // What is shown in place of a picture; empty while a picture is shown.
    const QString& placeholder() const { return placeholder_; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    friend class PictureCanvas;
    void layoutCanvas();

    PictureCanvas* canvas_;
    QImage picture_;
    PictureOverlay overlay_;
    QString placeholder_;
    Zoom zoom_ = Zoom::Fit;
    QSize preferred_{240, 180};
};

} // namespace mirelle
