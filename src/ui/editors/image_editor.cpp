/*
 * Edits an image record: its file, transparent colour, cell size, position and flags. Besides the
 * bound boxes it has a button that measures the stored picture and types the size into the two
 * cell boxes, so the values take the same way into the record as the user's own typing. The
 * preview asks for its picture and cell grid through a function that reads the record at each
 * call.
 */
#include "image_editor.h"

#include "platform/image_loader.h"
#include "platform/text_conversion.h"
#include "ui/kit/editor_frame.h"
#include "ui/previews/picture_preview.h"
#include "ui/previews/preview_pictures.h"

#include <QLineEdit>
#include <QPushButton>

namespace mirelle {

ImageEditor::ImageEditor(Project& p, QWidget* parent)
    : EditorWindow(p, Category::Images, "frmImage", "Image Data", parent) {
    ImageRec& r = p.Images.at(p.EditIndex);
    // Three digits alone would allow 999, hence the cap at 255 for colour parts.
    const NumberBoxRule colour{.maxChars = 3, .cap = 255};
    const NumberBoxRule size{.maxChars = 4};

    frame("frmImageID", "Image ID", 0, 0).idBox("txtImageID", r.ID);
    frame("frmImagePath", "Image Path", 0, 1).pathBox("txtImagePath", r.Path);

    auto& rgb = frame("frmImageRGB", "Image Transparency", 1, 0, 2, 1);
    // The swatch takes the red, green and blue boxes in this order; Alpha is added afterwards and
    // plays no part in it.
    rgb.colourSwatch({rgb.numberBox("txtImageRed", "Red:", r.Red, colour),
                      rgb.numberBox("txtImageGreen", "Green:", r.Green, colour),
                      rgb.numberBox("txtImageBlue", "Blue:", r.Blue, colour)});
    rgb.numberBox("txtImageAlpha", "Alpha", r.Alpha, colour);

    auto& cell = frame("frmImageCellSize", "Cell Size", 1, 1);
    QLineEdit* width = cell.numberBox("txtImageCellWidth", "Width", r.CellWidth, size);
    QLineEdit* height = cell.numberBox("txtImageCellHeight", "Height", r.CellHeight, size);
    auto* fromPicture = new QPushButton("Size From Picture", &cell);
    fromPicture->setObjectName("cmdImageSizeFromPicture");
    // A push button in a dialog is an auto-default one, which Enter could press; here that would
    // overwrite the cell size.
    fromPicture->setAutoDefault(false);
    cell.at(2, 1).place(fromPicture); // under the boxes it fills, not in the labels' column
    connect(fromPicture, &QPushButton::clicked, this, [this, &p, &r, width, height] {
        // Measured at each click, from the path the record holds at that moment.
        const PictureSize picture = storedPictureSize(r.Path, p.AppSettings.RootFolder);
        QString problem = picture.problem;
        const QString w = QString::number(picture.size.width());
        const QString h = QString::number(picture.size.height());
        // A QLineEdit cuts text set beyond its maxLength, so with a limit of 4 a width of 10000
        // would turn into 1000. Comparing the number of digits first refuses such a picture: 9999
        // passes, 10000 does not.
        if (problem.isEmpty() && (w.size() > width->maxLength() || h.size() > height->maxLength()))
            problem = QStringLiteral("it is %1 × %2 pixels, more than the boxes hold").arg(w, h);
        if (!problem.isEmpty() && !problem.endsWith('.'))
            problem += '.';
        // Any problem leaves both boxes untouched, so width and height are replaced together or
        // not at all. The message needs prompts; without them the click just ends here.
        if (!problem.isEmpty()) {
            if (Prompts* asked = prompts())
                asked->showMessage("The size cannot be taken from the picture: " +
                                       fromDisplay(problem).value_or(problem.toStdString()),
                                   "Size From Picture", MessageIcon::Exclamation);
            return;
        }
        width->setText(w); // through the boxes, as if typed
        height->setText(h);
    });

    auto& pos = frame("frmImagePosition", "Position", 2, 1);
    pos.numberBox("txtImagePositionX", "X Location", r.PositionX, size);
    pos.numberBox("txtImagePositionY", "Y Position", r.PositionY, size);

    auto& props = frame("frmImageProps", "Image Properties", 3, 0, 1, 2);
    // Both boxes are placed explicitly in row 0 to stand side by side; without the second at() it
    // would go below the first.
    props.at(0, 0).checkBox("chkImageBound", "Bound", r.Bound);
    props.at(0, 1).checkBox("chkImageVisible", "Visible", r.Visible);

    load();

    new PicturePreview(*this, "Image", [&p, &r] {
        const NamedPicture picture = pictureOf(p, p.EditIndex);
        return PictureRequest{picture.job, picture.nothing,
                              gridOfCellSize(r.CellWidth, r.CellHeight), std::nullopt};
    });
}

} // namespace mirelle
