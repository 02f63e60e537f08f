#include "program_icon.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace mirelle {

QIcon programIcon() {
    // Drawn here rather than left to Qt's image plugins, so that the icon shows wherever the
    // program runs, and crisp at each size instead of scaled from one picture.
    QSvgRenderer emblem(QStringLiteral(":/icons/mirelle.svg"));
    QIcon icon;
    if (!emblem.isValid())
        return icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 96, 128, 256}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        emblem.render(&painter);
        painter.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace mirelle
