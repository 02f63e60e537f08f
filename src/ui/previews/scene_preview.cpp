/*
 * Draws a scene as one picture from its pieces and lists the layers that could not be drawn.
 * refresh gathers the images the pieces need, each slot once, and gives them to the loader; redraw
 * then takes the pieces afresh and calls drawScene with a function that finds a loaded image by
 * its slot. drawScene goes over the pieces twice, first to cut the images and measure the scene,
 * then to paint. imageSlots_ and the job list are filled together, and their shared order is what
 * ties a slot to its image.
 */
#include "scene_preview.h"

#include "model/check_value.h"
#include "model/editor_rules.h"
#include "model/scene_picture.h"
#include "platform/image_loader.h"
#include "platform/picture_view.h"
#include "platform/text_conversion.h"
#include "preview_pictures.h"
#include "ui/kit/editor_window.h"

#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

namespace mirelle {

namespace {

// A scene of a project that sets no screen size is drawn as large as its objects reach, and
// no smaller than this.
constexpr QSize LeastCanvas(320, 240);

// QColor takes parts from 0 to 255 only, so others are brought to the nearest end: -5 becomes 0
// and 300 becomes 255.
QColor colourOf(Int16 r, Int16 g, Int16 b) {
    const auto part = [](Int16 v) { return std::clamp<int>(v, 0, 255); };
    return QColor(part(r), part(g), part(b));
}

QFont fontOf(const TextRec& t) {
    QFont f;
    // Qt accepts only point sizes above 0, so with any other value the font keeps its default
    // size. The upper limit of 400 bounds what a large number can ask of the painter.
    if (t.Point > 0)
        f.setPointSize(std::min<int>(t.Point, 400));
    f.setBold(isTicked(t.Bold));
    f.setItalic(isTicked(t.Italic));
    f.setUnderline(isTicked(t.Underline));
    return f;
}

QString contentOf(const TextRec& t) {
    // The stored word "null" stands for no text and is not drawn.
    if (t.Content == "null")
        return {};
    return toDisplay(toBoxLineBreaks(t.Content));
}

// Where a piece lies on the scene, to size a scene without a screen size.
QRect extentOf(const Project& p, const ScenePiece& piece, const QImage* picture) {
    switch (piece.kind) {
    case ScenePiece::Kind::Picture:
        return picture ? QRect(piece.x, piece.y, picture->width(), picture->height()) : QRect();
    case ScenePiece::Kind::Area:
        return QRect(piece.x, piece.y, piece.width, piece.height);
    case ScenePiece::Kind::Text: {
        const TextRec& t = p.Texts.at(piece.textSlot);
        // The same test as in drawText: a text has a clip area only when both sides are above 0.
        // The two must agree, or the scene would be sized for a text drawn elsewhere.
        if (t.ClipWidth > 0 && t.ClipHeight > 0)
            return QRect(t.X, t.Y, t.ClipWidth, t.ClipHeight);
        const QFontMetrics fm(fontOf(t));
        // The large box only gives the text room, so that its own line breaks decide its extent;
        // the result is the area the text takes, not the box.
        return fm.boundingRect(QRect(t.X, t.Y, 10000, 10000), Qt::AlignLeft | Qt::AlignTop,
                               contentOf(t));
    }
    case ScenePiece::Kind::Nothing:
        break;
    }
    return {};
}

void drawText(QPainter& painter, const TextRec& t) {
    painter.setFont(fontOf(t));
    painter.setPen(colourOf(t.ForeR, t.ForeG, t.ForeB));
    const QString text = contentOf(t);
    if (t.ClipWidth > 0 && t.ClipHeight > 0) {
        const QRect clip(t.X, t.Y, t.ClipWidth, t.ClipHeight);
        // The clip is undone by restore; without that it would also cut the pieces painted after
        // this text.
        painter.save();
        painter.setClipRect(clip);
        painter.drawText(
            clip, (isTicked(t.Center) ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop, text);
        painter.restore();
        return;
    }
    painter.drawText(QRect(t.X, t.Y, 10000, 10000), Qt::AlignLeft | Qt::AlignTop, text);
}

QString layerName(const ScenePiece& piece) {
    return QStringLiteral("Layer %1 \"%2\"").arg(piece.layerSlot).arg(toDisplay(piece.objectID));
}

} // namespace

ScenePicture drawScene(const Project& p, const std::vector<ScenePiece>& pieces,
                       const std::function<const QImage*(int, QString&)>& picture) {
    ScenePicture out;
    // The part of its image each piece draws; null when it draws none.
    std::vector<QImage> parts(pieces.size());
    // Starts at the least canvas and grows with each piece that can be drawn, so a small or empty
    // scene still gets 320 × 240.
    QRect reach(QPoint(0, 0), LeastCanvas);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const ScenePiece& piece = pieces[i];
        QString why = toDisplay(piece.why);
        if (piece.kind == ScenePiece::Kind::Picture) {
            // The callback returns null when it has no image and puts its reason in why, in place
            // of the piece's own.
            if (const QImage* whole = picture(piece.imageSlot, why)) {
                const CellGrid grid = cellGrid(piece.grid, whole->width(), whole->height());
                // An image with no usable grid is drawn whole, as is a piece that asks for it.
                if (piece.whole || grid.empty())
                    parts[i] = *whole;
                else if (const auto r = cellRect(grid, piece.cell))
                    parts[i] = whole->copy(r->x, r->y, r->width, r->height);
                else
                    why = QStringLiteral("cell %1 is not in its image").arg(piece.cell);
            }
            // Covers both a missing image and a cell number outside the grid. The part stays null,
            // which the painting loop uses to pass over this piece.
            if (parts[i].isNull()) {
                out.notDrawn << layerName(piece) + ": " + why;
                continue;
            }
        } else if (piece.kind == ScenePiece::Kind::Nothing) {
            out.notDrawn << layerName(piece) + ": " + toDisplay(piece.why);
            continue;
        }
        reach |= extentOf(p, piece, parts[i].isNull() ? nullptr : &parts[i]);
    }
    const int width = p.AppSettings.ScreenPropsWidth;
    const int height = p.AppSettings.ScreenPropsHeight;
    // QRect's right() is the last column inside, hence the 1: a picture 64 wide at x 300 ends at
    // 363 and needs a width of 364. Counting starts at 0, so what lies left of or above the origin
    // is cut off.
    const QSize size = width > 0 && height > 0 ? QSize(width, height)
                                               : QSize(reach.right() + 1, reach.bottom() + 1);
    // Each side is held to 8192, as the image takes 4 bytes a pixel and a far-off object could
    // otherwise ask for a huge one.
    out.image = QImage(size.boundedTo(QSize(8192, 8192)), QImage::Format_ARGB32_Premultiplied);
    out.image.fill(Qt::black);
    QPainter painter(&out.image);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const ScenePiece& piece = pieces[i];
        // In this switch, break leads to the count of drawn pieces below and continue passes it
        // by.
        switch (piece.kind) {
        case ScenePiece::Kind::Picture:
            if (parts[i].isNull())
                continue;
            painter.drawImage(piece.x, piece.y, parts[i]);
            break;
        case ScenePiece::Kind::Text:
            drawText(painter, p.Texts.at(piece.textSlot));
            break;
        case ScenePiece::Kind::Area:
            painter.setPen(QPen(QColor(0xFF, 0xC0, 0x00), 1, Qt::DashLine));
            painter.setBrush(Qt::NoBrush);
            // A one-pixel outline covers one pixel more than the width it is given, so an area 64
            // wide is drawn with 63. The lower limit keeps an area without size from going
            // negative.
            painter.drawRect(piece.x, piece.y, std::max(piece.width - 1, 0),
                             std::max(piece.height - 1, 0));
            break;
        case ScenePiece::Kind::Nothing:
            continue;
        }
        ++out.drawn;
    }
    return out;
}

ScenePreview::ScenePreview(EditorWindow& window, const SceneRec& scene)
    : PreviewFrame(window, "fraScenePreview")
    , project_(window.project())
    , scene_(scene)
    , loader_(new ImageLoader(this))
    , view_(new PictureView(this))
    , legend_(new QLabel(this)) {
    view_->setObjectName("picScenePreview");
    view_->setAccessibleName("Picture of the scene");
    view_->setPreferredSize({400, 300});
    legend_->setObjectName("lblScenePreview");
    legend_->setWordWrap(true);
    legend_->setMaximumWidth(view_->sizeHint().width());
    legend_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    content()->addWidget(view_);
    content()->addWidget(legend_);
    connect(loader_, &ImageLoader::loaded, this, &ScenePreview::redraw);
    followEdits([this] { refresh(); });
}

void ScenePreview::refresh() {
    imageSlots_.clear();
    noFile_.clear();
    std::vector<ImageJob> jobs;
    for (const ScenePiece& piece : scenePieces(project_, scene_)) {
        // Several layers can share an image. A slot already queued, or already known to have no
        // file, is passed over, so it is loaded or reported once.
        if (piece.kind != ScenePiece::Kind::Picture ||
            std::find(imageSlots_.begin(), imageSlots_.end(), piece.imageSlot) !=
                imageSlots_.end() ||
            noFile_.count(piece.imageSlot))
            continue;
        const NamedPicture picture = pictureOf(project_, piece.imageSlot);
        if (!picture.job) {
            noFile_[piece.imageSlot] = picture.nothing;
            continue;
        }
        // These two lines belong together: redraw takes the index of a slot in imageSlots_ as the
        // index of its loaded image.
        imageSlots_.push_back(piece.imageSlot);
        jobs.push_back(*picture.job);
    }
    loader_->load(std::move(jobs));
    if (!loader_->waiting())
        redraw();
}

void ScenePreview::redraw() {
    // Taken again instead of kept from refresh, since redraw may run later, when the loader
    // reports.
    const std::vector<ScenePiece> pieces = scenePieces(project_, scene_);
    const auto& images = loader_->images();
    const ScenePicture picture =
        drawScene(project_, pieces, [&](int slot, QString& why) -> const QImage* {
            if (const auto it = noFile_.find(slot); it != noFile_.end()) {
                why = it->second;
                return nullptr;
            }
            const auto at = std::find(imageSlots_.begin(), imageSlots_.end(), slot);
            const auto i = static_cast<std::size_t>(at - imageSlots_.begin());
            // The second test covers a slot that was queued but has no entry among the loaded
            // images yet.
            if (at == imageSlots_.end() || i >= images.size()) {
                why = "its picture is being loaded";
                return nullptr;
            }
            if (!images[i].shown()) {
                why = images[i].problem;
                return nullptr;
            }
            return &images[i].image;
        });
    view_->showPicture(picture.image);
    QString text = QStringLiteral("%1 of %2 layers drawn, in their stored order from the bottom.")
                       .arg(picture.drawn)
                       .arg(pieces.size());
    // A few lines under the picture; all of them in the tooltip and for a screen reader.
    constexpr int ShownLines = 4;
    const QString all = text + "\n" + picture.notDrawn.join("\n");
    // One line over the limit is still shown, because a closing line would take the same room.
    // Five layers are listed in full; six give four lines and "and 2 more layers not drawn".
    const auto shown = picture.notDrawn.size() <= ShownLines + 1
                           ? picture.notDrawn
                           : picture.notDrawn.mid(0, ShownLines)
                                 << QStringLiteral("and %1 more layers not drawn")
                                        .arg(picture.notDrawn.size() - ShownLines);
    if (!shown.isEmpty())
        text += "\n" + shown.join("\n");
    legend_->setText(text);
    legend_->setToolTip(picture.notDrawn.isEmpty() ? QString() : all);
    view_->setAccessibleDescription(all.trimmed());
}

} // namespace mirelle
