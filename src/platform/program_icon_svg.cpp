#include "program_icon.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <algorithm>
#include <memory>

namespace mirelle {

namespace {

// Draws the emblem at the size asked for, when it is asked for: a window shows one or two
// sizes, and drawing every size up front would be part of start-up.
class EmblemEngine final : public QIconEngine {
public:
    explicit EmblemEngine(std::shared_ptr<QSvgRenderer> emblem)
        : emblem_(std::move(emblem)) {}

    QIconEngine* clone() const override { return new EmblemEngine(emblem_); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        emblem_->render(painter, rect);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const QSize square = actualSize(size, QIcon::Normal, QIcon::Off);
        QImage image(square, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        emblem_->render(&painter);
        painter.end();
        return QPixmap::fromImage(image);
    }

    // The emblem is square and scales to any size.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }

private:
    std::shared_ptr<QSvgRenderer> emblem_;
};

} // namespace

QIcon programIcon() {
    // Drawn here rather than left to Qt's image plugins, so that the icon shows wherever the
    // program runs, and crisp at each size instead of scaled from one picture.
    auto emblem = std::make_shared<QSvgRenderer>(QStringLiteral(":/icons/mirelle.svg"));
    if (!emblem->isValid())
        return {};
    return QIcon(new EmblemEngine(std::move(emblem)));
}

} // namespace mirelle
