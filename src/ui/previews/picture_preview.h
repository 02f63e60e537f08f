#pragma once
// The preview of one picture of the project, for the image and cursor editors: the image file
// with its transparency applied, fitted or at its own size, its pixel size, and over it the
// image's cells or the cursor's hot spot. It asks the editor what to show at every change.

#include "model/cell_grid.h"
#include "platform/image_loader.h"
#include "preview_frame.h"

#include <QString>
#include <functional>
#include <optional>

class QLabel;
class QToolButton;

namespace mirelle {

class PictureView;

struct PictureRequest {
    std::optional<ImageJob> job; // nullopt when no picture is named
    QString nothing;             // why, without a job
    GridCut grid;                // the cells drawn over the picture
    std::optional<int> orient;   // a cursor's orientation: its hot spot is marked
};

class PicturePreview : public PreviewFrame {
    Q_OBJECT
public:
    // Object names are made from the window's word: fraImagePreview, picImagePreview,
    // cmdImagePreviewFit, cmdImagePreviewActual and lblImagePreviewSize.
    PicturePreview(EditorWindow& window, const QString& word,
                   std::function<PictureRequest()> request);

    PictureView* view() const { return view_; }

private:
    void refresh();
    void redraw();

    std::function<PictureRequest()> request_;
    PictureRequest shown_;
    ImageLoader* loader_;
    PictureView* view_;
    QLabel* size_;
};

} // namespace mirelle
