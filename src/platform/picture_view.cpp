/*
 * Draws a picture with its overlay on a canvas widget inside a scroll area. The view holds the
 * state, and the canvas reads it through a reference each time it paints. Every change of picture,
 * zoom or view size goes through layoutCanvas(), which sizes the canvas, chooses the scroll bar
 * policy and asks for a repaint. Painting then works out the scale and origin afresh and lays the
 * checkerboard, the picture and the overlay over one another in that order.
 */
#include "picture_view.h"

#include <QPainter>
#include <QPalette>
#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace mirelle {

namespace {

// Small pictures (sprites, cursors) are enlarged to fill the view, but not beyond this.
constexpr double MaxEnlargement = 16.0;

void paintCheckerboard(QPainter& p, const QRect& area) {
    const int square = 8;
    p.fillRect(area, QColor(0xFF, 0xFF, 0xFF));
    p.save();
    p.setClipRect(area);
    // Every other row starts one square further right, which makes the pattern. Squares may run
    // past the right and bottom edges, where the clip cuts them off.
    for (int y = area.top(); y <= area.bottom(); y += square)
        for (int x = area.left() + ((y - area.top()) / square % 2) * square; x <= area.right();
             x += 2 * square)
            p.fillRect(x, y, square, square, QColor(0xCC, 0xCC, 0xCC));
    p.restore();
}

} // namespace

class PictureCanvas : public QWidget {
public:
    // Runs before the view's picture_, overlay_ and later fields are built, so it may store the
    // reference but not read through it.
    explicit PictureCanvas(PictureView& view)
        : QWidget(&view)
        , view_(view) {}

    double scale() const {
        const QImage& img = view_.picture_;
        if (img.isNull() || view_.zoom_ == PictureView::Zoom::Actual)
            return 1.0;
        const QSize room = view_.viewport()->size();
        const double s = std::min(static_cast<double>(room.width()) / img.width(),
                                  static_cast<double>(room.height()) / img.height());
        // Enlarged by whole steps, so that every pixel stays the same size.
        return s >= 1.0 ? std::min(std::floor(s), MaxEnlargement) : s;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QImage& img = view_.picture_;
        if (img.isNull()) {
            p.setPen(palette().color(QPalette::PlaceholderText));
            p.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                       view_.placeholder_);
            return;
        }
        const double s = scale();
        const QSizeF shown(img.width() * s, img.height() * s);
        // On whole pixels, so that no edge is drawn half over the checkerboard.
        const QPointF origin(std::floor((width() - shown.width()) / 2),
                             std::floor((height() - shown.height()) / 2));
        // A rounding error just below zero would floor to -1, so the corner is held at 0.
        const QRectF target(QPointF(std::max(origin.x(), 0.0), std::max(origin.y(), 0.0)), shown);
        paintCheckerboard(p, target.toAlignedRect());
        // Smoothed when shrunk; enlarged pixels keep their hard edges.
        p.setRenderHint(QPainter::SmoothPixmapTransform, s < 1.0);
        p.drawImage(target, img);
        paintOverlay(p, target.topLeft(), s);
    }

private:
    // Positions are scaled here instead of in the painter, so pen widths, labels and the hot-spot
    // cross keep their size at every zoom. With the 32 by 32 picture above, s is 5 and at is (40,
    // 10), so a cell at x 16, y 0 of 16 by 16 lands at (120, 10) and measures 80 by 80.
    void paintOverlay(QPainter& p, QPointF at, double s) {
        const PictureOverlay& o = view_.overlay_;
        const auto toView = [&](const CellRect& r) {
            return QRectF(at.x() + r.x * s, at.y() + r.y * s, r.width * s, r.height * s);
        };
        if (!o.grid.empty()) {
            p.setPen(QPen(QColor(0x00, 0x90, 0xFF, 0xC0), 1));
            const QRectF whole =
                toView({0, 0, o.grid.columns * o.grid.cellWidth, o.grid.rows * o.grid.cellHeight});
            // Runs up to and including columns, as the last line closes the right edge; the rows
            // do the same at the bottom.
            for (int c = 0; c <= o.grid.columns; ++c) {
                const double x = at.x() + c * o.grid.cellWidth * s;
                p.drawLine(QPointF(x, whole.top()), QPointF(x, whole.bottom()));
            }
            for (int r = 0; r <= o.grid.rows; ++r) {
                const double y = at.y() + r * o.grid.cellHeight * s;
                p.drawLine(QPointF(whole.left(), y), QPointF(whole.right(), y));
            }
            const QFontMetrics fm(font());
            // Room is measured for three digits, which suffices because at most 1000 cells are
            // numbered, 0 to 999.
            const bool numbersFit = o.grid.cellWidth * s >= fm.horizontalAdvance("000") + 4 &&
                                    o.grid.cellHeight * s >= fm.height() + 2 &&
                                    o.grid.count() <= 1000;
            if (numbersFit)
                for (int n = 0; n < o.grid.count(); ++n)
                    label(p, toView(*cellRect(o.grid, n)), QString::number(n), false);
        }
        for (const MarkedCell& m : o.marks) {
            const QRectF r = toView(m.rect);
            // Set anew for each mark, because label() leaves the pen black.
            p.setPen(QPen(m.current ? QColor(0xFF, 0x80, 0x00) : QColor(0x00, 0x90, 0xFF),
                          m.current ? 3 : 2));
            p.setBrush(Qt::NoBrush);
            // Pulled in by one so that an outline 2 wide stays inside its cell.
            p.drawRect(r.adjusted(1, 1, -1, -1));
            label(p, r, m.label, m.current);
        }
        if (o.hotSpot) {
            // The half moves the marker to the middle of its pixel: at scale 5, pixel 0 is marked
            // 2.5 in from the picture's edge.
            const QPointF c(at.x() + (o.hotSpot->x() + 0.5) * s,
                            at.y() + (o.hotSpot->y() + 0.5) * s);
            p.setPen(QPen(QColor(0xFF, 0x00, 0x00), 2));
            p.drawLine(c - QPointF(8, 0), c + QPointF(8, 0));
            p.drawLine(c - QPointF(0, 8), c + QPointF(0, 8));
            p.drawEllipse(c, 4.0, 4.0);
        }
    }

    void label(QPainter& p, const QRectF& cell, const QString& text, bool strong) {
        QFont f = font();
        f.setBold(strong);
        p.setFont(f);
        const QFontMetrics fm(f);
        const QRectF box(cell.topLeft() + QPointF(2, 2),
                         QSizeF(fm.horizontalAdvance(text) + 4, fm.height()));
        p.fillRect(box, QColor(0xFF, 0xFF, 0xFF, 0xC0));
        p.setPen(Qt::black);
        p.drawText(box, Qt::AlignCenter, text);
    }

    PictureView& view_;
};

PictureView::PictureView(QWidget* parent)
    : QScrollArea(parent)
    , canvas_(new PictureCanvas(*this)) {
    setWidget(canvas_);
    setAlignment(Qt::AlignCenter);
    setBackgroundRole(QPalette::Base);
    layoutCanvas();
}

// The placeholder is cleared, so a null picture given here leaves the view blank; showNothing() is
// the way to give a reason.
void PictureView::showPicture(const QImage& picture, const PictureOverlay& overlay) {
    picture_ = picture;
    overlay_ = overlay;
    placeholder_.clear();
    layoutCanvas();
}

void PictureView::showNothing(const QString& why, const QString& file) {
    picture_ = {};
    overlay_ = {};
    placeholder_ = file.isEmpty() ? why : why + "\n\n" + file;
    layoutCanvas();
}

void PictureView::setPreferredSize(const QSize& size) {
    preferred_ = size;
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Makes the surrounding layout ask for the size hints again.
    updateGeometry();
}

void PictureView::setZoom(Zoom zoom) {
    zoom_ = zoom;
    layoutCanvas();
}

void PictureView::resizeEvent(QResizeEvent* e) {
    QScrollArea::resizeEvent(e);
    layoutCanvas();
}

void PictureView::layoutCanvas() {
    const bool actual = zoom_ == Zoom::Actual && !picture_.isNull();
    const QSize room = viewport()->size();
    // At actual size, a picture of 800 by 100 in a room of 240 by 180 gets a canvas of 800 by 180:
    // it scrolls sideways and is centred in height.
    canvas_->resize(actual ? picture_.size().expandedTo(room) : room);
    // Off when fitted, since a bar would take room from the viewport that the scale is worked out
    // from.
    setHorizontalScrollBarPolicy(actual ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(actual ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // Needed even when the size stays the same, as resize() then repaints nothing.
    canvas_->update();
}

} // namespace mirelle
