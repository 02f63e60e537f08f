/*
 * Mirrors the mix held by three number boxes on a button and lets the user pick another. A change
 * of text in one of the boxes repaints the icon. A picked colour takes the same road: it is
 * written into the boxes, and their textChanged signals bring the new picture.
 */
#include "colour_swatch.h"

#include "editor_window.h"
#include "model/numeric_box.h"

#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

namespace mirelle {

namespace {

int shownPart(const QLineEdit* box) {
    const QByteArray utf8 = box->text().toUtf8();
    // The view points into utf8, which therefore has to stay a named local.
    const Int32 value = numberBoxChange(std::string_view(utf8.constData(), utf8.size()), {}).value;
    // A value outside the range is pulled to its nearer end: 300 counts as 255, -5 as 0.
    return std::clamp<Int32>(value, 0, 255);
}

} // namespace

RgbColour shownColour(const ColourBoxes& boxes) {
    return {shownPart(boxes[0]), shownPart(boxes[1]), shownPart(boxes[2])};
}

ColourSwatch::ColourSwatch(EditorWindow& window, const ColourBoxes& boxes, const QString& name,
                           QWidget* parent)
    : QToolButton(parent)
    , window_(window)
    , boxes_(boxes) {
    setAccessibleName(name);
    setToolTip(name);
    setFocusPolicy(Qt::StrongFocus);
    // As tall as the boxes beside it, and square.
    const int side = boxes_[0]->sizeHint().height();
    setIconSize(QSize(side, side) * 2 / 3);
    for (QLineEdit* box : boxes_)
        connect(box, &QLineEdit::textChanged, this, &ColourSwatch::showColour);
    connect(this, &QToolButton::clicked, this, &ColourSwatch::choose);
    showColour();
}

void ColourSwatch::showColour() {
    const RgbColour c = colour();
    QPixmap picture(iconSize());
    picture.fill(QColor(c.red, c.green, c.blue));
    QPainter painter(&picture);
    painter.setPen(palette().color(QPalette::WindowText)); // a white swatch on a white window
    // The outline drawn by drawRect reaches one pixel past the given width and height; without the
    // -1 its right and bottom edges would fall outside the picture.
    painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    painter.end();
    setIcon(QIcon(picture));
}

void ColourSwatch::choose() {
    Prompts* prompts = window_.prompts();
    if (!prompts)
        return;
    const auto chosen = prompts->chooseColour({accessibleName().toStdString(), colour()});
    if (!chosen)
        return;
    const std::array<int, 3> parts = {chosen->red, chosen->green, chosen->blue};
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        boxes_[i]->setText(QString::number(parts[i])); // through the boxes, as if typed
}

} // namespace mirelle
